/*
 * Builds the level map's whole screen and returns its controller. BuildMap makes the canvas, fills
 * a vertical scroll with landscapes, path dots and one tappable item per reward, then adds the
 * exit button, the gold counter, the bottom panel and the popups. The finished widgets are handed
 * to ProgressMapUI and ProgressMapController, and the buttons call back through plain pointers, so
 * the controllers must outlive the canvas. Stones, numbers, dots and the pet's icon all take their
 * places from ItemPosition, which keeps them aligned.
 */
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/shell/main_menu_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "economy/map_views.h"
#include "economy/progress_map_controller.h"
#include "engine/scene/scene.h"
#include "rooms/room_switcher.h"

#ifndef VELMORA_PRIVACY_HOST
// The guard lets a build supply its own value. MakeBottomPanel copies it into the map controller
// and shows the privacy button only when the host is not empty.
#define VELMORA_PRIVACY_HOST ""
#endif

namespace map_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using kit::Centre;

namespace {

// The map's content: six landscapes of 1320 stacked, the first level near the bottom, items 118 apart
// (the scroll positions of ProgressMapController::ScrollPositionFor rest on these numbers).
constexpr float kContentHeight = 7920;
// Six of these must add up to kContentHeight: 6 x 1320 = 7920. A change here also concerns that
// constant and the loop counts in MakeLandscapes.
constexpr float kLandHeight = 1320;
// Each level stands this much higher than the one before: level 2 lies 7220 - 118 = 7102 below the
// top. Level 61 still fits at 140; level 62 would lie at 22, less than half of a 170-high stone.
constexpr float kStep = 118;
constexpr float kFirstFromTop = 7220;  // level 1's centre below the content's top: 1340 below the view's

// Depends on the level alone, so no coordinates are stored. The two sines reach at most 360 to
// either side; with half a stone (85) that is 445, inside the content's half width of 540. Level 1
// gives x of about 122 + 58 = 180 and y = -7220.
Vec2 ItemPosition(int level) {
  // A path that winds from side to side, wider in the middle of each landscape.
  const float x =
      300.0f * std::sin(static_cast<float>(level) * 0.42f) + 60.0f * std::sin(static_cast<float>(level) * 1.3f);
  // Negative because positions are measured down from the content's top edge; a higher level comes
  // closer to zero and so stands higher on the map.
  return {x, -(kFirstFromTop - kStep * static_cast<float>(level - 1))};
}

// Anchored to the content's top, placed by its centre.
void AtTop(GameObject& o, Vec2 size, Vec2 position) {
  ui::RectTransform& rect = ui::RectOf(o);
  rect.SetAnchor({0.5f, 1}, size, position);
  // Set after SetAnchor, so that the position means the object's centre whatever pivot that call
  // leaves. ItemPosition returns centres.
  rect.pivot = {0.5f, 0.5f};
}

// Stacks from the bottom up: landscape 1 is placed 7920 - 1320 = 6600 below the top and landscape
// 6 at 0, so climbing the levels passes the pictures in rising order.
void MakeLandscapes(GameObject& content) {
  for (int n = 1; n <= 6; ++n) {
    ui::Image& land =
        kit::Picture(content, "Land" + std::to_string(n), "map/land_" + std::to_string(n), {1080, kLandHeight});
    // The 2 extra units of height make neighbours overlap, so that scaling leaves no hairline gap
    // between them.
    ui::RectOf(land.Object()).SetAnchor({0.5f, 1}, {1080, kLandHeight + 2}, {0, -(kContentHeight - kLandHeight * n)});
  }
  // Clouds hide where one landscape meets the next.
  for (int n = 1; n < 6; ++n) {
    ui::Image& seam = kit::Picture(content, "Seam" + std::to_string(n), "map/seam", {1100, 200});
    // A seam is 200 high and raised by 100, so it straddles the border: the first covers 6500 to
    // 6700 around the border at 6600. The seams are made after all the landscapes in order to lie
    // over them.
    ui::RectOf(seam.Object()).SetAnchor({0.5f, 1}, {1100, 200}, {0, -(kContentHeight - kLandHeight * n) + 100});
  }
}

// Puts two dots on the straight line between neighbouring levels, at about one and two thirds of
// the way. Between levels 1 and 2 they lie near y = -7181 and y = -7142.
void MakePath(GameObject& content) {
  GameObject& path = content.AddChild("Path");
  // Path fills the content, so a position below the top edge means the same here as in the content
  // itself. The Stones and Numbers layers rely on the same thing.
  ui::RectOf(path).Stretch();
  // The last level has no successor to be joined to, so the loop ends one short of it.
  for (int level = 1; level < economy::kLevelCount; ++level)
    for (float t : {0.33f, 0.66f}) {
      const Vec2 a = ItemPosition(level), b = ItemPosition(level + 1);
      const Vec2 at = a + (b - a) * t;
      ui::Image& dot = kit::Picture(path, "Dot", "map/path_dot", {46, 34});
      AtTop(dot.Object(), {46, 34}, at);
    }
}

// One item: its stone and lock marks among the pictures, its number on the numbers' layer above them,
// so that the map draws its pictures and its texts each in one go.
LevelItemUI& MakeItem(GameObject& stones, GameObject& numbers, const LevelUpRewardSO& reward) {
  const std::string name = "Level" + std::to_string(reward.levelToUnlock);
  GameObject& item = stones.AddChild(name);
  AtTop(item, {170, 170}, ItemPosition(reward.levelToUnlock));
  auto& view = item.Add<LevelItemUI>();
  LevelItemUI* v = &view;
  const char* stone = reward.isBirthday ? "map/stone_birthday" : "map/stone";
  ui::Button& button = kit::Button(item, "", kit::Tone::Violet, [v] { v->ShowReward(); }, {170, 170});
  button.Object().SetName("Stone");
  if (auto* image = button.Object().Get<ui::Image>()) {
    image->SetSprite(stone);
    image->type = ui::ImageType::Simple;
  }
  // The button swaps its picture while it is pressed. Both states get the stone, or the kit's own
  // button art would come back on a press.
  if (auto* picture = button.Object().Get<kit::PressedPicture>()) picture->pressed = picture->normal = stone;
  view.button = button;
  // The mask, the gift and the cake are made for every item, birthday or not; here only the
  // stone's picture depends on isBirthday. LevelItemUI gets a reference to each of them.
  ui::Image& mask = kit::Picture(button.Object(), "DarkMask", "map/stone_lock", {170, 170});
  view.darkMask = mask.Object();
  ui::Image& gift = kit::Picture(button.Object(), "Gift", "map/gift", {84, 84});
  Centre(gift.Object(), {84, 84}, 62, 50);
  view.giftIcon = gift.Object();
  ui::Image& cake = kit::Picture(button.Object(), "BirthdayGift", "map/cake_icon", {100, 100});
  Centre(cake.Object(), {100, 100}, 62, 56);
  view.birthdayGiftIcon = cake.Object();
  GameObject& label = numbers.AddChild("Number" + std::to_string(reward.levelToUnlock));
  // The number is not a child of the stone, so it works out the same position again, 7 units
  // higher. Code that moves an item has to move both.
  AtTop(label, {170, 156}, ItemPosition(reward.levelToUnlock) + Vec2{0, 7});
  ui::Text& number = ui::MakeText(label, "Number", "", kit::OutlinedStyle(58));
  view.levelTxt = number;
  return view;
}

// Builds the new-level notice hidden and with an empty number. The number is reached through
// view.newLevelTxt, and the returned object is what gets switched on.
GameObject& MakeNewLevelPopup(GameObject& canvas, ProgressMapUI& view) {
  GameObject& popup = canvas.AddChild("NewLevelPopup");
  ui::RectOf(popup).Stretch();
  ui::Image& dim = ui::MakePanel(popup, "Dim", "ui/dim");
  // Catches presses over the whole screen, so the map behind does not react while the notice
  // stands.
  dim.raycastTarget = true;
  ui::Image& rays = kit::Picture(popup, "Rays", "ui/glow_rays", {900, 900});
  Centre(rays.Object(), {900, 900}, 0, 60);
  ui::Image& star = kit::Picture(popup, "Star", "ui/icon_star", {520, 520});
  Centre(star.Object(), {520, 520}, 0, 60);
  ui::Text& level = ui::MakeText(star.Object(), "Number", "", kit::OutlinedStyle(150));
  level.Rect().Stretch(0);
  level.Rect().SetOffsetMin({0, 20});
  view.newLevelTxt = level;
  ui::Image& ribbon = kit::Picture(popup, "Ribbon", "ui/ribbon", {760, 200});
  ribbon.type = ui::ImageType::Sliced;
  Centre(ribbon.Object(), {760, 200}, 0, 440);
  ui::Text& title = kit::Label(ribbon.Object(), "Title", "Новый уровень!", kit::OutlinedStyle(66));
  title.Rect().Stretch(0);
  title.Rect().SetOffsetMin({110, 70});
  title.Rect().SetOffsetMax({-110, -34});
  popup.SetActive(false);
  return popup;
}

ui::Button& PanelButton(GameObject& row, const char* name, const char* icon, kit::Tone tone, float x,
                        std::function<void()> onClick) {
  ui::Button& b = kit::IconButton(row, name, icon, tone, std::move(onClick), 170);
  Centre(b.Object(), {170, 180}, x, 0);
  return b;
}

// The bottom panel: a tab that slides it, the buttons, the reminder's switch, the tutorial's replay and
// the privacy page.
void MakeBottomPanel(GameObject& canvas, ProgressMapUI& view, ProgressMapController& map) {
  GameObject& holder = canvas.AddChild("BotElem");
  ui::RectOf(holder).SetAnchor({0.5f, 0}, {1080, 480}, {0, 0});
  view.botElem = holder;
  // The holder stays at the bottom of the screen and Slide moves inside it, so the panel's travel
  // is a plain y offset that starts from 0.
  GameObject& slide = holder.AddChild("Slide");
  ui::RectOf(slide).SetAnchor({0.5f, 0.5f}, {1080, 480}, {0, 0});
  view.botElemAnim = slide.Get<ui::RectTransform>();
  // Slide is 480 high, so at -340 its upper 140 units remain above the holder's lower edge, with
  // the tab on top of them.
  view.botElemClosedY = -340;
  ProgressMapController* m = &map;
  // isBotElemOpen is read when the tab is pressed, so it toggles from the current state and not
  // from the one at build time.
  ui::Button& tab = kit::Button(slide, "", kit::Tone::Pink, [m] { m->ChengeBotElem(!m->isBotElemOpen); }, {220, 130});
  tab.Object().SetName("BotElemTab");
  ui::RectOf(tab.Object()).SetAnchor({0.5f, 1}, {220, 130}, {0, 60});
  kit::Picture(tab.Object(), "Icon", "ui/icon_menu", {80, 80}).Rect().anchoredPosition = {0, 6};
  ui::Image& panel = ui::MakePanel(slide, "Panel", "ui/panel");
  panel.type = ui::ImageType::Sliced;
  // Presses that land between the buttons stop here instead of reaching the map underneath.
  panel.raycastTarget = true;
  ui::RectOf(panel.Object()).Stretch(0);
  GameObject& buttons = panel.Object().AddChild("Buttons");
  Centre(buttons, {1000, 180}, 0, 100);
  // The shown buttons share the row: the other screens' ones come when their screens do.
  auto& row = buttons.Add<ui::HorizontalLayoutGroup>();
  row.spacing = 36;
  row.hAlign = engine::HAlign::Center;
  row.vAlign = engine::VAlign::Middle;
  // The function is tested at the press because BuildMap assigns openPetParam and openGameOptions
  // only after this panel is built. While it is empty, a press does nothing.
  view.petParamBtn = PanelButton(buttons, "PetParam", "ui/icon_info", kit::Tone::Sky, -380, [m] {
    if (m->openPetParam) m->openPetParam();
  });
  view.dailyQuestBtn = PanelButton(buttons, "DailyQuest", "ui/icon_key", kit::Tone::Sun, -190, [] {
    if (MapPanelHooks::openDailyQuest) MapPanelHooks::openDailyQuest();
  });
  ui::Image& dot = kit::Picture(view.dailyQuestBtn->Object(), "Notification", "ui/badge", {60, 60});
  Centre(dot.Object(), {60, 60}, 58, 62);
  view.dailyQuestNotification = dot.Object();
  ui::Button& wheel = PanelButton(buttons, "Roulette", "ui/icon_star", kit::Tone::Pink, 0, [] {
    if (MapPanelHooks::openRoulette) MapPanelHooks::openRoulette();
  });
  ui::Button& chest = PanelButton(buttons, "Chest", "map/gift", kit::Tone::Mint, 190, [] {
    if (MapPanelHooks::openChest) MapPanelHooks::openChest();
  });
  view.gameOptionsBtn = PanelButton(buttons, "GameOptions", "ui/icon_settings", kit::Tone::Violet, 380, [m] {
    if (m->openGameOptions) m->openGameOptions();
  });
  // The wheel and the chest are other screens': shown once they are there.
  wheel.Object().SetActive(static_cast<bool>(MapPanelHooks::openRoulette));
  chest.Object().SetActive(static_cast<bool>(MapPanelHooks::openChest));
  GameObject& lower = panel.Object().AddChild("Options");
  Centre(lower, {1000, 160}, 0, -110);
  ui::Toggle& reminder =
      kit::Switch(lower, "QuestNotification", true, [m](bool on) { m->ChangeQuestNotification(on); });
  Centre(reminder.Object(), {220, 124}, -380, 0);
  view.questNotificationToggle = reminder;
  engine::TextStyle left = kit::InkStyle(40);
  left.hAlign = engine::HAlign::Left;
  left.shrinkToFit = true;
  ui::Text& label = kit::Label(lower, "ReminderLabel", "Напоминание", left);
  Centre(label.Object(), {300, 100}, -110, 0);
  ui::Button& howTo = kit::Button(lower, "Как играть", kit::Tone::Sky, [m] { m->HowToPlay(); }, {380, 150});
  howTo.Object().SetName("HowToPlay");
  Centre(howTo.Object(), {380, 150}, 260, 0);
  // The caption is looked up by its child name; if it is not found, the text simply keeps its
  // unshrunk style.
  if (auto* text = howTo.Object().Find("Label"))
    if (auto* t = text->Get<ui::Text>()) t->EditStyle().shrinkToFit = true;
  map.privacyHost = VELMORA_PRIVACY_HOST;
  ui::Button& privacy = kit::Button(panel.Object(), "Политика конфиденциальности", kit::Tone::Grey,
                                    [m] { m->OpenPrivasityPolisy(); }, {560, 130});
  privacy.Object().SetName("Privacy");
  Centre(privacy.Object(), {560, 130}, 0, -300);
  privacy.Object().SetActive(!map.privacyHost.empty());
}

// Opens a popup by its object name under PopupCanvas. A missing canvas, child or Popup component
// makes the call do nothing, so a renamed popup fails silently here.
void OpenHudPopup(const char* name) {
  GameObject* popups = engine::Scene::Find("PopupCanvas");
  GameObject* popup = popups ? popups->Find(name) : nullptr;
  if (auto* p = popup ? popup->Get<kit::Popup>() : nullptr) p->Open();
}

// The HUD's level badge opens the map.
void OpenFromLevelBadge(RoomSwitcher& switcher) {
  // HudCanvas has to exist before BuildMap is called, otherwise the badge gets no press handler. A
  // Button is added without looking for an earlier one, so this should run once per HUD.
  GameObject* hud = engine::Scene::Find("HudCanvas");
  GameObject* badge = hud ? hud->Find("Level") : nullptr;
  if (!badge) return;
  // The badge's picture must be a raycast target for presses to reach the new button.
  if (auto* image = badge->Get<ui::Image>()) image->raycastTarget = true;
  auto& button = badge->Add<ui::Button>();
  RoomSwitcher* s = &switcher;
  button.onClick.Connect(&button, [s] {
    AudioManager::Click();
    s->ActiveMap(true);
  });
}

}  // namespace

