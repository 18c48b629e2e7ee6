// Builds the grid scene: the camera over the meadow, the map's view, the unicorn and six bots with
// their popups, sparkles and death bursts, the host, and the tutorial's page.
#include "minigames/territory/grid/territory_grid_scene.h"

#include <string>

#include "core/minigame_host/minigame_so.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/auto_disabler.h"
#include "core/widgets/kit.h"
#include "core/widgets/pools.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "minigames/territory/character_looks.h"
#include "minigames/territory/grid/grid_behaviours.h"
#include "minigames/territory/territory_scene_parts.h"

namespace MiniGames_Territory {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr float kTilesAcross = 15;
// Together with the offsets used below, these give the sorting orders: sparkle 8, shadow 9,
// picture 10, bursts 19, popups 20.
constexpr int kPlayerOrder = 10, kPopupOrder = 20;

engine::TextMesh& Popup(GameObject& parent, const char* name, Vec3 at, engine::Color color) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  engine::TextStyle style = kit::OutlinedStyle(60);
  style.color = color;
  style.outline = 6;
  auto& text = o.Add<engine::TextMesh>("", style);
  text.box = {260, 90};
  text.sortingLayer = 0;
  text.orderInLayer = kPopupOrder;
  o.SetActive(false);
  return text;
}

// A player: its picture under a soft shadow, its sparkle trail and its two popups.
PlayerView& MakePlayer(GridGameManager& manager, PlayerController& player, const CharacterLook& look) {
  // Upper-cases the first letter, so a look named unicorn gives Unicorn. The name must not be
  // empty, or substr throws.
  GameObject& o = GameObject::Create(std::string(1, static_cast<char>(std::toupper(look.name[0]))) +
                                     std::string(look.name.substr(1)));
  auto& view = o.Add<PlayerView>();
  view.player = &player;

  auto& shadow = o.AddChild("Shadow").Add<engine::SpriteRenderer>("territory/shadow");
  shadow.orderInLayer = kPlayerOrder - 1;
  GameObject& body = o.AddChild("Body");
  auto& picture = body.Add<engine::SpriteRenderer>(player.playerParam->skin);
  picture.orderInLayer = kPlayerOrder;
  const Vec2 size = picture.Size();
  // Scales the longer side to 2.3 tiles for the unicorn and 1.6 for a bot and keeps the
  // proportions: a bot picture of 4 by 2 is multiplied by 0.4 and becomes 1.6 by 0.8.
  const float fit = (look.character == Character::Unicorn ? 2.3f : 1.6f) / std::max(size.x, size.y);
  picture.SetSize(size * fit);
  view.body = body;

  view.paintEffect = scene_parts::MakeSparkle(o, "Paint", look.light, {0.12f, 0.3f}, 0.3f, kPlayerOrder - 2);

  // A bot's view gets no popups, so its sizeText, coinsText and coinsSprite keep their defaults.
  if (player.IsUser()) {
    view.sizeText = Popup(o, "SizeText", {0, 0.9f, 0}, engine::Color::White());
    engine::TextMesh& coins = Popup(o, "CoinsText", {0.25f, 1.5f, 0}, engine::Color::Hex("#FFE58A"));
    // Hangs under the text object, so it moves with the popup; its x of -0.85 puts it to the left
    // of the text's origin.
    auto& coin = coins.Object().AddChild("Coin").Add<engine::SpriteRenderer>("territory_grid/coin");
    coin.Object().SetLocalPosition(Vec3(-0.85f, 0, 0));
    coin.SetSize({0.6f, 0.6f});
    coin.orderInLayer = kPopupOrder;
    view.coinsText = coins;
    view.coinsSprite = coin;
    view.coinTextOriginalLocal = coins.Object().LocalPosition();
  }
  // Views are added in the order the players are made, and BuildGridScene takes the front one as
  // the user's.
  manager.views.emplace_back(view);
  return view;
}

