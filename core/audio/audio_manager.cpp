/*
 * Plays the house's sounds through one shared source for one-shots and two growing pools of
 * sources. PlaySoundById looks the id up in the table and hands it to the shared source or to a
 * pool, by its kind. Awake registers the single instance and the hooks that reach it, Start then
 * copies the record's switches, and OnDestroy takes the registration back. The static calls go
 * through Instance and do nothing without one.
 */
#include "core/audio/audio_manager.h"

#include "core/data/player_data_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/selectable.h"

using engine::AudioSource;
using engine::Log;

namespace {
// A sound may have several clips and each play picks one at random, so the source is compared with
// all of them.
bool HoldsClipOf(const AudioSource& source, const SoundSO& sound) {
  for (const auto& c : sound.Clips())
    if (source.Clip() == c) return true;
  return false;
}
}  // namespace

void AudioManager::Awake() {
  // The first player to wake stays. A later one destroys its own object and returns before it
  // touches the table or the hooks.
  if (AudioManager* other = Instance.Get(); other && other != this) {
    Object().Destroy();
    return;
  }
  Instance = this;
  if (soundDatas.empty()) soundDatas = LoadSoundTable();
  // Every button of the widget kit clicks through here.
  engine::ui::Button::anyClicked.Connect(this, [this] { PlayButtonClick(); });
  // The hook looks Instance up at each call instead of capturing this player.
  PlayerDataManager::stopAreaSounds = [] {
    if (AudioManager* a = Instance.Get()) a->StopAllAreaSoundEffects();
  };
}

void AudioManager::Start() {
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get()) {
    isMusicOn = p->Music();
    isSoundOn = p->Sound();
  } else {
    isMusicOn = isSoundOn = true;
  }
  // Both switches apply from the start, so a restart never shows one state and plays another.
  ChangeSound(isSoundOn);
  ChangeMusic(isMusicOn);
  // The pet pool starts with one source: a new pet sound first looks at the last one.
  if (petSounds.empty()) petSounds.emplace_back(&NewPooledSource(petSoundsContainer, "PetSound"));
  // The table's sounds are decoded on another thread meanwhile: a first play would otherwise decode
  // its sound in the frame, a millisecond or two.
  std::vector<std::string> names;
  // A sound that has already played has no names left here, so it is not requested again.
  for (const SoundSO& s : soundDatas)
    for (const std::string& name : s.clipNames) names.push_back("sounds/" + name);
  engine::AudioClip::PrefetchAll(names);
}

void AudioManager::OnDestroy() {
  // A duplicate destroyed in Awake is not the registered instance, so it leaves the hook of the
  // surviving player in place.
  if (Instance.Get() == this) {
    Instance.Reset();
    PlayerDataManager::stopAreaSounds = nullptr;
  }
}

const SoundSO* AudioManager::FindSound(int id) const {
  for (const SoundSO& s : soundDatas)
    if (s.id == id) return &s;
  return nullptr;
}

// A one-shot takes only the volume from the sound; pitch and loop are applied to pooled sources.
void AudioManager::PlayOnce(const SoundSO& sound) {
  if (AudioSource* src = repeatSound.Get())
    if (auto clip = sound.GetClip()) src->PlayOneShot(clip, sound.volume);
}

void AudioManager::PlayButtonClick() {
  // The first call in a frame stores the frame number and plays; a second call in frame 120 finds
  // 120 stored and returns. The empty check protects front() below.
  if (!isSoundOn || soundDatas.empty() || clickFrame_ == engine::Time::FrameCount()) return;
  clickFrame_ = engine::Time::FrameCount();
  PlayOnce(soundDatas.front());
}

// Adds a child with its own source under the container, or under this object when no container is
// set. The caller puts it into the pool.
AudioSource& AudioManager::NewPooledSource(engine::Handle<engine::GameObject>& container, const char* name) {
  engine::GameObject& holder = container ? *container : Object();
  return holder.AddChild(name).Add<AudioSource>();
}

