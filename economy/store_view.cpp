// The store's screen: gold packs and the double-coins upgrade for crystals, and in developer mode the
// developer panel under them.
#include "core/shell/house_hud_view.h"
#include "core/widgets/back_button.h"
#include "economy/buy_popup_ui.h"
#include "economy/iap_ui_controller.h"
#include "economy/view_parts.h"
#include "engine/runtime.h"
#include "rooms/room_switcher.h"

namespace economy_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Shows the store's canvas while the switcher has it open.
class StoreCanvas : public engine::Behaviour {
 public:
  engine::Handle<ui::CanvasGroup> group;
  engine::Handle<kit::Popup> message;
  // The listener is set up before BuildStore assigns the handles, so they are tested when an event
  // arrives and not here.
  void Awake() override {
    Listen(RoomSwitcher::OnIAPActiveCullback, [this](bool active) {
      if (!group) return;
      // Transparency alone would leave an unseen store catching touches, so all three settings
      // change together. The object itself stays active.
      group->alpha = active ? 1.0f : 0.0f;
      group->blocksRaycasts = active;
      group->interactable = active;
      // Otherwise a message left open would still be there at the next opening.
      if (!active && message) message->Close();
    });
  }
};

// Place of one offer on the panel: x from the middle line, fromTop as a positive distance down
// from the upper edge.
struct Card {
  const char* picture;
  float x, fromTop;
};

}  // namespace

