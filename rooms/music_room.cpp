/*
 * Runs the music room from the entry test to the notes. A room switch or the carousel picks one
 * current instrument, which shows its objects, raises the pet's animation flag and is put away
 * before another takes its place. A drum pad hit by a camera ray, or any other caller of
 * PlayInstrument, sounds a note and fires OnPlay, from which the room raises the pet's music
 * entertainment up to a limit per visit. A refused entry opens a popup, and its potion or video
 * fills the need before the room is asked for again.
 */
#include "rooms/music_room.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/widgets/kit.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/ui/event_system.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/room_switcher.h"

using engine::GameObject;
using engine::Handle;

// ------------------------------------------------------------------ instruments

PetAnimationsManager* InstrumentController::Pet() {
  // The pet is made as the scene starts, after the room was built.
  if (!petAnimationsManager) petAnimationsManager = PetAnimationsManager::Instance;
  return petAnimationsManager.Get();
}

// Null until the pet exists, so callers keep the result in a handle and ask again while that
// handle is empty.
PetCastomizationManager* InstrumentController::Looks() {
  PetAnimationsManager* pet = Pet();
  return pet ? pet->petCastomizationManager.Get() : nullptr;
}

void InstrumentController::SetPetBool(const std::string& name, bool value) {
  if (auto* pet = Pet()) pet->PlayAnimation(name, value);
}

void InstrumentController::SetPetTrigger(const std::string& name) {
  if (auto* pet = Pet()) pet->PlayAnimation(name);
}

void InstrumentController::SetActiveInstrument(bool active) {
  // Sources and names are paired by index up to the shorter list, and a source that already has a
  // clip keeps it, so only the first showing loads.
  if (active)
    for (std::size_t i = 0; i < audioSources.size() && i < noteClips.size(); ++i)
      if (auto* source = audioSources[i].Get(); source && !source->Clip())
        source->SetClip(engine::AudioClip::Load("sounds/" + noteClips[i]));
  for (auto& o : instrumentObjects)
    if (o) o->SetActive(active);
  SetPetBool(instrumentAnimationName, active);
  if (!active) {
    // A flag left up would start the next visit playing.
    stopPlaying.Stop();
    SetPetBool("Play" + instrumentAnimationName, false);
    for (int id = 1; id <= static_cast<int>(buttonImages.size()); ++id) ResetAlpha(id);
  }
}

// The argument's type picks the overload: a bool raises or lowers the pet's playing flag, while an
// int plays a note.
void InstrumentController::PlayInstrument(bool active) { SetPetBool("Play" + instrumentAnimationName, active); }

void InstrumentController::PlayInstrument(int id) {
  if (audioSources.empty()) return;
  // Ids outside the range play the nearest note: with five sources, 0 becomes 1 and 9 becomes 5.
  id = std::clamp(id, 1, static_cast<int>(audioSources.size()));
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  // Only the sound depends on the setting; with it off the key still dims, the pet still plays and
  // the note is still announced.
  if (record && record->Sound())
    if (auto* source = audioSources[static_cast<std::size_t>(id - 1)].Get()) source->Play();
  if (static_cast<int>(buttonImages.size()) >= id) ChangeAlpha(0.5f, id);
  if (toggleAnimation) {
    PlayInstrument(true);
    // Each note restarts the one-second wait, so the flag stays up through a run of notes: notes
    // at 0 and 0.6 seconds lower it at 1.6. Without the stop, the first note's wait would lower it
    // at 1.
    stopPlaying.Stop();
    stopPlaying = Run(LowerPlaying());
  }
  OnPlay(this);
}

engine::Sequence InstrumentController::LowerPlaying() {
  co_await engine::Seconds(1);
  PlayInstrument(false);
}

void InstrumentController::BreakInstrumet() { SetPetTrigger("Break" + instrumentAnimationName); }

void InstrumentController::ChangeAlpha(float alpha, int id) {
  if (id < 1 || id > static_cast<int>(buttonImages.size())) return;
  if (auto* image = buttonImages[static_cast<std::size_t>(id - 1)].Get()) {
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
  }
}

