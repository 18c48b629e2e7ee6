#pragma once
// The endless column: chunks stacked joint to joint as the pet climbs, at most four at a time. A first
// visit climbs the tutorial chunks before the random ones.
#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "minigames/jumpers/vertical/chunks.h"

namespace MiniGames_EndlessJumper {

// On the root of every placed chunk: its bottom and top joints.
class Level : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> startLevel;  // optional
  engine::Handle<engine::GameObject> endLevel;
};

// Makes one chunk from its data under a parent, with its Level and joints (the scene's look).
using ChunkTemplate = std::function<engine::GameObject&(engine::GameObject* parent)>;

class LevelGenerator : public engine::Behaviour {
 public:
  static constexpr float DISTANCE_TO_LAST_CHUNK = 20;
  std::vector<ChunkTemplate> chunkLevels;
  std::vector<ChunkTemplate> chunkTutorialLevels;
  engine::Handle<engine::GameObject> levelsParent;
  engine::Handle<engine::GameObject> player;
  std::deque<engine::Handle<engine::GameObject>> spawnedChunks;
  float lastChunkYPosition = 0;
  bool gameStarted = false;

  void StartGame();
  void Update() override;
  std::size_t ChunkCount() const { return spawnedChunks.size(); }

 private:
  void SpawnRandomChunk();
  void Place(const ChunkTemplate& chunk);
};

}  // namespace MiniGames_EndlessJumper
