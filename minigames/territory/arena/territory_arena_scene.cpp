// Builds the arena scene: the camera over the island in the clouds, the arena's view, the unicorn and
// four bots with their sparkles and death bursts, the share bars, the level banner, the host and the
// tutorial's three pages.
#include "minigames/territory/arena/territory_arena_scene.h"

#include <string>

#include "core/localisation/localisation.h"
#include "core/minigame_host/minigame_so.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/auto_disabler.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "core/widgets/pools.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/selectable.h"
#include "minigames/territory/arena/arena_behaviours.h"
#include "minigames/territory/territory_scene_parts.h"

namespace MiniGames_Territory {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// World units handed to the camera. Character sizes below, such as 3.0 for the unicorn, use the
// same units, so changing this number changes how large each figure reads on screen.
constexpr float kUnitsAcross = 18;
// The base for sorting: sparkles go at 58, shadows at 59, pictures at 60, and 65 is passed for the
// effects. Move them by changing this number and the layers keep their order.
constexpr int kCharacterOrder = 60;

// This order becomes the order of the bots in the match, in manager.looks and in the ground view's
// looks, all after the user at index 0.
const Character kBots[] = {Character::Bee, Character::Frog, Character::Ladybird, Character::Bluebird};

// Makes one character's object tree and registers its view. The shadow hangs off the body, which
// carries the picture itself, so they move and turn together; the sparkle hangs off the root and
// does not follow the body's turns. The view keeps a plain pointer to the match's character, so
// that character has to outlive it.
CharacterView& MakeCharacter(ArenaGameManager& manager, Arena::Character& c, const CharacterLook& look) {
  GameObject& o = GameObject::Create(c.characterName);
  auto& view = o.Add<CharacterView>();
  view.character = &c;
  GameObject& body = o.AddChild("Body");
  auto& shadow = body.AddChild("Shadow").Add<engine::SpriteRenderer>("territory/shadow");
  shadow.orderInLayer = kCharacterOrder - 1;
  // Drawn well beyond the body's 0.3 radius, so that a child reads each one at a glance: about a
  // seventh of the screen's width for the unicorn, a little less for a bot.
  shadow.SetSize({2.1f, 2.1f});
  // The offset is local to the body, so the shadow peeps out 0.22 units below the picture's centre
  // while the body is unturned.
  shadow.Object().SetLocalPosition(Vec3(0, -0.22f, 0));
  auto& picture = body.Add<engine::SpriteRenderer>(c.playerParam->skin);
  picture.orderInLayer = kCharacterOrder;
  const Vec2 size = picture.Size();
  // Scales by the longer side, so the picture keeps its proportions. A unicorn sprite of 4 by 2
  // units gets a fit of 0.75 and is drawn 3 by 1.5.
  const float fit = (look.character == Character::Unicorn ? 3.0f : 2.5f) / std::max(size.x, size.y);
  picture.SetSize(size * fit);
  view.body = body;

  view.sparkle = scene_parts::MakeSparkle(o, "Sparkle", look.light, {0.2f, 0.45f}, 0.35f, kCharacterOrder - 2);
  // Views are added in the order of the calls, which follow match.players, so views.front() is the
  // user's.
  manager.views.emplace_back(view);
  return view;
}

// The share bars: a row each, under the HUD, placed by the manager by share.
void MakeBars(ArenaGameManager& manager, GameObject& canvas) {
  // Rows are built from the list as it stands now, so the players must be in the match before this
  // runs. Bar i belongs to slider i.
  const auto& sliders = manager.match.scorePanelController.slidersList;
  for (const auto& s : sliders) {
    ShareBarView bar;
    ui::Image& back = ui::MakePanel(canvas, s.playerName + " Slider", "ui/panel", engine::Color(1, 1, 1, 0.9f));
    back.type = ui::ImageType::Sliced;
    back.raycastTarget = false;
    kit::Place(back.Object(), {420, 56}, -300, 330);
    ui::Image& fill = ui::MakePanel(back.Object(), "Fill", "", s.color);
    // A filled image shows the part of its width given by fillAmount, from 0 to 1: a quarter share
    // uncovers 101 of the 404 units, growing from the left. The fill is 16 units narrower and
    // lower than its panel, which leaves a rim of 8 around it.
    fill.type = ui::ImageType::Filled;
    fill.fillMethod = ui::FillMethod::Horizontal;
    fill.fillOrigin = ui::FillOrigin::Left;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    fill.Rect().SetAnchor({0.5f, 0.5f}, {404, 40}, {0, 0});
    ui::Image& portrait = kit::Picture(back.Object(), "Portrait", s.sprite, {60, 60});
    portrait.preserveAspect = true;
    portrait.Rect().anchoredPosition = {-232, 0};
    // One line: a long name (Russian's ladybird) shrinks rather than wrapping out of its bar.
    engine::TextStyle style = kit::OutlinedStyle(32);
    style.wrap = false;
    style.shrinkToFit = true;
    ui::Text& label = ui::MakeText(back.Object(), "Label", s.text, style);
    label.Rect().SetAnchor({0.5f, 0.5f}, {396, 48}, {0, 0});
    label.raycastTarget = false;
    bar.root = back.Object();
    bar.fill = fill;
    bar.label = label;
    back.Object().SetActive(false);
    manager.bars.push_back(bar);
  }
}

// Builds the banner hidden and empty and leaves its panel and text with the manager to fill in and
// show. Shrinking keeps a long translation inside the 700 by 160 box.
void MakeBanner(ArenaGameManager& manager, GameObject& canvas) {
  ui::Image& panel = ui::MakePanel(canvas, "NextLevelPanel", "ui/panel");
  panel.type = ui::ImageType::Sliced;
  panel.raycastTarget = false;
  kit::Place(panel.Object(), {760, 200}, 0, 860);
  engine::TextStyle style = kit::InkStyle(72);
  style.shrinkToFit = true;
  ui::Text& text = ui::MakeText(panel.Object(), "NextLevelText", "", style);
  text.Rect().SetAnchor({0.5f, 0.5f}, {700, 160}, {0, 0});
  manager.nextLevelPanel = panel.Object();
  manager.nextLevelText = text;
  panel.Object().SetActive(false);
}

// The three pages: a cream card with a looping picture, the page's text, markers and the buttons.
ArenaTutorialManager& MakeTutorial(ArenaGameManager& manager) {
  ui::Canvas& canvas = ui::MakeCanvas("TutorialCanvas", 5);
  GameObject& panel = canvas.Object().AddChild("ArenaTutorial");
  ui::RectOf(panel).Stretch(0);
  // The behaviour sits on the canvas, not on the panel, so hiding the panel does not switch the
  // tutorial itself off.
  auto& tutorial = canvas.Object().Add<ArenaTutorialManager>();
  ui::Image& dim = ui::MakePanel(panel, "Dim", "ui/dim", engine::Color(1, 1, 1, 0.55f));
  dim.Rect().Stretch(0);
  ui::Image& card = ui::MakePanel(panel, "Card", "ui/panel");
  card.type = ui::ImageType::Sliced;
  kit::Place(card.Object(), {940, 1240}, 0, 960);
  // The page area takes swipes: left for the next page, otherwise back one.
  card.Object().Add<TutorialSwipe>().tutorial = tutorial;
  ui::Image& picture = kit::Picture(card.Object(), "Picture", "territory_arena/tut1_00", {760, 620});
  picture.preserveAspect = true;
  picture.Rect().anchoredPosition = {0, 200};
  engine::TextStyle style = kit::InkStyle(46);
  style.shrinkToFit = true;
  ui::Text& text = ui::MakeText(card.Object(), "HintText", "", style);
  text.Rect().SetAnchor({0.5f, 0.5f}, {820, 230}, {0, -250});
  // Lets a swipe that begins on the words reach the card behind them, where the swipe handler
  // sits.
  text.raycastTarget = false;
  for (int i = 0; i < 3; ++i) {
    ui::Image& dot = kit::Picture(card.Object(), "Dot" + std::to_string(i), "ui/page_dot", {36, 36});
    // Centres the row on the middle dot: x is -60, 0 and 60.
    dot.Rect().anchoredPosition = {static_cast<float>(i - 1) * 60, -410};
    tutorial.dots.emplace_back(dot);
  }
  ui::Button& prev = kit::IconButton(
      card.Object(), "PreviousButton", "ui/icon_arrow_left", kit::Tone::Sky, [&tutorial] { tutorial.PreviousHint(); },
      150);
  ui::RectOf(prev.Object()).anchoredPosition = {-330, -520};
  ui::Button& next = kit::IconButton(
      card.Object(), "NextButton", "ui/icon_arrow_right", kit::Tone::Mint, [&tutorial] { tutorial.NextHint(); }, 150);
  ui::RectOf(next.Object()).anchoredPosition = {330, -520};
  ui::Button& close =
      ui::MakeButton(card.Object(), "", "ui/button_close", [&tutorial] { tutorial.CloseTutorial(); }, {130, 130});
  ui::RectOf(close.Object()).anchoredPosition = {420, 570};
  close.Object().SetName("CloseButton");
  close.Object().Add<BackButtonStateSaver>();
  tutorial.panel = panel;
  tutorial.hintText = text;
  tutorial.picture = picture;
  tutorial.previousButton = prev.Object();
  tutorial.nextButton = next.Object();
  tutorial.closeButton = close.Object();
  // Pages count from 1 in the sprite names but from 0 in hints, so hints[1] holds page 2, whose
  // eighth frame is "territory_arena/tut2_07". Frame numbers below ten get a leading zero. The
  // page count has to match the three dots above.
  for (int page = 1; page <= 3; ++page) {
    std::vector<std::string> frames;
    frames.reserve(12);
    for (int f = 0; f < 12; ++f)
      frames.push_back("territory_arena/tut" + std::to_string(page) + "_" + (f < 10 ? "0" : "") + std::to_string(f));
    tutorial.hints.push_back(frames);
  }
  // Closing the pages first tells the match, then holds the game for the usual start delay, so
  // play does not begin the instant the card goes away.
  tutorial.closed = [&manager] { manager.match.CloseTutorial(), manager.HoldFor(manager.startDelay); };
  manager.arenaTutorialManager = tutorial;
  panel.SetActive(false);
  return tutorial;
}

}  // namespace

