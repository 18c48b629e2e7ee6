#pragma once
// The house's one sound player. Sounds are named by id and one of three kinds: a click (one-shot on the
// shared source), an area sound (a pooled source) or a pet sound (a second pool, where a new pet sound
// cuts the last one). It also holds the music and follows the record's sound and music switches.
#include <cstdint>
#include <vector>

#include "core/audio/sound_so.h"
#include "core/data/types.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

class PlayerDataManager;

class AudioManager : public engine::Behaviour {
 public:
  enum class SoundType { Click = 0, Area = 1, Pet = 2 };

  static inline engine::Handle<AudioManager> Instance;

  engine::Handle<engine::AudioSource> backMusic;
  engine::Handle<engine::AudioSource> repeatSound;
  engine::Handle<engine::GameObject> areaSoundsContainer;
  engine::Handle<engine::GameObject> petSoundsContainer;
  std::vector<engine::Handle<engine::AudioSource>> areaSounds;
  std::vector<engine::Handle<engine::AudioSource>> petSounds;
  std::vector<SoundSO> soundDatas;
  bool usingPotion = false;
  bool isDrink = false;
  bool isMusicOn = true;
  bool isSoundOn = true;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The button click, at most once a frame: a tap's button clicks by itself, and many of the handlers
  // it runs click too.
  void PlayButtonClick();
  void PlaySoundById(int id) { PlaySoundById(id, SoundType::Click); }
  void PlaySoundById(int id, SoundType soundType);
  // Waits `delay` seconds, then plays; the caller runs it.
  engine::Sequence PlaySoundByIdWithDealy(int id, float delay, SoundType soundType);
  void PlayPotionSound(PotionType potionType);
  void StartDrinking() { isDrink = true; }
  void StopAllAreaSoundEffects();
  void StopAllPetSoundEffects();
  void StopLastPetSoundEffect();
  void StopLastPetSoundEffect(const engine::AudioClipPtr& newClip);
  void StopAllPetSoundEffectsWithDelayOnClip(int id);
  void StopSoundPetEffectById(int id);
  void StopAllSoundEffect();
  void ChangeSound(bool active);
  void ChangeMusic(bool active);

  const SoundSO* FindSound(int id) const;

  // The same on the scene's sound player where there is one; a scene without one stays silent.
  static void PlayById(int id, SoundType soundType = SoundType::Click);
  static void Click();
  static void StopAreaSounds();
  static void StopPetSounds();

 private:
  std::int64_t clickFrame_ = -1;  // the frame of the last button click
  engine::AudioSource& NewPooledSource(engine::Handle<engine::GameObject>& container, const char* name);
  void PlayOnce(const SoundSO& sound);
};
