/*
 * Turns changes in the player record, the light and the room into calls on the looks and effects
 * of the pet's current size. Init must run first: it takes the record and picks the current pair
 * of facades, which nearly everything else goes through. Signals connected in OnEnable then drive
 * the updates, while focus changes and a once-a-minute check in Update keep the dirt current. Dirt
 * is applied to the models of all three sizes, but sickness, light and effects only to the current
 * one, so growing up has to apply sickness again. Toilet, shower and birthday flags hold back
 * parts of the dirt logic while those scenes run.
 */
#include "pet/pet_castomization_manager.h"

#include <cmath>

#include "core/data/date_binary.h"
#include "core/data/player_data_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "pet/house_signals.h"
#include "pet/pet_effects_fasad.h"
#include "pet/pet_looks.h"

using namespace engine;

namespace {
// Init, Growup and the birthday walk this list, and CheckSickness has a case for each entry. A new
// sickness needs both, or its look is not restored.
constexpr SicknessType kSicknesses[] = {SicknessType::Scratch, SicknessType::Splinter, SicknessType::Nausea,
                                        SicknessType::Cold};
}  // namespace

// Each signal connected here has its Disconnect in OnDisable; keep the two lists in step, or a
// disabled manager goes on receiving calls.
void PetCastomizationManager::OnEnable() {
  PlayerDataManager::PetLevelupCullback.Connect(this, &PetCastomizationManager::PetLevelup);
  PlayerDataManager::AddSicknessChangeCallback.Connect(this, &PetCastomizationManager::AddSickness);
  LightControllerSignals::OnLightChengeEvent.Connect(this, &PetCastomizationManager::ChangeLight);
  RoomSwitcherSignals::OnRoomSwitchedCullback.Connect(this, &PetCastomizationManager::RoomSwitched);
  for (Signal<bool>* overlay : RoomSwitcherSignals::PetOverlays())
    overlay->Connect(this, &PetCastomizationManager::OnOverlay);
  RoomSwitcherSignals::OnHappyBirthdayActiveCullback.Connect(this, &PetCastomizationManager::ActiveHappyBirthday);
}

void PetCastomizationManager::OnDisable() {
  PlayerDataManager::PetLevelupCullback.Disconnect(this);
  PlayerDataManager::AddSicknessChangeCallback.Disconnect(this);
  LightControllerSignals::OnLightChengeEvent.Disconnect(this);
  RoomSwitcherSignals::OnRoomSwitchedCullback.Disconnect(this);
  for (Signal<bool>* overlay : RoomSwitcherSignals::PetOverlays()) overlay->Disconnect(this);
  RoomSwitcherSignals::OnHappyBirthdayActiveCullback.Disconnect(this);
}

// The flag is ignored, so an overlay signal has the same effect whether it carries true or false.
void PetCastomizationManager::OnOverlay(bool) {
  if (auto* fx = currentEffectFasad.Get()) fx->SwitchRoom();
}

// Switches looks and effects together so that they stay on the same size. On failure both keep
// their earlier values.
bool PetCastomizationManager::ChooseCurrent() {
  PlayerDataManager* record = playerParam.Get();
  if (!record) return false;
  switch (record->PetSize()) {
    case PetSizeType::Baby:
      currentCastomisationFasad = levelOneFasad;
      currentEffectFasad = levelOneEffectFasad;
      return true;
    case PetSizeType::Teenager:
      currentCastomisationFasad = levelTwoFasad;
      currentEffectFasad = levelTwoEffectFasad;
      return true;
    case PetSizeType::Adult:
      currentCastomisationFasad = levelThreeFasad;
      currentEffectFasad = levelThreeEffectFasad;
      return true;
  }
  Log::Error("No pet size! {}", EnumName(record->PetSize()));
  return false;
}

// Rounds down: 599 minutes give 9 and 600 give 10. Without a record the answer is 0, which the
// dirt checks read as freshly washed.
int PetCastomizationManager::HoursSinceShower() const {
  PlayerDataManager* record = playerParam.Get();
  if (!record) return 0;
  return static_cast<int>(
      std::floor(DateBinary::MinutesBetween(record->LastShowerTimeBinary(), WallClock::Now()) / 60));
}

