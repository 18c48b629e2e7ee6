/*
 * Builds the HUD canvas and a separate popup canvas, and hands the widgets that change later to
 * the components that run them. BuildHud drives everything: it creates the MainMenuUI view first,
 * because the helpers store their handles in it, then fills the canvas from the level badge to the
 * sleep window. The popups come next in a fixed order, since the menu's buttons capture the
 * settings and pet info popups, and the HUD's menu button captures the menu. Texts, fills and
 * switches get only starting values here. Click handlers hold raw pointers to the objects they act
 * on, so those must outlive the buttons.
 */
#include "core/shell/house_hud_view.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/localisation/choose_language.h"
#include "core/localisation/localised_text.h"
#include "core/minigame_host/minigame_so.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/main_menu_controller.h"
#include "core/shell/minigames_controller.h"
#include "core/shell/settings_menu_ui.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "pet/check_needs_controller.h"
#include "pet/hint_pulse.h"
#include "pet/pet_param_ui.h"
#include "rooms/room_switcher.h"
#include "rooms/sleep_timer_window.h"

namespace house_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The distance is given as a positive number going down and negated here, because y grows upwards:
// 24 from the top becomes -24.
void PlaceTop(GameObject& o, Vec2 size, float x, float fromTop) {
  ui::RectOf(o).SetAnchor({0.5f, 1}, size, {x, -fromTop});
}

// The counterpart for the bottom edge, where a positive distance already points up into the screen
// and needs no sign change.
void PlaceBottom(GameObject& o, Vec2 size, float x, float fromBottom) {
  ui::RectOf(o).SetAnchor({0.5f, 0}, size, {x, fromBottom});
}

// For fixed wording: the text is passed on as a key to kit::Label. Text that is only known at run
// time goes through PlainText instead.
ui::Text& PanelText(GameObject& parent, const char* name, std::string_view key, float size, Vec2 box, float x,
                    float y) {
  ui::Text& text = kit::Label(parent, name, key, kit::InkStyle(size));
  Centre(text.Object(), box, x, y);
  return text;
}

