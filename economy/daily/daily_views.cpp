/*
 * Builds the screens of the daily features in code and ties them to their controllers. BuildDaily
 * adds the controllers first, because the popups, HUD buttons and wheel made after them keep plain
 * pointers to them in their button actions. In return each builder writes handles to its texts,
 * pictures and popups into the controller or view that fills them later. Last, BuildDaily hooks
 * the features into the house's start steps and the map's panel. JoinMap is a separate step that
 * needs the map controller.
 */
#include "economy/daily/daily_views.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/shell/behaviours_initialisator.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/shell/main_menu_controller.h"
#include "core/shell/minigames_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "economy/daily/daily_quest_controller.h"
#include "economy/daily/daily_quest_ui.h"
#include "economy/daily/roulette_controller.h"
#include "economy/daily/start_popup_checker.h"
#include "economy/map_views.h"
#include "economy/progress_map_controller.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "rooms/food_item_so.h"
#include "rooms/kitchen_controller.h"
#include "rooms/room_switcher.h"

namespace daily_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using kit::Centre;

namespace {

// An empty key makes a plain text, for values that code fills in later; otherwise the kit makes a
// label from the key. Shrinking to fit keeps a longer translation or a large number inside its
// box, which is centred at x, y.
ui::Text& Words(GameObject& parent, const char* name, std::string_view key, float size, Vec2 box, float x, float y,
                bool outlined = false) {
  engine::TextStyle style = outlined ? kit::OutlinedStyle(size) : kit::InkStyle(size);
  style.shrinkToFit = true;
  ui::Text& t = key.empty() ? ui::MakeText(parent, name, "", style) : kit::Label(parent, name, key, style);
  Centre(t.Object(), box, x, y);
  return t;
}

// Uses the popup canvas that is already in the scene and makes one just when there is none, so the
// popups share a parent.
GameObject& Popups() {
  GameObject* popups = engine::Scene::Find("PopupCanvas");
  return popups ? *popups : ui::MakeCanvas("PopupCanvas", 40).Object();
}

// A prize: rays behind an icon, and its amount.
void Prize(GameObject& c, engine::Handle<ui::Image>& icon, engine::Handle<ui::Text>& amount, float y) {
  // Made before the icon, so that the rays are drawn behind it.
  ui::Image& rays = kit::Picture(c, "Rays", "ui/glow_rays", {560, 560});
  Centre(rays.Object(), {560, 560}, 0, y);
  ui::Image& picture = kit::Picture(c, "Icon", "ui/icon_coin", {230, 230});
  Centre(picture.Object(), {230, 230}, 0, y);
  picture.preserveAspect = true;
  icon = picture;
  // The amount sits 210 below the icon's centre: with y at 110 it lands at -100. It starts empty,
  // and the coin is a first picture too; the caller sets both through the two handles.
  amount = Words(c, "Amount", "", 90, {500, 130}, 0, y - 210, true);
}

// ------------------------------------------------------------------ popups

void MakeReminder(GameObject& canvas, DailyQuestController& quest) {
  kit::Popup& popup = kit::MakePopup(canvas, "DailyQuestReminder", "Задание дня", {880, 860});
  GameObject& c = popup.Content();
  // The quest's key in a glow, like every prize of the day.
  Centre(kit::Picture(c, "Shine", "ui/glow_rays", {340, 340}).Object(), {340, 340}, 0, 195);
  ui::Image& key = kit::Picture(c, "Key", "ui/icon_key", {210, 210});
  Centre(key.Object(), {210, 210}, 0, 195);
  quest.dailyQuestPopupText = Words(c, "Text", "", 46, {720, 260}, 0, -20);
  // The actions below outlive this function, so they hold a copy of a pointer to the controller,
  // not a reference to the parameter.
  DailyQuestController* q = &quest;
  ui::Button& ok = kit::Button(c, "Хорошо", kit::Tone::Mint, [q] { q->DailyQuestNotificationClose(); }, {360, 170});
  ok.Object().SetName("ReminderOk");
  Centre(ok.Object(), {360, 170}, 0, -250);
  // Covers the ways to close that skip the button, such as the back key, so that the controller
  // still clears its state and starts the next wait. After the button the flag is already off, so
  // the work is not done twice.
  popup.closed.Connect(&popup, [q] {
    if (q->IsPopupOpen()) q->DailyQuestNotificationClose();
  });
  BackKeyClosesPopup(popup);
  // The controller gets the object that carries the kit popup, which is where its ShowPopup looks
  // for it.
  quest.dailyQuestPopup = popup.Object();
}

// A popup that shows one prize and takes it; with no action of its own, taking it closes the popup.
kit::Popup& MakePrizePopup(GameObject& canvas, const char* name, const char* title, const char* takeName,
                           std::function<void()> take, engine::Handle<ui::Image>& icon,
                           engine::Handle<ui::Text>& amount) {
  kit::Popup& popup = kit::MakePopup(canvas, name, title, {880, 1000});
  GameObject& c = popup.Content();
  Prize(c, icon, amount, 110);
  kit::Popup* p = &popup;
  // Settled before the action is moved into the button. The pointer is captured by value, since
  // the local reference ends with this function.
  if (!take) take = [p] { p->Close(); };
  ui::Button& button = kit::Button(c, "Забрать", kit::Tone::Mint, std::move(take), {400, 170});
  button.Object().SetName(takeName);
  Centre(button.Object(), {400, 170}, 0, -330);
  BackKeyClosesPopup(popup);
  return popup;
}

// The reward is in the save before this popup opens, so closing it with the back key, past the
// button's action, loses nothing.
void MakeChestReward(GameObject& canvas, DailyQuestController& quest) {
  engine::Handle<ui::Image> icon;
  engine::Handle<ui::Text> amount;
  DailyQuestController* q = &quest;
  kit::Popup& popup = MakePrizePopup(
      canvas, "QuestChestReward", "Сундук открыт!", "ChestTake", [q] { q->CloseReward(); }, icon, amount);
  quest.dailyQuestRewardIcon = icon;
  quest.dailyQuestRewardText = amount;
  quest.dailyQuestReward = popup.Object();
}

// What a watched video at a gift box would give. No video service is here, so nothing opens it.
void MakeOfferReward(GameObject& canvas, DailyOfferController& offer) {
  engine::Handle<ui::Image> icon;
  engine::Handle<ui::Text> amount;
  kit::Popup& popup = MakePrizePopup(canvas, "OfferReward", "Твой приз!", "OfferTake", {}, icon, amount);
  icon->SetSprite("ui/icon_crystal");
  // Written once, while building: the amount is the one the offer has at this moment.
  amount->SetText("+" + std::to_string(offer.offerRewardCristal));
  offer.dailyOfferRewardPopup = popup.Object();
}

void MakeLoginReward(GameObject& canvas, DailyRewardController& reward, StartPopupChecker& checker) {
  kit::Popup& popup = kit::MakePopup(canvas, "DailyRewardPopup", "Награда за вход", {880, 1060});
  GameObject& c = popup.Content();
  // The view sits on the popup's own object, and the reward controller receives both: the view to
  // fill and the object to open.
  auto& view = popup.Object().Add<DailyRewardPopupUI>();
  view.dailyRewardDayText = Words(c, "Day", "", 64, {700, 110}, 0, 380);
  engine::Handle<ui::Image> icon;
  engine::Handle<ui::Text> amount;
  Prize(c, icon, amount, 90);
  view.dailyRewardIcon = icon;
  view.dailyRewardText = amount;
  Words(c, "Hint", "Заходи каждый день: награда растёт!", 38, {740, 90}, 0, -250);
  DailyRewardController* r = &reward;
  ui::Button& take = kit::Button(c, "Забрать", kit::Tone::Mint, [r] { r->CloseRewardPopup(); }, {400, 170});
  take.Object().SetName("RewardTake");
  Centre(take.Object(), {400, 170}, 0, -380);
  StartPopupChecker* k = &checker;
  // Closing by the back key must finish the reward as the button does. The checker's flag tells
  // whether the reward popup still counts as active, and without it nothing more is done.
  popup.closed.Connect(&popup, [r, k] {
    if (k->rewardPopupActive) r->CloseRewardPopup();
  });
  BackKeyClosesPopup(popup);
  reward.dailyRewardPopupUI = view;
  reward.dailyRewardPopup = popup.Object();
}

// Fills the handles that DailyQuestUI draws through. The three day lists grow together in the
// loop, so index i means day i + 1 in each of them, as UpdateQuestInfo expects.
DailyQuestUI& MakeQuestPanel(GameObject& canvas, DailyQuestController& quest) {
  kit::Popup& popup = kit::MakePopup(canvas, "DailyQuestPanel", "Задание дня", {940, 1300});
  GameObject& c = popup.Content();
  auto& panel = popup.Object().Add<DailyQuestUI>();
  ui::Image& back = kit::Picture(c, "GameBack", "ui/panel_inner", {760, 360});
  back.type = ui::ImageType::Sliced;
  Centre(back.Object(), {760, 360}, 0, 400);
  ui::Image& icon = kit::Picture(back.Object(), "GameIcon", "", {220, 220});
  icon.preserveAspect = true;
  Centre(icon.Object(), {220, 220}, -240, 20);
  panel.gameIcon = icon;
  panel.scoreTxt = Words(back.Object(), "Task", "", 42, {450, 250}, 110, 20);
  ui::Image& key = kit::Picture(c, "Key", "ui/icon_key", {110, 110});
  Centre(key.Object(), {110, 110}, -200, 150);
  panel.keyCount = Words(c, "Keys", "", 64, {220, 110}, -50, 150);
  panel.timeLeftTxt = Words(c, "TimeLeft", "", 44, {360, 100}, 230, 150);
  Words(c, "DaysTitle", "Дни подряд", 44, {700, 80}, 0, 40);
  DailyQuestUI* p = &panel;
  for (int i = 0; i < 5; ++i) {
    GameObject& day = c.AddChild("Day" + std::to_string(i + 1));
    // Five columns 170 apart around the middle: -340, -170, 0, 170 and 340.
    Centre(day, {160, 260}, -340.0f + 170.0f * static_cast<float>(i), -130);
    ui::Image& frame = kit::Picture(day, "Frame", "ui/panel_inner", {160, 260});
    frame.type = ui::ImageType::Sliced;
    ui::Image& reached = kit::Picture(day, "Reached", "ui/tab_selected", {150, 250});
    reached.type = ui::ImageType::Sliced;
    // The highlight lies over the frame and is switched on for the days that the streak has
    // reached.
    panel.dayInfoBack.emplace_back(reached.Object());
    Words(day, "Label", "", 40, {150, 60}, 0, 90).SetText(std::to_string(i + 1));
    ui::Button& chest = kit::Button(day, "", kit::Tone::Sun, [p] { p->OpenChest(); }, {140, 140});
    chest.Object().SetName("Chest");
    Centre(chest.Object(), {140, 140}, 0, -30);
    ui::Image* face = chest.Object().Get<ui::Image>();
    // The button stays for its taps, but its face is made clear so that just the chest icon shows.
    // Emptying the pressed picture's names leaves no button picture to come back on a press.
    if (face) face->color = engine::Color::Clear();
    if (auto* pressed = chest.Object().Get<kit::PressedPicture>()) pressed->normal = pressed->pressed = "";
    // A child of the button without a sprite yet: UpdateQuestInfo picks the open or the closed
    // chest.
    ui::Image& chestIcon = kit::Picture(chest.Object(), "Icon", "", {130, 130});
    panel.dayInfoChests.emplace_back(chest);
    panel.dayInfoChestsIcons.emplace_back(chestIcon);
  }
  ui::Button& play = kit::Button(c, "Играть", kit::Tone::Mint, [p] { p->StartMinigame(); }, {400, 170});
  play.Object().SetName("QuestPlay");
  Centre(play.Object(), {400, 170}, 0, -400);
  panel.playBtn = play;
  // With all three keys the same place opens the chest.
  ui::Button& open = kit::Button(c, "Открыть сундук", kit::Tone::Mint, [p] { p->OpenChest(); }, {520, 170});
  open.Object().SetName("QuestOpenChest");
  Centre(open.Object(), {520, 170}, 0, -400);
  panel.openChestBtn = open;
  BackKeyClosesPopup(popup);
  panel.dailyQuestController = quest;
  kit::Popup* pop = &popup;
  // The panel does not know its popup, so it is given a function that closes it before a game
  // starts.
  panel.closePanel = [pop] { pop->Close(); };
  return panel;
}

// ------------------------------------------------------------------ the HUD's buttons

void MakeHudButtons(MainMenuController& menu, DailyQuestController& quest) {
  GameObject* hud = engine::Scene::Find("HudCanvas");
  // Without the HUD or the menu's view no buttons are made. The chest animation and timer handles
  // then stay empty, which the quest controller checks for.
  if (!hud || !menu.mainMenuUI) return;
  MainMenuUI& view = *menu.mainMenuUI;
  DailyQuestController* q = &quest;
  ui::Button& chest = kit::IconButton(*hud, "ChestButton", "", kit::Tone::Sun, [q] { q->OpenChest(); }, 150);
  house_view::PlaceTop(chest.Object(), {150, 160}, 440, 215);
  // The HUD's pictures are the kit's, so the daily atlas loads only when its screens first open.
  ui::Image& picture = kit::Picture(chest.Object(), "Chest", "ui/icon_chest", {130, 130});
  // The wiggle is put on the picture, not on the button, so the timer below and the tap area stay
  // still while the chest shakes.
  quest.dailyQuestAnim = picture.Object().Add<ChestAnim>();
  ui::Image& timerBack = kit::Picture(chest.Object(), "TimerBack", "ui/panel_dark", {170, 60});
  timerBack.type = ui::ImageType::Sliced;
  Centre(timerBack.Object(), {170, 60}, 0, -86);
  quest.dailyQuestChestTimer = Words(timerBack.Object(), "Timer", "", 34, {160, 54}, 0, 0, true);
  view.chestBtn = chest.Object();
  MainMenuController* m = &menu;
  // The wheel opens through the menu controller, while the chest above calls the quest controller
  // directly.
  ui::Button& wheel = kit::IconButton(*hud, "RouletteButton", "", kit::Tone::Pink, [m] { m->ActiveRoulette(); }, 150);
  house_view::PlaceTop(wheel.Object(), {150, 160}, 440, 400);
  kit::Picture(wheel.Object(), "Wheel", "ui/icon_wheel", {124, 124});
  view.rouletteBtn = wheel.Object();
  // Starts hidden; the menu's view holds the handle through which it can be shown.
  wheel.Object().SetActive(false);
}

// ------------------------------------------------------------------ the wheel

std::vector<RouletteItemSO::Food> WheelFoods(const KitchenController* kitchen) {
  // Collects the foods of the kitchen's shops in shop order. A food without a picture of its own
  // for the wheel uses its usual icon, and without a kitchen the list is empty.
  std::vector<RouletteItemSO::Food> foods;
  if (!kitchen) return foods;
  for (const ShopTypeSO& shop : kitchen->allShops)
    for (const FoodItemSO& f : shop.shopItems)
      foods.push_back({f.foodName, f.rouletteIcon.empty() ? f.icon : f.rouletteIcon});
  return foods;
}

// Builds the wheel from back to front: backdrop, leave button, disc, hub, sparks, pointer, buttons
// and then the prize. The order of creation is the order of drawing, so a part moved up or down
// here changes what covers it.
RouletteController& MakeWheel(DailyParts& parts) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("RouletteCanvas", 35, false);
  parts.canvases->rouletteCanvas = group;
  GameObject& canvas = group.Object();
  auto& wheel = parts.controllers->Add<RouletteController>();
  auto& view = canvas.Add<RouletteControllerUI>();
  wheel.rouletteControllerUI = view;
  wheel.roomSwitcher = *parts.switcher;
  wheel.rouletteSlot = RouletteController::DefaultSlots(WheelFoods(parts.kitchen));
  RoomSwitcher* s = parts.switcher;
  ui::Image& dim = ui::MakePanel(canvas, "Backdrop", "", engine::Color::Hex("#5B3A8CEE"));
  // Catches the taps that hit nothing else, so they do not reach the house behind.
  dim.raycastTarget = true;
  // After the prize a tap anywhere leaves.
  ui::Button& leave = ui::MakeButton(canvas, "", "", [s] { s->ActiveRoulette(false); }, {10, 10});
  leave.Object().SetName("ExitBackground");
  // The stretch replaces the small starting size and makes the button fill the canvas. Made before
  // the wheel's parts, it lies behind them and takes the taps that they leave.
  ui::RectOf(leave.Object()).Stretch();
  if (auto* img = leave.Object().Get<ui::Image>()) img->color = engine::Color::Clear();
  view.exitBackground = leave.Object();
  ui::Image& ribbon = kit::Picture(canvas, "Ribbon", "ui/ribbon", {820, 200});
  ribbon.type = ui::ImageType::Sliced;
  kit::Place(ribbon.Object(), {820, 200}, 0, 330);
  ui::Text& title = kit::Label(ribbon.Object(), "Title", "Колесо удачи", kit::OutlinedStyle(62));
  title.Rect().Stretch(0);
  // The insets keep the title on the flat part of the ribbon: 820 x 200 less 110 on both sides, 70
  // below and 34 above leaves 600 x 96.
  title.Rect().SetOffsetMin({110, 70});
  title.Rect().SetOffsetMax({-110, -34});
  // The holder stands still. Just the disc inside it turns, so the hub, sparks and pointer hang on
  // the holder and keep their place.
  GameObject& holder = canvas.AddChild("WheelHolder");
  kit::Place(holder, {900, 900}, 0, 950);
  GameObject& disc = holder.AddChild("Wheel");
  Centre(disc, {900, 900}, 0, 0);
  // Made without a sprite: the view is given the picture and the name of its sprite together, so
  // the daily art need not load while the house is being built.
  view.lazyPictures.emplace_back(kit::Picture(disc, "Face", "", {900, 900}), "daily/wheel");
  wheel.rotatingObjects.emplace_back(disc);
  for (int i = 0; i < 8; ++i) {
    GameObject& seg = disc.AddChild("Segment" + std::to_string(i));
    Centre(seg, {200, 420}, 0, 0);
    // Eight segments of 360 / 8 = 45 degrees. They share the disc's centre, so the turn alone
    // carries the icon, 300 above that centre, round the rim: segment 2 is turned by -90 and its
    // icon stands a quarter turn from the top.
    seg.SetLocalEuler({0, 0, -45.0f * static_cast<float>(i)});
    auto& item = seg.Add<RouletteItemUI>();
    ui::Image& icon = kit::Picture(seg, "Icon", "ui/icon_coin", {130, 130});
    icon.preserveAspect = true;
    Centre(icon.Object(), {130, 130}, 0, 300);
    item.icon = icon;
    item.count = Words(seg, "Count", "", 54, {200, 70}, 0, 200, true);
    ui::Image& star = kit::Picture(seg, "Super", "ui/icon_star_small", {70, 70});
    Centre(star.Object(), {70, 70}, 60, 360);
    item.superBadge = star.Object();
    // Added in segment order, so index i in this list is the segment turned by -45 * i. The
    // controller must find them in that order to match a slot to its place.
    wheel.rouletteItemsUI.emplace_back(item);
  }
  ui::Image& hub = kit::Picture(holder, "Hub", "", {190, 190});
  view.lazyPictures.emplace_back(hub, "daily/wheel_hub");
  Centre(hub.Object(), {190, 190}, 0, 0);
  // Sparks fly off the pointer while the wheel races; under it, and not turning with it.
  GameObject& sparkRoot = holder.AddChild("PointerSparks");
  // At the same point as the pointer's pivot below, 440 above the wheel's centre, so that the
  // sparks start from the pointer.
  Centre(sparkRoot, {10, 10}, 0, 440);
  auto& sparks = sparkRoot.Add<PointerSparks>();
  // Twelve sparks are made once and switched off, ready to be used again, so a spin need not
  // create objects.
  for (int i = 0; i < 12; ++i) {
    ui::Image& spark = kit::Picture(sparkRoot, "Spark", "ui/icon_star_small", {54, 54});
    Centre(spark.Object(), {54, 54}, 0, 0);
    // Sparks fly over other parts and must not take taps meant for them.
    spark.raycastTarget = false;
    spark.Object().SetActive(false);
    sparks.sparks.emplace_back(spark.Object());
  }
  wheel.stopperRollPartical = sparks;
  GameObject& pointerPivot = holder.AddChild("PointerPivot");
  // The small pivot carries the pointer, centred on it, so turning the pivot swings the pointer
  // about this point on the rim.
  Centre(pointerPivot, {10, 10}, 0, 440);
  ui::Image& pointer = kit::Picture(pointerPivot, "Pointer", "", {120, 154});
  view.lazyPictures.emplace_back(pointer, "daily/wheel_pointer");
  Centre(pointer.Object(), {120, 154}, 0, 0);
  auto& stopper = pointerPivot.Add<StopperAnim>();
  // The pointer's animation is given the disc, the part that really turns, and not the holder,
  // whose angle does not change.
  stopper.wheel = disc;
  wheel.stopperRollAnim = stopper;
  RouletteController* w = &wheel;
  ui::Text& luck = Words(canvas, "GetRewardText", "Испытай удачу!", 56, {800, 100}, 0, 0, true);
  kit::Place(luck.Object(), {800, 100}, 0, 1480);
  view.getRewardText = luck.Object();
  ui::Button& spin = kit::Button(canvas, "Крутить!", kit::Tone::Mint, [w] { w->StartRoulette(); }, {460, 180});
  spin.Object().SetName("Spin");
  kit::Place(spin.Object(), {460, 180}, 0, 1620);
  view.startButton = spin.Object();
  ui::Button& exit = kit::IconButton(
      canvas, "RouletteExit", "ui/icon_back", kit::Tone::Violet,
      [s, w] {
        // The back button does nothing while the wheel turns, so the screen is not left before the
        // spin has ended.
        if (!w->Spinning()) s->ActiveRoulette(false);
      },
      150);
  house_view::PlaceTop(exit.Object(), {150, 160}, -440, 40);
  auto& saver = exit.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  // The switcher gets the back button's saver, and the view below gets the same button's object,
  // so both can act on one button.
  parts.switcher->rouletteExitBtn = saver;
  view.exitButton = exit.Object();
  // The prize, over the wheel.
  GameObject& prize = canvas.AddChild("RoulettePrize");
  // Placed at the same point as the wheel's holder, so the prize covers the wheel.
  kit::Place(prize, {760, 760}, 0, 950);
  ui::Image& panel = ui::MakePanel(prize, "Panel", "ui/panel");
  panel.type = ui::ImageType::Sliced;
  // The panel takes the taps on itself, so a tap beside the continue button does not fall through
  // to the parts behind.
  panel.raycastTarget = true;
  Words(prize, "Won", "Твой приз!", 60, {640, 100}, 0, 290);
  engine::Handle<ui::Image> icon;
  engine::Handle<ui::Text> amount;
  Prize(prize, icon, amount, 60);
  view.rewardIcon = icon;
  view.rewardCount = amount;
  ui::Button& more = kit::Button(prize, "Продолжить", kit::Tone::Mint, [w] { w->Continue(); }, {420, 170});
  more.Object().SetName("RouletteContinue");
  Centre(more.Object(), {420, 170}, 0, -280);
  view.continueBtn = more.Object();
  view.rewardPopup = prize;
  // Hidden once it is fully built; the view holds the handle that brings it back for a prize.
  prize.SetActive(false);
  return wheel;
}