// The order matters: playerParam comes first because the helpers read it, and ChooseCurrent
// precedes the dirt, sickness and light steps because they act through the current facades.
// Without a record nothing is set up and isItemLoaded stays false.
void PetCastomizationManager::Init() {
  playerParam = PlayerDataManager::Instance;
  PlayerDataManager* record = playerParam.Get();
  if (!record) return;
  ChooseCurrent();
  for (auto* items : {levelOneFasad.Get(), levelTwoFasad.Get(), levelThreeFasad.Get()})
    if (items) items->LoadPetItems();
  CheckDirt();
  CheckSicknesses();
  // From here on OnApplicationFocus may run CheckDirt; before this the items are not loaded.
  isItemLoaded = true;
  if (auto* looks = currentCastomisationFasad.Get()) looks->ChangeLight(record->IsLightOn());
  // The sleeping effect is touched only while sleep is below its maximum, and it shows only with
  // the light off.
  if (record->SleepCurrent() < record->SleepMax)
    if (auto* fx = currentEffectFasad.Get()) fx->SleepengEffectActive(!record->IsLightOn());
  checkDirtEveryMinutas = HoursSinceShower() == 9;
}

GameObject* PetCastomizationManager::GetMouth() const {
  auto* fx = currentEffectFasad.Get();
  return fx ? fx->GetMouth() : nullptr;
}

GameObject* PetCastomizationManager::GetBubbleParent() const {
  auto* fx = currentEffectFasad.Get();
  return fx ? fx->GetBubbleParent() : nullptr;
}

void PetCastomizationManager::CheckDirt() {
  if (HoursSinceShower() >= 10)
    AddDirt();
  else
    RemoveDirt();
}

// All three models are dirtied, so one the pet grows into already matches. The smell belongs to
// the current effects alone.
void PetCastomizationManager::AddDirt() {
  for (auto* looks : {levelOneFasad.Get(), levelTwoFasad.Get(), levelThreeFasad.Get()})
    if (looks) looks->AddDirt();
  // During the toilet scene the smell stays off; DoToiletStaff(false) runs CheckDirt, which brings
  // it back if the pet is still dirty.
  if (!doToiletStaff)
    if (auto* fx = currentEffectFasad.Get()) fx->StinkyEffectActive(true);
  // The pet is dirty already, so Update has nothing left to wait for.
  checkDirtEveryMinutas = false;
}

void PetCastomizationManager::RemoveDirt() {
  if (!playerParam) {
    Log::Error("Вызвался метод раньше чем инициализация! RemoveDirt");
    return;
  }
  for (auto* looks : {levelOneFasad.Get(), levelTwoFasad.Get(), levelThreeFasad.Get()})
    if (looks) looks->RemoveDirt();
  if (auto* fx = currentEffectFasad.Get()) fx->StinkyEffectActive(false);
  // Arms the check in Update only during the last hour before dirt is due, from 540 to 599 minutes
  // after the shower.
  checkDirtEveryMinutas = HoursSinceShower() == 9;
}

// While armed, looks at the clock once per 60 seconds of accumulated frame time, so dirt can
// appear up to about a minute after the tenth hour. AddDirt then disarms the check.
void PetCastomizationManager::Update() {
  if (!checkDirtEveryMinutas) return;
  dirtTimer += Time::Delta();
  if (dirtTimer < 60) return;
  dirtTimer = 0;
  if (HoursSinceShower() >= 10) AddDirt();
}

// Catches up on the hours that passed in the background. CheckDirt could put dirt or smell back in
// the middle of a toilet, shower or birthday scene, so it is skipped during those.
void PetCastomizationManager::OnApplicationFocus(bool focused) {
  if (focused && isItemLoaded && !doToiletStaff && !isShowerActive && !isHappyBirthDay) CheckDirt();
}

// The flag is set before CheckDirt because AddDirt reads it to decide on the smell.
void PetCastomizationManager::DoToiletStaff(bool active) {
  doToiletStaff = active;
  if (active) {
    if (auto* fx = currentEffectFasad.Get()) fx->StinkyEffectActive(false);
  } else {
    CheckDirt();
  }
}