namespace {

// Starts empty and takes no key, for values such as the pet's name that are data and not wording.
ui::Text& PlainText(GameObject& parent, const char* name, float size, Vec2 box, float x, float y) {
  ui::Text& text = ui::MakeText(parent, name, "", kit::InkStyle(size));
  Centre(text.Object(), box, x, y);
  return text;
}

// ------------------------------------------------------------------ top bar

void MakeLevel(GameObject& canvas, MainMenuUI& view) {
  // The layers are added from back to front: ring background, progress ring, badge, number. Later
  // children draw over earlier ones, so a new layer has to be inserted at its proper depth.
  GameObject& badge = kit::Picture(canvas, "Level", "ui/level_ring_back", {192, 192}).Object();
  PlaceTop(badge, {192, 192}, -420, 24);
  ui::Image& ring = kit::Picture(badge, "Progress", "ui/level_ring_fill", {192, 192});
  // As a radial fill the ring shows the share given by its fillAmount, starting at the top. The
  // view gets the image itself so that it can set that share.
  ring.type = ui::ImageType::Filled;
  ring.fillMethod = ui::FillMethod::Radial360;
  ring.fillOrigin = ui::FillOrigin::Top;
  kit::Picture(badge, "Badge", "ui/level_badge", {192, 192});
  ui::Text& number = ui::MakeText(badge, "Number", "1", kit::OutlinedStyle(72));
  number.Rect().Stretch(40);
  view.petLevelTxt = number;
  view.petLevelFill = ring;
  // The level map's badge: today's quest still has keys to earn.
  ui::Image& dot = kit::Picture(badge, "MapNotification", "ui/badge", {60, 60});
  Centre(dot.Object(), {60, 60}, 64, 64);
  view.progressmapNotification = dot.Object();
  // Hidden until the view turns it on through the handle stored just above. The boost panel below
  // works the same way.
  dot.Object().SetActive(false);
  // The experience bonus, shown a moment after experience is earned with a bonus.
  ui::Image& boost = kit::Picture(badge, "Boost", "ui/panel_dark", {150, 70});
  boost.type = ui::ImageType::Sliced;
  Centre(boost.Object(), {150, 70}, 40, -110);
  ui::Text& boostText = ui::MakeText(boost.Object(), "Text", "", kit::OutlinedStyle(40));
  boostText.Rect().Stretch(0);
  view.boostXPInfo = boost.Object();
  view.boostXPText = boostText;
  boost.Object().SetActive(false);
}

void MakeMoney(GameObject& canvas) {
  kit::Counter& gold = kit::MakeCounter(canvas, "Gold", kit::Currency::Coin, 0, {320, 104});
  PlaceTop(gold.Object(), {320, 104}, -120, 68);
  kit::Counter& crystals = kit::MakeCounter(canvas, "Crystals", kit::Currency::Crystal, 0, {320, 104});
  PlaceTop(crystals.Object(), {320, 104}, 250, 68);
  // The component sits on the HUD canvas and holds only the amount texts of the two counters,
  // which start at 0. The frames and icons around them need no updating.
  auto& money = canvas.Add<PlayerMoneyUI>();
  money.goldTxt = gold.amount;
  money.cristalTxt = crystals.amount;
}

// ------------------------------------------------------------------ popups

kit::Popup& MakeExit(GameObject& canvas, MainMenuController& menu, MainMenuUI& view) {
  // The view gets both the popup and its dim. BuildHud ignores the returned reference and adds no
  // button for this popup, so the view's handle is the way to reach it.
  kit::Popup& popup = kit::MakePopup(canvas, "ExitPopup", "Выйти", {860, 640});
  GameObject& c = popup.Content();
  PanelText(c, "Question", "Выйти из игры?", 52, {700, 150}, 0, 90);
  ui::Button& yes = kit::Button(c, "Да", kit::Tone::Mint, [&menu] { menu.ExitGame(); }, {300, 170});
  yes.Object().SetName("Yes");
  Centre(yes.Object(), {300, 170}, 170, -110);
  // Capturing a reference by reference binds to the popup itself and not to the local name, so the
  // handler stays valid after this function returns. The same holds for menu in the handler above.
  ui::Button& no = kit::Button(c, "Нет", kit::Tone::Violet, [&popup] { popup.Close(); }, {300, 170});
  no.Object().SetName("No");
  Centre(no.Object(), {300, 170}, -170, -110);
  // All four popups built in this file carry this mark on their back-key component. The mini-game
  // refusals use the same helper without it.
  BackKeyClosesPopup(popup).isMainMenuPopup = true;
  view.exitPopup = popup.Object();
  view.popupBack = popup.Object().Require("Dim");
  return popup;
}

// One row of the settings: an icon, a label and a switch.
ui::Toggle& SettingRow(GameObject& content, const char* name, const char* icon, std::string_view key, float y,
                       std::function<void(bool)> onChange) {
  // The y offset is measured from the centre of the content. Returning the toggle and not the row
  // lets the caller store it, and the row is still reachable as the toggle's parent.
  GameObject& row = content.AddChild(name);
  Centre(row, {760, 130}, 0, y);
  ui::Image& glyph = kit::Picture(row, "Icon", icon, {100, 100});
  glyph.Rect().SetAnchor({0, 0.5f}, {100, 100}, {0, 0});
  engine::TextStyle style = kit::InkStyle(42);
  style.hAlign = engine::HAlign::Left;
  style.shrinkToFit = true;
  ui::Text& label = kit::Label(row, "Label", key, style);
  // The widths are fitted to the 760 row: 100 for the icon, a gap of 20, 400 for the label and 220
  // for the switch make 740. A label more than 20 wider would run into the switch, so long
  // translations shrink instead.
  label.Rect().SetAnchor({0, 0.5f}, {400, 120}, {120, 0});
  // The switch is created in the on position whatever the stored setting is. The menu calls
  // Refresh on the settings view before it opens this popup.
  ui::Toggle& toggle = kit::Switch(row, "Switch", true, std::move(onChange));
  ui::RectOf(toggle.Object()).SetAnchor({1, 0.5f}, {220, 124}, {0, 0});
  return toggle;
}

void MakeLanguage(GameObject& content, float y) {
  GameObject& row = content.AddChild("LanguageRow");
  Centre(row, {760, 130}, 0, y);
  ui::Image& icon = kit::Picture(row, "Icon", "ui/icon_language", {100, 100});
  icon.Rect().SetAnchor({0, 0.5f}, {100, 100}, {0, 0});
  // Made with an empty option list, and nothing in this function adds one. ChooseLanguage joins
  // the same object at the end, once sprites, item style and caption are set.
  ui::Dropdown& dropdown = ui::MakeDropdown(row, "Language", "ui/dropdown", {}, {520, 120});
  ui::RectOf(dropdown.Object()).SetAnchor({1, 0.5f}, {520, 120}, {0, 0});
  if (auto* back = dropdown.Object().Get<ui::Image>()) back->type = ui::ImageType::Sliced;
  dropdown.listSprite = "ui/dropdown_list";
  dropdown.itemStyle = kit::InkStyle(44);
  dropdown.itemHeight = 110;
  if (ui::Text* caption = dropdown.captionText.Get()) {
    caption->SetStyle(kit::InkStyle(44));
    caption->Rect().Stretch(0);
    caption->Rect().SetOffsetMin({40, 0});
    // The right inset is larger than the left one, 110 against 40, so the caption is confined to
    // the left part of the box.
    caption->Rect().SetOffsetMax({-110, 0});
  }
  dropdown.Object().Add<ChooseLanguage>();
}

kit::Popup& MakeSettings(GameObject& canvas) {
  kit::Popup& popup = kit::MakePopup(canvas, "SettingsPopup", "Настройки", {920, 1180});
  GameObject& c = popup.Content();
  auto& settings = popup.Object().Add<SettingsMenuUI>();
  // Each switch handler captures this component, which lives on the popup that contains the
  // switches.
  SettingsMenuUI* s = &settings;
  // The visible rows step down by 140 from 400 to -160. With rows 130 high that leaves a gap of
  // 10, so a new row needs the ones below it and the language row moved.
  settings.sound = SettingRow(c, "SoundRow", "ui/icon_sound_on", "Звук", 400, [s](bool v) { s->ChangeSound(v); });
  settings.music = SettingRow(c, "MusicRow", "ui/icon_music_on", "Музыка", 260, [s](bool v) { s->ChangeMusic(v); });
  settings.notificationSound = SettingRow(c, "NotificationSoundRow", "ui/icon_star", "Звук уведомлений", 120,
                                          [s](bool v) { s->ChangeNotificationSound(v); });
  settings.pushNotifications =
      SettingRow(c, "PushRow", "ui/icon_heart", "Уведомления", -20, [s](bool v) { s->ChangePushNotifications(v); });
  settings.toiletClose =
      SettingRow(c, "ToiletDoorRow", "ui/icon_lock", "Дверь туалета", -160, [s](bool v) { s->ChangeToiletClose(v); });
  // The account and advert switches have no service here: built, and kept hidden.
  settings.googlePlayConnect =
      SettingRow(c, "AccountRow", "ui/icon_star", "Аккаунт", 0, [s](bool v) { s->ChangeGooglePlayConnect(v); });
  settings.interestAds =
      SettingRow(c, "AdsRow", "ui/icon_star", "Реклама", 0, [s](bool v) { s->ChangeInterestAds(v); });
  settings.enterFacebook =
      SettingRow(c, "FacebookRow", "ui/icon_star", "Аккаунт", 0, [s](bool v) { s->ChangeEnterFacebook(v); });
  settings.enterVk = SettingRow(c, "VkRow", "ui/icon_star", "Аккаунт", 0, [s](bool v) { s->ChangeEnterVk(v); });
  // The toggle's parent is the whole row, so its icon and label disappear with it. The four rows
  // share y 0 and would cover the notifications row at -20 if they were shown. Their toggles still
  // exist, so the handles in settings stay filled.
  for (auto* hidden : {&settings.googlePlayConnect, &settings.interestAds, &settings.enterFacebook, &settings.enterVk})
    (*hidden)->Object().Parent()->SetActive(false);
  MakeLanguage(c, -320);  // last: its list opens over the rows
  BackKeyClosesPopup(popup).isMainMenuPopup = true;
  return popup;
}

kit::Popup& MakePetInfo(GameObject& canvas) {
  kit::Popup& popup = kit::MakePopup(canvas, "PetInfoPopup", "О питомце", {920, 1300});
  GameObject& c = popup.Content();
  // Lives on the popup's object, where MakeMenu looks it up to update the facts before opening.
  auto& info = popup.Object().Add<PetParamUI>();
  // The pet's own badge in a glow, its name on a plate under it.
  ui::Image& rays = kit::Picture(c, "Shine", "ui/glow_rays", {380, 380});
  Centre(rays.Object(), {380, 380}, 0, 385);
  Centre(kit::Picture(c, "Portrait", "map/pet_icon", {230, 230}).Object(), {230, 230}, 0, 395);
  ui::Image& nameBack = kit::Picture(c, "NameBack", "ui/panel_inner", {700, 130});
  nameBack.type = ui::ImageType::Sliced;
  Centre(nameBack.Object(), {700, 130}, 0, 205);
  // A plain text, because the name is typed by the player and must not be treated as a key.
  info.petNameTxt = PlainText(nameBack.Object(), "PetName", 60, {660, 110}, 0, 0);
  // Each fact on its own light plate, with a picture that says what it is.
  struct Fact {
    const char* name;
    const char* key;
    const char* icon;
  };
  // The names do double duty: they become the row objects' names and also decide below which field
  // of info receives the value text. Renaming one means changing the matching comparison too.
  const std::array<Fact, 3> rows = {{{"LevelRow", "Уровень", "ui/icon_star"},
                                     {"BoostRow", "Бонус опыта", "ui/icon_energy"},
                                     {"SizeRow", "Возраст", "map/cake_icon"}}};
  // The rows land at 55, -75 and -205. A step of 130 with plates 116 high leaves 14 between them.
  float y = 55;
  for (const Fact& fact : rows) {
    GameObject& row = c.AddChild(fact.name);
    Centre(row, {760, 116}, 0, y);
    ui::Image& plate = kit::Picture(row, "Back", "ui/panel_inner", {760, 116});
    plate.type = ui::ImageType::Sliced;
    plate.Rect().Stretch(0);
    ui::Image& icon = kit::Picture(row, "Icon", fact.icon, {86, 86});
    icon.preserveAspect = true;
    icon.Rect().SetAnchor({0, 0.5f}, {86, 86}, {26, 0});
    engine::TextStyle left = kit::InkStyle(46);
    left.hAlign = engine::HAlign::Left;
    left.shrinkToFit = true;
    // Shrinking stops at 34, so a long translation stays readable. The value on the right has the
    // same floor.
    left.minSize = 34;
    ui::Text& label = kit::Label(row, "Label", fact.key, left);
    label.Rect().SetAnchor({0, 0.5f}, {360, 100}, {132, 0});
    engine::TextStyle right = kit::InkStyle(50);
    right.hAlign = engine::HAlign::Right;
    right.shrinkToFit = true;
    right.minSize = 34;
    ui::Text& value = ui::MakeText(row, "Value", "", right);
    value.Rect().SetAnchor({1, 0.5f}, {240, 100}, {-28, 0});
    // Wrapping the name in std::string makes this compare characters; two plain char pointers
    // would compare addresses. A name that matches none of the three leaves its value text without
    // an owner.
    if (std::string(fact.name) == "LevelRow") info.petLevelTxt = value;
    if (std::string(fact.name) == "BoostRow") info.boostXPTxt = value;
    // The row named SizeRow is labelled as the pet's age, and its value goes to petSizeTxt.
    if (std::string(fact.name) == "SizeRow") info.petSizeTxt = value;
    y -= 130;
  }
  PetParamUI* p = &info;
  ui::Button& rename = kit::Button(c, "Переименовать", kit::Tone::Pink, [p] { p->OpenKeyboard(); }, {600, 170});
  rename.Object().SetName("Rename");
  Centre(rename.Object(), {600, 170}, 0, -415);
  // The name entry, over the info.
  GameObject& edit = c.AddChild("NameEdit");
  // The negative margin lets the entry reach 20 past the content on each side, so the info does
  // not show around its edges. It is added after the facts and so draws over them.
  ui::RectOf(edit).Stretch(-20);
  ui::Image& editBack = ui::MakePanel(edit, "Back", "ui/panel_inner");
  editBack.type = ui::ImageType::Sliced;
  // The badge again, so that the entry is about this pet and not a blank page.
  Centre(kit::Picture(edit, "Shine", "ui/glow_rays", {420, 420}).Object(), {420, 420}, 0, 300);
  Centre(kit::Picture(edit, "Portrait", "map/pet_icon", {250, 250}).Object(), {250, 250}, 0, 310);
  ui::InputField& field = ui::MakeInputField(edit, "NameInput", "ui/input_field", "", {700, 130});
  Centre(field.Object(), {700, 130}, 0, 60);
  if (auto* back = field.Object().Get<ui::Image>()) back->type = ui::ImageType::Sliced;
  if (field.textComponent) field.textComponent->SetStyle(kit::InkStyle(54));
  // The limit comes from PetParamUI, so the field and the component that receives the name agree
  // on the longest one.
  field.characterLimit = PetParamUI::kMaxNameLength;
  ui::Text& warning = kit::Label(edit, "EmptyWarning", "Имя не может быть пустым", kit::InkStyle(40));
  Centre(warning.Object(), {760, 100}, 0, -70);
  // Only the colour is changed, on the label's own style, after the shared ink style has set the
  // rest.
  warning.EditStyle().color = engine::Color::Hex("#F04F62");
  // The Done handler reads the field at the moment of the click, so it needs the field itself and
  // not a copy of its text.
  ui::InputField* f = &field;
  ui::Button& done =
      kit::Button(edit, "Готово", kit::Tone::Mint, [p, f] { p->ChangePetName(f->GetText()); }, {400, 170});
  done.Object().SetName("Done");
  Centre(done.Object(), {400, 170}, 0, -230);
  // Ending the edit and pressing Done both pass the text to ChangePetName, so one rename can
  // deliver the same text twice. A change there has to cope with the repeat.
  field.onEndEdit.Connect(&field, [p](const std::string& text) { p->ChangePetName(text); });
  info.nameEditPopup = edit;
  info.emptyInputWarning = warning.Object();
  info.nameInput = field;
  // The warning is switched off separately from the entry around it, so showing the entry does not
  // bring the warning up with it.
  warning.Object().SetActive(false);
  edit.SetActive(false);
  BackKeyClosesPopup(popup).isMainMenuPopup = true;
  return popup;
}

// Takes the two popups by reference, so they must be built first. Each of its buttons swaps this
// popup for one of them.
kit::Popup& MakeMenu(GameObject& canvas, kit::Popup& settings, kit::Popup& petInfo) {
  kit::Popup& popup = kit::MakePopup(canvas, "MenuPopup", "Меню", {820, 760});
  GameObject& c = popup.Content();
  kit::Popup* s = &settings;
  kit::Popup* p = &petInfo;
  // Pointers are copied into the handlers, which run after this function has returned.
  kit::Popup* self = &popup;
  ui::Button& toSettings = kit::Button(c, "Настройки", kit::Tone::Sky,
                                       [s, self] {
                                         // The menu closes first so that the two popups do not
                                         // overlap. The settings are refreshed before they open,
                                         // so that their switches are not first seen with old
                                         // values.
                                         self->Close();
                                         if (auto* view = s->Object().Get<SettingsMenuUI>()) view->Refresh();
                                         s->Open();
                                       },
                                       {560, 176});
  toSettings.Object().SetName("Settings");
  Centre(toSettings.Object(), {560, 176}, 0, 140);
  kit::Picture(toSettings.Object(), "Icon", "ui/icon_settings", {110, 110})
      .Rect()
      .SetAnchor({0, 0.5f}, {110, 110}, {30, 6});
  ui::Button& toInfo = kit::Button(c, "О питомце", kit::Tone::Pink,
                                   [p, self] {
                                     self->Close();
                                     if (auto* info = p->Object().Get<PetParamUI>())
                                       info->UpdateInfo();  // fresh at every opening
                                     p->Open();
                                   },
                                   {560, 176});
  toInfo.Object().SetName("PetInfo");
  Centre(toInfo.Object(), {560, 176}, 0, -60);
  kit::Picture(toInfo.Object(), "Icon", "ui/icon_info", {110, 110}).Rect().SetAnchor({0, 0.5f}, {110, 110}, {30, 6});
  BackKeyClosesPopup(popup).isMainMenuPopup = true;
  return popup;
}

// ------------------------------------------------------------------ need buttons

}  // namespace