// Builds the store on its own canvas and returns the controller, which lives on the controllers
// object. The switcher must outlive the screen, since the close button keeps a pointer to it.
IAPUIComtroller& BuildStore(GameObject& controllers, RoomSwitcher& switcher) {
  ui::Canvas& made = ui::MakeCanvas("IAPMenuCanvas", 35);
  GameObject& canvas = made.Object();
  auto& group = canvas.Add<ui::CanvasGroup>();
  // The store starts closed, in the same state that StoreCanvas sets on a closing event.
  group.alpha = 0;
  group.blocksRaycasts = false;
  group.interactable = false;
  auto& shower = canvas.Add<StoreCanvas>();
  shower.group = group;
  auto& store = controllers.Add<IAPUIComtroller>();
  // Must come before the card loop, which attaches its views to the first five entries of iAPItems
  // and does not add entries itself.
  ShippedOffers(store.iAPItems, store.productsIAPId);
  Backdrop(canvas);
  const bool developer = engine::Runtime::Developer();
  const float height = developer ? 1680.0f : 1400.0f;
  ui::Image& panel = ui::MakePanel(canvas, "Panel", "ui/panel");
  panel.type = ui::ImageType::Sliced;
  panel.raycastTarget = true;
  // The centre moves with the height so that the top edge stays at 160: 160 + 700 = 860 for the
  // normal panel, 160 + 840 = 1000 for the developer one. The extra 280 goes to the bottom, where
  // the developer buttons sit.
  kit::Place(panel.Object(), {1000, height}, 0, 160 + height / 2);
  GameObject& p = panel.Object();
  ui::Image& ribbon = kit::Picture(p, "Ribbon", "ui/ribbon", {720, 200});
  ribbon.type = ui::ImageType::Sliced;
  ribbon.Rect().SetAnchor({0.5f, 1}, {720, 200}, {0, 60});
  KeyText(ribbon.Object(), "Title", "Магазин", kit::OutlinedStyle(62), {480, 96}, 0, 14);
  RoomSwitcher* s = &switcher;
  ui::Button& close = kit::IconButton(p, "Close", "", kit::Tone::Pink, [s] { s->OpenCheats(false); }, 140);
  close.Object().Get<ui::Image>()->SetSprite("ui/button_close");
  // The press effect keeps its own pair of pictures; without this the first press would swap the
  // cross for the button's original look.
  if (auto* picture = close.Object().Get<kit::PressedPicture>()) {
    picture->normal = "ui/button_close";
    picture->pressed = "ui/button_close_pressed";
  }
  ui::RectOf(close.Object()).SetAnchor({1, 1}, {140, 152}, {-10, 40});
  auto& saver = close.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  switcher.purchaseExitBtn = saver;
  // The store's own counters.
  kit::Counter& gold = kit::MakeCounter(p, "Gold", kit::Currency::Coin, 0, {320, 100});
  ui::RectOf(gold.Object()).SetAnchor({0.5f, 1}, {320, 100}, {-190, -180});
  kit::Counter& crystals = kit::MakeCounter(p, "Crystals", kit::Currency::Crystal, 0, {320, 100});
  ui::RectOf(crystals.Object()).SetAnchor({0.5f, 1}, {320, 100}, {210, -180});
  store.goldCountTxt = gold.amount;
  store.cristalCountTxt = crystals.amount;
  // The five offers on show, each with its own picture.
  const Card cards[] = {{"shop/gold_1", -235, 300},
                        {"shop/gold_2", 235, 300},
                        {"shop/gold_3", -235, 650},
                        {"shop/gold_4", 235, 650},
                        {"shop/coins_x2", 0, 1000}};
  // Card i belongs to offer i, so the order of the cards array must follow the order of the
  // offers. The bound of 5 must match the array's length.
  for (int i = 0; i < 5; ++i) {
    GameObject& card = p.AddChild("Offer" + std::to_string(i));
    // Anchored to the panel's top edge, where up is positive, hence the minus: card 3 lies 235 to
    // the right and 650 down.
    ui::RectOf(card).SetAnchor({0.5f, 1}, {440, 340}, {cards[i].x, -cards[i].fromTop});
    ui::MakePanel(card, "Card", "shop/cell").raycastTarget = false;
    kit::Picture(card, "Picture", cards[i].picture, {230, 170}).preserveAspect = true;
    ui::RectOf(card.Require("Picture")).SetAnchor({0.5f, 0.5f}, {230, 170}, {0, 70});
    auto& view = card.Add<IAPItemUI>();
    view.descrText = PlainText(card, "Description", kit::InkStyle(46), {400, 70}, 0, -40);
    // Each button copies the pointer to its own card's component, as the reference ends with the
    // loop pass.
    IAPItemUI* v = &view;
    ui::Button& buy = kit::Button(card, "", kit::Tone::Sun, [v] { v->PurchaseButtonClick(); }, {300, 120});
    buy.Object().SetName("Buy");
    Centre(buy.Object(), {300, 120}, 0, -115);
    PriceParts price = Price(buy.Object(), {200, 80}, 0, 6, 54);
    price.icon->SetSprite("ui/icon_crystal");
    view.costText = *price.amount;
    view.costIcon = price.icon->Object();
    store.iAPItems[static_cast<std::size_t>(i)].iAPItemsUI = view;
  }
  // Too few crystals: a message, and nothing else.
  kit::Popup& message = kit::MakePopup(canvas, "NoCrystalsPopup", "Не хватает кристаллов", {860, 640});
  KeyText(message.Content(), "Text", "Кристаллы дают за новые уровни и награды!", kit::InkStyle(46), {700, 200}, 0, 90);
  kit::Popup* m = &message;
  ui::Button& ok = kit::Button(message.Content(), "Хорошо", kit::Tone::Mint, [m] { m->Close(); }, {360, 170});
  ok.Object().SetName("Ok");
  Centre(ok.Object(), {360, 170}, 0, -120);
  BackKeyClosesPopup(message);
  store.messagePanel = message.Object();
  // StoreCanvas needs the popup as well, to close it together with the store.
  shower.message = message;
  // Outside developer mode neither the buttons nor the IAPCheat component are created.
  if (developer) {
    GameObject& dev = p.AddChild("DeveloperPanel");
    ui::RectOf(dev).SetAnchor({0.5f, 0}, {940, 260}, {0, 40});
    auto& cheat = dev.Add<IAPCheat>();
    IAPCheat* c = &cheat;
    struct Row {
      const char* key;
      std::function<void()> press;
    };
    // The order matters: the loop below picks out buttons 2 and 3 by index. Each callback copies
    // the component's pointer, so it stays valid after this local table is gone.
    const Row rows[] = {{"+99999 кристаллов", [c] { c->AddCristals(); }},
                        {"+99999 монет", [c] { c->AddGolds(); }},
                        {"Без рекламы", [c] { c->NoAds(); }},
                        {"Двойные монеты", [c] { c->DoubleCoins(); }},
                        {"Опыт до уровня", [c] { c->AddExp(); }},
                        {"Малыш", [c] { c->Set20(0); }},
                        {"Подросток", [c] { c->Set20(1); }},
                        {"Взрослый", [c] { c->Set20(2); }}};
    for (int i = 0; i < 8; ++i) {
      ui::Button& b = kit::Button(dev, rows[i].key, kit::Tone::Sky, rows[i].press, {224, 120});
      b.Object().SetName("Dev" + std::to_string(i));
      // Four columns at -351, -117, 117 and 351, in two rows at 65 and -65. Button 5 is in column
      // 1 of the lower row, at (-117, -65). Buttons of 224 by 120 leave gaps of 10 both ways.
      Centre(b.Object(), {224, 120}, -351.0f + 234.0f * static_cast<float>(i % 4), i < 4 ? 65.0f : -65.0f);
      // The cheat keeps the images of these two buttons, "no ads" and "double coins"; inserting a
      // row above them would shift both indices.
      if (i == 2) cheat.adsBtn = b.Object().Get<ui::Image>();
      if (i == 3) cheat.doubleCoinBtn = b.Object().Get<ui::Image>();
    }
    // The same labels the store controller holds, so there is one pair of counters for both.
    cheat.cristalCountTxt = crystals.amount;
    cheat.goldCountTxt = gold.amount;
  }
  return store;
}

}  // namespace economy_view
