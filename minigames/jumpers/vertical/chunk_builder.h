#pragma once
// Makes the objects of one chunk from its data: every part with its collider, behaviour, picture and
// sound, under a hidden root that the generator shows once it is in place.
#include "minigames/jumpers/vertical/bonuses.h"
#include "minigames/jumpers/vertical/chunks.h"
#include "minigames/jumpers/vertical/level_generator.h"

namespace MiniGames_EndlessJumper {

// The sounds and shared assets that the parts use.
struct PartLooks {
  engine::AudioClipPtr plainJump, bouncyJump, movingJump, pushJump, crackJump, fallJump, coinPlatformJump, springJump;
  engine::AudioClipPtr hit, enemyStillLoop, enemySidewaysLoop, enemyUpDownLoop, alert;
  BonusSet* bonuses = nullptr;
  engine::Template dangerMarker;
};

engine::GameObject& MakeChunk(const ChunkData& chunk, const PartLooks& looks, engine::GameObject* parent);
// A plain platform standing by itself (the floor of a continue).
engine::GameObject& MakePlainPlatform(const PartLooks& looks, engine::GameObject* parent);

}  // namespace MiniGames_EndlessJumper