void DrumsController::Awake() {
  drumObjects.clear();
  for (auto& pad : drumGameObjects) {
    DrumObject d;
    if (GameObject* o = pad.Get()) {
      d.drumCollider = o->Get<engine::Collider3D>();
      d.drumAnimator = o->Get<engine::Animator>();
    }
    // A pad that is missing still gets an empty entry, because a pad's index plus one is its note
    // number and skipping it would shift the notes after it.
    drumObjects.push_back(d);
  }
}

void DrumsController::SetActiveInstrument(bool active) {
  InstrumentController::SetActiveInstrument(active);
  if (!petCastomizationManager) petCastomizationManager = Looks();
  if (auto* looks = petCastomizationManager.Get()) looks->ActiveDrumsticks(active);
}

void DrumsController::PlayInstrument(int id) {
  InstrumentController::PlayInstrument(id);
  SetPetTrigger("DRUM" + std::to_string(id));
}

// Compares the hit collider with each pad's. The third pad, index 2, plays note 3, and a collider
// that belongs to no pad does nothing.
void DrumsController::ClickedOnDrum(engine::Collider3D* collider) {
  if (!collider) return;
  for (std::size_t i = 0; i < drumObjects.size(); ++i) {
    if (drumObjects[i].drumCollider.Get() != collider) continue;
    PlayInstrument(static_cast<int>(i) + 1);
    if (auto* animator = drumObjects[i].drumAnimator.Get()) animator->SetTrigger("Play");
    return;
  }
}

bool IsTabletScreen() {
  const int w = static_cast<int>(engine::Screen::Width()), h = static_cast<int>(engine::Screen::Height());
  // Whole-number division makes the cut at twice the width: 1536 by 2048 gives 1 and 1080 by 1920
  // also gives 1, both tablet form, while 1080 by 2400 gives 2 and is not. The width test comes
  // first to keep the division from a zero.
  return w > 0 && h / w <= 1;
}

// Either pointer may be null and is then skipped. The values are fixed ones, so applying them
// again at every show or hide changes nothing more.
void ApplyTabletLayout(engine::ui::RectTransform* rect, float height, engine::ui::Image* image,
                       const std::string& sprite) {
  if (!IsTabletScreen()) return;  // a phone keeps the layout as built
  if (rect) rect->sizeDelta.y = height;
  if (image) image->SetSprite(sprite);
}

void GuitarController::SetActiveInstrument(bool active) {
  InstrumentController::SetActiveInstrument(active);
  if (!petCastomizationManager) petCastomizationManager = Looks();
  if (auto* looks = petCastomizationManager.Get()) looks->ActiveGuitar(active);
  if (guitarUI) guitarUI->SetActive(active);
  ApplyTabletLayout(guitarUI_iPad.Get(), guitarUI_iPadHeight, guitarImage_iPad.Get(), guitarSprite_iPad);
}

void PianoController::SetActiveInstrument(bool active) {
  InstrumentController::SetActiveInstrument(active);
  if (pianoUI) pianoUI->SetActive(active);
  ApplyTabletLayout(pianoUI_iPad.Get(), pianoUI_iPadHeight, pianoImage_iPad.Get(), pianoSprite_iPad);
}

void ClickController::Start() {
  if (!mainCamera) mainCamera = engine::Camera::Main();
}

void ClickController::Update() {
  // A press on the interface is left to it, so a button drawn over the kit does not also strike a
  // drum.
  if (!engine::Input::PointerDown() || engine::ui::EventSystem::IsPointerOverUI(0)) return;
  engine::Camera* camera = mainCamera.Get();
  DrumsController* drums = drumsController.Get();
  if (!camera || !drums) return;
  constexpr float kRayLength = 100;
  const engine::Vec2 at = engine::Input::PointerPosition();
  // The pressed point is taken at two depths, the near plane and 100 beyond it; the difference
  // between them is the ray's direction into the room.
  const engine::Vec3 from = camera->ScreenToWorld(engine::Vec3(at, camera->nearClip));
  const engine::Vec3 to = camera->ScreenToWorld(engine::Vec3(at, camera->nearClip + kRayLength));
  if (auto hit = engine::Physics::Raycast(from, to - from, kRayLength)) drums->ClickedOnDrum(hit->collider);
}

