#pragma once
// What both editions' scenes build alike: the camera looking down on the field, the players' sparkle
// trails, a death burst for every look, and the game manager's object with its two sound sources and its
// five sounds.
#include <string>

#include "core/minigame_host/minigame_so.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace MiniGames_Territory::scene_parts {

// A camera at `at` that shows `unitsAcross` of the field across the screen.
engine::Camera& MakeCamera(float unitsAcross, engine::Color clear, engine::Vec3 at);

// The sparkle trail of a player of this light colour, on a child of `parent`: it emits as the player
// moves (its view sets the rate), fading from white.
engine::ParticleSystem& MakeSparkle(engine::GameObject& parent, const char* name, engine::Color light,
                                    engine::MinMax size, float radius, int orderInLayer);

// The pool of death bursts, three of each look: pieces of its own shape in its colours.
void MakeEffects(float gravity, int orderInLayer);

// The manager on an object of its own name, its effects source there and its tune on a child "Music";
// the sounds are sounds/<edition>_lose, _coin, _capture, _kill and sounds/music_<edition>.
template <class Manager>
Manager& MakeManager(const char* objectName, const MiniGameSO& game, const std::string& edition) {
  using engine::AudioClip;
  engine::GameObject& root = engine::GameObject::Create(objectName);
  auto& manager = root.Add<Manager>();
  manager.currentMinigameData = game;
  manager.fxAudioSource = root.Add<engine::AudioSource>(nullptr);
  auto& music = root.AddChild("Music").Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.35f);
  manager.musicSource = music;
  manager.loseClip = AudioClip::Load("sounds/" + edition + "_lose");
  manager.coinClip = AudioClip::Load("sounds/" + edition + "_coin");
  manager.closeZoneClip = AudioClip::Load("sounds/" + edition + "_capture");
  manager.killClip = AudioClip::Load("sounds/" + edition + "_kill");
  manager.music = AudioClip::Load("sounds/music_" + edition);
  return manager;
}

}  // namespace MiniGames_Territory::scene_parts
