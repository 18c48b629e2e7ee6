#pragma once
// A room-settings panel: a drawn button for each of the room's interior slots, joined by a line to its
// piece, and the item panel that previews, buys and puts variants into use. The room stays in view.
#include <functional>
#include <string>
#include <vector>

#include "core/data/types.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct InteriorItemSO;
struct InteriorItemComponentSO;
class BuyPopupUI;
class RoomSwitcher;
class SelectingBotElementsUI;
class PlayerDataManager;
class PanelAnimator;

class RoomSettingsItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> back, infoIcon;
  engine::Handle<engine::ui::Text> infoIconCount;
  InteriorItemSO* interiorComponent = nullptr;  // the button's slot
  int id = -1;
  std::function<void(InteriorItemSO*, int)> clickAction;

  void Init(int itemId, std::function<void(InteriorItemSO*, int)> onClickCullback) {
    id = itemId;
    clickAction = std::move(onClickCullback);
  }
  void CheckInfo(int petLevel);
  void ActiveBackground(bool active) {
    if (back) back->SetActive(active);
  }
  void Select() {
    if (clickAction) clickAction(interiorComponent, id);
  }
};

// A line from a slot button to its piece in the room, kept in place every frame.
class InteriorLineToButton : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> from;  // the button
  engine::Handle<RoomSettingsItemUI> button;
  engine::Handle<engine::GameObject> to;  // the piece in the room
  engine::Handle<engine::ui::Image> line;
  engine::Handle<PanelAnimator> strip;  // the buttons' slide: with them hidden, no line shows
  void LateUpdate() override;
  void ActiveLine(bool active) {
    if (line) line->Object().SetActive(active);
  }
};

class RoomUIController : public engine::Behaviour {
 public:
  RoomType roomType = RoomType::Livingroom;
  engine::Handle<BuyPopupUI> buyPopupUI;
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<SelectingBotElementsUI> selectingBotElementsUI;
  engine::Handle<engine::GameObject> botElement, slotStrip;
  // The item panel's and the slot strip's slides, driven by the triggers "hide" and "show".
  engine::Handle<PanelAnimator> botElemHideAnim, selectingItemHideAnim;
  const std::string hideUIHash = "hide", showUIHash = "show";
  std::vector<engine::Handle<RoomSettingsItemUI>> itemsUI;
  std::function<void(InteriorItemSO*)> onBuy, onUse, onSelect, onSwap;

  InteriorItemSO* currInteriorItem = nullptr;
  int buyItemsCount = 0;
  bool isUIHide = false;
  bool isBuyOrChengeItem = false;

  void Start() override;
  void OnApplicationQuit() override { CloseSettings(); }

  void ActiveRoom();
  void SelectInteriorItem(InteriorItemSO* item, int id);
  void Swap(bool left);
  void ShowInfo(bool firstOpen);
  void BuyComponent();
  void UseComponent();
  void ChengeUIVisibility();
  void SelectItemFromLevelup(InteriorItemSO* item, int componentId);
  void CloseSettings();
  static int CostByLevelDifference(int playerLvl, int itemLvl);
  static int CoinToCristal(int coins);
  // Grants a video-priced variant on show; nothing else is given for a video.
  void VideoComplete();
  void VideoClose() {}

 private:
  void BuyItem(InteriorItemSO& slot, const InteriorItemComponentSO& v, bool save);
  void BuyFromPopup(InteriorItemSO* slot, int variantId);
  void RemoveComponentLevel(InteriorItemSO* slot, int variantId);
  // Puts this variant on show in its slot if another is previewed.
  const InteriorItemComponentSO* Preview(InteriorItemSO* slot, int variantId);
  void RefreshBadges();
  PlayerDataManager* Record();
  PlayerDataManager* playerParam = nullptr;
};