// ------------------------------------------------------------------ the room

void MusicRoomController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  if (auto* carousel = snapScrolling.Get()) Listen(carousel->OnSelect, [this](int id) { InstrumentWasSelected(id); });
  // Only instruments already in the list at this moment are heard, so the list has to be filled
  // before the room is enabled.
  for (auto& instrument : instrumentControllers)
    if (auto* i = instrument.Get())
      Listen(i->OnPlay, [this](InstrumentController* played) { OnInstrumentPlay(played); });
}

void MusicRoomController::OnDisable() { ResetRoom(); }

void MusicRoomController::Start() {
  playerParam = PlayerDataManager::Instance.Get();
  if (!petAnimationsManager) petAnimationsManager = PetAnimationsManager::Instance;
}

PlayerDataManager* MusicRoomController::Record() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  return playerParam;
}

// An empty handle is ignored. A popup that is already showing takes the plain path, so it does not
// spring open a second time.
void MusicRoomController::Show(const Handle<GameObject>& o, bool active) {
  if (!o) return;
  // A popup springs open.
  if (auto* popup = o->Get<kit::Popup>(); popup && active && !o->ActiveSelf())
    popup->Open();
  else
    o->SetActive(active);
}

// More than a test: a refusal also opens its popup. Sickness is reported before the toilet need
// and that before energy, so a pet with several troubles shows one popup at a time. Without a
// record the answer is no, with no popup.
bool MusicRoomController::CanOpenMusicRoom() {
  PlayerDataManager* p = Record();
  if (!p) return false;
  const bool sick = p->IsPetSick(HealthReduceReason::Games);
  if (p->SleepCurrent() != 0 && p->ToiletCurrent() != 0 && !sick) return true;
  if (sick) {
    Show(popupBack, true);
    Show(sickPopup, true);
  } else if (p->ToiletCurrent() == 0) {
    Show(popupBack, true);
    Show(noToiletPopup, true);
    const int count = p->GetPotionCount(PotionType::AllStat);
    Show(noAllStatPotion, count <= 0);
    Show(hasAllStatPotion, count > 0);
    if (count > 0 && allStatPotionCountTxt) allStatPotionCountTxt->SetText(std::to_string(count));
  } else {
    // Reached only when the pet is neither sick nor at zero on the toilet need, which leaves
    // energy at zero as the cause.
    Show(popupBack, true);
    Show(noEnergyPopup, true);
    Show(noPotion, false);
    const int count = p->GetPotionCount(PotionType::Energy);
    Show(hasPotion, count > 0);
    Show(noPotionNoAd, count <= 0);
    if (count > 0 && potionCountTxt) potionCountTxt->SetText(std::to_string(count));
  }
  return false;
}

void MusicRoomController::RoomSwitched(RoomType switchFrom, RoomType switchedTo) {
  if (switchedTo == RoomType::MusicRoom && switchFrom != RoomType::MusicRoom) {
    ResetRoom();
    if (auto* carousel = snapScrolling.Get()) carousel->ResetScroll();
    // The limit on entertainment is per visit, so the count starts again at each entry.
    currentEntertainment = 0;
    Run(SelectFirstNextFrame());
    if (PlayerDataManager* p = Record()) p->AddSickness(2, HealthReduceReason::Games);
  } else if (switchFrom == RoomType::MusicRoom && switchedTo != RoomType::MusicRoom) {
    ResetRoom();
    if (auto* pet = petAnimationsManager.Get()) pet->PlayAnimation(std::string("MusicRoom"), false);
  }
}

engine::Sequence MusicRoomController::SelectFirstNextFrame() {
  co_await engine::NextFrame();
  PlayerDataManager* p = Record();
  // The player may have left during the frame's wait; without this test an instrument would be
  // shown in another room.
  if (p && p->CurrentLocation() == RoomType::MusicRoom) InstrumentWasSelected(0);
}

