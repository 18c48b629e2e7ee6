#pragma once
// The house's one appearance manager: picks the model of the current size, keeps the dirt, sickness and
// light looks in step with the record, regrows them when the pet grows up, and drives the effects.
#include "core/data/types.h"
#include "engine/scene/object.h"

class PlayerDataManager;
class PetEffectsFasad;
class PetCastomizationItemsFasad;
struct PetCustomizationBaseItemSO;

class PetCastomizationManager : public engine::Behaviour {
 public:
  // Per size: the model's looks (its items' facade) and its effects.
  engine::Handle<PetCastomizationItemsFasad> levelOneFasad, levelTwoFasad, levelThreeFasad;
  engine::Handle<PetEffectsFasad> levelOneEffectFasad, levelTwoEffectFasad, levelThreeEffectFasad;
  engine::Handle<PetCastomizationItemsFasad> currentCastomisationFasad;
  engine::Handle<PetEffectsFasad> currentEffectFasad;
  engine::Handle<PlayerDataManager> playerParam;
  bool isItemLoaded = false;
  bool doToiletStaff = false;
  bool isShowerActive = false;
  bool checkDirtEveryMinutas = false;
  bool isHappyBirthDay = false;
  float dirtTimer = 0;

  void Init();
  engine::GameObject* GetMouth() const;
  engine::GameObject* GetBubbleParent() const;
  void AddDirt();
  void RemoveDirt();
  void DoToiletStaff(bool active);
  void PetTouching(bool active);
  void PetTouching(bool active, float delay);
  void WakeUp();
  void ActiveDrumsticks(bool active);
  void ActiveGuitar(bool active);
  void ActiveScratch(bool value);
  void ActiveNausea(bool value);
  void ActiveSplinter(bool active);
  void ActiveThermometer(bool active);

  // The wardrobe's: forwarded to the current model's items.
  int GetAllNewItemsCount();
  int GetNewItemsCount(PetClothItemType type);
  void SelectCastomisationById(PetClothItemType type, int id);
  void SwarItem(PetClothItemType type, bool isLeft);
  void ActivateItem(PetClothItemType type);
  void ResetItem(PetClothItemType type);
  bool IsActiveItemEnable(PetClothItemType type);
  const PetCustomizationBaseItemSO* GetActiveItem(PetClothItemType type);
  const PetCustomizationBaseItemSO* GetNewItem(PetClothItemType type);
  void ChangeHatInShower(bool active);
  void ChangeGlassInShower(bool active);

  // The record's, the light's and the room switcher's handlers.
  void PetLevelup(int level);
  void AddSickness(bool active, SicknessType sickness);
  void ChangeLight(bool active);
  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void ActiveHappyBirthday(bool active);
  void ActiveShower(bool active);
  void Growup();
  void CheckDirt();
  void CheckSicknesses();
  // Whole hours since the last shower.
  int HoursSinceShower() const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  bool ChooseCurrent();
  void CheckSickness(bool active, SicknessType sickness);
  void OnOverlay(bool);
};
