// Builds the match-3 scene: the camera and the meadow, the board root with its chain line, the pet, the
// level display (pause and sound, level, moves or time, score bar with stars, target boxes, tokens),
// the praise words, the tutorial hand, and the dialogs: pause, level-complete banner, fail and end.
#include "minigames/match3/connect3_scene.h"

#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/pointer_event.h"
#include "minigames/match3/connect3_game.h"
#include "minigames/match3/menus.h"

namespace Match3 {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// At z = -20 the camera has the effects (z = -0.5) and the flying copies (z = -2) between itself
// and the board's plane at 0.
void MakeCamera() {
  auto& camera = GameObject::Create("Main Camera").Add<engine::Camera>();
  camera.Object().SetTag("MainCamera");
  camera.orthographicSize = 10.2f;
  camera.Object().SetLocalPosition(Vec3{0, 0, -20});
}

// The meadow behind the board, far from the camera, large enough for the tallest window.
void MakeBackdrop() {
  GameObject& back = GameObject::Create("Backdrop");
  auto& sprite = back.Add<engine::SpriteRenderer>("connect3/backdrop");
  // Lower than every other order set in this scene; the pet's shadow, the next one up, has -11.
  sprite.orderInLayer = -100;
  back.SetLocalPosition(Vec3{0, 0, 40});
  back.SetLocalScale(1.6f);
}

// Builds three poses on the same spot, of which one is active at a time. PlayEvents shows the
// happy or sad one and SyncHud returns to the standing one, so nothing has to load a sprite when
// the mood changes.
void MakePet(Connect3Game& game) {
  GameObject& pet = GameObject::Create("Pet");
  pet.SetLocalPosition(Vec3{3.7f, -8.9f, 1});
  auto pose = [&](const char* name, const char* sprite, bool shown) {
    GameObject& o = pet.AddChild(name);
    o.Add<engine::SpriteRenderer>(sprite).orderInLayer = -10;
    o.SetLocalScale(0.55f);
    o.SetActive(shown);
    return engine::Handle<GameObject>(o);
  };
  GameObject& shadow = pet.AddChild("Shadow");
  // The shadow is a child of its own, one order below the poses, so it stays in place while they
  // are switched.
  shadow.Add<engine::SpriteRenderer>("unicorn/unicorn_shadow").orderInLayer = -11;
  shadow.SetLocalPosition(Vec3{0, -1.0f, 0});
  shadow.SetLocalScale(0.55f);
  game.pet = pose("Standing", "unicorn/unicorn_stand", true);
  game.petHappy = pose("Cheering", "unicorn/unicorn_cheer", false);
  game.petSad = pose("Sad", "unicorn/unicorn_sad", false);
}

void MakeBoard(Connect3Game& game) {
  GameObject& field = GameObject::Create("GameField");
  game.GameField = field;
  // The effects have a root beside GameField and not under it, so they do not slide along when the
  // board flies in. MakeEffect and UpdateEffects write world points as local positions, which
  // holds only while this root stays at the origin, unturned and unscaled.
  GameObject& effects = GameObject::Create("Effects");
  game.effects = effects;
  GameObject& lineObject = GameObject::Create("LineConnect");
  auto& line = lineObject.Add<engine::LineRenderer>();
  line.startWidth = line.endWidth = 0.28f;
  line.startColor = line.endColor = engine::Color::Hex("#FFF7FB");
  // Above the tiles (-2) and square layers (-1) but below the items (2), so the chain line runs
  // behind the pieces it joins.
  line.orderInLayer = 1;
  lineObject.SetActive(false);
  game.line = line;
}

// A number in the outlined style, starting at "0" and placed from its parent's centre. Wrapping is
// off so that a growing score stays on one line.
ui::Text& Value(GameObject& parent, const char* name, float size, Vec2 box, Vec2 at) {
  engine::TextStyle style = kit::OutlinedStyle(size);
  style.wrap = false;
  ui::Text& t = ui::MakeText(parent, name, "0", style);
  t.Rect().SetAnchor({0.5f, 0.5f}, box, at);
  return t;
}

// The level display: a row of buttons and the level, then the moves, the score bar and the targets.
void MakeHud(GameObject& canvas, Connect3Game& game) {
  GameObject& level = canvas.AddChild("Level");
  ui::RectOf(level).Stretch(0);

  // The older button handlers of the display: its pause button is one of them.
  auto& events = canvas.Add<GUIEvents>();
  events.game = game;
  ui::Button& pause =
      kit::IconButton(level, "PauseButton", "ui/icon_pause", kit::Tone::Mint, [&events] { events.Pause(); }, 140);
  kit::Place(pause.Object(), {140, 150}, -440, 90);
  ui::Button& mute = kit::MuteButton(level, "Sound", 140, 90);
  kit::Place(mute.Object(), {140, 150}, 440, 90);
  // SoundButton looks for the MiniGamesSoundButton on this object when the pause dialog's own
  // sound button is pressed.
  game.soundButton = mute.Object();

  // Level name and the score pill between the buttons.
  GameObject& top = level.AddChild("TopPanel");
  kit::Place(top, {680, 150}, 0, 90);
  kit::DarkPill(top);
  engine::TextStyle small = kit::OutlinedStyle(38);
  small.wrap = false;
  ui::Text& levelText = ui::MakeText(top, "LevelLabel", "", small);
  levelText.Rect().SetAnchor({0.5f, 0.5f}, {300, 60}, {-170, 30});
  game.levelText = levelText;
  kit::Label(top, "ScoreLabel", "Очки", small).Rect().SetAnchor({0.5f, 0.5f}, {300, 60}, {-170, -30});
  game.scoreText = Value(top, "Score", 58, {300, 80}, {140, 18});
  // The score bar with its three stars at 24, 60 and 97 per cent.
  ui::Image& back = kit::Picture(top, "BarBack", "ui/bar_back", {320, 34});
  back.type = ui::ImageType::Sliced;
  back.Rect().anchoredPosition = {140, -42};
  ui::Image& fill = kit::Picture(back.Object(), "Fill", "ui/bar_fill_sun", {320, 34});
  // The Filled type is what makes fillAmount cut the picture: SyncHud writes rules.BarFill() there
  // each frame, and 0.5 shows the left half.
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.fillOrigin = ui::FillOrigin::Left;
  fill.fillAmount = 0;
  fill.Rect().Stretch(0);
  game.bar = fill;
  const float at[3] = {0.24f, 0.60f, 0.97f};
  for (int k = 0; k < 3; ++k) {
    ui::Image& dim = kit::Picture(back.Object(), "Star" + std::to_string(k + 1), "ui/icon_star_small", {54, 54});
    dim.color = engine::Color(1, 1, 1, 0.45f);
    // The anchor is a fraction of the bar's width, so the marks keep their places if the bar is
    // resized: 0.24 of 320 is 76.8 from the left end.
    dim.Rect().SetAnchor({at[k], 0.5f}, {54, 54}, {0, 0});
    // The lit star lies on top of the dim one, and only the lit one is switched by SyncHud; a star
    // not yet earned therefore still shows as a pale mark.
    ui::Image& lit = kit::Picture(dim.Object(), "Lit", "ui/icon_star", {64, 64});
    lit.Object().SetActive(false);
    game.barStars[static_cast<std::size_t>(k)] = lit.Object();
  }

  // Moves or time, in a round badge at the left; tokens at the right; the targets between.
  GameObject& limit = level.AddChild("LimitBadge");
  kit::Place(limit, {200, 200}, -400, 270);
  kit::Picture(limit, "Back", "connect3/target_box", {190, 190});
  // This caption and the time caption share one place. SyncHud keeps exactly one of them active,
  // by the level's limit type.
  game.movesLabel = kit::Label(limit, "MovesLabel", "Ходы", small).Object();
  ui::RectOf(*game.movesLabel).SetAnchor({0.5f, 0.5f}, {180, 50}, {0, 55});
  game.timeLabel = kit::Label(limit, "TimeLabel", "Время", small).Object();
  ui::RectOf(*game.timeLabel).SetAnchor({0.5f, 0.5f}, {180, 50}, {0, 55});
  engine::TextStyle ink = kit::InkStyle(70);
  ink.wrap = false;
  ui::Text& limitText = ui::MakeText(limit, "Limit", "0", ink);
  limitText.Rect().SetAnchor({0.5f, 0.5f}, {180, 90}, {0, -15});
  game.limitText = limitText;

  GameObject& coins = level.AddChild("Coins");
  kit::Place(coins, {200, 110}, 410, 270);
  kit::DarkPill(coins);
  kit::Picture(coins, "Token", "connect3/token", {100, 100}).Rect().anchoredPosition = {-62, 4};
  game.coinsText = Value(coins, "CoinsWon", 48, {110, 80}, {36, 0});

  GameObject& targets = level.AddChild("TargetIngr");
  kit::Place(targets, {600, 170}, 0, 270);
  game.targetRow = targets;
  // All boxes are built in advance at the centre and hidden. SyncHud later activates as many as
  // there are targets and spreads them out; targets beyond the size of the array would get no box.
  for (std::size_t k = 0; k < game.boxes.size(); ++k) {
    GameObject& box = targets.AddChild("Ingr" + std::to_string(k));
    ui::RectOf(box).SetAnchor({0.5f, 0.5f}, {140, 160}, {0, 0});
    kit::Picture(box, "Back", "connect3/target_box", {140, 140}).Rect().anchoredPosition = {0, 10};
    // The item picture is only a start value; SyncHud replaces it as soon as the box's target
    // wants another sprite.
    ui::Image& image = kit::Picture(box, "Image", "connect3/item_0", {100, 100});
    image.Rect().anchoredPosition = {0, 14};
    image.preserveAspect = true;
    game.boxes[k].root = box;
    game.boxes[k].image = image;
    game.boxes[k].count = Value(box, "CountIngr", 42, {140, 56}, {0, -56});
    // The tick and the count take turns: SyncHud hides the number and shows the tick once the
    // target is done.
    ui::Image& check = kit::Picture(box, "Check", "ui/icon_check", {70, 70});
    check.Rect().anchoredPosition = {40, -46};
    game.boxes[k].check = check.Object();
    box.SetActive(false);
  }

  // The praise words and the no-moves notice, over the board.
  const char* praise[3] = {"Отлично!", "Супер!", "Волшебно!"};
  // The three words lie on the same spot, and a Praise event picks one by its index, so their
  // order here must match the event's values 0 to 2.
  for (int k = 0; k < 3; ++k) {
    ui::Text& word = kit::Label(level, "gratzWord" + std::to_string(k + 1), praise[k], kit::OutlinedStyle(110));
    kit::Place(word.Object(), {900, 200}, 0, 900);
    word.Object().SetActive(false);
    game.gratzWords[static_cast<std::size_t>(k)] = word.Object();
  }
  ui::Text& none = kit::Label(level, "NoMoreMatches", "Ходов больше нет", kit::OutlinedStyle(80));
  kit::Place(none.Object(), {900, 200}, 0, 900);
  none.Object().SetActive(false);
  game.noMoreMatches = none.Object();

  GameObject& hint = level.AddChild("Hint");
  ui::RectOf(hint).Stretch(0);
  // Empty markers that SyncTutorial moves over the hinted items. It shows them only for a hint of
  // exactly three items, which matches the size of hintSteps.
  for (std::size_t k = 0; k < game.hintSteps.size(); ++k) {
    GameObject& step = hint.AddChild("Step" + std::to_string(k + 1));
    step.SetActive(false);
    game.hintSteps[k] = step;
  }
  GameObject& tutorial = level.AddChild("Tutorial");
  ui::RectOf(tutorial).Stretch(0);
  ui::Text& tip = kit::Label(tutorial, "TutorialText", "Соединяй три и больше!", kit::OutlinedStyle(64));
  kit::Place(tip.Object(), {700, 120}, -150, 1720);
  ui::Image& hand = ui::MakeImage(tutorial, "Hand", "ui/pointing_hand", {150, 170});
  // Keeps the moving hand from taking UI presses meant for what lies beneath it.
  hand.raycastTarget = false;
  game.hand = hand.Object();
  game.tutorial = tutorial;
  tutorial.SetActive(false);
}

// Makes a dialog button centred across its parent, y units from the middle. The key serves as the
// caption, while name is what the object is called in the scene and in PressLog's lines. Callers
// that want two buttons side by side set the position again afterwards.
ui::Button& DialogButton(GameObject& parent, const char* name, const char* key, kit::Tone tone,
                         std::function<void()> onClick, float y, Vec2 size = {520, 160}) {
  ui::Button& b = kit::Button(parent, key, tone, std::move(onClick), size);
  b.Object().SetName(name);
  ui::RectOf(b.Object()).anchoredPosition = {0, y};
  return b;
}

// Names the pause dialog's control that a press lands on, in the log.
class PressLog : public engine::Behaviour, public ui::PressHandler {
 public:
  void OnPointerDown(const engine::PointerEvent&) override { engine::Log::Info("KLIK NA {}", Object().Name()); }
};

// The buttons act through a reference to game, which sits on the LevelManager object. Each handler
// changes the rules or loads a scene; none of them closes the popup itself, since SyncDialogs does
// that once the rules leave the pause.
void MakePause(GameObject& root, Connect3Game& game) {
  kit::Popup& popup = kit::MakePopup(root, "DijalogCeoPause", "Пауза", {820, 1000});
  GameObject& content = popup.Content();
  for (ui::Button* b :
       {&DialogButton(
            content, "ResumeButton", "Продолжить", kit::Tone::Mint, [&game] { game.ResumeButton(); }, 230),
        &DialogButton(
            content, "RestartButton", "Заново", kit::Tone::Sun, [&game] { game.RestartButton(); }, 50),
        &DialogButton(content, "ExitButton", "Выйти", kit::Tone::Violet, [&game] { game.ExitButton(); }, -130)})
    b->Object().Add<PressLog>();
  ui::Button& sound = kit::IconButton(
      content, "SoundButton", "ui/icon_sound_on", kit::Tone::Pink, [&game] { game.SoundButton(); }, 140);
  ui::RectOf(sound.Object()).anchoredPosition = {0, -310};
  sound.Object().Add<PressLog>();
  ui::Button& how = kit::IconButton(content, "HowToDugme", "ui/icon_info", kit::Tone::Sky, {}, 140);
  // Has no action and stays hidden.
  how.Object().SetActive(false);
  // Closing the popup by its own means counts as resuming. Without this the rules would stay
  // paused and SyncDialogs would open the dialog again in the next frame.
  popup.closed.Connect(&game, [&game] { game.ResumeButton(); });
  game.pauseDialog = popup;
}

// The level-complete banner: a ribbon over the board that takes the tap that starts the next level.
void MakeBanner(GameObject& root, Connect3Game& game) {
  ui::Button& banner = ui::MakeButton(root, "", "", [&game] { game.TapBanner(); }, {1080, 1920});
  banner.Object().SetName("PreCompleteBanner");
  // Stretching replaces the fixed size given above, so that a tap anywhere on the canvas counts,
  // whatever the window's shape.
  ui::RectOf(banner.Object()).Stretch(0);
  // The button's own picture becomes a violet veil at 35 per cent, which leaves the board visible
  // behind the ribbon.
  if (auto* image = banner.Object().Get<ui::Image>()) image->color = engine::Color(0.29f, 0.17f, 0.42f, 0.35f);
  ui::Image& ribbon = kit::Picture(banner.Object(), "Ribbon", "ui/ribbon", {960, 260});
  ribbon.type = ui::ImageType::Sliced;
  kit::Place(ribbon.Object(), {960, 260}, 0, 860);
  ui::Text& title = kit::Label(ribbon.Object(), "CompleteLabel", "Уровень пройден!", kit::OutlinedStyle(76));
  title.Rect().Stretch(0);
  // The title is inset by 110 at both sides, 80 below and 30 above. Of the ribbon's 960 by 260
  // that leaves 740 by 150, set a little above its middle.
  title.Rect().SetOffsetMin({110, 80});
  title.Rect().SetOffsetMax({-110, -30});
  ui::Text& tap = kit::Label(banner.Object(), "TapLabel", "Нажми, чтобы играть дальше", kit::OutlinedStyle(54));
  kit::Place(tap.Object(), {900, 120}, 0, 1080);
  ui::Image& star = kit::Picture(banner.Object(), "Glow", "ui/glow_rays", {520, 520});
  kit::Place(star.Object(), {520, 520}, 0, 600);
  // Siblings are drawn in order, so the rays, though made last, have to move to the front of the
  // list to appear behind the ribbon and the texts.
  star.Object().SetAsFirstSibling();
  banner.Object().SetActive(false);
  game.banner = banner.Object();
}

void MakeFailDialog(GameObject& root, Connect3Game& game) {
  kit::Popup& popup = kit::MakePopup(root, "MenuFailed", "Не сдавайся!", {860, 1000});
  GameObject& content = popup.Content();
  kit::Picture(content, "Pet", "unicorn/unicorn_sad", {300, 375}).Rect().anchoredPosition = {0, 220};
  engine::TextStyle ink = kit::InkStyle(56);
  game.failMoves = kit::Label(content, "OutOfMoves", "Ходы кончились!", ink).Object();
  game.failTime = kit::Label(content, "OutOfTime", "Время вышло!", ink).Object();
  // Both reasons share one line of the dialog; SyncDialogs shows the one that fits the limit type.
  for (auto& h : {game.failMoves, game.failTime}) ui::RectOf(*h).SetAnchor({0.5f, 0.5f}, {760, 90}, {0, -10});
  // Kept in game because SyncDialogs hides this button whenever rules.CanGoOn() says no; giving up
  // is then the only button left.
  game.goOnButton =
      DialogButton(content, "GoOnFailed", "Ещё ход", kit::Tone::Mint, [&game] { game.GoOnFailed(); }, -150).Object();
  DialogButton(content, "GiveUp", "Конец игры", kit::Tone::Violet, [&game] { game.GiveUp(); }, -320);
  // Closing the dialog without choosing means giving up, so the run still reaches the end screen.
  popup.closed.Connect(&game, [&game] { game.GiveUp(); });
  game.failDialog = popup;
}

// Holds the score, the record and the tokens won. The texts built here are only start values:
// ShowEndScreen fills them just before it opens the popup.
void MakeEndScreen(GameObject& root, Connect3Game& game) {
  kit::Popup& popup = kit::MakePopup(root, "KrajIgriceConnect", "Результат", {860, 1080});
  GameObject& content = popup.Content();
  ui::Text& all = kit::Label(content, "AllLevels", "Все уровни пройдены!", kit::InkStyle(48));
  all.Rect().SetAnchor({0.5f, 0.5f}, {760, 70}, {0, 380});
  // SyncDialogs turns this line on when the rules themselves ask for the end screen. A run ended
  // through GiveUp goes straight to ShowEndScreen and leaves it hidden.
  all.Object().SetActive(false);
  game.endAllLevels = all.Object();
  kit::Picture(content, "Pet", "unicorn/unicorn_cheer", {260, 325}).Rect().anchoredPosition = {0, 200};
  engine::TextStyle ink = kit::InkStyle(48);
  ink.wrap = false;
  kit::Label(content, "ScoreLabel", "Очки", ink).Rect().SetAnchor({0.5f, 0.5f}, {300, 70}, {-170, 0});
  engine::TextStyle big = kit::InkStyle(64);
  big.wrap = false;
  game.endScore = ui::MakeText(content, "score", "0", big);
  game.endScore->Rect().SetAnchor({0.5f, 0.5f}, {300, 80}, {170, 0});
  kit::Label(content, "BestLabel", "Рекорд", ink).Rect().SetAnchor({0.5f, 0.5f}, {300, 70}, {-170, -80});
  game.endBest = ui::MakeText(content, "highScore", "0", big);
  game.endBest->Rect().SetAnchor({0.5f, 0.5f}, {300, 80}, {170, -80});
  kit::Picture(content, "Token", "connect3/token", {90, 90}).Rect().anchoredPosition = {-60, -170};
  game.endCoins = ui::MakeText(content, "brojKoina", "+ 0", big);
  game.endCoins->Rect().SetAnchor({0.5f, 0.5f}, {200, 80}, {60, -170});
  // Home on the left and play again on the right, as on every other game's final panel.
  ui::Button& again = DialogButton(content, "RestartButton", "Ещё раз", kit::Tone::Mint,
                                   [&game] { game.EndRestartButton(); }, -330, {360, 150});
  // DialogButton has centred the button, so x is set here. At 360 wide, centres at 195 and -195
  // leave a gap of 30 between the two.
  ui::RectOf(again.Object()).anchoredPosition = {195, -330};
  ui::Button& home = DialogButton(content, "CloseDialogButton", "Домой", kit::Tone::Violet,
                                  [&game] { game.ExitButton(); }, -330, {360, 150});
  ui::RectOf(home.Object()).anchoredPosition = {-195, -330};
  ui::Button& board = kit::IconButton(content, "LeaderboardsButton", "ui/icon_star", kit::Tone::Sun, {}, 130);
  board.Object().SetActive(false);
  // There is no game to return to behind this screen, so closing it leaves for the main menu just
  // as the home button does.
  popup.closed.Connect(&game, [&game] { game.ExitButton(); });
  game.endScreen = popup;
}

// The menus that no path of the level run opens: each is built with its buttons and answers them.
void MakeOtherMenus(GameObject& global, GameObject& canvas, Connect3Game& game) {
  // Builds a popup with an AnimationManager on it and ties the two together: the manager knows the
  // game, and closing the popup runs its CloseMenu. The manager is returned by reference so that
  // the buttons added below can call it.
  auto menu = [&](GameObject& parent, const char* name, const char* title) -> AnimationManager& {
    kit::Popup& popup = kit::MakePopup(parent, name, title, {820, 900});
    auto& manager = popup.Object().Add<AnimationManager>();
    manager.game = game;
    popup.closed.Connect(&manager, [&manager] { manager.CloseMenu(); });
    return manager;
  };
  AnimationManager& play = menu(global, "MenuPlay", "Уровень");
  // The path has to match the objects that kit::MakePopup creates inside a popup; the same path is
  // used for each menu below.
  GameObject& playImage = play.Object().Require("Panel/Content").AddChild("Image");
  ui::RectOf(playImage).Stretch(0);
  GameObject& targets = playImage.AddChild("TargetIngr");
  ui::RectOf(targets).SetAnchor({0.5f, 0.5f}, {760, 220}, {0, 170});
  ui::RectOf(targets.AddChild("TargetIngr")).SetAnchor({0.5f, 0.5f}, {170, 220}, {0, 0});
  engine::TextStyle goal = kit::InkStyle(48);
  ui::MakeText(playImage, "TargetDescription1", "", goal).Rect().SetAnchor({0.5f, 0.5f}, {720, 150}, {0, -10});
  engine::TextStyle score = kit::InkStyle(56);
  score.wrap = false;
  ui::MakeText(playImage, "TargetScore", "", score).Rect().SetAnchor({0.5f, 0.5f}, {400, 80}, {0, -120});
  DialogButton(
      play.Object().Require("Panel/Content"), "Play", "Играть", kit::Tone::Mint, [&play] { play.Play(); }, -250);
  AnimationManager& complete = menu(global, "MenuComplete", "Уровень пройден!");
  GameObject& image = complete.Object().Require("Panel/Content").AddChild("Image");
  ui::RectOf(image).Stretch(0);
  for (int n = 1; n <= 3; ++n) {
    GameObject& slot = image.AddChild("Star" + std::to_string(n));
    // Centres the three slots: n = 1, 2, 3 gives x = -170, 0, 170.
    ui::RectOf(slot).SetAnchor({0.5f, 0.5f}, {150, 150}, {static_cast<float>(n - 2) * 170, 150});
    // A faint star lies under the full one, so the slot still shows a shape when the upper star is
    // hidden.
    kit::Picture(slot, "Back", "ui/icon_star", {140, 140}).color = engine::Color(0.45f, 0.35f, 0.6f, 0.3f);
    kit::Picture(slot, "Star", "ui/icon_star", {140, 140});
  }
  ui::MakeText(image, "Score", "0", kit::InkStyle(64)).Rect().SetAnchor({0.5f, 0.5f}, {400, 90}, {0, -20});
  ui::MakeText(image, "NextLevelCounter", "", kit::InkStyle(44)).Rect().SetAnchor({0.5f, 0.5f}, {400, 70}, {0, -110});
  DialogButton(
      complete.Object().Require("Panel/Content"), "Next", "Дальше", kit::Tone::Mint, [&complete] { complete.Next(); },
      -250)
      .Object()
      .Add<YouWonDialogButtonFix>();
  // SyncDialogs looks for this name under CanvasGlobal and activates the menu when the rules reach
  // the PreFailed state, so the name and the parent have to stay as they are.
  AnimationManager& pre = menu(global, "PreFailed", "Не сдавайся!");
  pre.Object().Require("Panel/Content").AddChild("Video");
  pre.Object().Require("Panel/Content").AddChild("Buy");
  AnimationManager& preOver = menu(global, "MenuPreGameOver", "Конец игры");
  DialogButton(
      preOver.Object().Require("Panel/Content"), "Close", "Дальше", kit::Tone::Violet,
      [&preOver] { preOver.CloseMenu(); }, -250);
  AnimationManager& reward = menu(global, "Reward", "Награда!");
  (void)reward;
  // Bare stretched objects without a popup or a manager, so ReadInput's Escape search passes over
  // them even if they are active.
  for (const char* name : {"Settings", "BoostInfo", "Tutorial"}) {
    GameObject& o = global.AddChild(name);
    ui::RectOf(o).Stretch(0);
    o.SetActive(false);
  }
  // The only menu here placed on the display's canvas. ReadInput searches the children of
  // CanvasGlobal alone, so Escape does not close this one.
  AnimationManager& over = menu(canvas, "MenuGameOver", "Конец игры");
  DialogButton(
      over.Object().Require("Panel/Content"), "Again", "Ещё раз", kit::Tone::Mint, [&over] { over.Again(); }, -250);
}

void LoadSounds(Connect3Game& game) {
  using engine::AudioClip;
  Connect3Sounds& s = game.sounds;
  // The order matters: a Select event's value is the index, so clip 0 belongs to the lowest value
  // and clip 9 to value 9 and all above it.
  for (int i = 0; i < 10; ++i) s.selecting.push_back(AudioClip::Load("sounds/connect3_select_" + std::to_string(i)));
  // Pops and drops have no order; PlayAny picks one of the three at random.
  for (int i = 0; i < 3; ++i) {
    s.pops.push_back(AudioClip::Load("sounds/connect3_pop_" + std::to_string(i)));
    s.drop.push_back(AudioClip::Load("sounds/connect3_drop_" + std::to_string(i)));
  }
  s.click = AudioClip::Load("sounds/click");
  s.complete = AudioClip::Load("sounds/connect3_complete");
  s.gameOver = AudioClip::Load("sounds/connect3_gameover");
  s.star = AudioClip::Load("sounds/connect3_star");
  s.alert = AudioClip::Load("sounds/connect3_alert");
  s.timeOut = AudioClip::Load("sounds/connect3_timeout");
  s.blockDestroy = AudioClip::Load("sounds/connect3_block");
  s.iceCrack = AudioClip::Load("sounds/connect3_ice");
  s.striped = AudioClip::Load("sounds/connect3_striped");
  s.blast = AudioClip::Load("sounds/connect3_blast");
  s.noMatch = AudioClip::Load("sounds/connect3_nomatch");
  s.flower = AudioClip::Load("sounds/connect3_flower");
  s.collect = AudioClip::Load("sounds/connect3_collect");
  s.swish = AudioClip::Load("sounds/connect3_swish");
  s.bomb = AudioClip::Load("sounds/connect3_bomb");
  // rules.music is an index into this list, with the menu tune at 0 and the game tune at 1;
  // swapping them would swap the tunes in play.
  s.music = {AudioClip::Load("sounds/music_connect3_menu"), AudioClip::Load("sounds/music_connect3_game")};
}

}  // namespace