// Holds the house in the wheel's heaviest state for the bench: with the preference "RouletteSpinAtStart"
// at 1 the wheel opens and spins half a second after the start.
class SpinAtStart : public engine::Behaviour {
 public:
  engine::Handle<RoomSwitcher> switcher;
  engine::Handle<RouletteController> wheel;
  void Start() override {
    // Without the preference nothing is started, so the component costs a normal start one read.
    if (engine::Preferences::GetInt("RouletteSpinAtStart") == 1) Run(Spin());
  }

 private:
  engine::Sequence Spin() {
    co_await engine::Seconds(0.5f);  // after the house's start-up
    // Checked after the wait, not before: half a second is long enough for either object to go
    // away.
    if (!switcher || !wheel) co_return;
    // The wheel's screen must be open before the spin starts on it.
    switcher->ActiveRoulette(true);
    wheel->StartRoulette();
  }
};

}  // namespace

// The order here is a rule: controllers, then their data, then the views that point at them, then
// the hooks that use both. The parts passed in must be set, as they are used without a check.
Daily BuildDaily(DailyParts& parts) {
  Daily d;
  GameObject& controllers = *parts.controllers;
  auto& quest = controllers.Add<DailyQuestController>();
  auto& reward = controllers.Add<DailyRewardController>();
  auto& checker = controllers.Add<StartPopupChecker>();
  auto& offer = controllers.Add<DailyOfferController>();
  quest.startPopupChecker = checker;
  quest.miniGamesContainer = *parts.games;
  // Just the games that can give a key. Init needs this list to be filled by the time it runs, and
  // an empty one leaves the quest switched off.
  quest.miniGamesData = QuestGames(parts.games->miniGameSOs);
  quest.dailyQuestRewardsSO = DailyQuestRewards();
  reward.startPopupChecker = checker;
  reward.dailyQuestManager = quest;
  GameObject& popups = Popups();
  DailyQuestUI& panel = MakeQuestPanel(popups, quest);
  panel.roomSwitcher = *parts.switcher;
  panel.miniGamesController = *parts.games;
  // The panel gets the same filtered list as the controller, so a game drawn by one is found by
  // the other.
  panel.miniGamesData = quest.miniGamesData;
  MakeReminder(popups, quest);
  MakeChestReward(popups, quest);
  MakeLoginReward(popups, reward, checker);
  MakeOfferReward(popups, offer);
  MakeHudButtons(*parts.menu, quest);
  RouletteController& wheel = MakeWheel(parts);
  auto& spinAtStart = controllers.Add<SpinAtStart>();
  spinAtStart.switcher = *parts.switcher;
  spinAtStart.wheel = wheel;
  // A reminder that falls due waits while an overlay or another popup covers the house.
  CanvasesController* c = parts.canvases;
  // Asked once a frame while a reminder is waiting, so it just reads state. An open HUD popup
  // answers first; otherwise one canvas that is on is enough to hold the reminder back.
  quest.covered = [c] {
    if (map_view::HudPopupOpen()) return true;
    for (auto* g :
         {&c->mapCanvas, &c->rouletteCanvas, &c->shopCanvas, &c->miniGamesCanvas, &c->wardrobeCanvas,
          &c->happyBirthdayCanvas, &c->musicRoomCanvas, &c->healthCareRoomCanvas, &c->showerCanvas, &c->sinkRoomCanvas})
      if (CanvasesController::IsOn(*g)) return true;
    return false;
  };
  // The start step waits for the start popups; the quest, the box and the login reward start in turn.
  BehavioursInitialisator* start = parts.start;
  StartPopupChecker* k = &checker;
  // The step that was there is kept in the checker before the next line replaces it. The other way
  // round the checker would hold a call to itself, and the original step would be lost.
  checker.startStep = start->startPopupChecker;
  start->startPopupChecker = [k] { k->CheckPopups(); };
  DailyQuestController* q = &quest;
  DailyOfferController* o = &offer;
  DailyRewardController* r = &reward;
  // The controllers exist from the build on but start here, when the start-up calls this step.
  // Until its Init the quest's Update returns at once.
  start->dailyInit = [q, o, r] {
    q->Init();
    o->Init();
    r->Init();
  };
  // The map's panel: the quest, the wheel when it may turn, and the chest.
  DailyQuestUI* p = &panel;
  RoomSwitcher* s = parts.switcher;
  // These hooks belong to the class, not to one map panel, and hold plain pointers to the parts
  // built above, so they are usable as long as those parts live.
  MapPanelHooks::openDailyQuest = [p] {
    if (auto* popup = p->Object().Get<kit::Popup>()) popup->Open();
  };
  MapPanelHooks::openRoulette = [s] { s->ActiveRoulette(true); };
  // The same way in as the HUD's chest button, so the map's chest also falls back to the reminder
  // while keys are missing.
  MapPanelHooks::openChest = [q] { q->OpenChest(); };
  // Closes the quest panel and the chest's reward, both through their kit popups, so their closed
  // signals run as after a tap.
  MapPanelHooks::closePanels = [p, q] {
    if (auto* popup = p->Object().Get<kit::Popup>()) popup->Close();
    if (q->dailyQuestReward)
      if (auto* popup = q->dailyQuestReward->Get<kit::Popup>()) popup->Close();
  };
  d.quest = &quest;
  d.panel = &panel;
  d.reward = &reward;
  d.checker = &checker;
  d.offer = &offer;
  d.wheel = &wheel;
  return d;
}

void JoinMap(const Daily& daily, ProgressMapController& map, RoomSwitcher&) {
  // The quest's changes reach the map's badge.
  ProgressMapController* m = &map;
  // A new quest, whoever started it, reaches the map through the same signal as the quest panel.
  // The signal is shared by the class, so the map needs no pointer to the controller.
  DailyQuestController::DailyQuestUpdateCullback.Connect(&map, [m] { m->OnDailyQuestHaveChanges(); });
  (void)daily;
}

}  // namespace daily_view
