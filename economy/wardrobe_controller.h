#pragma once
// The wardrobe: the pet in full view under a row of category tabs; the item panel tries items on,
// buys them (through the one purchase rule of the shop and the room settings) and wears them.
#include <functional>
#include <string>
#include <vector>

#include "core/data/types.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

class PetCastomizationManager;
class RoomSwitcher;
class BuyPopupUI;
class SelectingBotElementsUI;
class PlayerDataManager;
struct PetCustomizationBaseItemSO;

class WardrobeSettingsItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> back;      // the chosen look
  engine::Handle<engine::GameObject> infoIcon;  // the new-item badge
  engine::Handle<engine::ui::Text> infoIconCount;
  PetClothItemType enumType = PetClothItemType::Cloth;
  int index = -1;
  std::function<void(PetClothItemType, int)> clickAction;

  void Select() {
    if (clickAction) clickAction(enumType, index);
  }
  void CheckInfo(PetCastomizationManager& petCastomization);
  void Init(int itemIndex, std::function<void(PetClothItemType, int)> callback) {
    index = itemIndex;
    clickAction = std::move(callback);
  }
  void ActiveBackground(bool active) {
    if (back) back->SetActive(active);
  }
};

class WardrobeController : public engine::Behaviour {
 public:
  engine::Handle<PetCastomizationManager> petCastomization;
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<BuyPopupUI> buyPopupUI;
  engine::Handle<SelectingBotElementsUI> selectingBotElementsUI;
  engine::Handle<engine::GameObject> botElement;
  std::vector<engine::Handle<WardrobeSettingsItemUI>> settingItemsUI;
  PetClothItemType currentType = PetClothItemType::Cloth;

  void OnEnable() override;
  void Start() override;

  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void SelectClothItemByType(PetClothItemType clothItemType, int settingItemIndex);
  void Swap(bool left);
  void BuyComponent();
  void UseComponent();
  // Shows a reward's item on the pet, in its own tab (the level map, after it opened the wardrobe).
  void SelectCastomisationById(PetClothItemType clothItemType, int id);
  void CloseSettings();
  // Grants a video-priced item on show; nothing else is given for a video.
  void VideoComplete();
  void VideoClose() {}
  void BuyItemWithProductId(const std::string&) {}
  static int CostByLevelDifference(int playerLvl, int itemLvl);
  static int CoinToCristal(int coins);
  void ShowInfo(bool firstOpen);

 private:
  void BuyItem(const PetCustomizationBaseItemSO& item);
  void Grant(const PetCustomizationBaseItemSO& item);
  void BuyFromPopup(PetClothItemType type, int id);
  void ConfirnRemoveLevel(PetClothItemType type, int id);
  // The shown item is this one, put on again if something else is on show.
  const PetCustomizationBaseItemSO* Show(PetClothItemType type, int id);
  void MarkTab();
  PlayerDataManager* Record();
  PlayerDataManager* playerParam = nullptr;
};