// Builds only the look and returns raw pointers to its changeable pieces. No click handler is
// attached here: the caller connects one to look.button and decides what the press does.
NeedButtonLook MakeNeedButtonLook(GameObject& canvas, const char* name, const char* icon, float x) {
  NeedButtonLook look;
  GameObject& o = canvas.AddChild(name);
  look.root = &o;
  PlaceBottom(o, {210, 210}, x, 60);
  ui::Image& outline = kit::Picture(o, "Outline", "ui/need_halo", {250, 250});
  look.outline = &outline.Object();
  ui::Image& back = o.Add<ui::Image>();
  back.SetSprite("ui/need_back");
  look.button = &o.Add<ui::Button>();
  // Both coloured layers go through this helper so that they share size and fill direction, which
  // lets the red one cover the mint one exactly at the same level. It captures o by reference and
  // is used only inside this function.
  auto fill = [&o](const char* n, const char* sprite) -> ui::Image& {
    ui::Image& f = kit::Picture(o, n, sprite, {210, 210});
    f.type = ui::ImageType::Filled;
    f.fillMethod = ui::FillMethod::Vertical;
    // Filling from the bottom makes the level rise like liquid: a fillAmount of 0.3 colours the
    // lowest 63 of the 210 units.
    f.fillOrigin = ui::FillOrigin::Bottom;
    return f;
  };
  look.fill = &fill("Fill", "ui/need_fill_mint");
  // Handed out as an object and not as an image. Its level is not meant to be set by hand, since
  // MakeNeedButtons adds a RedMaskFollow that copies it from the main fill.
  look.red = &fill("RedMask", "ui/need_fill_red").Object();
  kit::Picture(o, "Glass", "ui/need_glass", {210, 210});
  ui::Image& glyph = kit::Picture(o, "Icon", icon, {110, 110});
  glyph.preserveAspect = true;
  glyph.Rect().anchoredPosition = {0, 12};
  // The percent, shown over the button for a moment after a change.
  ui::Image& pill = kit::Picture(o, "Percent", "ui/panel_dark", {170, 76});
  pill.type = ui::ImageType::Sliced;
  // Centred 150 up and 76 high, the pill starts at 112, just above the button's top edge at 105.
  Centre(pill.Object(), {170, 76}, 0, 150);
  ui::Text& text = ui::MakeText(pill.Object(), "Text", "", kit::OutlinedStyle(44));
  text.Rect().Stretch(0);
  look.percent = &text;
  look.badge = &pill.Object();
  pill.Object().SetActive(false);
  return look;
}

