/*
 * Builds a canvas with three pages, of which Tabs shows one at a time, and a reward popup in front
 * of them. Labels are made from localisation keys, and a change of language travels through the
 * shared signal ChooseLanguage::OnLanguageChange, which the carousel labels and the language
 * dropdown listen to. Each carousel announces its page through OnSelect to a PageLabel, which
 * remembers the number so that it can write it again in another language. Build loads sprites and
 * strings before any widget, and makes the popup before the buttons page, whose last button opens
 * it.
 */
#include "tests/scenes/widget_gallery_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/localisation/choose_language.h"
#include "core/localisation/localisation.h"
#include "core/localisation/localised_text.h"
#include "core/widgets/kit.h"
#include "core/widgets/snap_scrolling.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace gallery {
namespace {

constexpr float kPanelWidth = 1000;

// Places `o` with its top centre `top` pixels below its parent's top edge, `x` right of the middle.
void Place(GameObject& o, Vec2 size, float x, float top) { ui::RectOf(o).SetAnchor({0.5f, 1}, size, {x, -top}); }

// Turns its object slowly, as the rays behind a reward do.
class Spin : public engine::Behaviour {
 public:
  float degreesPerSecond = 20;
  void Update() override {
    // Scaled by the frame's time, so the speed doesn't depend on the frame rate: at 20 degrees a
    // second a full turn takes 18 seconds.
    angle_ += degreesPerSecond * engine::Time::Delta();
    Object().SetLocalEuler({0, 0, angle_});
  }

 private:
  float angle_ = 0;
};

// Shows the page that a carousel last announced ("Page 3"), in the current language.
class PageLabel : public engine::Behaviour {
 public:
  engine::Handle<ui::Text> text;
  // Counted from zero, as the carousel announces it; kept so that a change of language can redraw
  // the same page.
  int page = 0;
  void Awake() override {
    // The signal is shared and outlives this object, so the connection is keyed by `this` and
    // OnDestroy drops it by the same key. Left connected, it would call into a destroyed label.
    ChooseLanguage::OnLanguageChange.Connect(this, [this] { Show(page); });
    Show(page);
  }
  void OnDestroy() override { ChooseLanguage::OnLanguageChange.Disconnect(this); }
  void Show(int index) {
    page = index;
    // The text is rebuilt whole each time, word and number together: index 2 reads as page 3. With
    // no text linked, the page is still remembered.
    if (text) text->SetText(Localisation::GetString("Страница") + " " + std::to_string(index + 1));
  }
};

// Shows a dropdown's choice once every part of the scene has woken (the language list fills it late).
class CaptionRefresh : public engine::Behaviour {
 public:
  void Start() override {
    // Looks for the dropdown on its own object, so it has to be added to the dropdown itself;
    // anywhere else it does nothing.
    if (auto* dropdown = Object().Get<ui::Dropdown>()) dropdown->RefreshShownValue();
  }
};

// The header's tabs: one page shown at a time, its tab raised.
class Tabs : public engine::Behaviour {
 public:
  // Runs parallel to `tabs`: entry i of one belongs to entry i of the other. Select walks the
  // pages and indexes the tabs with the same i, so there must be at least as many tabs as pages.
  std::vector<engine::Handle<GameObject>> pages;
  std::vector<engine::Handle<ui::Image>> tabs;
  // An index that matches no page hides them all and lowers every tab.
  void Select(int index) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
      bool on = static_cast<int>(i) == index;
      if (pages[i]) pages[i]->SetActive(on);
      if (tabs[i]) tabs[i]->SetSprite(on ? "ui/tab_selected" : "ui/tab");
    }
  }
};

// Flips between English and Russian and tells every screen, as the language dropdown does.
void SwitchLanguage() {
  // Any current language other than Russian leads to Russian. The strings are loaded before the
  // signal goes out, because listeners such as PageLabel read them straight away.
  Localisation::LoadLanguage(Localisation::CurrentLanguageName() == "Russian" ? "English" : "Russian");
  ChooseLanguage::OnLanguageChange();
}

