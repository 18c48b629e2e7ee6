#include "economy/economy_view.h"

#include <vector>

#include "core/shell/behaviours_initialisator.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/widgets/back_button.h"
#include "economy/buy_popup_ui.h"
#include "economy/dropdown_notification_chekker.h"
#include "economy/iap_ui_controller.h"
#include "economy/room_ui_controller.h"
#include "economy/shop_controller.h"
#include "economy/view_parts.h"
#include "economy/wardrobe_controller.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/interior_item_so.h"
#include "rooms/kitchen_controller.h"
#include "rooms/room_switcher.h"
#include "rooms/rooms_view.h"
#include "rooms/sink_room_controller.h"

namespace economy_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Built in their own files.
ShopController& BuildShop(GameObject& controllers, RoomSwitcher& switcher, CanvasesController& canvases,
                          BuyPopupUI& buyPopup);
WardrobeController& BuildWardrobe(GameObject& controllers, RoomSwitcher& switcher, CanvasesController& canvases,
                                  BuyPopupUI& buyPopup);
RoomUIController& BuildRoomSettings(GameObject& controllers, RoomSwitcher& switcher, CanvasesController& canvases,
                                    BuyPopupUI& buyPopup, RoomInterior& interior, std::function<void()> close);
IAPUIComtroller& BuildStore(GameObject& controllers, RoomSwitcher& switcher);

namespace {

// What the entries below reach.
struct Links {
  engine::Handle<RoomSwitcher> switcher;
  engine::Handle<CanvasesController> canvases;
  engine::Handle<ShopController> shop;
  engine::Handle<WardrobeController> wardrobe;
  std::vector<engine::Handle<RoomUIController>> panels;
  std::vector<engine::Handle<RoomInterior>> interiors;
  engine::Handle<BackButtonStateSaver> sinkExit;
  engine::Handle<GameObject> unicorn;
  engine::Handle<SinkRoomController> sink;
};
Links links;

// Finds the pet's appearance manager once the figure exists, and recounts the badges when asked.
class EconomyLinks : public engine::Behaviour {
 public:
  engine::Handle<GameObject> unicorn;
  engine::Handle<WardrobeController> wardrobe;
  engine::Handle<DropdownNotificationChekker> badges;
  PetCastomizationManager* Looks() {
    if (!unicorn) return nullptr;
    if (auto* figure = unicorn->Get<rooms::PetFigure>()) return figure->Pet().looks;
    return nullptr;
  }
  void Link() {
    PetCastomizationManager* looks = Looks();
    if (!looks) return;
    if (wardrobe && !wardrobe->petCastomization) wardrobe->petCastomization = *looks;
    if (badges && !badges->petCastomizationManager) badges->petCastomizationManager = *looks;
  }
  void Start() override { Link(); }
};

// Opens each room's panel when the switcher opens the settings of that room.
class PanelOpener : public engine::Behaviour {
 public:
  engine::Handle<RoomUIController> panel;
  engine::Handle<ui::CanvasGroup> group;
  void Awake() override {
    Listen(RoomSwitcher::OnRoomSettingsActiveCullback, [this](bool active) {
      if (active && panel && CanvasesController::IsOn(group)) panel->ActiveRoom();
    });
  }
};

// The sink and its panel of toothbrushes and toothpastes: the sink opens and closes the panel through its
// own button and hears what is chosen, bought and put into use there.
void JoinSink(SinkRoomController& sink, RoomUIController& panel, CanvasesController& canvases) {
  RoomUIController* p = &panel;
  SinkSettingsPanel& calls = sink.sinkroomSettings;
  calls.ActiveRoom = [p] { p->ActiveRoom(); };
  calls.CloseSettings = [p] { p->CloseSettings(); };
  calls.SelectInteriorItem = [p](const InteriorItemSO* item, int id) {
    for (auto& button : p->itemsUI)
      if (button && button->interiorComponent == item) {
        p->SelectInteriorItem(button->interiorComponent, id);
        return;
      }
  };
  SinkRoomController* s = &sink;
  p->onBuy = [s](InteriorItemSO* item) {
    if (item) s->sinkroomSettings.onBuy(*item);
  };
  p->onUse = [s](InteriorItemSO* item) {
    if (item) s->sinkroomSettings.onUse(*item);
  };
  p->onSelect = [s](InteriorItemSO* item) {
    if (item) s->sinkroomSettings.onSelect(*item);
  };
  p->onSwap = [s](InteriorItemSO* item) {
    if (item) s->sinkroomSettings.onSwap(*item);
  };
  sink.sinkroomSettingsExitBtn = links.sinkExit;
  // The room's button to the panel, under its way back.
  if (ui::CanvasGroup* room = canvases.sinkRoomCanvas.Get()) {
    ui::Button& open = kit::IconButton(
        room->Object(), "SinkSettings", "shop/icon_brush", kit::Tone::Mint,
        [] { economy::ActiveSinkRoomSettings(true); }, 160);
    ui::RectOf(open.Object()).SetAnchor({0, 1}, {160, 170}, {130, -510});
  }
}

// Holds the house in a heavy state for the bench, from preferences set before the start: the shop open
// with "ShopBasketIcons" icons in its basket, or the wardrobe open ("WardrobeAtStart" 1).
class BenchStates : public engine::Behaviour {
 public:
  engine::Handle<RoomSwitcher> switcher;
  engine::Handle<ShopController> shop;
  void Start() override {
    const int icons = engine::Preferences::GetInt("ShopBasketIcons");
    const bool wardrobe = engine::Preferences::GetInt("WardrobeAtStart") == 1;
    if (icons > 0 || wardrobe) Run(Open(icons, wardrobe));
  }

