// The house's stand-in: the unicorn on the drawn backdrop, the level and money along the top, the needs
// on a card, and the language and sound controls below.
#include <array>
#include <string>

#include "app/stand_ins/house_stand_in.h"
#include "app/stand_ins/stand_ins.h"
#include "core/localisation/choose_language.h"
#include "core/minigame_host/minigame_so.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/ui/builders.h"
#include "pet/house_pet.h"

namespace stand_ins {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The pieces are stacked in the order they are made: back, progress ring, badge, then the number
// on top. The handles stored at the end are what Refresh() writes to.
void MakeLevelBadge(GameObject& canvas, HouseStandIn& house) {
  GameObject& badge = kit::Picture(canvas, "Level", "ui/level_ring_back", {192, 192}).Object();
  kit::Place(badge, {192, 192}, -414, 126);
  ui::Image& ring = kit::Picture(badge, "Progress", "ui/level_ring_fill", {192, 192});
  // A radial fill starting at the top: Refresh() sets its share from the pet's experience, so 30
  // of 120 fills a quarter of the ring.
  ring.type = ui::ImageType::Filled;
  ring.fillMethod = ui::FillMethod::Radial360;
  ring.fillOrigin = ui::FillOrigin::Top;
  kit::Picture(badge, "Badge", "ui/level_badge", {192, 192});
  // The "1" is only there until the first Refresh() writes the real level.
  ui::Text& number = ui::MakeText(badge, "Number", "1", kit::OutlinedStyle(72));
  number.Rect().Stretch(40);
  house.level = number;
  house.levelProgress = ring;
}

// Both counters start at 0 and get the record's amounts from Refresh(), at the start and after
// each gold or crystal change.
void MakeMoney(GameObject& canvas, HouseStandIn& house) {
  kit::Counter& gold = kit::MakeCounter(canvas, "Gold", kit::Currency::Coin, 0);
  kit::Place(gold.Object(), {340, 104}, -110, 126);
  kit::Counter& crystals = kit::MakeCounter(canvas, "Crystals", kit::Currency::Crystal, 0);
  kit::Place(crystals.Object(), {340, 104}, 300, 126);
  house.gold = gold;
  house.crystals = crystals;
}

void MakeNameRibbon(GameObject& canvas, HouseStandIn& house) {
  ui::Image& ribbon = kit::Picture(canvas, "NameRibbon", "ui/ribbon", {640, 200});
  ribbon.type = ui::ImageType::Sliced;
  kit::Place(ribbon.Object(), {640, 200}, 0, 320);
  ui::Text& name = ui::MakeText(ribbon.Object(), "PetName", "", kit::OutlinedStyle(62));
  // Stretched over the ribbon first, then inset by 150 at each side, 70 at the bottom and 34 at
  // the top. That leaves 340 by 96 of the 640 by 200 ribbon for the name.
  name.Rect().Stretch(0);
  name.Rect().SetOffsetMin({150, 70});
  name.Rect().SetOffsetMax({-150, -34});
  house.petName = name;
}

// Five rows of a label, a bar and the value.
void MakeNeeds(GameObject& canvas, HouseStandIn& house) {
  // kTop is the card's upper edge, while kit::Place takes its centre. The card is 5 * 68 + 90 =
  // 430 high, so its centre lies at 1195 + 215 = 1410 and its lower edge at 1625.
  constexpr float kRow = 68, kTop = 1195;
  ui::Image& card = kit::Picture(canvas, "Needs", "standin/tip_card", {1000, 5 * kRow + 90});
  card.type = ui::ImageType::Sliced;
  kit::Place(card.Object(), {1000, 5 * kRow + 90}, 0, kTop + (5 * kRow + 90) / 2);
  // The keys go to the labels and the names only name the row objects. Both follow the order of
  // `levels` in HouseStandIn::Refresh(), which fills the rows by index: reorder one and a bar
  // shows another need's value.
  const std::array<const char*, 5> keys = {"Голод", "Развлечения", "Туалет", "Чистота", "Энергия"};
  const std::array<const char*, 5> names = {"Hunger", "Entertainment", "Toilet", "Cleanliness", "Energy"};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    GameObject& row = card.Object().AddChild(names[i]);
    // Rows hang from the card's top edge: the first is offset by 42 and each next one by 68 more,
    // so the fifth is at 42 + 4 * 68 = 314.
    ui::RectOf(row).SetAnchor({0.5f, 1}, {900, kRow}, {0, -42 - kRow * static_cast<float>(i)});
    engine::TextStyle labelStyle = kit::InkStyle(40);
    labelStyle.hAlign = engine::HAlign::Left;
    labelStyle.wrap = false;
    ui::Text& label = kit::Label(row, "Label", keys[i], labelStyle);
    // The row is 900 wide: the label takes 330 from the left, the bar runs from 345 to 785, and
    // the value has the last 100.
    label.Rect().SetAnchor({0, 0.5f}, {330, kRow}, {0, 0});
    ui::Image& back = kit::Picture(row, "Bar", "ui/bar_back", {440, 72});
    back.type = ui::ImageType::Sliced;
    back.Rect().SetAnchor({0, 0.5f}, {440, 72}, {345, 0});
    // No size is given because the stretch sets it: the fill follows the bar with a margin of 10
    // on every side.
    ui::Image& fill = kit::Picture(back.Object(), "Fill", "ui/bar_fill_mint", {});
    fill.Rect().Stretch(10);
    // Filled from the left, so fillAmount alone moves the bar and Refresh() never has to touch its
    // width.
    fill.type = ui::ImageType::Filled;
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.fillOrigin = ui::FillOrigin::Left;
    splash::DrawFillSliced(fill);
    ui::Text& value = ui::MakeText(row, "Value", "0", kit::InkStyle(42));
    value.Rect().SetAnchor({1, 0.5f}, {100, kRow}, {0, 0});
    house.needs[i] = {fill, value};
  }
}