// The order of the steps matters: the manager comes before whatever points into it, the players
// before their views, the views before the camera's target, and the host before the bars and
// banner that hang from it.
void BuildArenaScene(engine::Scene&) {
  splash::MakeRecordOwner();
  engine::Camera& camera = scene_parts::MakeCamera(kUnitsAcross, engine::Color::Hex("#BFE6FF"), Vec3(0, 0, -10));
  scene_parts::MakeEffects(0, kCharacterOrder + 5);
  auto& manager =
      scene_parts::MakeManager<ArenaGameManager>("ArenaGameManager", MiniGameOfScene(kArenaSceneName), "arena");
  GameObject& root = manager.Object();

  auto& view = root.AddChild("Ground").Add<ArenaView>();
  // The match is a member of the manager and this view is a child of the manager's object, so the
  // pointer lasts as long as the view.
  view.match = &manager.match;

  auto* record = PlayerDataManager::Instance.Get();
  // Without a player record, or with an unnamed pet, the user plays as "Unicorn".
  const std::string petName = record && !record->PetName().empty() ? record->PetName() : "Unicorn";
  // The address of this element goes to the match while the loop below still adds to looks, so the
  // container must leave its elements in place when it grows.
  manager.looks.push_back(MakePlayerParam(Character::Unicorn));
  manager.match.SetUserLook(&manager.looks.back(), petName);
  // This names the scene object in MakeCharacter; the pet's name was passed separately above.
  manager.match.User().characterName = "Player";
  view.looks.push_back(&LookOf(Character::Unicorn));
  for (Character c : kBots) {
    const CharacterLook& look = LookOf(c);
    manager.looks.push_back(MakePlayerParam(c));
    std::string name(look.name);
    // "bee" becomes "Bee", which gives both the text key "ArenaBee" and the name of the scene
    // object.
    name[0] = static_cast<char>(std::toupper(name[0]));
    manager.match.AddBot(&manager.looks.back(), Localisation::GetString("Arena" + name));
    manager.match.players.back()->characterName = name;
    view.looks.push_back(&look);
  }
  // Pairs players and looks by index, which relies on the user being player 0 and on one look
  // being pushed for each bot added.
  for (std::size_t i = 0; i < manager.match.players.size(); ++i)
    MakeCharacter(manager, *manager.match.players[i], *view.looks[i]);
  auto& cameraMovement = camera.Object().Add<CameraMovement>();
  cameraMovement.target = manager.views.front();
  manager.cameraMovement = cameraMovement;

  MinigameCanvasController& host = AddMinigameHost(manager.currentMinigameData, engine::Orientation::Portrait);
  manager.host = host;
  MakeBars(manager, host.Object());
  MakeBanner(manager, host.Object());
  manager.coinToFlyPool = MakeFlyingCoins(host.Object(), 18);
  // The returned reference is not needed here: the manager already holds a handle to the tutorial,
  // and its panel starts hidden.
  MakeTutorial(manager);
}

}  // namespace MiniGames_Territory
