/*
 * Keeps the column of chunks ahead of the pet: StartGame clears the old column and lays the first
 * chunks, Update adds one whenever the top joint is near, and Place stacks each on
 * lastChunkYPosition and drops the oldest beyond four.
 */
#include "minigames/jumpers/vertical/level_generator.h"

#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace MiniGames_EndlessJumper {

using engine::Vec3;

void LevelGenerator::StartGame() {
  bool tutorialDone = engine::Preferences::GetInt("EndlessJumperTutorialComplete", 0) != 0;
  gameStarted = true;
  lastChunkYPosition = 0;
  for (auto& chunk : spawnedChunks)
    if (chunk) chunk->Destroy();
  spawnedChunks.clear();
  if (tutorialDone) {
    SpawnRandomChunk();
  } else {
    for (const ChunkTemplate& chunk : chunkTutorialLevels) Place(chunk);
  }
}

void LevelGenerator::Update() {
  if (!gameStarted || !player) return;
  // Adds at most one chunk a frame: with the top joint at 40, climbing past y = 20 calls for the
  // next.
  if (lastChunkYPosition - player->Position().y < DISTANCE_TO_LAST_CHUNK) SpawnRandomChunk();
}

void LevelGenerator::SpawnRandomChunk() {
  // The tutorial counts as complete once a random chunk is called for, that is, when the pet nears
  // the top of the tutorial column.
  engine::Preferences::SetInt("EndlessJumperTutorialComplete", 1);
  if (chunkLevels.empty()) return;
  Place(chunkLevels[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chunkLevels.size())))]);
}

void LevelGenerator::Place(const ChunkTemplate& chunk) {
  engine::GameObject& placed = chunk(levelsParent ? levelsParent.Get() : nullptr);
  auto* level = placed.Get<Level>();
  Vec3 offset{0, 0, 0};
  // The root is shifted so that the bottom joint meets the column's top: a joint at local y = -10
  // and a top at 40 put the root at 50.
  if (level && level->startLevel) offset = level->startLevel->LocalPosition();
  Vec3 origin = Object().Position();
  // The chunk's parts take their start positions from here, once it is in place.
  placed.SetPosition(Vec3(origin.x - offset.x, lastChunkYPosition - offset.y, origin.z));
  placed.SetActive(true);
  spawnedChunks.emplace_back(placed);
  if (spawnedChunks.size() > 4) {
    if (spawnedChunks.front()) spawnedChunks.front()->Destroy();
    spawnedChunks.pop_front();
  }
  lastChunkYPosition = level && level->endLevel ? level->endLevel->Position().y : lastChunkYPosition;
}

}  // namespace MiniGames_EndlessJumper