ui::Text& InkLabel(GameObject& parent, std::string name, std::string_view key, Vec2 size, float x, float top,
                   float fontSize = 48) {
  // `key` is a localisation key, not finished text; `name` only names the object.
  ui::Text& text = kit::Label(parent, std::move(name), key, kit::InkStyle(fontSize));
  Place(text.Object(), size, x, top);
  return text;
}

GameObject& MakePage(GameObject& canvas, const char* name) {
  ui::Image& panel = ui::MakePanel(canvas, name, "ui/panel");
  // Starts 250 pixels down, which clears the tabs: they begin at 60 and are 150 high, so they end
  // at 210.
  ui::RectOf(panel.Object()).SetAnchor({0.5f, 1}, {kPanelWidth, 1640}, {0, -250});
  return panel.Object();
}

// ------------------------------------------------------------------ the buttons page

void ButtonsPage(GameObject& page, kit::Popup& popup) {
  // The key is both what the localisation looks up and the Russian wording. The order matters
  // below, where entries 6 and 7 get special treatment.
  struct Face {
    const char* key;
    kit::Tone tone;
  };
  const Face faces[] = {{"ОК", kit::Tone::Mint},     {"Отмена", kit::Tone::Violet},  {"Играть", kit::Tone::Pink},
                        {"Забрать", kit::Tone::Sun}, {"Ещё", kit::Tone::Sky},        {"Закрыто", kit::Tone::Grey},
                        {"Нажата", kit::Tone::Mint}, {"Недоступно", kit::Tone::Mint}};
  for (int i = 0; i < 8; ++i) {
    ui::Button& b = kit::Button(page, faces[i].key, faces[i].tone, {}, {420, 160});
    // Two columns, with odd entries on the right and rows 180 apart: entry 5 lands at x 220, top
    // 70 + 2 * 180 = 430. The integer division has to happen before the product turns into a
    // float.
    Place(b.Object(), {420, 160}, i % 2 ? 220 : -220, 70 + (i / 2) * 180.0f);
    if (i == 6) {  // held down for good: the pressed picture
      auto* picture = b.Object().Get<kit::PressedPicture>();
      // With both pictures the same, letting go of the button can't bring the raised one back. The
      // sprite is set as well, so the button looks pressed before anyone touches it.
      picture->normal = picture->pressed;
      b.Object().Get<ui::Image>()->SetSprite(picture->pressed);
      b.Object().Require("Label").Get<ui::Text>()->Rect().anchoredPosition = {0, -2};
    }
    if (i == 7) b.interactable = false;
  }
  struct Round {
    const char* name;
    const char* icon;
    kit::Tone tone;
  };
  const Round rounds[] = {{"Home", "ui/icon_home", kit::Tone::Violet},
                          {"Play", "ui/icon_play", kit::Tone::Mint},
                          {"Settings", "ui/icon_settings", kit::Tone::Pink},
                          {"SoundOn", "ui/icon_sound_on", kit::Tone::Mint},
                          {"MusicOff", "ui/icon_music_off", kit::Tone::Violet}};
  for (int i = 0; i < 5; ++i) {
    ui::Button& b = kit::IconButton(page, rounds[i].name, rounds[i].icon, rounds[i].tone, {}, 160);
    // Centred on the middle button: x runs -360, -180, 0, 180, 360, which leaves 20 pixels between
    // buttons 160 wide.
    Place(b.Object(), {160, 171}, (i - 2) * 180.0f, 800);
  }
  InkLabel(page, "SoundLabel", "Звук", {220, 90}, -330, 1035);
  Place(kit::Switch(page, "SoundSwitch", true, {}).Object(), {220, 124}, -110, 1020);
  InkLabel(page, "MusicLabel", "Музыка", {220, 90}, 130, 1035);
  Place(kit::Switch(page, "MusicSwitch", false, {}).Object(), {220, 124}, 350, 1020);
  const kit::Currency currencies[] = {kit::Currency::Coin, kit::Currency::Crystal, kit::Currency::Key,
                                      kit::Currency::Star};
  // Matched by position with `currencies` and `amounts`; a new counter needs an entry in all three
  // and a higher loop bound.
  const char* names[] = {"Coins", "Crystals", "Keys", "Stars"};
  const long long amounts[] = {2140, 488, 3, 12};
  for (int i = 0; i < 4; ++i) {
    kit::Counter& c = kit::MakeCounter(page, names[i], currencies[i], amounts[i]);
    // Fills two by two: entry 3 goes to the right column at top 1200 + 140 = 1340.
    Place(c.Object(), {340, 104}, i % 2 ? 230 : -190, 1200 + (i / 2) * 140.0f);
  }
  // The popup is captured by reference, so it has to exist before this page and live as long as
  // the button.
  ui::Button& open = kit::Button(page, "Открыть окно", kit::Tone::Sun, [&popup] { popup.Open(); }, {600, 160});
  Place(open.Object(), {600, 160}, 0, 1470);
}