 private:
  engine::Sequence Open(int icons, bool wardrobe) {
    co_await engine::Seconds(0.5f);  // after the house's start-up
    if (!switcher) co_return;
    if (wardrobe) switcher->ActiveWardrobe(true);
    if (icons > 0 && shop) {
      switcher->ActiveShop(true);
      shop->FillBasket(icons);
    }
  }
};

// The fridge opens the shop.
void WireFridge(KitchenController& kitchen, RoomSwitcher& switcher) {
  GameObject* room = switcher.kitchenRoom.Get();
  GameObject* fridge = room ? room->Find("kitchen_fridge") : nullptr;
  if (!fridge) return;
  GameObject& target = room->AddChild("FridgeTap");
  target.SetLocalPosition(rooms::RoomPoint(175, 1040));
  auto& box = target.Add<engine::BoxCollider2D>();
  box.SetSize({300 / engine::kPixelsPerUnit, 620 / engine::kPixelsPerUnit});
  kitchen.freedge = box;
}

// A menu entry: a wide button with an icon and a badge.
ui::Button& MenuEntry(GameObject& content, const char* name, const char* key, const char* icon, kit::Tone tone, float y,
                      std::function<void()> press, engine::Handle<GameObject>& badge, engine::Handle<ui::Text>& count) {
  ui::Button& b = kit::Button(content, key, tone, std::move(press), {560, 170});
  b.Object().SetName(name);
  Centre(b.Object(), {560, 170}, 0, y);
  kit::Picture(b.Object(), "Icon", icon, {110, 110}).Rect().SetAnchor({0, 0.5f}, {110, 110}, {30, 6});
  // The label keeps clear of the icon.
  if (GameObject* label = b.Object().Find("Label")) ui::RectOf(*label).SetOffsetMin({150, 36});
  ui::Text* n = nullptr;
  badge = CountBadge(b.Object(), n, 262, 62);
  count = *n;
  return b;
}

// The HUD's controls for the shop, the wardrobe, the room settings and the store.
void ShowHudControls(RoomSwitcher& switcher, DropdownNotificationChekker& badges, KitchenController* kitchen,
                     CanvasesController& canvases) {
  RoomSwitcher* s = &switcher;
  GameObject* hud = canvases.meinMenuCanvas ? &canvases.meinMenuCanvas->Object() : nullptr;
  if (hud) {
    // The money counters open the store.
    for (const char* name : {"Gold", "Crystals"})
      if (GameObject* counter = hud->Find(name)) {
        if (auto* pill = counter->Get<ui::Image>()) pill->raycastTarget = true;
        ui::Button& open = counter->Add<ui::Button>();
        open.onClick.Connect(&open, [s] { s->OpenCheats(true); });
      }
    // The menu button carries the total of the badges.
    if (GameObject* menuButton = hud->Find("MenuButton")) {
      ui::Text* n = nullptr;
      badges.allInfoIcon = CountBadge(*menuButton, n, 52, 58);
      badges.allInfoIconText = *n;
    }
  }
  // The menu grows three entries above its own two.
  GameObject* menu = nullptr;
  for (GameObject* root : engine::Scene::Current().Roots())
    if (root->Name() == "PopupCanvas") menu = root->Find("MenuPopup");
  if (menu) {
    ui::RectOf(menu->Require("Panel")).sizeDelta = {820, 1340};
    GameObject& content = menu->Require("Panel/Content");
    for (const char* name : {"Settings", "PetInfo"})
      if (GameObject* label = content.Require(name).Find("Label")) ui::RectOf(*label).SetOffsetMin({150, 36});
    ui::RectOf(content.Require("Settings")).anchoredPosition = {0, -250};
    ui::RectOf(content.Require("PetInfo")).anchoredPosition = {0, -440};
    kit::Popup* popup = menu->Get<kit::Popup>();
    MenuEntry(
        content, "Shop", "Продукты", "shop/icon_basket", kit::Tone::Sun, 330,
        [popup, s] {
          popup->Close();
          s->ActiveShop(true);
        },
        badges.shopsInfoIcon, badges.shopsInfoIconText);
    MenuEntry(
        content, "Wardrobe", "Гардероб", "shop/icon_hanger", kit::Tone::Pink, 140,
        [popup, s] {
          popup->Close();
          s->ActiveWardrobe(true);
        },
        badges.wardrobeInfoIcon, badges.wardrobeInfoIconText);
    ui::Button& decorate = MenuEntry(
        content, "RoomSettings", "Обустроить", "shop/icon_brush", kit::Tone::Mint, -50,
        [popup, s] {
          popup->Close();
          s->ActiveRoomSettings(true);
        },
        badges.interiorItemsInfoIcon, badges.interiorItemsInfoIconText);
    // Health care, the music room and the wardrobe have no furniture of their own to choose: there the
    // entry is hidden (the shower and the sink open the toilet room's panel).
    GameObject* entry = &decorate.Object();
    RoomSwitcherSignals::OnRoomSwitchedCullback.Connect(entry, [entry](RoomType, RoomType to) {
      entry->SetActive(to != RoomType::HealthCareRoom && to != RoomType::MusicRoom && to != RoomType::Wardrobe);
    });
  }
  // The kitchen's own way to the shop, beside its arrows.
  if (kitchen && canvases.kitchenCanvas) {
    ui::Button& toShop = kit::IconButton(
        canvases.kitchenCanvas->Object(), "ShopButton", "shop/icon_basket", kit::Tone::Pink,
        [s] { s->ActiveShop(true); }, 150);
    house_view::PlaceBottom(toShop.Object(), {150, 160}, 400, 380);
  }
}

}  // namespace

