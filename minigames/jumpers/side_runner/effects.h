#pragma once
// The side runner's pooled effects by id and its sounds, shared by the forms and the track objects.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace MiniGames_SideRunner {

// Effect ids of the scene's VisualEffectsPool.
inline constexpr int kEffectPad = 0;                          // jump pad and gravity flip
inline constexpr int kEffectPortalA = 1, kEffectPortalB = 4;  // runner or umbrella portal
inline constexpr int kEffectTeleportA = 2, kEffectTeleportB = 5;
inline constexpr int kEffectFlyerA = 3, kEffectFlyerB = 6;  // flyer portal
inline constexpr int kEffectCoin = 7;
inline constexpr int kEffectDeath = 8;

// Shows a pooled effect at `at`, keeping the effect's own z.
void SpawnEffect(int id, engine::Vec3 at);

enum class Sound { Jump, Flap, Portal, Pad, Teleport, Flip, Lose, Coin };

// The scene's effect sounds, played on one source when the sound setting is on.
class RunnerSounds : public engine::Behaviour {
 public:
  static inline engine::Handle<RunnerSounds> Instance;
  engine::Handle<engine::AudioSource> source;
  std::vector<engine::AudioClipPtr> clips;      // by Sound
  std::vector<engine::AudioClipPtr> coinClips;  // one at random per coin
  int played[8] = {};                           // by Sound, for tests

  void Awake() override { Instance = *this; }
  void Play(Sound s);
};

void PlaySound(Sound s);

}  // namespace MiniGames_SideRunner