// ------------------------------------------------------------------ the controls page

void ControlsPage(GameObject& page) {
  InkLabel(page, "LanguageLabel", "Язык", {300, 100}, -300, 70);
  // Made with no options of its own; the ChooseLanguage added below fills the list.
  ui::Dropdown& dropdown = ui::MakeDropdown(page, "Language", "ui/dropdown", {}, {520, 120});
  Place(dropdown.Object(), {520, 120}, 170, 60);
  dropdown.listSprite = "ui/dropdown_list";
  dropdown.itemStyle = kit::InkStyle(44);
  if (dropdown.captionText) {
    dropdown.captionText->SetStyle(kit::InkStyle(46));
    // Ends the caption 100 pixels short of the right edge.
    dropdown.captionText->Rect().SetOffsetMax({-100, 0});
  }
  auto& chooser = dropdown.Object().Add<ChooseLanguage>();
  chooser.dropdown = dropdown;
  dropdown.Object().Add<CaptionRefresh>();
  // The header's switch changes the language too: the dropdown follows it.
  ChooseLanguage::OnLanguageChange.Connect(&chooser, [&chooser] {
    // Finds the current language's position in the list and shows that entry. A language missing
    // from the list leaves the dropdown as it was. The value is set without notifying, since a
    // notification would count as a new choice and could start another change of language.
    auto& list = chooser.languagesList;
    auto it = std::find(list.begin(), list.end(), Localisation::CurrentLanguageName());
    if (it != list.end() && chooser.dropdown)
      chooser.dropdown->SetValueWithoutNotify(static_cast<int>(it - list.begin()));
  });

  ui::InputField& field = ui::MakeInputField(page, "PetName", "ui/input_field", "", {760, 120});
  Place(field.Object(), {760, 120}, 0, 230);
  field.characterLimit = 16;
  if (field.textComponent) field.textComponent->SetStyle(kit::InkStyle(48));
  if (field.placeholder) {
    field.placeholder->Object().Add<LocalisedUIText>();
    field.placeholder->SetText("Имя питомца");
    // A copy of the ink style at half opacity, so only the placeholder is faded and typed text
    // keeps full strength.
    engine::TextStyle faint = kit::InkStyle(48);
    faint.color.a = 0.5f;
    field.placeholder->SetStyle(faint);
  }

  InkLabel(page, "VolumeLabel", "Громкость", {760, 80}, 0, 390);
  ui::Slider& slider = ui::MakeSlider(page, "Volume", "ui/bar_back", "ui/bar_fill_pink", "ui/slider_handle", {700, 72});
  Place(slider.Object(), {700, 72}, 0, 490);
  slider.SetValueWithoutNotify(0.6f);

  InkLabel(page, "ProgressLabel", "Прогресс", {760, 80}, 0, 600);
  ui::Image& back = ui::MakeImage(page, "Progress", "ui/bar_back", {700, 72});
  // Sliced, so the rounded ends keep their shape when the picture is stretched to 700 pixels.
  back.type = ui::ImageType::Sliced;
  Place(back.Object(), {700, 72}, 0, 690);
  ui::Image& fill = ui::MakePanel(back.Object(), "Fill", "ui/bar_fill_mint", engine::Color::White(), 10);
  // The fill is sized by its anchors, from 0 to 0.7 of the back's width: the right anchor sits 490
  // pixels along the 700. To show another progress, change that 0.7.
  ui::RectOf(fill.Object()).SetAnchors({0, 0}, {0.7f, 1});

  // The level ring and badge, a badge on a button, the "new" mark and the pointing hand.
  GameObject& level = page.AddChild("Level");
  Place(level, {192, 192}, -330, 830);
  // Children are drawn in the order they are made: back, fill, badge, then number. Moving one of
  // these lines changes what covers what.
  ui::MakeImage(level, "Back", "ui/level_ring_back", {192, 192});
  ui::Image& ring = ui::MakeImage(level, "Fill", "ui/level_ring_fill", {192, 192});
  ring.type = ui::ImageType::Filled;
  ring.fillMethod = ui::FillMethod::Radial360;
  ring.fillOrigin = ui::FillOrigin::Top;
  // 0.65 of the full circle is an arc of 234 degrees, measured from the top.
  ring.fillAmount = 0.65f;
  ui::MakeImage(level, "Badge", "ui/level_badge", {192, 192});
  ui::MakeText(level, "Number", "7", kit::OutlinedStyle(80)).Rect().Stretch(30);
  ui::Button& menu = kit::IconButton(page, "Menu", "ui/icon_menu", kit::Tone::Pink, {}, 170);
  Place(menu.Object(), {170, 182}, -80, 835);
  ui::Image& badge = ui::MakeImage(menu.Object(), "Badge", "ui/badge", {80, 84});
  // Hung from the button's top right corner and pushed 10 pixels out both ways, so it juts over
  // the edge.
  badge.Rect().SetAnchor({1, 1}, {80, 84}, {10, 10});
  ui::MakeText(badge.Object(), "Count", "3", kit::OutlinedStyle(44)).Rect().Stretch(4);
  Place(ui::MakeImage(page, "New", "ui/badge_new", {128, 128}).Object(), {128, 128}, 130, 860);
  ui::Image& hand = ui::MakeImage(page, "Hand", "ui/pointing_hand", {150, 207});
  Place(hand.Object(), {150, 207}, 330, 800);

  InkLabel(page, "DotsLabel", "Страницы", {760, 80}, 0, 1070);
  // Five dots 80 apart around the middle, from -160 to 160, with the second shown as the active
  // page.
  for (int i = 0; i < 5; ++i)
    Place(ui::MakeImage(page, "Dot " + std::to_string(i), i == 1 ? "ui/page_dot_active" : "ui/page_dot", {56, 56})
              .Object(),
          {56, 56}, (i - 2) * 80.0f, 1160);

  ui::Image& inset = ui::MakePanel(page, "Inset", "ui/panel_inner");
  Place(inset.Object(), {840, 180}, 0, 1260);
  ui::Toggle& remind = ui::MakeToggle(inset.Object(), "Reminders", "ui/checkbox", "ui/checkmark", {}, {110, 110});
  ui::RectOf(remind.Object()).SetAnchor({0, 0.5f}, {110, 110}, {40, 0});
  remind.SetIsOnWithoutNotify(true);
  ui::Text& remindLabel = kit::Label(inset.Object(), "RemindersLabel", "Напоминания", kit::InkStyle(48));
  remindLabel.Rect().Stretch(0);
  // Stretch comes first, as it sets all the offsets; these two then replace them. The checkbox
  // ends at 40 + 110 = 150, so the label starts 20 pixels after it and stops 40 before the inset's
  // right edge.
  remindLabel.Rect().SetOffsetMin({170, 0});
  remindLabel.Rect().SetOffsetMax({-40, 0});

  ui::Image& dark = ui::MakePanel(page, "Dark", "ui/panel_dark");
  Place(dark.Object(), {840, 104}, 0, 1480);
  kit::Label(dark.Object(), "Hint", "Тёмная панель", kit::OutlinedStyle(46)).Rect().Stretch(24);
}

