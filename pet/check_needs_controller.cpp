#include "pet/check_needs_controller.h"

#include "rooms/light_controller.h"
#include "rooms/room_switcher.h"

void CheckNeedsController::Awake() { playerData = PlayerDataManager::Instance.Get(); }

void CheckNeedsController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { OnRoomSwitched(from, to); });
  Listen(PlayerDataManager::ShowerChangeCullback, [this] {
    if (playerData) NeedMet(bathroomAnimator, playerData->ShowerCurrent());
  });
  Listen(PlayerDataManager::AddSicknessChangeCallback, [this](bool v, SicknessType s) { OnSicknessChange(v, s); });
  Listen(PlayerDataManager::ToiletChangeCullback, [this] {
    if (playerData) NeedMet(toiletAnimator, playerData->ToiletCurrent());
  });
  Listen(PlayerDataManager::HungryChangeCullback, [this] {
    if (playerData) NeedMet(foodAnimator, playerData->HungryCurrent());
  });
  Listen(PlayerDataManager::SleepChangeCullback, [this] {
    if (playerData) NeedMet(lightAnimator, playerData->SleepCurrent());
  });
  Listen(PlayerDataManager::IntertainmentChangeCullback, [this] {
    if (playerData) NeedMet(minigamesAnimator, playerData->MinigameEntertainmentCurrent());
  });
  Listen(LightController::OnLightChengeEvent, [this](bool on) { OnLightChange(on); });
}

void CheckNeedsController::Initialize() {
  playerData = PlayerDataManager::Instance.Get();
  for (auto* h : {&toiletAnimator, &kitchenAnimator, &bedroomAnimator, &livingroomAnimator, &bathroomAnimator,
                  &medkitAnimator, &foodAnimator, &lightAnimator, &minigamesAnimator})
    EndNow(*h);
  CheckNeeds();
}

void CheckNeedsController::On(const engine::Handle<HintPulse>& hint) {
  if (hint) hint->ResetToDefault();
  activeAnamator = hint;
}

void CheckNeedsController::Off(const engine::Handle<HintPulse>& hint) {
  if (hint) hint->SetTrigger("NoAnimation");
}

void CheckNeedsController::EndNow(const engine::Handle<HintPulse>& hint) {
  if (hint) hint->SetTrigger("NoAnimationNoDelay");
}

void CheckNeedsController::CheckNeeds() {
  for (auto* h : {&toiletAnimator, &kitchenAnimator, &bedroomAnimator, &livingroomAnimator, &bathroomAnimator,
                  &medkitAnimator, &foodAnimator, &lightAnimator, &minigamesAnimator})
    EndNow(*h);
  PlayerDataManager* p = playerData;
  if (!p) return;
  const RoomType room = p->CurrentLocation();
  if (p->ShowerCurrent() <= 0)
    On(room == RoomType::Toilet ? bathroomAnimator : toiletAnimator);
  else if (p->ToiletCurrent() <= 0)
    On(toiletAnimator);
  else if (p->IsPetSick())
    On(room == RoomType::Toilet ? medkitAnimator : toiletAnimator);
  else if (p->HungryCurrent() <= 35)
    On(room == RoomType::Kitchen ? foodAnimator : kitchenAnimator);
  else if (p->SleepCurrent() <= 0)
    On(room == RoomType::Badroom ? lightAnimator : bedroomAnimator);
  else if (p->MinigameEntertainmentCurrent() <= 0)
    On(room == RoomType::Livingroom ? minigamesAnimator : livingroomAnimator);
}

void CheckNeedsController::NeedMet(const engine::Handle<HintPulse>& hint, float value) {
  if (!hint || activeAnamator.Get() != hint.Get() || value < 35) return;
  Off(hint);
  CheckNeeds();
}

void CheckNeedsController::OnSicknessChange(bool value, SicknessType) {
  if (value || !playerData || playerData->IsPetSick()) return;
  Off(medkitAnimator);
  CheckNeeds();
}

void CheckNeedsController::OnLightChange(bool value) {
  if (value)
    CheckNeeds();
  else
    Off(lightAnimator);
}

void CheckNeedsController::OnRoomSwitched(RoomType, RoomType to) {
  auto enter = [this](const engine::Handle<HintPulse>& way, const engine::Handle<HintPulse>& inner) {
    EndNow(inner);
    if (activeAnamator.Get() && activeAnamator.Get() == way.Get()) {
      Off(way);
      On(inner);  // the hint that led here passes to the room's own, without ranking
    } else {
      CheckNeeds();
    }
  };
  switch (to) {
    case RoomType::Livingroom:
      enter(livingroomAnimator, minigamesAnimator);
      break;
    case RoomType::Kitchen:
      enter(kitchenAnimator, foodAnimator);
      break;
    case RoomType::Badroom:
      enter(bedroomAnimator, lightAnimator);
      break;
    case RoomType::Toilet:
      EndNow(bathroomAnimator);
      EndNow(medkitAnimator);
      if (activeAnamator.Get() && activeAnamator.Get() == toiletAnimator.Get()) Off(toiletAnimator);
      CheckNeeds();
      break;
    case RoomType::Bathroom:
      if (activeAnamator.Get() && activeAnamator.Get() == bathroomAnimator.Get()) {
        Off(bathroomAnimator);
        return;
      }
      CheckNeeds();
      break;
    default:
      CheckNeeds();
      break;
  }
}

HintPulse* CheckNeedsController::Pulsing() const {
  for (const auto* h : {&toiletAnimator, &kitchenAnimator, &bedroomAnimator, &livingroomAnimator, &bathroomAnimator,
                        &medkitAnimator, &foodAnimator, &lightAnimator, &minigamesAnimator})
    if (h->Get() && (*h)->Pulsing()) return h->Get();
  return nullptr;
}