void PetCastomizationManager::PetTouching(bool active) {
  if (auto* fx = currentEffectFasad.Get()) fx->HeartEffectActive(active);
}

// EndStroke uses this form so that the hearts outlast the touch by half a second.
void PetCastomizationManager::PetTouching(bool active, float delay) {
  if (auto* fx = currentEffectFasad.Get()) fx->HeartEffectActive(active, delay);
}

void PetCastomizationManager::WakeUp() {
  if (auto* fx = currentEffectFasad.Get()) fx->SleepengEffectActive(false);
}

void PetCastomizationManager::ActiveDrumsticks(bool active) {
  if (auto* fx = currentEffectFasad.Get()) fx->ActiveDrumsticks(active);
}

void PetCastomizationManager::ActiveGuitar(bool active) {
  if (auto* fx = currentEffectFasad.Get()) fx->ActiveGuitar(active);
}

void PetCastomizationManager::ActiveScratch(bool value) {
  if (auto* looks = currentCastomisationFasad.Get()) looks->ChangeScratch(value);
}

void PetCastomizationManager::ActiveNausea(bool value) {
  if (auto* looks = currentCastomisationFasad.Get()) looks->ChangeNausea(value);
}

void PetCastomizationManager::ActiveSplinter(bool active) {
  if (auto* fx = currentEffectFasad.Get()) fx->ActiveSplinter(active);
}

void PetCastomizationManager::ActiveThermometer(bool active) {
  if (auto* fx = currentEffectFasad.Get()) fx->ActiveThermometer(active);
}

// Scratch and nausea are changes to the model's looks, while the splinter and the thermometer
// belong to the effects facade. All four act on the current size only.
void PetCastomizationManager::CheckSickness(bool active, SicknessType sickness) {
  switch (sickness) {
    case SicknessType::Scratch:
      ActiveScratch(active);
      break;
    case SicknessType::Splinter:
      ActiveSplinter(active);
      break;
    case SicknessType::Nausea:
      ActiveNausea(active);
      break;
    case SicknessType::Cold:
      ActiveThermometer(active);
      break;
  }
}

void PetCastomizationManager::CheckSicknesses() {
  PlayerDataManager* record = playerParam.Get();
  if (!record) return;
  for (SicknessType s : kSicknesses) CheckSickness(record->IsPetSick(s), s);
}

// Handles both directions: true only shows the sickness, while false hides it and also plays the
// healing effect. Code that must hide a sickness without healing calls CheckSickness instead, as
// the birthday does.
void PetCastomizationManager::AddSickness(bool active, SicknessType sickness) {
  CheckSickness(active, sickness);
  if (active) return;
  Log::Info("sickness {} active False", EnumName(sickness));
  if (auto* fx = currentEffectFasad.Get()) {
    fx->HealEffectActive(true);
    fx->HealEffectActive(false, 3);
  }
}

void PetCastomizationManager::ChangeLight(bool active) {
  PlayerDataManager* record = playerParam.Get();
  if (!record) return;
  if (auto* looks = currentCastomisationFasad.Get()) looks->ChangeLight(active);
  // A fully rested pet gets the light change on its looks but no sleeping effect. For a tired one,
  // light ends the effect at once and darkness starts it with a delay of 2.2.
  if (record->SleepCurrent() >= record->SleepMax) return;
  if (auto* fx = currentEffectFasad.Get()) {
    if (active)
      fx->SleepengEffectActive(false);
    else
      fx->SleepengEffectActive(true, 2.2f);
  }
}

void PetCastomizationManager::RoomSwitched(RoomType switchFrom, RoomType switchedTo) {
  if (auto* fx = currentEffectFasad.Get()) fx->SwitchRoom();
  // Entering is handled before leaving, so a switch from the bathroom to itself would end with the
  // shower off.
  if (switchedTo == RoomType::Bathroom) ActiveShower(true);
  if (switchFrom == RoomType::Bathroom) ActiveShower(false);
}