void AudioManager::PlaySoundById(int id, SoundType soundType) {
  // Sound 22 is skipped once after a potion or a drink, and both flags are cleared, so the next 22
  // plays. This comes before the switch check so that the flags are used up even with sound off.
  if (id == 22 && (usingPotion || isDrink)) {
    usingPotion = isDrink = false;
    return;
  }
  if (!isSoundOn) return;
  const SoundSO* sound = FindSound(id);
  if (!sound) {
    Log::Info("No sound by Id: {}", id);
    return;
  }
  switch (soundType) {
    case SoundType::Click:
      PlayOnce(*sound);
      break;
    case SoundType::Area: {
      // The first idle source is reused and the pool grows only when all are busy, so area sounds
      // can overlap.
      AudioSource* free = nullptr;
      for (auto& h : areaSounds)
        if (h && !h->IsPlaying()) {
          free = h.Get();
          break;
        }
      if (!free) {
        free = &NewPooledSource(areaSoundsContainer, "AreaSound");
        areaSounds.emplace_back(free);
      }
      free->SetClip(sound->GetClip());
      free->SetVolume(sound->volume);
      free->SetPitch(sound->pitch);
      free->SetLoop(sound->loop);
      free->SetMute(!isSoundOn);
      free->Play();
      break;
    }
    case SoundType::Pet: {
      engine::AudioClipPtr c = sound->GetClip();
      // The last source is stopped unless it already holds this clip, so asking again for a
      // running sound does not cut it.
      StopLastPetSoundEffect(c);
      for (auto& h : petSounds) {
        // A source that already has the clip is kept: if playing, it runs on from where it is and
        // only its loop flag changes; if stopped, it starts again.
        if (h && h->Clip() == c) {
          h->SetLoop(sound->loop);
          if (!h->IsPlaying()) h->Play();
          return;
        }
      }
      AudioSource* free = nullptr;
      for (auto& h : petSounds)
        if (h && !h->IsPlaying()) {
          free = h.Get();
          break;
        }
      if (!free) {
        free = &NewPooledSource(petSoundsContainer, "PetSound");
        petSounds.emplace_back(free);
      }
      free->SetClip(sound->GetClip());
      free->SetVolume(sound->volume);
      free->SetPitch(sound->pitch);
      free->SetLoop(sound->loop);
      free->Play();
      break;
    }
    default:
      Log::Info("No sound Type {}", static_cast<int>(soundType));
  }
}

engine::Sequence AudioManager::PlaySoundByIdWithDealy(int id, float delay, SoundType soundType) {
  co_await engine::Seconds(delay);
  PlaySoundById(id, soundType);
}

void AudioManager::PlayPotionSound(PotionType potionType) {
  usingPotion = true;
  // Potions are found by table position, not by id: value 0 gives 13 and value 2 gives 15, while 3
  // would give 16 and is only logged. Reordering the table therefore changes the potion sounds.
  int position = 13 + static_cast<int>(potionType);
  if (position < 13 || position > 15) {
    Log::Info("No potion type: {}", engine::EnumName(potionType));
    return;
  }
  if (isSoundOn && static_cast<std::size_t>(position) < soundDatas.size())
    PlayOnce(soundDatas[static_cast<std::size_t>(position)]);
}

void AudioManager::StopAllAreaSoundEffects() {
  for (auto& h : areaSounds)
    if (h) h->Stop();
}

void AudioManager::StopAllPetSoundEffects() {
  for (auto& h : petSounds)
    if (h) h->Stop();
}

void AudioManager::StopLastPetSoundEffect() {
  if (!petSounds.empty() && petSounds.back()) petSounds.back()->Stop();
}

void AudioManager::StopLastPetSoundEffect(const engine::AudioClipPtr& newClip) {
  if (!petSounds.empty() && petSounds.back() && petSounds.back()->Clip() != newClip) petSounds.back()->Stop();
}

void AudioManager::StopAllPetSoundEffectsWithDelayOnClip(int id) {
  // An unknown id leaves no clip to spare, so the loop stops every source.
  const SoundSO* sound = FindSound(id);
  for (auto& h : petSounds) {
    if (!h) continue;
    if (sound && h->Clip() == sound->GetClip())
      h->SetLoop(false);  // ends by itself
    else
      h->Stop();
  }
}

void AudioManager::StopSoundPetEffectById(int id) {
  const SoundSO* sound = FindSound(id);
  if (!sound) return;
  // Only the first playing match is stopped.
  for (auto& h : petSounds)
    if (h && HoldsClipOf(*h, *sound) && h->IsPlaying()) {
      h->Stop();
      return;
    }
}

void AudioManager::StopAllSoundEffect() {
  StopAllAreaSoundEffects();
  if (backMusic) backMusic->Stop();
  if (repeatSound) repeatSound->Stop();
}

void AudioManager::ChangeSound(bool active) {
  isSoundOn = active;
  // Muting instead of stopping lets a looped area sound run on silently and be heard again when
  // the switch returns. While it is off, PlaySoundById starts nothing new.
  if (repeatSound) repeatSound->SetMute(!active);
  for (auto& h : areaSounds)
    if (h) h->SetMute(!active);
}

void AudioManager::ChangeMusic(bool active) {
  isMusicOn = active;
  if (backMusic) backMusic->SetMute(!active);
}

void AudioManager::PlayById(int id, SoundType soundType) {
  if (AudioManager* a = Instance.Get()) a->PlaySoundById(id, soundType);
}

void AudioManager::Click() {
  if (AudioManager* a = Instance.Get()) a->PlayButtonClick();
}

void AudioManager::StopAreaSounds() {
  if (AudioManager* a = Instance.Get()) a->StopAllAreaSoundEffects();
}

void AudioManager::StopPetSounds() {
  if (AudioManager* a = Instance.Get()) a->StopAllPetSoundEffects();
}
