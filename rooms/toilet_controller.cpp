/*
 * Runs the pet's stay on the seat with two flags: seated says it is there, doToiletStaff says
 * points are being counted, and seated without counting is a pause. Room switches start or abandon
 * the stay, overlays pause and resume it, and Update adds the points until EndBusiness finishes
 * it. Update also turns presses on the bath, sink and first-aid colliders into room switches.
 */
#include "rooms/toilet_controller.h"

#include "core/audio/audio_manager.h"
#include "core/shell/main_menu_controller.h"
#include "engine/scene/time.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"
#include "rooms/room_taps.h"

namespace {

// The managers may be absent, so each result is tested before use; the helpers below then simply
// do nothing.
AudioManager* Audio() { return AudioManager::Instance.Get(); }
void StopAreaSounds() {
  if (AudioManager* a = Audio()) a->StopAllAreaSoundEffects();
}
MainMenuController* Menu() { return MainMenuController::Instance.Get(); }
void PetAnimations(bool active) {
  if (PetAnimationsManager* pet = PetAnimationsManager::Instance.Get()) pet->ActiveAnimations(active);
}

}  // namespace

// Until this has run, overlays are ignored and Update counts nothing. ActiveToilet calls it when
// the pointer is still null.
void ToiletController::Init() { playerParam = PlayerDataManager::Instance.Get(); }

void ToiletController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  for (engine::Signal<bool>* overlay :
       {&RoomSwitcher::OnMapActiveCullback, &RoomSwitcher::OnRouletteActiveCullback,
        &RoomSwitcher::OnShopActiveCullback, &RoomSwitcher::OnMiniGamesActiveCullback,
        &RoomSwitcher::OnIAPActiveCullback, &RoomSwitcher::OnRoomSettingsActiveCullback})
    Listen(*overlay, [this](bool active) { OnOverlay(active); });
  // Only the closing of this screen is acted on, as a resume, which may also seat a pet that has
  // come to need it.
  Listen(RoomSwitcher::OnHappyBirthdayActiveCullback, [this](bool active) {
    if (!active && playerParam && playerParam->CurrentLocation() == RoomType::Toilet) PauseToiletStaff(false);
  });
}

void ToiletController::OnOverlay(bool active) {
  if (playerParam && playerParam->CurrentLocation() == RoomType::Toilet) PauseToiletStaff(active);
}

// Asks both the switcher and the room object, so a room that is current but hidden does not count
// as shown.
bool ToiletController::ToiletShown() const {
  const RoomSwitcher* s = roomSwitcher.Get();
  return s && s->ShownRoom() == RoomType::Toilet && s->toiletRoom && s->toiletRoom->ActiveInHierarchy();
}

void ToiletController::OpenBathScreen() {
  if (AudioManager* a = Audio()) a->PlayButtonClick();
  if (roomSwitcher) roomSwitcher->SwitchRoom(std::string("Bathroom"));
}

void ToiletController::OpenSinkScreen() {
  if (AudioManager* a = Audio()) a->PlayButtonClick();
  if (roomSwitcher) roomSwitcher->SwitchRoom(std::string("SinkRoom"));
}

void ToiletController::OpenHealthCareScreen() {
  if (AudioManager* a = Audio()) a->PlayButtonClick();
  if (roomSwitcher) roomSwitcher->SwitchRoom(std::string("HealthCareRoom"));
}

void ToiletController::RoomSwitched(RoomType from, RoomType to) {
  // A switch from the toilet to itself matches neither branch, so a seated pet is not seated a
  // second time.
  if (to == RoomType::Toilet && from != RoomType::Toilet)
    ActiveToilet(true, from == RoomType::Bathroom || from == RoomType::SinkRoom || from == RoomType::HealthCareRoom);
  else if (from == RoomType::Toilet && to != RoomType::Toilet)
    ActiveToilet(false, false);
}

void ToiletController::ActiveToilet(bool active, bool showAnimation) {
  if (!playerParam) Init();
  if (active) {
    // The mark is exclusive: at the default 65 a pet with 64 points sits down and one with 65 does
    // not. The head shake is played only for a pet that need not sit and comes back from a care
    // room.
    if (playerParam && playerParam->ToiletCurrent() < toiletAnimThreshold) {
      DoToiletStaf();
    } else if (showAnimation && playerParam) {
      const bool fun = playerParam->IsSad() && !playerParam->IsPetSick();
      house::PetAnimationsHook::Play(fun ? "SHAKESHEADFUN" : "SHAKESHEADSAD", true);
      StopAreaSounds();
      if (AudioManager* a = Audio()) a->PlaySoundById(12, AudioManager::SoundType::Click);
    }
    return;
  }
  // Leaving cleans up whether or not the pet was seated, and clears both flags so that nothing is
  // counted in another room.
  StopAreaSounds();
  PetAnimations(true);
  if (PetCastomizationManager* looks = petCastomizationManager.Get()) looks->DoToiletStaff(false);
  if (MainMenuController* menu = Menu()) menu->DoToiletStaff(false);
  doToiletStaff = false;
  seated = false;
  if (toiletDoor) toiletDoor->SetActive(false);
  if (unicorn) unicorn->SetLocalScale(1);  // taken off the seat by the switcher, at its own size again
}