// The hat and glasses get the opposite flag: they are switched off when the shower starts and on
// again when it ends.
void PetCastomizationManager::ActiveShower(bool active) {
  isShowerActive = active;
  ChangeHatInShower(!active);
  ChangeGlassInShower(!active);
}

// Compares for equality, so the pet grows only on a call that carries exactly one of the two
// threshold levels.
void PetCastomizationManager::PetLevelup(int level) {
  PlayerDataManager* record = playerParam.Get();
  if (record && (level == record->TeenagerPetLevelup || level == record->AdultPetLevelup)) Growup();
}

// The new size must be chosen first, since the two calls after it work on the current facades.
// Dirt needs no repeat because AddDirt and RemoveDirt reach all three models.
void PetCastomizationManager::Growup() {
  ChooseCurrent();
  if (auto* items = currentCastomisationFasad.Get()) items->LoadPetItems();
  CheckSicknesses();
}

int PetCastomizationManager::GetAllNewItemsCount() {
  int count = 0;
  for (PetClothItemType type : {PetClothItemType::Cloth, PetClothItemType::Eyes, PetClothItemType::Foot,
                                PetClothItemType::Glass, PetClothItemType::Hair, PetClothItemType::Hat})
    count += GetNewItemsCount(type);
  return count;
}

// Counts against the pet's current level; zero when there is no model or no record.
int PetCastomizationManager::GetNewItemsCount(PetClothItemType type) {
  auto* items = currentCastomisationFasad.Get();
  PlayerDataManager* record = playerParam.Get();
  return items && record ? items->GetNewItemsCount(type, record->PetLevel()) : 0;
}

// This and the wardrobe calls below act on the current size's items. With no current model the
// actions do nothing, the query returns false and the getters return null.
void PetCastomizationManager::SelectCastomisationById(PetClothItemType type, int id) {
  if (auto* items = currentCastomisationFasad.Get()) items->SelectCastomisationById(type, id);
}
void PetCastomizationManager::SwarItem(PetClothItemType type, bool isLeft) {
  if (auto* items = currentCastomisationFasad.Get()) items->SwarItem(type, isLeft);
}
void PetCastomizationManager::ActivateItem(PetClothItemType type) {
  if (auto* items = currentCastomisationFasad.Get()) items->ActivateItem(type);
}
void PetCastomizationManager::ResetItem(PetClothItemType type) {
  if (auto* items = currentCastomisationFasad.Get()) items->ResetItem(type);
}
bool PetCastomizationManager::IsActiveItemEnable(PetClothItemType type) {
  auto* items = currentCastomisationFasad.Get();
  return items && items->IsActiveItemEnable(type);
}
const PetCustomizationBaseItemSO* PetCastomizationManager::GetActiveItem(PetClothItemType type) {
  auto* items = currentCastomisationFasad.Get();
  return items ? items->GetActiveItem(type) : nullptr;
}
const PetCustomizationBaseItemSO* PetCastomizationManager::GetNewItem(PetClothItemType type) {
  auto* items = currentCastomisationFasad.Get();
  return items ? items->GetNewItem(type) : nullptr;
}
void PetCastomizationManager::ChangeHatInShower(bool active) {
  if (auto* items = currentCastomisationFasad.Get()) items->ChangeHatInShower(active);
}
void PetCastomizationManager::ChangeGlassInShower(bool active) {
  if (auto* items = currentCastomisationFasad.Get()) items->ChangeGlassInShower(active);
}

// Hides sickness and dirt for the party without changing the record. Going through CheckSickness
// rather than AddSickness keeps the healing effect from playing. When the party ends, the looks
// are read back from the record and the shower time.
void PetCastomizationManager::ActiveHappyBirthday(bool active) {
  isHappyBirthDay = active;
  PlayerDataManager* record = playerParam.Get();
  if (active) {
    for (SicknessType s : kSicknesses) CheckSickness(false, s);
    RemoveDirt();
  } else {
    if (record)
      for (SicknessType s : kSicknesses) CheckSickness(record->IsPetSick(s), s);
    CheckDirt();
  }
}