// Creates the game component first, because the builders after it store their handles in it. The
// board, the display and the dialogs can then be reached from Connect3Game without searching the
// scene, apart from the few menus that are found by name.
void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner(true);
  MakeCamera();
  MakeBackdrop();
  GameObject& managerObject = GameObject::Create("LevelManager");
  auto& game = managerObject.Add<Connect3Game>();
  game.rules.collectedIngredients = {{"acorn", "connect3/ingredient_acorn"},
                                     {"cherry", "connect3/ingredient_cherry"},
                                     {"mushroom", "connect3/ingredient_mushroom"},
                                     {"strawberry", "connect3/ingredient_strawberry"}};
  // Effects and music have separate sources, so stopping or changing the tune does not cut off a
  // sound that is playing, and the music's lower volume does not touch the effects.
  auto& fx = managerObject.Add<engine::AudioSource>(nullptr);
  auto& music = managerObject.AddChild("MusicBase").Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.45f);
  game.soundSource = fx;
  game.musicSource = music;
  LoadSounds(game);
  MakePet(game);
  MakeBoard(game);

  // Three canvases at 0, 10 and 20 hold the display, then the banner and the pause dialog, then
  // the fail and end dialogs with the other menus.
  ui::Canvas& canvas = ui::MakeCanvas("Canvas", 0);
  MakeHud(canvas.Object(), game);
  ui::Canvas& menus = ui::MakeCanvas("NoviMeniji", 10);
  MakeBanner(menus.Object(), game);
  MakePause(menus.Object(), game);
  // ReadInput and SyncDialogs find this canvas by its name; under another name Escape would close
  // no menu and PreFailed would not appear.
  ui::Canvas& global = ui::MakeCanvas("CanvasGlobal", 20);
  MakeFailDialog(global.Object(), game);
  MakeEndScreen(global.Object(), game);
  MakeOtherMenus(global.Object(), canvas.Object(), game);
  // The fail popup is looked up by name, so MakeFailDialog must have run before this. The manager
  // gives it the component that ReadInput asks for on the children of this canvas.
  auto& failed = global.Object().Require("MenuFailed").Add<AnimationManager>();
  failed.game = game;
  failed.PlayOnEnable = false;
}

}  // namespace Match3