void ToiletController::DoToiletStaf() {
  PetAnimations(false);
  if (unicorn && unicornToiletPos) {
    unicorn->SetParent(unicornToiletPos.Get(), false);  // takes the seat's size
    unicorn->SetLocalPosition(engine::Vec3(0, 0, 0));
  }
  if (toiletDoor) toiletDoor->SetActive(true);
  if (PetCastomizationManager* looks = petCastomizationManager.Get()) looks->DoToiletStaff(true);
  // Only the point timer starts afresh; expTimer keeps the part of a second left from the last
  // sitting.
  hygieneTimer = 0;
  doToiletStaff = true;
  seated = true;
  if (MainMenuController* menu = Menu()) menu->DoToiletStaff(true);
  StopAreaSounds();
  if (AudioManager* a = Audio()) a->PlaySoundById(4, AudioManager::SoundType::Pet);
}

// A pause stops the counting but leaves seated set and the pet and door in place, which is how the
// resume tells a paused stay from none.
void ToiletController::PauseToiletStaff(bool pause) {
  if (pause) {
    if (doToiletStaff) {
      doToiletStaff = false;
      if (PetCastomizationManager* looks = petCastomizationManager.Get()) looks->DoToiletStaff(false);
    }
    return;
  }
  if (!playerParam) return;
  // Resuming uses the same mark as sitting down, not the maximum: paused at 64 the count goes on,
  // paused at 70 the stay ends.
  const bool needs = playerParam->ToiletCurrent() < toiletAnimThreshold;
  if (seated && !doToiletStaff) {
    if (needs) {
      doToiletStaff = true;
      if (PetCastomizationManager* looks = petCastomizationManager.Get()) looks->DoToiletStaff(true);
    } else {
      EndBusiness();  // enough already: it ends as at the full mark, not left on the seat
    }
  } else if (!seated && needs && ToiletShown()) {
    // Covers a need that passed the mark while the pet was standing in the room.
    DoToiletStaf();
  }
}

// The move off the seat is handed to the screen transition, while the state is reset at once.
// Without a menu there is no transition and the pet is moved directly.
void ToiletController::EndBusiness() {
  ToiletController* self = this;
  if (MainMenuController* menu = Menu())
    menu->StartTransitionScreenAnimation([self] { self->TeleportUnicorn(); });
  else
    TeleportUnicorn();
  PetAnimations(true);
  StopAreaSounds();
  if (AudioManager* a = Audio()) a->PlaySoundById(3, AudioManager::SoundType::Area);
  // Cleared without waiting for the transition; otherwise Update would keep counting on a full
  // need and end the stay again and again.
  doToiletStaff = false;
  seated = false;
  if (PetCastomizationManager* looks = petCastomizationManager.Get()) looks->DoToiletStaff(false);
  if (MainMenuController* menu = Menu()) menu->DoToiletStaff(false);
}

void ToiletController::TeleportUnicorn() {
  if (!ToiletShown()) return;  // the pet has left the room meanwhile: the switcher placed it
  if (toiletDoor) toiletDoor->SetActive(false);
  if (unicorn && unicornNormalPos) {
    unicorn->SetParent(unicornNormalPos.Get(), false);
    unicorn->SetLocalPosition(engine::Vec3(0, 0, 0));
    unicorn->SetLocalScale(1);
  }
}

void ToiletController::Update() {
  if (rooms::PressedOnRoom()) {
    // The chain opens one room per press at most; where colliders overlap, the bath wins, then the
    // sink.
    if (rooms::PressHits(bathColl.Get()))
      OpenBathScreen();
    else if (rooms::PressHits(sinkCollider.Get()))
      OpenSinkScreen();
    else if (rooms::PressHits(firstAidKitCollider.Get()))
      OpenHealthCareScreen();
  }
  // Stands after the presses so that the ways to the care rooms work when nothing is being
  // counted.
  if (!doToiletStaff || !playerParam) return;
  const float dt = engine::Time::Delta();
  hygieneTimer += dt;
  expTimer += dt;
  if (hygieneTimer >= hygieneTimerSpeed) {
    // Reset to zero rather than reduced, so a frame gives one point at most: with 40 ms frames the
    // timer reaches 0.12 s on the third, one point per 0.12 s.
    hygieneTimer = 0;
    playerParam->SetToiletCurrent(playerParam->ToiletCurrent() + 1);
    if (MainMenuController* menu = Menu()) menu->UpdateToiletMaskEveryFrame();
    // EndBusiness stops later frames only; the experience check below still runs in this one.
    if (playerParam->ToiletCurrent() >= playerParam->ToiletMax) EndBusiness();
  }
  if (expTimer >= expTimerSpeed) {
    playerParam->AddExpirience(1);
    expTimer = 0;
  }
}