void MusicRoomController::InstrumentWasSelected(int id) {
  if (instrumentControllers.empty()) return;
  // No current instrument means the pet is just arriving. This is tested before ResetRoom empties
  // the handle, so a change from one instrument to another does not replay the entrance.
  if (!currentInstrumentController)
    if (auto* pet = petAnimationsManager.Get()) {
      pet->PlayAnimation(std::string("EnterMusicRoom"));
      pet->PlayAnimation(std::string("MusicRoom"), true);
    }
  id = std::clamp(id, 0, static_cast<int>(instrumentControllers.size()) - 1);
  InstrumentController* chosen = instrumentControllers[static_cast<std::size_t>(id)].Get();
  // Choosing the instrument already shown changes nothing, so its playing is not cut off and
  // restarted.
  if (!chosen || chosen == currentInstrumentController.Get()) return;
  ResetRoom();
  currentInstrumentController = chosen;
  chosen->SetActiveInstrument(true);
}

void MusicRoomController::SelectInstrument(InstrumentController* instrumentController) {
  if (!instrumentController || instrumentController == currentInstrumentController.Get()) return;
  ResetRoom();
  currentInstrumentController = instrumentController;
  instrumentController->SetActiveInstrument(true);
}

// Can be called repeatedly: once the handle is empty there is nothing to put away. Clearing it
// also makes the next selection count as an arrival.
void MusicRoomController::ResetRoom() {
  if (auto* shown = currentInstrumentController.Get()) shown->SetActiveInstrument(false);
  currentInstrumentController = {};
}

void MusicRoomController::OnInstrumentPlay(InstrumentController* instrumentController) {
  // Notes from an instrument other than the one shown earn nothing.
  if (!instrumentController || instrumentController != currentInstrumentController.Get()) return;
  if (currentEntertainment >= maxEntertainmentPerVisit) return;
  PlayerDataManager* p = Record();
  if (!p) return;
  // One step is a hundredth of the maximum, cut to a whole number: 100 gives 1 and 250 gives 2.
  // The visit's count adds the points per note and not the steps, so with the defaults of 1 and 50
  // the first fifty notes count whatever the maximum is.
  const float step = static_cast<float>(static_cast<int>(p->MaximumEntertainment) / 100);
  p->SetMusicEntertainmentCurrent(p->MusicEntertainmentCurrent() + entertainmentPerNote * step);
  currentEntertainment += entertainmentPerNote;
}

void MusicRoomController::ClosePopups() {
  for (auto* o : {&popupBack, &noEnergyPopup, &noToiletPopup, &sickPopup}) Show(*o, false);
}

void MusicRoomController::ReEnter() {
  if (auto* switcher = roomSwitcher.Get()) switcher->SwitchRoom("MusicRoom");
}

void MusicRoomController::DrinkPotion() {
  PlayerDataManager* p = Record();
  // The count is checked again here, so a press without a potion neither removes one nor fills the
  // need.
  if (!p || p->GetPotionCount(PotionType::Energy) <= 0) return;
  p->RemovePotion(PotionType::Energy);
  // Energy is filled before ReEnter, since a pet still at zero would fail the entry test again.
  p->SetSleepCurrent(p->SleepMax);
  Show(popupBack, false);
  Show(noEnergyPopup, false);
  ReEnter();
}

void MusicRoomController::DrinkAllStatPotion() {
  PlayerDataManager* p = Record();
  if (!p || p->GetPotionCount(PotionType::AllStat) <= 0) return;
  p->RemovePotion(PotionType::AllStat);
  // Sleep and toilet are the two needs the entry test reads; the other needs are filled along with
  // them.
  p->SetSleepCurrent(p->SleepMax);
  p->SetHungryCurrent(p->HungryMax);
  p->SetToiletCurrent(p->ToiletMax);
  p->SetMinigameEntertainmentCurrent(p->MinigameEntertainmentMax());
  p->SetMusicEntertainmentCurrent(p->MusicEntertainmentMax);
  Show(popupBack, false);
  Show(noToiletPopup, false);
  ReEnter();
}

void MusicRoomController::WatchVideo() {
  Show(popupBack, false);
  Show(noEnergyPopup, false);
}

void MusicRoomController::VideoComplete() {
  // Energy is set to 50 and not raised by it, which is enough for the entry test because that
  // refuses only zero.
  if (PlayerDataManager* p = Record()) p->SetSleepCurrent(50);
  ReEnter();
}