// Looks at the scene afresh on each call and caches nothing. An active child of PopupCanvas counts
// only if it carries a kit::Popup. BuildMap passes this function to the controller as
// coveredByPopup.
bool HudPopupOpen() {
  if (GameObject* popups = engine::Scene::Find("PopupCanvas"))
    for (GameObject* child : popups->Children())
      if (child->ActiveSelf() && child->Get<kit::Popup>()) return true;
  // The microphone's question stands on a canvas of its own, over everything.
  GameObject* microphone = engine::Scene::Find("MicrophonePopup");
  return microphone && microphone->ActiveSelf();
}

// The order of creation is the order of layers: sky, scroll, top row, bottom panel, popups, each
// over the ones before. Items are added in the order of the rewards, so levelItemsUI[i] belongs to
// levelUpRewards[i], while an item's place on the map comes from its levelToUnlock.
ProgressMapController& BuildMap(GameObject& controllers, CanvasesController& canvases, RoomSwitcher& switcher,
                                std::vector<LevelUpRewardSO> rewards) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("MapCanvas", 30, false);
  canvases.mapCanvas = group;
  GameObject& canvas = group.Object();
  auto& view = canvas.Add<ProgressMapUI>();
  auto& map = controllers.Add<ProgressMapController>();
  map.progressMapUI = view;
  map.roomSwitcher = switcher;
  // The scroll of landscapes.
  ui::Image& sky = ui::MakePanel(canvas, "Sky", "", engine::Color::Hex("#BE9BFF"));
  // Takes the presses that hit nothing else on the map, so they do not fall through to what lies
  // behind.
  sky.raycastTarget = true;
  ui::ScrollRect& scroll = ui::MakeScrollView(canvas, "MapScroll");
  scroll.horizontal = false;
  ui::RectTransform& content = *scroll.content;
  content.SetAnchor({0.5f, 1}, {1080, kContentHeight}, {0, 0});
  view.scrollViewContent = content;
  view.scrollView = scroll;
  MakeLandscapes(content.Object());
  MakePath(content.Object());
  GameObject& stones = content.Object().AddChild("Stones");
  ui::RectOf(stones).Stretch();
  GameObject& numbers = content.Object().AddChild("Numbers");
  ui::RectOf(numbers).Stretch();
  for (const LevelUpRewardSO& reward : rewards) map.levelItemsUI.emplace_back(MakeItem(stones, numbers, reward));
  GameObject& icon = content.Object().AddChild("PetIcon");
  // The icon starts 120 above level 1's centre. The outer object holds the place on the path and
  // the inner picture is handed over separately, so a jump of the picture leaves that place
  // untouched.
  AtTop(icon, {190, 190}, ItemPosition(1) + Vec2{0, 120});
  ui::Image& picture = kit::Picture(icon, "Picture", "map/pet_icon", {190, 190});
  map.petIcon = icon;
  map.petJumpAmin = picture.Object();
  // Moved only after the items have been built from it. From here on the parameter must not be
  // read; LongestReward below uses the controller's list.
  map.levelUpRewards = std::move(rewards);
  // The top: back to the house, and the gold.
  ProgressMapController* m = &map;
  ui::Button& exit = kit::IconButton(canvas, "MapExit", "ui/icon_back", kit::Tone::Violet, [m] { m->ExitMap(); }, 150);
  house_view::PlaceTop(exit.Object(), {150, 160}, -440, 40);
  auto& saver = exit.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  switcher.mapExitBtn = saver;
  view.exitBtn = exit;
  kit::Counter& gold = kit::MakeCounter(canvas, "MapGold", kit::Currency::Coin, 0, {320, 104});
  house_view::PlaceTop(gold.Object(), {320, 104}, 330, 68);
  canvas.Add<PlayerMoneyUI>().goldTxt = gold.amount;
  MakeBottomPanel(canvas, view, map);
  // The popups, over everything on the map.
  view.newLevelPopup = MakeNewLevelPopup(canvas, view);
  // One popup serves all the levels, so it gets as many rows as the longest reward, and at least
  // one even for an empty list. The empty function means that closing has no extra effect.
  LevelupRewardUI& popup =
      BuildRewardPopup(canvas, "LevelRewardPopup", std::max(1, LongestReward(map.levelUpRewards)), switcher, {});
  view.newLevelReward = popup.Object();
  map.levelupRewardController = popup;
  map.coveredByPopup = HudPopupOpen;
  map.openPetParam = [] { OpenHudPopup("PetInfoPopup"); };
  map.openGameOptions = [] { OpenHudPopup("SettingsPopup"); };
  CanvasesController* c = &canvases;
  // The canvas is looked up through the controller on each call, so happyBirthdayCanvas may be
  // assigned after the map is built.
  map.birthdayShown = [c] { return CanvasesController::IsOn(c->happyBirthdayCanvas); };
  OpenFromLevelBadge(switcher);
  return map;
}

}  // namespace map_view
