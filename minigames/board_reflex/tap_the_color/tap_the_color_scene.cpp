// Builds the tap-the-colour scene: the pond, the goal line, three columns of four frogs on lily pads,
// the clock with its bar, the sparkles of a cleared board, and the older screens, hidden.
#include "minigames/board_reflex/tap_the_color/tap_the_color_scene.h"

#include <string>

#include "core/minigame_host/minigame_so.h"
#include "core/minigame_host/minigame_ui.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "minigames/board_reflex/tap_the_color/tap_the_color_kontroler.h"

namespace MiniGames_TapTheColor {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float kBoardMiddle = 1080;  // the grid's middle, px from the top of the layout
constexpr float kRowStep = 268;       // px between rows
// Columns stand 324 px apart and rows 268 px, so pads of this size leave gaps of 24 px and 78 px
// between them.
constexpr Vec2 kPad{300, 190};
constexpr Vec2 kFrog{240, 220};

// The parts of a frog, in child order: body 0-2, spots 3-5, the uncoloured face 6-10, the bow 11.
constexpr const char* kParts[12] = {"frog_legs",   "frog_body",   "frog_head",  "frog_spot_1",
                                    "frog_spot_2", "frog_spot_3", "frog_eyes",  "frog_mouth",
                                    "frog_belly",  "frog_cheeks", "frog_shine", "bow_round"};

void MakeCamera() {
  auto& camera = GameObject::Create("Main Camera").Add<engine::Camera>();
  camera.Object().SetTag("MainCamera");
}

// The pad takes the press and carries the view, while the frog is drawn on a child. The clips move
// that child alone, so the press area stays put during a hop.
FrogView& MakeFrog(GameObject& column, TapTheColorKontroler& controller, int index, int row) {
  // TapTheColorKontroler::Touch reads the index from this name, so "Zaba" must be followed by
  // nothing but the number: column 2, row 1 is "Zaba9".
  ui::Image& pad = kit::Picture(column, "Zaba" + std::to_string(index), "tapthecolor/lily_pad", kPad);
  pad.raycastTarget = true;
  // Rows are spread evenly about the column's middle, then shifted by -40: row 0 lies at 362 and
  // row 3 at -442.
  pad.Rect().anchoredPosition = {0, (1.5f - static_cast<float>(row)) * kRowStep - 40};
  auto& view = pad.Object().Add<FrogView>();
  view.index = index;
  view.controller = controller;
  GameObject& figure = pad.Object().AddChild("Figure");
  // The offset of 10 is the resting height that FrogView::LateUpdate writes again each frame;
  // change both together.
  ui::RectOf(figure).SetAnchor({0.5f, 0.5f}, kFrog, {0, 10});
  // With the pivot a fifth of the way up, a squash scales the frog about its lower part and not
  // its middle.
  ui::RectOf(figure).pivot = {0.5f, 0.2f};
  // Every part fills the same rectangle, so the pictures line up as layers. The loop index is also
  // the slot in view.parts by which FrogView picks colours and bow.
  for (int p = 0; p < 12; ++p) {
    ui::Image& part = kit::Picture(figure, "Part" + std::to_string(p), std::string("tapthecolor/") + kParts[p], kFrog);
    part.Rect().Stretch(0);
    view.parts[p] = part;
  }
  view.figure = figure;
  // Frogs start hidden; the controller's Update shows those whose figure is active in the rules.
  pad.Object().SetActive(false);
  return view;
}

// Hands the controller back through `out`, because the clock, sparkles, sounds and older screens
// are all attached to it afterwards.
void MakeBoard(GameObject& canvas, TapTheColorKontroler*& out, const MiniGameSO& so, MinigameCanvasController& host) {
  GameObject& holder = canvas.AddChild(TapTheColorKontroler::kName);
  kit::Place(holder, {1000, 1100}, 0, kBoardMiddle);
  auto& controller = holder.Add<TapTheColorKontroler>();
  controller.host = host;
  controller.currentMinigameData = so;
  // The rules need both palettes filled, with equal lengths of at least 2, before a game starts.
  controller.game.PaletaBoja = FrogPalette();
  controller.game.PaletaBojaMasne = BowPalette();
  for (int c = 0; c < kColumns; ++c) {
    GameObject& column = holder.AddChild(std::to_string(c));
    // The column is four row steps high, 1072 px. The 200 matches the controller's pxPerUnit, with
    // which Update later rewrites the same x, so the outer columns stand at -324 and 324 from the
    // start.
    ui::RectOf(column).SetAnchor({0.5f, 0.5f}, {kPad.x, 4 * kRowStep}, {controller.game.columnX[c] * 200, 0});
    controller.columns[c] = column;
    for (int r = 0; r < kRows; ++r)
      controller.frogs[FigureIndex(c, r)] = MakeFrog(column, controller, FigureIndex(c, r), r);
  }
  out = &controller;
}

void MakeGoal(GameObject& canvas) {
  GameObject& ribbon = canvas.AddChild("Goal");
  kit::Place(ribbon, {940, 130}, 0, 420);
  kit::DarkPill(ribbon);
  engine::TextStyle style = kit::OutlinedStyle(46);
  style.wrap = false;
  ui::Text& text = kit::Label(ribbon, "Text", "Сделай всех лягушек одного цвета!", style);
  // Stretched over the ribbon first, then drawn in by 30 px at the sides and 10 px above and
  // below, which leaves 880 by 110 px for the line.
  text.Rect().Stretch(0);
  text.Rect().SetOffsetMin({30, 10});
  text.Rect().SetOffsetMax({-30, -10});
  text.raycastTarget = false;
}

void MakeClock(GameObject& canvas, TapTheColorKontroler& controller) {
  GameObject& clock = canvas.AddChild("TajmerGame");
  kit::Place(clock, {1000, 170}, 0, 1745);
  kit::Picture(clock, "Back", "tapthecolor/clock_back", {1000, 170}).Rect().anchoredPosition = {0, 0};
  // Full length is 11.55 * 70 = 808.5 px, the same product ShowClock uses when the bar is full.
  ui::Image& bar = kit::Picture(clock, "TimerSkale", "tapthecolor/clock_bar", {kBarFull * controller.barPx, 64});
  bar.type = ui::ImageType::Sliced;
  // Pivoted at its left end, the bar keeps that end at -330 and shortens from the right as
  // ShowClock cuts its width.
  bar.Rect().pivot = {0, 0.5f};
  bar.Rect().anchoredPosition = {-330, 0};
  kit::Picture(clock, "Watch", "tapthecolor/stopwatch", {150, 160}).Rect().anchoredPosition = {-410, 4};
  engine::TextStyle shadowStyle = kit::InkStyle(60), digitStyle = kit::OutlinedStyle(60);
  shadowStyle.wrap = digitStyle.wrap = false;
  // The shadow carries the same digits 5 px lower and is made before them. Both say "10" only
  // until ShowClock first writes the time.
  ui::Text& shadow = ui::MakeText(clock, "TimerTextShadow", "10", shadowStyle);
  shadow.Rect().SetAnchor({0.5f, 0.5f}, {130, 90}, {-410, -10});
  shadow.color = engine::Color(0.16f, 0.1f, 0.26f, 0.45f);
  ui::Text& digits = ui::MakeText(clock, "TimerText", "10", digitStyle);
  digits.Rect().SetAnchor({0.5f, 0.5f}, {130, 90}, {-410, -5});
  shadow.raycastTarget = digits.raycastTarget = false;
  // ShowClock works through these four handles and skips a text or bar whose handle is empty.
  controller.tajmerGame = clock;
  controller.timerSkale = bar;
  controller.timerText = digits;
  controller.timerTextShadow = shadow;
}

void MakeSparkles(GameObject& canvas, TapTheColorKontroler& controller) {
  GameObject& burst = canvas.AddChild("Sparkles");
  kit::Place(burst, {1000, 1100}, 0, kBoardMiddle);
  const Vec2 spots[] = {{-380, 420},  {-60, 500}, {300, 430},  {420, 120}, {-430, 60},
                        {-300, -330}, {80, -460}, {380, -300}, {0, 120},   {-170, 250}};
  int i = 0;
  for (Vec2 at : spots) {
    // Stars 0, 3, 6 and 9 are 150 px wide, the other six 100 px.
    const float size = i % 3 == 0 ? 150.0f : 100.0f;
    kit::Picture(burst, "Star" + std::to_string(i++), "tapthecolor/sparkle", {size, size}).Rect().anchoredPosition = at;
  }
  // Sparkle switches the burst on for a cleared board and off again after the fade. It walks the
  // children, so stars can be added here without touching it.
  burst.SetActive(false);
  controller.sparkles = burst;
}

// The older intro, pause and end screens and the older coin display: built, and never shown.
void MakeOlderScreens(GameObject& canvas, TapTheColorKontroler& controller, engine::AudioSource& fx,
                      engine::AudioSource& music) {
  const engine::AudioClipPtr click = engine::AudioClip::Load("sounds/click");
  GameObject& intro = canvas.AddChild("IntroScreen");
  intro.SetActive(false);
  // The screen that gives way to the game shows the controller's own object.
  intro.Add<PodesiNaPocetkuTapTheColor>().glavniEkran = controller.Object();
  GameObject& pause = canvas.AddChild("PauseScreen");
  pause.SetActive(false);
  auto& pauseScript = pause.Add<PauseScript>();
  pauseScript.fx = fx;
  pauseScript.KlikZvuk = click;
  GameObject& end = canvas.AddChild("EndScreen");
  end.SetActive(false);
  auto& kraj = end.Add<KrajIgrice>();
  kraj.fx = fx;
  kraj.KlikZvuk = click;
  kraj.pozadinskiZvuk = music;
  // ShowCoinHud keeps writing to this text although its object is inactive.
  ui::Text& coins = ui::MakeText(canvas, "CoinHudTXT", "0", kit::OutlinedStyle(40));
  coins.Object().SetActive(false);
  controller.coinHudTXT = coins;
}

// The three effects are loaded here, while the music is given as names only, from which the
// controller's tunes pick.
void LoadSounds(TapTheColorKontroler& controller, engine::AudioSource& fx, engine::AudioSource& music) {
  using engine::AudioClip;
  controller.fxAudioSource = fx;
  controller.tapSound = AudioClip::Load("sounds/frog_tap");
  controller.loseClip = AudioClip::Load("sounds/frog_lose");
  controller.clearedClip = AudioClip::Load("sounds/frog_cleared");
  controller.musicAudioSource = music;
  controller.backMusics = {"sounds/music_frogs_1", "sounds/music_frogs_2"};
}

}  // namespace

// The order matters: the board needs the host, and everything after MakeBoard needs the controller
// it returns.
void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  MakeCamera();
  const MiniGameSO so = MiniGameOfScene(kSceneName);

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  kit::Picture(canvas.Object(), "Backdrop", "tapthecolor/pond", {}).Rect().Stretch(0);
  MakeGoal(canvas.Object());
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);
  // Null until MakeBoard sets it, so no call that dereferences it may move above that one.
  TapTheColorKontroler* controller = nullptr;
  MakeBoard(canvas.Object(), controller, so, host);
  MakeClock(canvas.Object(), *controller);
  MakeSparkles(canvas.Object(), *controller);
  // Effects and music get separate sources, so stopping or muting the music leaves the effects
  // alone.
  auto& fx = controller->Object().Add<engine::AudioSource>(nullptr);
  auto& music = canvas.Object().Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.4f);
  LoadSounds(*controller, fx, music);
  MakeOlderScreens(canvas.Object(), *controller, fx, music);
}

}  // namespace MiniGames_TapTheColor