void MakeLanguage(GameObject& canvas, HouseStandIn& house) {
  GameObject& row = canvas.AddChild("LanguageRow");
  kit::Place(row, {700, 130}, 0, 1838);
  ui::Image& icon = kit::Picture(row, "Icon", "ui/icon_language", {110, 110});
  icon.Rect().SetAnchor({0, 0.5f}, {110, 110}, {20, 0});
  ui::Dropdown& dropdown = ui::MakeDropdown(row, "Language", "ui/dropdown", {}, {520, 120});
  ui::RectOf(dropdown.Object()).SetAnchor({1, 0.5f}, {520, 120}, {-20, 0});
  if (auto* back = dropdown.Object().Get<ui::Image>()) back->type = ui::ImageType::Sliced;
  dropdown.listSprite = "ui/dropdown_list";
  dropdown.itemStyle = kit::InkStyle(44);
  dropdown.itemHeight = 110;
  // The caption keeps 40 free on the left and 110 on the right, which leaves 370 of the 520 for
  // the language's name.
  if (ui::Text* caption = dropdown.captionText.Get()) {
    engine::TextStyle style = kit::InkStyle(44);
    caption->SetStyle(style);
    caption->Rect().Stretch(0);
    caption->Rect().SetOffsetMin({40, 0});
    caption->Rect().SetOffsetMax({-110, 0});
  }
  dropdown.Object().Add<ChooseLanguage>();
  // Kept so that HouseStandIn::Start() can refresh the shown language.
  house.language = dropdown;
}

void MakeSwitches(GameObject& canvas, HouseStandIn& house) {
  GameObject& row = canvas.AddChild("SoundRow");
  kit::Place(row, {760, 140}, 0, 1700);
  // Makes an icon and its switch, with the icon's centre 170 left of the switch's: for "Sound" at
  // -150 the icon sits at -320. `onChange` is auto because each caller passes a lambda of its own
  // type.
  auto pair = [&](const char* icon, const char* name, float x, auto onChange) -> ui::Toggle& {
    ui::Image& glyph = kit::Picture(row, std::string(name) + "Icon", icon, {110, 110});
    glyph.Rect().SetAnchor({0.5f, 0.5f}, {110, 110}, {x - 170, 0});
    // On is just the first state; Refresh() sets the one kept in the record, without calling
    // `onChange`.
    ui::Toggle& toggle = kit::Switch(row, name, true, onChange);
    ui::RectOf(toggle.Object()).SetAnchor({0.5f, 0.5f}, {220, 124}, {x, 0});
    return toggle;
  };
  // Capturing `house` by reference holds because the component sits on the canvas that these
  // switches are children of.
  house.soundSwitch = pair("ui/icon_sound_on", "Sound", -150, [&house](bool on) { house.SetSound(on); });
  house.musicSwitch = pair("ui/icon_music_on", "Music", 290, [&house](bool on) { house.SetMusic(on); });
}

// A round button for each mini-game whose scene exists, down the left side: its icon and its name.
void MakeGameButtons(GameObject& canvas, HouseStandIn& house) {
  float fromTop = 560;
  for (const MiniGameSO& game : LoadMiniGameTable()) {
    // A skipped game leaves no gap, since fromTop moves on only after a button is made: the
    // buttons shown are at 560, 830, 1100 and so on.
    if (!engine::SceneManager::Has(game.gameName)) continue;
    // Copied for the click handler: `game` refers into a table that is gone once the loop ends.
    const int id = game.id;
    ui::Button& button =
        kit::IconButton(canvas, game.gameName, "", kit::Tone::Sky, [&house, id] { house.StartGame(id); }, 190);
    kit::Place(button.Object(), {190, 200}, -400, fromTop);
    kit::Picture(button.Object(), "Icon", game.gameIcon, {130, 130}).Rect().anchoredPosition = {0, 8};
    engine::TextStyle style = kit::OutlinedStyle(36);
    ui::Text& name = kit::Label(button.Object(), "Name", game.gameName, style);
    // Centred 135 below the button's centre, so the name hangs under the 200 high button. The step
    // of 270 to the next button leaves room for it.
    name.Rect().SetAnchor({0.5f, 0.5f}, {260, 90}, {0, -135});
    fromTop += 270;
  }
}

}  // namespace

// Only builds and connects the objects, with placeholder values; the record's values come in when
// HouseStandIn starts.
void BuildHouse(engine::Scene&) {
  splash::MakeRecordOwner();
  splash::MakeSoundPlayer(0.5f);
  splash::MakeCamera();
  splash::MakeBackdrop();
  // The pet stands on the backdrop's floor, above the needs card.
  pet::HousePet pet = pet::BuildHousePet(nullptr);
  pet.root->SetLocalPosition({0, -2.25f, 0});
  pet.root->SetLocalScale(2.2f);
  ui::Canvas& canvas = ui::MakeCanvas("Canvas");
  // Added before the widgets, because each Make function below stores its handles in it.
  auto& house = canvas.Object().Add<HouseStandIn>();
  house.petAnimations = pet.animations;
  house.petLooks = pet.looks;
  MakeLevelBadge(canvas.Object(), house);
  MakeMoney(canvas.Object(), house);
  MakeNameRibbon(canvas.Object(), house);
  MakeNeeds(canvas.Object(), house);
  MakeSwitches(canvas.Object(), house);
  MakeGameButtons(canvas.Object(), house);
  MakeLanguage(canvas.Object(), house);  // last, at the bottom: its list opens upwards over the rest
}

}  // namespace stand_ins
