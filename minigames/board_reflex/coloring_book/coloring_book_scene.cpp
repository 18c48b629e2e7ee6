// Builds the colouring book: the craft-table backdrop, the page, sixteen colour buttons, the brush and
// fill buttons, the size slider with its preview dot, and the finished picture's moment.
#include "minigames/board_reflex/coloring_book/coloring_book_scene.h"

#include <string>

#include "core/minigame_host/minigame_so.h"
#include "core/minigame_host/minigame_ui.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/slider.h"
#include "minigames/board_reflex/coloring_book/coloring_book_manager.h"

namespace MiniGames_ColoringBook {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The rows below the page are measured from kPageTop + kPage, which is 1400: the colours start at
// 1495 and the tools sit at 1790. Changing either constant moves them all.
constexpr float kPageTop = 320;  // px from the top of the layout
constexpr float kPage = 1080;

void MakeCamera() {
  auto& camera = GameObject::Create("Main Camera").Add<engine::Camera>();
  camera.Object().SetTag("MainCamera");
}

engine::Color Hex(const std::string& text) { return engine::Color::Hex(text.c_str()); }

// Answers the view that sits on the paper's own object, so the later steps can hand it their
// markers, preview dot and sounds. The page is placed by its centre, 320 + 540 = 860 px from the
// top.
ColoringCanvasView& MakePage(GameObject& canvas) {
  GameObject& page = canvas.AddChild("Page");
  kit::Place(page, {kPage, kPage}, 0, kPageTop + kPage / 2);
  ui::Image& paper = kit::Picture(page, "Canvas", "", {kPage, kPage});
  paper.raycastTarget = true;
  auto& view = paper.Object().Add<ColoringCanvasView>();
  view.rendererTexture = paper;

  // A finished picture, shown over the next for a moment; it takes the touches meanwhile.
  ui::Image& copy = kit::Picture(page, "FinishedCopy", "", {kPage, kPage});
  copy.raycastTarget = true;
  view.finishedImage = copy;
  const Vec2 stars[] = {{-420, 420}, {380, 440}, {-440, -380}, {420, -400}, {0, 470}, {-200, 180}, {260, -120}};
  int i = 0;
  for (Vec2 at : stars) {
    // Even sparkles are 170 px and odd ones 120. The index steps on only inside the name below,
    // after the size has been chosen.
    const float size = i % 2 ? 120.0f : 170.0f;
    kit::Picture(copy.Object(), "Sparkle" + std::to_string(i++), "coloringbook/sparkle", {size, size})
        .Rect()
        .anchoredPosition = at;
  }
  GameObject& ribbon = copy.Object().AddChild("Ribbon");
  ui::RectOf(ribbon).SetAnchor({0.5f, 0.5f}, {620, 160}, {0, -300});
  kit::Picture(ribbon, "Back", "ui/ribbon", {620, 160});
  engine::TextStyle style = kit::OutlinedStyle(64);
  style.wrap = false;
  ui::Text& done = kit::Label(ribbon, "Text", "Готово!", style);
  done.Rect().SetAnchor({0.5f, 0.5f}, {420, 110}, {0, 10});
  // Hidden last, with its sparkles and ribbon already attached, so the whole group is shown or
  // hidden through this one object.
  copy.Object().SetActive(false);
  view.finishedCopy = copy.Object();
  return view;
}

// Lays the colours out in rows of eight and gives the view a ring for each. The click handlers
// keep a reference to the view, so it must live as long as the buttons.
void MakeColours(GameObject& canvas, ColoringCanvasView& view) {
  const auto& colours = ButtonColours();
  for (int i = 0; i < static_cast<int>(colours.size()); ++i) {
    // Subtracting 3.5 centres eight columns: column 0 lands at -448 and column 7 at 448. Button 8
    // starts the second row, at -448 again and 1627 px from the top.
    const float x = (static_cast<float>(i % 8) - 3.5f) * 128;
    const float fromTop = kPageTop + kPage + 95 + static_cast<float>(i / 8) * 132;
    ui::Button& button =
        ui::MakeButton(canvas, "", "coloringbook/swatch", [&view, i] { view.ChooseColour(i); }, {112, 112});
    button.Object().SetName("Colour" + std::to_string(i));
    if (auto* image = button.Object().Get<ui::Image>()) image->color = Hex(colours[i]);
    kit::Place(button.Object(), {112, 112}, x, fromTop);
    kit::Picture(button.Object(), "Gloss", "coloringbook/swatch_gloss", {112, 112});
    ui::Image& ring = kit::Picture(button.Object(), "Chosen", "coloringbook/swatch_ring", {136, 136});
    ring.Object().SetActive(false);
    // Added in the same order as the buttons, so the marker at index i belongs to the colour that
    // ChooseColour(i) picks.
    view.colourMarkers.emplace_back(ring.Object());
  }
}

// Puts the brush, the fill and the size slider on one row, 1790 px from the top, and gives the
// view the parts it updates.
void MakeTools(GameObject& canvas, ColoringCanvasView& view) {
  const float row = kPageTop + kPage + 390;
  // Makes one tool button and answers a handle to its ring, which becomes the view's marker for
  // that tool. Unlike the colour rings, this one is not hidden here.
  auto tool = [&](const char* name, const char* icon, float x, std::function<void()> click) {
    ui::Button& b = kit::IconButton(canvas, name, icon, kit::Tone::Sky, std::move(click), 150);
    kit::Place(b.Object(), {150, 160}, x, row);
    ui::Image& mark = kit::Picture(b.Object(), "Chosen", "coloringbook/tool_ring", {186, 186});
    mark.Rect().anchoredPosition = {0, 5};
    mark.Object().SetAsFirstSibling();
    return engine::Handle<GameObject>(mark.Object());
  };
  view.brushMarker = tool("Brush", "coloringbook/icon_brush", -440, [&view] { view.ChooseBrush(); });
  view.fillMarker = tool("Fill", "coloringbook/icon_fill", -270, [&view] { view.ChooseFill(); });

  GameObject& size = canvas.AddChild("Size");
  kit::Place(size, {640, 160}, 200, row);
  kit::DarkPill(size);
  ui::Slider& slider =
      ui::MakeSlider(size, "PenSize", "ui/bar_back", "ui/bar_fill_pink", "ui/slider_handle", {380, 48});
  // The range is set before the value, so that the starting 16 is measured against 6 to 48 and not
  // against the slider's former limits.
  slider.minValue = 6;
  slider.maxValue = 48;
  slider.wholeNumbers = true;
  ui::RectOf(slider.Object()).anchoredPosition = {-90, 0};
  ui::Image& dot = kit::Picture(size, "Preview", "coloringbook/dot", {32, 32});
  dot.Rect().anchoredPosition = {220, 0};
  view.previewDot = dot;
  engine::TextStyle style = kit::OutlinedStyle(40);
  style.wrap = false;
  ui::Text& text = ui::MakeText(size, "PenSizeTxt", "16", style);
  text.Rect().SetAnchor({0.5f, 0.5f}, {90, 60}, {-90, 52});
  text.raycastTarget = false;
  view.penSizeTxt = text;
  slider.onValueChanged.Connect(&view, [&view](float v) { view.ChangePenSize(v); });
  // The explicit call after SetValue brings the view to 16 whether or not the slider reports its
  // first value. Both come after previewDot and penSizeTxt are set, so the view already has the
  // parts that show the size.
  slider.SetValue(16);
  view.ChangePenSize(16);
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const std::vector<std::string>& PageNames() {
  static const std::vector<std::string> names = {
      "unicorn_portrait", "unicorn_garden", "unicorn_cloud", "unicorn_cake", "cat",  "fish",  "owl",    "turtle",
      "cupcake",          "ice_cream",      "car",           "rocket",       "boat", "house", "castle", "fruit"};
  return names;
}

// The order follows the dependencies: the page's view must exist before the colours and tools
// connect to it, and the host and view before the manager is given them.
void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  MakeCamera();
  const MiniGameSO so = MiniGameOfScene(kSceneName);

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  kit::Picture(canvas.Object(), "Backdrop", "coloringbook/table", {}).Rect().Stretch(0);
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);
  ColoringCanvasView& view = MakePage(canvas.Object());
  // Having no pages is logged but does not stop the build; the controls, manager and sounds are
  // still made.
  if (view.LoadPictures(PageNames()) == 0) engine::Log::Error("The colouring book found no pages");
  MakeColours(canvas.Object(), view);
  MakeTools(canvas.Object(), view);

  GameObject& managerObject = canvas.Object().AddChild("ColoringBookGameManager");
  auto& manager = managerObject.Add<ColoringBookGameManager>();
  manager.host = host;
  manager.currentMinigameData = so;
  manager.canvas = view;
  auto& fx = managerObject.Add<engine::AudioSource>(nullptr);
  // Music has a source of its own on the canvas object, so its volume of 0.4 does not lower the
  // brush, fill and finish sounds played through fx.
  auto& music = canvas.Object().Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.4f);
  manager.musicAudioSource = music;
  manager.backMusics = {"sounds/music_coloring_1", "sounds/music_coloring_2"};
  view.fx = fx;
  view.brushClip = engine::AudioClip::Load("sounds/coloring_brush");
  view.fillClip = engine::AudioClip::Load("sounds/coloring_fill");
  view.finishedClip = engine::AudioClip::Load("sounds/coloring_finished");
}

}  // namespace MiniGames_ColoringBook
