// The five room-settings panels: a drawn button for each slot of the room, a line to its piece, and the
// item panel. The room itself stays in view behind them.
#include <string>
#include <utility>

#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/widgets/back_button.h"
#include "economy/buy_popup_ui.h"
#include "economy/panel_animator.h"
#include "economy/room_ui_controller.h"
#include "economy/selecting_bot_elements_ui.h"
#include "economy/view_parts.h"
#include "rooms/interior_item_so.h"
#include "rooms/room_switcher.h"

namespace economy_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

RoomUIController& BuildRoomSettings(GameObject& controllers, RoomSwitcher& switcher, CanvasesController& canvases,
                                    BuyPopupUI& buyPopup, RoomInterior& interior, std::function<void()> close) {
  static const char* const kTitles[] = {"Гостиная", "Кухня", "Уборная", "Спальня", "", "", "Умывальник"};
  const int roomIndex = static_cast<int>(interior.roomType);
  const std::string name = std::string(engine::EnumName(interior.roomType)) + "SettingsCanvas";
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas(name.c_str(), 15, false);
  switch (interior.roomType) {
    case RoomType::Livingroom:
      canvases.livingroomSettingsCanvas = group;
      break;
    case RoomType::Kitchen:
      canvases.kitchenRoomSettingsCanvas = group;
      break;
    case RoomType::Toilet:
      canvases.toiletRoomSettingsCanvas = group;
      break;
    case RoomType::Badroom:
      canvases.badroomRoomSettingsCanvas = group;
      break;
    default:
      canvases.sinkRoomSettingsCanvas = group;
      break;
  }
  GameObject& canvas = group.Object();
  auto& panel = controllers.Add<RoomUIController>();
  panel.roomType = interior.roomType;
  panel.roomSwitcher = switcher;
  panel.buyPopupUI = buyPopup;
  // The title on a ribbon, and the close button, which shows the pet before its reaction plays.
  ui::Image& ribbon = kit::Picture(canvas, "Ribbon", "ui/ribbon", {640, 180});
  ribbon.type = ui::ImageType::Sliced;
  house_view::PlaceTop(ribbon.Object(), {640, 180}, -60, 30);
  KeyText(ribbon.Object(), "Title", roomIndex < 7 ? kTitles[roomIndex] : "", kit::OutlinedStyle(56), {440, 90}, 0, 14);
  RoomUIController* p = &panel;
  ui::Button& done = kit::IconButton(
      canvas, "Done", "ui/icon_check", kit::Tone::Mint,
      [close = std::move(close), p] {
        if (close) close();
        p->CloseSettings();
      },
      150);
  house_view::PlaceTop(done.Object(), {150, 160}, 440, 40);
  auto& saver = done.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  switch (interior.roomType) {
    case RoomType::Livingroom:
      switcher.gamesRoomSettingsExitBtn = saver;
      break;
    case RoomType::Kitchen:
      switcher.kitchenRoomSettingsExitBtn = saver;
      break;
    case RoomType::Toilet:
      switcher.toiletRoomSettingsExitBtn = saver;
      break;
    case RoomType::Badroom:
      switcher.badroomRoomSettingsExitBtn = saver;
      break;
    default:
      break;
  }
  // The slot strip: the lines first, so the buttons lie over them.
  GameObject& strip = canvas.AddChild("Slots");
  ui::RectOf(strip).Stretch();
  panel.slotStrip = strip;
  auto& stripSlide = strip.Add<PanelAnimator>();
  stripSlide.hiddenOffset = {0, 520};
  stripSlide.openOffset = engine::Vec2(0, 140);
  panel.selectingItemHideAnim = stripSlide;
  GameObject& lines = strip.AddChild("Lines");
  ui::RectOf(lines).Stretch();
  const int count = static_cast<int>(interior.interiorItems.size());
  const float step = count > 6 ? 146.0f : 160.0f;
  for (int i = 0; i < count; ++i) {
    InteriorItemSO& slot = interior.interiorItems[static_cast<std::size_t>(i)];
    GameObject& o = strip.AddChild("Slot_" + slot.name);
    house_view::PlaceTop(o, {140, 150}, (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * step, 230);
    ui::Image& chosen = kit::Picture(o, "Chosen", "ui/need_halo", {176, 176});
    auto& button = o.Add<RoomSettingsItemUI>();
    button.interiorComponent = &slot;
    button.back = chosen.Object();
    chosen.Object().SetActive(false);
    kit::Picture(o, "Face", "ui/need_back", {140, 140}).raycastTarget = true;  // takes the press
    // The slot's own piece, drawn small on its button.
    // (a wallpaper painted on the room's backdrop has no picture of its own: a variant's swatch stands in)
    const InteriorItemComponentSO* first = nullptr;
    for (const InteriorItemComponentSO& c : slot.components)
      if (!first && !c.prefab.empty()) first = &c;
    ui::Image& icon = kit::Picture(o, "Icon", first ? first->prefab : std::string("shop/icon_brush"), {104, 104});
    icon.preserveAspect = true;
    Centre(icon.Object(), {104, 104}, 0, 6);
    ui::Text* n = nullptr;
    button.infoIcon = CountBadge(o, n, 52, 54);
    button.infoIconCount = *n;
    ui::Button& press = o.Add<ui::Button>();
    RoomSettingsItemUI* b = &button;
    press.onClick.Connect(&press, [b] { b->Select(); });
    panel.itemsUI.emplace_back(button);
    // The line to the slot's piece in the room.
    if (i < static_cast<int>(interior.ItemPosiotions.size()) && interior.ItemPosiotions[static_cast<std::size_t>(i)]) {
      GameObject& l = lines.AddChild("Line_" + slot.name);
      ui::Image& picture = l.Add<ui::Image>();
      picture.SetSprite("shop/line");
      picture.type = ui::ImageType::Sliced;
      picture.raycastTarget = false;
      auto& line = lines.AddChild("Link_" + slot.name).Add<InteriorLineToButton>();
      line.from = o;
      line.button = button;
      line.to = interior.ItemPosiotions[static_cast<std::size_t>(i)];
      line.line = picture;
      line.strip = stripSlide;
    }
  }
  SelectingBotElementsUI& info = BuildItemPanel(canvas, false);
  panel.selectingBotElementsUI = info;
  panel.botElement = info.Object();
  // Hidden, the item panel leaves only its show button above the bottom edge.
  auto& infoSlide = info.Object().Add<PanelAnimator>();
  infoSlide.hiddenOffset = {0, -500};
  panel.botElemHideAnim = infoSlide;
  return panel;
}

}  // namespace economy_view