// ------------------------------------------------------------------ the carousels page

void Carousel(GameObject& page, const char* name, const char* titleKey, bool infinite,
              std::vector<std::string> pictures, float top) {
  // Everything is placed relative to `top`: the title, the 460 pixel area 80 below it, and the
  // page label at top + 670. The label is 80 high, so one carousel takes 750 pixels; the first
  // starts at 30 and ends at 780, ahead of the second at 820.
  InkLabel(page, std::string(name) + "Title", titleKey, {760, 80}, 0, top);
  GameObject& area = page.AddChild(std::string(name) + "Area");
  Place(area, {760, 460}, 0, top + 80);
  SnapScrolling& snap = MakeSnapCarousel(area, name, {760, 460}, "ui/icon_arrow_right", {130, 130});
  // The list was taken by value, so it can be moved on instead of copied.
  snap.panSprites = std::move(pictures);
  snap.panOffset = 60;
  snap.snapSpeed = 8;
  snap.scaleOffset = 1.2f;
  snap.scaleSpeed = 10;
  snap.infinityScroll = infinite;
  snap.pansQuantetyToAdd = 2;
  // A factory stands in for a prefab: it gets the parent and returns the new object, which the
  // parent owns. The picture is left empty here, as the sprite names are in panSprites.
  snap.panPrefab = [](GameObject* parent) -> GameObject& {
    ui::Image& pan = ui::MakeImage(*parent, "Pan", {}, {320, 420});
    pan.preserveAspect = true;
    pan.Object().Add<ui::Button>();
    return pan.Object();
  };
  snap.needPins = true;
  snap.activePin = "ui/page_dot_active";
  snap.unactivePin = "ui/page_dot";
  // Each pin starts as an inactive dot and, like a pan, carries a button.
  snap.pinPrefab = [](GameObject* parent) -> GameObject& {
    ui::Image& pin = ui::MakeImage(*parent, "Pin", "ui/page_dot", {56, 56});
    pin.Object().Add<ui::Button>();
    return pin.Object();
  };
  ui::Text& label = ui::MakeText(page, std::string(name) + "Page", "", kit::OutlinedStyle(56));
  Place(label.Object(), {500, 80}, 0, top + 80 + 460 + 130);
  auto& shown = label.Object().Add<PageLabel>();
  // Show skips a label with no text linked, so without this line the page number would never
  // appear.
  shown.text = label;
  // Keyed by the label's component, which also receives the page index, counted from zero.
  snap.OnSelect.Connect(&shown, [&shown](int i) { shown.Show(i); });
}