namespace {

// Carries one button's handles from MakeNeedButton to MakeNeedButtons, which spreads them over the
// fields for that room.
struct NeedParts {
  engine::Handle<ui::Image> fill;
  engine::Handle<GameObject> red, outline;
  engine::Handle<ui::Text> text;
  engine::Handle<ButtonPercentAnim> anim;
  engine::Handle<HintPulse> hint;
};

NeedParts MakeNeedButton(GameObject& canvas, const char* name, const char* icon, float x, RoomSwitcher& switcher,
                         RoomType room) {
  NeedParts parts;
  const NeedButtonLook look = MakeNeedButtonLook(canvas, name, icon, x);
  GameObject& o = *look.root;
  parts.outline = look.outline;
  // SwitchRoom takes the room as text, so the name comes from the enum itself. The handler keeps
  // its own copy of the string, because this local is gone by the time of a click.
  const std::string roomName = engine::EnumName(room);
  RoomSwitcher* s = &switcher;
  look.button->onClick.Connect(look.button, [s, roomName] { s->SwitchRoom(roomName); });
  parts.fill = look.fill;
  parts.red = look.red;
  parts.text = look.percent;
  // The animation goes on the percent badge, which is still inactive at this point, while the hint
  // pulse goes on the button's root.
  parts.anim = look.badge->Add<ButtonPercentAnim>();
  parts.hint = o.Add<HintPulse>();
  return parts;
}

// Keeps a red mask's fill at its button's level.
class RedMaskFollow : public engine::Behaviour {
 public:
  // The button's main fill, which is the source of the level. The image that receives it is looked
  // up on this component's own object.
  engine::Handle<ui::Image> fill;
  // Runs late in the frame so that it copies the level after ordinary updates have changed it.
  // With either image missing it does nothing.
  void LateUpdate() override {
    if (auto* self = Object().Get<ui::Image>(); self && fill) self->fillAmount = fill->fillAmount;
  }
};

// Needs switcher to be set, while hints may be null, in which case the pulses exist but nobody is
// told about them.
void MakeNeedButtons(GameObject& canvas, MainMenuUI& view, HouseParts& parts) {
  struct Need {
    const char* name;
    const char* icon;
    float x;
    RoomType room;
  };
  // The buttons are 260 apart. At 210 wide they leave a gap of 50, and their 250 halos still clear
  // each other by 10.
  const std::array<Need, 4> needs = {{{"LivingroomButton", "ui/icon_smile", -390, RoomType::Livingroom},
                                      {"KitchenButton", "ui/icon_food", -130, RoomType::Kitchen},
                                      {"ToiletButton", "ui/icon_drop", 130, RoomType::Toilet},
                                      {"BadroomButton", "ui/icon_moon", 390, RoomType::Badroom}}};
  for (const Need& n : needs) {
    NeedParts p = MakeNeedButton(canvas, n.name, n.icon, n.x, *parts.switcher, n.room);
    p.red->Add<RedMaskFollow>().fill = p.fill;
    // The view has separate fields for each room, so each case copies the same set by hand. A new
    // need has to be added to the table and given its own case.
    switch (n.room) {
      case RoomType::Livingroom:
        view.livingroomFill = p.fill, view.livingroomRedMask = p.red, view.livingroomOutline = p.outline;
        view.livingroomPercentText = p.text, view.livingroomPercentAnim = p.anim;
        if (parts.hints) parts.hints->livingroomAnimator = p.hint;
        break;
      case RoomType::Kitchen:
        view.kitchenFill = p.fill, view.kitchenRedMask = p.red, view.kitchenOutline = p.outline;
        view.kitchenPercentText = p.text, view.kitchenPercentAnim = p.anim;
        if (parts.hints) parts.hints->kitchenAnimator = p.hint;
        break;
      case RoomType::Toilet:
        view.toiletFill = p.fill, view.toiletRedMask = p.red, view.toiletOutline = p.outline;
        view.toiletPercentText = p.text, view.toiletPercentAnim = p.anim;
        if (parts.hints) parts.hints->toiletAnimator = p.hint;
        break;
      // Stands for Badroom, the one remaining room in the table. Another room added without a case
      // would land here and overwrite the bedroom's handles.
      default:
        view.badroomFill = p.fill, view.badroomRedMask = p.red, view.badroomOutline = p.outline;
        view.badroomPercentText = p.text, view.badroomPercentAnim = p.anim;
        if (parts.hints) parts.hints->bedroomAnimator = p.hint;
        break;
    }
  }
  // The living room's button wears the pet's mood.
  GameObject& living = canvas.Require("LivingroomButton");
  // The standard icon is hidden and not removed, since MakeNeedButtonLook gives one to each
  // button. This has to come after the loop, which creates the button looked up here.
  living.Require("Icon").SetActive(false);
  // The three faces lie on the same spot, where the icon was, and are all left active here. The
  // view gets a handle to each.
  auto face = [&living](const char* name, const char* sprite) -> GameObject& {
    ui::Image& f = kit::Picture(living, name, sprite, {112, 112});
    f.preserveAspect = true;
    f.Rect().anchoredPosition = {0, 12};
    return f.Object();
  };
  view.livingroomFaceSmile = face("FaceSmile", "house/face_smile");
  view.livingroomFaceMid = face("FaceMid", "house/face_mid");
  view.livingroomFaceSad = face("FaceSad", "house/face_sad");
}

void MakeGameButton(GameObject& canvas, MainMenuUI& view, HouseParts& parts) {
  RoomSwitcher* s = parts.switcher;
  // Inside the living room's own controls, which show only there.
  GameObject& livingControls = canvas.AddChild("LivingroomControls");
  ui::RectOf(livingControls).Stretch();
  s->livingroomUIObjects = livingControls;
  ui::Button& games = kit::Button(livingControls, "", kit::Tone::Sky, [s] { s->ActiveMiniGames(true); }, {176, 176});
  games.Object().SetName("GamesButton");
  PlaceBottom(games.Object(), {176, 176}, -400, 380);
  kit::Picture(games.Object(), "Icon", "ui/icon_gamepad", {130, 130}).Rect().anchoredPosition = {0, 8};
  view.gameBtn = games.Object();
  // The pulse is added only when there is a hints controller to drive it, unlike the need buttons,
  // which get theirs in any case.
  if (parts.hints) parts.hints->minigamesAnimator = games.Object().Add<HintPulse>();
  // The hint to play, after the microphone question was answered.
  GameObject& suggest = kit::Picture(livingControls, "SuggestMinigames", "ui/pointing_hand", {140, 140}).Object();
  PlaceBottom(suggest, {140, 140}, -250, 400);
  view.suggestMinigames = suggest;
  // Hidden on its own as well as through its container, so entering the living room does not make
  // the hand appear.
  suggest.SetActive(false);
}

// The pet's speech bubble when it is unwell; a tap closes it.
void MakeSickBubble(GameObject& canvas, MainMenuUI& view) {
  ui::Image& bubble = kit::Picture(canvas, "SickBubble", "house/speech_bubble", {560, 300});
  kit::Place(bubble.Object(), {560, 300}, 170, 560);
  // The button has no picture of its own and relies on this one to catch the tap.
  bubble.raycastTarget = true;
  ui::Button& close = bubble.Object().Add<ui::Button>();
  GameObject* b = &bubble.Object();
  // The tap only hides the bubble, so the view can show the same object again through its handle.
  close.onClick.Connect(&close, [b] { b->SetActive(false); });
  ui::Text& text = kit::Label(bubble.Object(), "Text", "Мне нехорошо...", kit::InkStyle(46));
  text.Rect().Stretch(0);
  // Uneven insets, 90 at the bottom against 40 at the top, keep the text in the upper part of the
  // bubble.
  text.Rect().SetOffsetMin({50, 90});
  text.Rect().SetOffsetMax({-50, -40});
  view.sickDialogPopup = bubble.Object();
  bubble.Object().SetActive(false);
}

}  // namespace