// The tutorial's page: a cream card low on the screen, its text, the hand that swipes down, the
// second text of the last page, and a full-screen touch that closes the last page.
GridTutorialManager& MakeTutorial(GridGameManager& manager, MinigameCanvasController& host) {
  ui::Canvas& canvas = ui::MakeCanvas("TutorialCanvas", 5);
  GameObject& back = canvas.Object().AddChild("GridTutorial");
  ui::RectOf(back).Stretch(0);
  // Sits on the canvas object rather than on the panel it gets as tutorialBack, so hiding that
  // panel does not switch off the manager's own object.
  auto& tutorial = canvas.Object().Add<GridTutorialManager>();
  ui::Image& touch = ui::MakePanel(back, "TutorialButton", "ui/dim", engine::Color(1, 1, 1, 0.35f));
  touch.Rect().Stretch(0);
  // Touches pass through at first, so the button cannot be clicked until raycastTarget is turned
  // on; the tutorial holds this image as buttlonImage.
  touch.raycastTarget = false;
  ui::Button& close = touch.Object().Add<ui::Button>();
  close.onClick.Connect(&tutorial, [&tutorial] { tutorial.CompleteTutorial(); });

  ui::Image& card = ui::MakePanel(back, "Card", "ui/panel");
  card.type = ui::ImageType::Sliced;
  // The card and its texts ignore touches, so a tap on them can still reach the full-screen button
  // behind.
  card.raycastTarget = false;
  kit::Place(card.Object(), {980, 470}, 0, 1580);
  kit::Picture(card.Object(), "Pet", "unicorn/unicorn_portrait", {220, 220}).Rect().anchoredPosition = {-350, 40};
  engine::TextStyle infoStyle = kit::InkStyle(46), secondStyle = kit::InkStyle(36);
  // Both texts start empty and get their words later, so a long one has to shrink into its fixed
  // box.
  infoStyle.shrinkToFit = secondStyle.shrinkToFit = true;
  ui::Text& info = ui::MakeText(card.Object(), "InfoTxt", "", infoStyle);
  // The shift of 120 to the right keeps the text off the portrait: with centred pivots it spans
  // -200 to 440 and the portrait -460 to -240.
  info.Rect().SetAnchor({0.5f, 0.5f}, {640, 200}, {120, 90});
  info.raycastTarget = false;
  ui::Text& second = ui::MakeText(card.Object(), "SecondInfoTxt", "", secondStyle);
  second.Rect().SetAnchor({0.5f, 0.5f}, {880, 150}, {0, -130});
  second.raycastTarget = false;
  ui::Image& hand = kit::Picture(back, "Hand", "ui/pointing_hand", {200, 200});
  kit::Place(hand.Object(), {200, 200}, 300, 960);

  tutorial.mniGameUI = host;
  tutorial.tutorialBack = back;
  tutorial.infoTxt = info;
  tutorial.secondInfoTxt = second;
  tutorial.hand = hand.Object();
  tutorial.buttlonImage = touch;
  tutorial.map = &manager.match.mapManager;
  // Holds the manager by reference, and map above points into its match, so the manager must
  // outlive the tutorial and stay at its address.
  tutorial.startGame = [&manager] { manager.RestartFromTutorial(); };
  manager.tutorial = tutorial;
  return tutorial;
}

}  // namespace

void BuildGridScene(engine::Scene&) {
  splash::MakeRecordOwner();
  // (50, 50) is the middle of the 100 x 100 meadow and the place where the loop below puts the
  // players.
  engine::Camera& camera = scene_parts::MakeCamera(kTilesAcross, engine::Color::Hex("#7CC46A"), Vec3(50, 50, -10));
  scene_parts::MakeEffects(0.25f, kPopupOrder - 1);
  auto& manager = scene_parts::MakeManager<GridGameManager>("GridGameManager", MiniGameOfScene(kGridSceneName), "grid");
  GameObject& root = manager.Object();

  auto& mapView = root.AddChild("Map").Add<MapView>();
  mapView.map = &manager.match.mapManager;
  manager.mapView = mapView;

  for (const CharacterLook& look : CharacterLooks()) {
    manager.looks.push_back(MakePlayerParam(look.character));
    // The player is given the address of its entry, so looks must not move its entries as it
    // grows. The flag is true for every character but the unicorn.
    PlayerController& player = manager.match.AddPlayer(&manager.looks.back(), look.character != Character::Unicorn);
    player.playerMovement.Place({50, 50});
    MakePlayer(manager, player, look);
  }
  manager.mainPlayerController = &manager.match.User();
  auto& follow = camera.Object().Add<CameraFolowPlayer>();
  // CharacterLooks has to list the unicorn first, or the front view would be a bot's and the
  // camera would follow that.
  follow.player = manager.views.front();
  manager.cameraFollow = follow;

  MinigameCanvasController& host = AddMinigameHost(manager.currentMinigameData, engine::Orientation::Portrait);
  manager.host = host;
  auto& input = root.Add<UserInput>();
  input.playerMovement = &manager.match.User().playerMovement;
  // Tutorial and input refer to each other, so both must exist before the last links are set.
  GridTutorialManager& tutorial = MakeTutorial(manager, host);
  tutorial.mainPlayer = manager.views.front();
  tutorial.userInput = input;
  input.tutorial = tutorial;
}

}  // namespace MiniGames_Territory
