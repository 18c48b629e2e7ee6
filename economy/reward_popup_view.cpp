#include <algorithm>

#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "economy/levelup_reward_ui.h"
#include "economy/map_views.h"
#include "rooms/room_switcher.h"

namespace map_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
using kit::Centre;

namespace {

// Returns the object and not the image, because the view's lock fields hold objects that can be
// switched on and off.
GameObject& Lock(GameObject& parent, const char* name, float size, float x, float y) {
  ui::Image& lock = kit::Picture(parent, name, "ui/icon_lock", {size, size});
  Centre(lock.Object(), {size, size}, x, y);
  return lock.Object();
}

// Works on its own copy of the style, so the caller's style is unchanged.
engine::TextStyle Fitting(engine::TextStyle style) {
  style.shrinkToFit = true;
  return style;
}

// One row: the thing's picture on a light tile, its name, and an arrow that says it can be tapped.
LevelRevardItemUI& MakeRow(GameObject& list, int index) {
  GameObject& row = list.AddChild("Row" + std::to_string(index + 1));
  ui::RectOf(row).SetAnchor({0.5f, 1}, {740, 130});
  auto& view = row.Add<LevelRevardItemUI>();
  LevelRevardItemUI* v = &view;
  // The row's view is captured by pointer, so a press opens whatever item the row holds at that
  // moment and the handler need not be replaced when the row is refilled.
  ui::Button& button = kit::Button(row, "", kit::Tone::Sky, [v] { v->OpenItem(); }, {740, 130});
  button.Object().SetName("Open");
  ui::RectOf(button.Object()).Stretch();
  ui::Image& tile = kit::Picture(button.Object(), "Tile", "ui/panel_inner", {112, 104});
  tile.type = ui::ImageType::Sliced;
  tile.Rect().SetAnchor({0, 0.5f}, {112, 104}, {80, 6});
  ui::Image& icon = kit::Picture(tile.Object(), "Icon", "map/row_gift", {90, 90});
  view.itemIcon = icon;
  // A two-line name shrinks to stay on the button's face, above its shadow.
  engine::TextStyle style = Fitting(kit::OutlinedStyle(44));
  style.hAlign = engine::HAlign::Left;
  style.minSize = 34;
  style.lineSpacing = 0.9f;
  ui::Text& name = ui::MakeText(button.Object(), "Name", "", style);
  name.Rect().SetAnchor({0, 0.5f}, {385, 86}, {215, 10});
  view.itemName = name;
  ui::Image& arrow = kit::Picture(button.Object(), "Go", "ui/icon_arrow_right", {70, 70});
  arrow.Rect().SetAnchor({1, 0.5f}, {70, 70}, {-60, 6});
  // A row starts hidden, so rows beyond the length of a shorter reward need not appear.
  row.SetActive(false);
  return view;
}

}  // namespace