// Expects canvases, mainMenu and switcher to be set in parts, as they are used unchecked.
void BuildHud(HouseParts& parts) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("HudCanvas", 10, true);
  parts.canvases->meinMenuCanvas = group;
  GameObject& canvas = group.Object();
  auto& view = canvas.Add<MainMenuUI>();
  // The controller receives the view before its fields are filled, which works because it holds a
  // handle to the component and not a copy of its contents.
  parts.mainMenu->mainMenuUI = view;
  MakeLevel(canvas, view);
  MakeMoney(canvas);
  MakeGameButton(canvas, view, parts);
  MakeNeedButtons(canvas, view, parts);
  MakeSickBubble(canvas, view);
  BuildSleepWindow(parts, canvas);
  // The popups sit on a canvas of their own above every feature canvas.
  GameObject& popups = ui::MakeCanvas("PopupCanvas", 40).Object();
  kit::Popup& settings = MakeSettings(popups);
  kit::Popup& petInfo = MakePetInfo(popups);
  kit::Popup& menu = MakeMenu(popups, settings, petInfo);
  MakeExit(popups, *parts.mainMenu, view);
  kit::Popup* m = &menu;
  // Placed on the HUD canvas although it opens a popup from the other one, so it is hidden
  // together with the HUD.
  ui::Button& menuButton =
      kit::IconButton(canvas, "MenuButton", "ui/icon_menu", kit::Tone::Pink, [m] { m->Open(); }, 150);
  PlaceTop(menuButton.Object(), {150, 160}, 440, 40);
}

}  // namespace house_view