void CarouselsPage(GameObject& page) {
  Carousel(page, "Finite", "Конечная карусель", false,
           {"unicorn/unicorn_stand", "unicorn/unicorn_cheer", "unicorn/unicorn_jump", "unicorn/unicorn_think",
            "unicorn/unicorn_portrait"},
           30);
  Carousel(page, "Endless", "Бесконечная карусель", true,
           {"splash/unicorn", "unicorn/unicorn_sad", "unicorn/unicorn_dizzy", "unicorn/unicorn_top",
            "unicorn/unicorn_blink"},
           820);
}

// ------------------------------------------------------------------ the popup

kit::Popup& RewardPopup(GameObject& canvas) {
  kit::Popup& popup = kit::MakePopup(canvas, "RewardPopup", "Награда!", {920, 1040});
  GameObject& content = popup.Content();
  ui::Image& rays = ui::MakeImage(content, "Rays", "ui/glow_rays", {440, 440});
  // The rays are centred 200 pixels down (-20 + 220) and the star 198 (70 + 128), so they turn
  // around it. They are made first to lie behind it.
  Place(rays.Object(), {440, 440}, 0, -20);
  // Decoration only: touches pass through the rays.
  rays.raycastTarget = false;
  rays.Object().Add<Spin>();
  ui::Image& star = ui::MakeImage(content, "Star", "ui/icon_star", {256, 256});
  Place(star.Object(), {256, 256}, 0, 70);
  InkLabel(content, "Message", "Ты получил награду", {780, 80}, 0, 420);
  Place(kit::MakeCounter(content, "Reward", kit::Currency::Coin, 36).Object(), {300, 104}, 20, 520);
  // Both buttons just close the popup; the reward shown is a fixed 36 and nothing is paid out.
  ui::Button& cancel = kit::Button(content, "Отмена", kit::Tone::Violet, [&popup] { popup.Close(); }, {360, 160});
  Place(cancel.Object(), {360, 160}, -190, 670);
  ui::Button& ok = kit::Button(content, "ОК", kit::Tone::Mint, [&popup] { popup.Close(); }, {360, 160});
  Place(ok.Object(), {360, 160}, 190, 670);
  // Build needs the popup twice more, for the button that opens it and to bring it to the front.
  return popup;
}