// Later children lie over earlier ones, which the birthday cover depends on. The popup serves one
// reward at a time and is refilled through the returned view. The closed function is optional.
LevelupRewardUI& BuildRewardPopup(GameObject& canvas, const char* name, int rows, RoomSwitcher& switcher,
                                  std::function<void()> closed) {
  kit::Popup& popup = kit::MakePopup(canvas, name, "Награда", {940, 1480});
  GameObject& c = popup.Content();
  auto& view = popup.Object().Add<LevelupRewardUI>();
  view.roomSwitcher = switcher;
  // The level in a star with rays behind it.
  ui::Image& rays = kit::Picture(c, "StarShine", "ui/glow_rays", {420, 420});
  Centre(rays.Object(), {420, 420}, 0, 470);
  view.starShine = rays.Object();
  ui::Image& star = kit::Picture(c, "Star", "ui/icon_star", {280, 280});
  Centre(star.Object(), {280, 280}, 0, 470);
  ui::Text& level = ui::MakeText(star.Object(), "Level", "", kit::OutlinedStyle(84));
  level.Rect().Stretch(0);
  level.Rect().SetOffsetMin({0, 10});
  view.levelTxt = level;
  view.lockStar = Lock(star.Object(), "LockStar", 100, 100, -90);
  view.lockIcon1 = Lock(c, "LockLeft", 80, -330, 520);
  view.lockIcon2 = Lock(c, "LockRight", 80, 330, 520);
  // The gold.
  ui::Image& pill = kit::Picture(c, "Money", "ui/counter_pill", {380, 110});
  pill.type = ui::ImageType::Sliced;
  Centre(pill.Object(), {380, 110}, 0, 270);
  kit::CurrencyIcon(pill.Object(), "Coin", kit::Currency::Coin, 110).Rect().SetAnchor({0, 0.5f}, {110, 110}, {40, 0});
  ui::Text& money = ui::MakeText(pill.Object(), "Amount", "", Fitting(kit::OutlinedStyle(58)));
  money.Rect().Stretch(0);
  money.Rect().SetOffsetMin({100, 0});
  view.moneyRewardTxt = money;
  view.lockMoney = Lock(pill.Object(), "LockMoney", 80, 180, -30);
  // "Unlocked" or "Locked", over the rows.
  ui::Text& header = ui::MakeText(c, "Opened", "", kit::InkStyle(52));
  Centre(header.Object(), {600, 80}, 0, 160);
  view.openStaffMenuNameTxt = header;
  view.lockOpenedStaff = Lock(c, "LockOpened", 70, 250, 160);
  // The rows: the longest reward's four fit; a longer one would scroll.
  ui::Image& well = kit::Picture(c, "RowsBack", "ui/panel_inner", {800, 620});
  well.type = ui::ImageType::Sliced;
  Centre(well.Object(), {800, 620}, 0, -200);
  ui::ScrollRect& scroll = ui::MakeScrollView(well.Object(), "Rows");
  // The inset of 20 leaves 620 - 40 = 580 in height. Four rows take 4 x 130 + 3 x 8 + 12 of
  // padding = 556, while a fifth would bring it to 694 and make the list scroll.
  ui::RectOf(scroll.Object()).Stretch(20);
  GameObject& list = scroll.content->Object();
  auto& layout = list.Add<ui::VerticalLayoutGroup>();
  layout.spacing = 8;
  layout.hAlign = engine::HAlign::Center;
  layout.padding = {0, 0, 6, 6};
  // The rows are added in list order, so levelRevardItems[i] is the row i places from the top.
  for (int i = 0; i < rows; ++i) view.levelRevardItems.emplace_back(MakeRow(list, i));
  // A birthday not reached keeps its surprise.
  ui::Image& cover = kit::Picture(c, "BirthdayCover", "ui/panel_inner", {800, 620});
  cover.type = ui::ImageType::Sliced;
  // Same size and place as the well of rows, and made after it, so once switched on it hides the
  // rows completely.
  Centre(cover.Object(), {800, 620}, 0, -200);
  ui::Image& cake = kit::Picture(cover.Object(), "Cake", "map/cake_icon", {220, 220});
  Centre(cake.Object(), {220, 220}, 0, 110);
  ui::Text& surprise = kit::Label(cover.Object(), "Text", "Сюрприз ко дню рождения!", Fitting(kit::InkStyle(48)));
  Centre(surprise.Object(), {700, 160}, 0, -120);
  view.birthdayCloseBack = cover.Object();
  view.lockOpenedbirthdayStaff = Lock(cover.Object(), "Lock", 90, 90, 40);
  cover.Object().SetActive(false);
  // The buttons: the video bonus is never offered; the confirm button closes.
  kit::Popup* p = &popup;
  ui::Button& ok = kit::Button(c, "Ура!", kit::Tone::Mint, [p] { p->Close(); }, {400, 170});
  ok.Object().SetName("Hooray");
  Centre(ok.Object(), {400, 170}, 0, -600);
  view.doubleInfo = ok.Object();
  // The handler is empty and the button is hidden below; the object exists so that
  // view.doubleButton refers to something.
  ui::Button& video = kit::Button(c, "", kit::Tone::Sun, [] {}, {170, 170});
  video.Object().SetName("Double");
  kit::Picture(video.Object(), "Icon", "ui/icon_video", {100, 100});
  Centre(video.Object(), {170, 170}, 300, -600);
  view.doubleButton = video.Object();
  video.Object().SetActive(false);
  // Closes just as the confirm button does, but starts hidden.
  ui::Button& miss = kit::Button(c, "", kit::Tone::Violet, [p] { p->Close(); }, {170, 170});
  miss.Object().SetName("MissOut");
  Centre(miss.Object(), {170, 170}, -300, -600);
  view.missOutButton = miss.Object();
  miss.Object().SetActive(false);
  // The back key thus takes the same way out as the buttons, and handlers on popup.closed need not
  // tell them apart.
  BackKeyClosesPopup(popup);
  // An empty function is not connected, since calling one would throw when the popup closes.
  if (closed) popup.closed.Connect(&popup, std::move(closed));
  return view;
}

// Counts the entries of the longest reward: lengths 2, 4 and 3 give 4. An empty list gives 0,
// which BuildMap raises to 1.
int LongestReward(const std::vector<LevelUpRewardSO>& rewards) {
  std::size_t longest = 0;
  for (const LevelUpRewardSO& r : rewards) longest = std::max(longest, r.levelRevards.size());
  return static_cast<int>(longest);
}

}  // namespace map_view