void BuildEconomy(EconomyParts& parts) {
  RoomSwitcher& switcher = *parts.switcher;
  CanvasesController& canvases = *parts.canvases;
  GameObject& controllers = *parts.controllers;
  links = {};
  links.switcher = switcher;
  links.canvases = canvases;
  links.unicorn = parts.unicorn;
  // The buy popup over every screen.
  GameObject& popups = ui::MakeCanvas("EconomyPopupCanvas", 45).Object();
  BuyPopupUI& buyPopup = BuildBuyPopup(popups);
  ShopController& shop = BuildShop(controllers, switcher, canvases, buyPopup);
  links.shop = shop;
  if (parts.kitchen) shop.shopType = parts.kitchen->allShops;
  shop.potionsType.ID = 100;
  shop.potionsType.shopName = "Зелья";
  shop.potionsType.levelToUnlock = 1;
  WardrobeController& wardrobe = BuildWardrobe(controllers, switcher, canvases, buyPopup);
  links.wardrobe = wardrobe;
  // The five interiors and their panels.
  for (const auto& b : controllers.Behaviours())
    if (auto* interior = dynamic_cast<RoomInterior*>(b.get())) links.interiors.emplace_back(*interior);
  for (auto& handle : links.interiors) {
    RoomInterior& interior = *handle;
    std::function<void()> close;
    RoomSwitcher* s = &switcher;
    if (interior.roomType == RoomType::SinkRoom)
      close = [] { economy::ActiveSinkRoomSettings(false); };
    else  // the panel's own room: the pet may have been sent to another one meanwhile
      close = [s, room = interior.roomType] { s->ActiveRoomSettings(false, room); };
    RoomUIController& panel = BuildRoomSettings(controllers, switcher, canvases, buyPopup, interior, close);
    links.panels.emplace_back(panel);
    ui::CanvasGroup* group = nullptr;
    switch (interior.roomType) {
      case RoomType::Livingroom:
        group = canvases.livingroomSettingsCanvas.Get();
        break;
      case RoomType::Kitchen:
        group = canvases.kitchenRoomSettingsCanvas.Get();
        break;
      case RoomType::Toilet:
        group = canvases.toiletRoomSettingsCanvas.Get();
        break;
      case RoomType::Badroom:
        group = canvases.badroomRoomSettingsCanvas.Get();
        break;
      default:
        group = canvases.sinkRoomSettingsCanvas.Get();
        if (group)
          if (GameObject* done = group->Object().Find("Done")) {
            links.sinkExit = done->Get<BackButtonStateSaver>();
          }
        break;
    }
    if (group && interior.roomType != RoomType::SinkRoom) {  // the sink opens its own
      auto& opener = group->Object().Add<PanelOpener>();
      opener.panel = panel;
      opener.group = *group;
    }
  }
  for (SinkRoomController* sink : controllers.GetAll<SinkRoomController>())
    for (auto& panel : links.panels)
      if (panel && panel->roomType == RoomType::SinkRoom) {
        links.sink = *sink;
        JoinSink(*sink, *panel, canvases);
      }
  BuildStore(controllers, switcher);
  // The badges, counted at start-up and after what changes them.
  auto& badges = controllers.Add<DropdownNotificationChekker>();
  badges.shops = shop.shopType;
  badges.shops.push_back(shop.potionsType);
  badges.interiors = links.interiors;
  ShowHudControls(switcher, badges, parts.kitchen, canvases);
  if (parts.kitchen) WireFridge(*parts.kitchen, switcher);
  // The shop's stall covers the whole screen: the room and the pet behind it are not drawn meanwhile.
  RoomSwitcher::OnShopActiveCullback.Connect(&shop, [](bool active) {
    static int drawn = ~0;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    if (active && camera->cullingMask != 0) {
      drawn = camera->cullingMask;
      camera->cullingMask = 0;
    } else if (!active && camera->cullingMask == 0) {
      camera->cullingMask = drawn;
    }
  });
  // The plates hide under the kitchen's panel, and so does the hand that points at them.
  if (GameObject* hint = switcher.kitchenRoom ? switcher.kitchenRoom->Find("FoodHint") : nullptr) {
    CanvasesController* c = &canvases;
    RoomSwitcher::OnRoomSettingsActiveCullback.Connect(
        hint, [hint, c](bool) { hint->SetActive(!CanvasesController::IsOn(c->kitchenRoomSettingsCanvas)); });
  }
  auto& bench = controllers.Add<BenchStates>();
  bench.switcher = switcher;
  bench.shop = shop;
  auto& linker = controllers.Add<EconomyLinks>();
  linker.unicorn = parts.unicorn;
  linker.wardrobe = wardrobe;
  linker.badges = badges;
  if (parts.start) {
    EconomyLinks* l = &linker;
    DropdownNotificationChekker* d = &badges;
    parts.start->newItemBadges = [l, d] {
      l->Link();
      d->CheckDropdownNotification();
    };
  }
}

}  // namespace economy_view