void MakeCamera() {
  GameObject& o = GameObject::Create("Camera");
  o.SetTag("MainCamera");
  // Stands back from the canvas plane at z 0.
  o.SetLocalPosition({0, 0, -10});
  o.Add<engine::Camera>().clearColor = engine::Color::Hex("#DCC6FA");
}

}  // namespace

void Build(engine::Scene&) {
  // Atlases and strings come first, because the widgets below name sprites and look up keys as
  // they are made.
  for (const char* atlas : {"ui", "splash", "unicorn"}) engine::Sprites::LoadAtlas(atlas);
  Localisation::EnsureLoaded();
  MakeCamera();
  GameObject& canvas = ui::MakeCanvas("Canvas").Object();
  // The first child, so it lies behind everything, and it takes no touches.
  ui::MakePanel(canvas, "Backdrop", "splash/backdrop").raycastTarget = false;

  GameObject& pages = canvas.AddChild("Pages");
  ui::RectOf(pages).Stretch();
  kit::Popup& popup = RewardPopup(canvas);
  GameObject& buttons = MakePage(pages, "ButtonsPage");
  ButtonsPage(buttons, popup);
  GameObject& controls = MakePage(pages, "ControlsPage");
  ControlsPage(controls);
  GameObject& carousels = MakePage(pages, "CarouselsPage");
  CarouselsPage(carousels);

  auto& tabs = canvas.Add<Tabs>();
  // In the order of tabKeys and tabNames below: tab i opens page i.
  tabs.pages = {buttons, controls, carousels};
  const char* tabKeys[] = {"Кнопки", "Элементы", "Карусель"};
  const char* tabNames[] = {"ButtonsTab", "ControlsTab", "CarouselsTab"};
  for (int i = 0; i < 3; ++i) {
    GameObject& tab = canvas.AddChild(tabNames[i]);
    // Tabs start at x 30, 330 and 630, each 290 wide with a gap of 10.
    ui::RectOf(tab).SetAnchor({0, 1}, {290, 150}, {30 + i * 300.0f, -60});
    ui::Image& face = tab.Add<ui::Image>();
    face.SetSprite("ui/tab");
    face.type = ui::ImageType::Sliced;
    // `i` is captured by value, since the loop variable is gone by the time of a click; `tabs` is
    // a component of the canvas and can be held by reference.
    tab.Add<ui::Button>().onClick.Connect([&tabs, i] { tabs.Select(i); });
    ui::Text& label = kit::Label(tab, "Label", tabKeys[i], kit::OutlinedStyle(48));
    label.Rect().Stretch(24);
    tabs.tabs.push_back(face);
  }
  ui::Button& language =
      kit::IconButton(canvas, "LanguageSwitch", "ui/icon_language", kit::Tone::Violet, SwitchLanguage, 150);
  ui::RectOf(language.Object()).SetAnchor({1, 1}, {150, 160}, {-30, -55});
  // Until this call all three pages are active on top of one another. It has to follow the loop,
  // because Select uses the finished list of tabs.
  tabs.Select(0);
  // The popup stays in front of the pages.
  popup.Object().SetAsLastSibling();
}

}  // namespace gallery