namespace economy {

void OpenShopOn(int shopId) {
  using economy_view::links;
  if (!links.switcher || !links.shop) return;
  if (!CanvasesController::IsOn(links.canvases ? links.canvases->shopCanvas
                                               : engine::Handle<engine::ui::CanvasGroup>{}))
    links.switcher->ActiveShop(true);
  links.shop->OpenShopById(shopId);
}

void OpenWardrobeOn(PetClothItemType type, int itemId) {
  using economy_view::links;
  if (!links.switcher || !links.wardrobe) return;
  if (links.switcher->ShownRoom() != RoomType::Wardrobe) links.switcher->ActiveWardrobe(true);
  links.wardrobe->SelectCastomisationById(type, itemId);
}

void OpenRoomSettingsOn(InteriorItemType slot, int variantId) { ShowRoomVariant(slot, variantId, true); }

bool ShowRoomVariant(InteriorItemType slot, int variantId, bool openPanel) {
  using economy_view::links;
  if (!links.switcher) return false;
  for (auto& interior : links.interiors) {
    if (!interior) continue;
    for (InteriorItemSO& item : interior->interiorItems) {
      if (item.interiorItemType != slot) continue;
      for (auto& panel : links.panels) {
        if (!panel || panel->roomType != interior->roomType) continue;
        if (openPanel && interior->roomType == RoomType::SinkRoom) {
          if (links.switcher->ShownRoom() != RoomType::SinkRoom) links.switcher->SwitchRoom(std::string("SinkRoom"));
          ActiveSinkRoomSettings(true);
        } else if (openPanel) {
          // The panel's own room first, so that the thing is in view.
          if (links.switcher->ShownRoom() != interior->roomType)
            links.switcher->SwitchRoom(std::string(engine::EnumName(interior->roomType)));
          links.switcher->ActiveRoomSettings(true, interior->roomType);
        }
        panel->SelectItemFromLevelup(&item, variantId);
        return true;
      }
    }
  }
  return false;
}

void ActiveSinkRoomSettings(bool active) {
  using economy_view::links;
  if (SinkRoomController* sink = links.sink.Get()) {
    if (sink->SettingsShown() == active) return;  // the button that asks has clicked already
    sink->ShowRoomSettings(active);
    RoomSwitcher::OnRoomSettingsActiveCullback(active);
    return;
  }
  // A house without the sink's room: the panel alone.
  CanvasesController* c = links.canvases.Get();
  if (!c) return;
  c->ActiveSinkroomSettingsCanvas(active);
  if (links.sinkExit) links.sinkExit->ActiveMenu(active);
  RoomSwitcher::OnRoomSettingsActiveCullback(active);
}

}  // namespace economy
