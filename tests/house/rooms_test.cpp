// The room switcher in the real house: where a saved room opens, where the pet stands at each size, and
// what the back key does after a walk through the rooms and overlays.
#include <random>
#include <vector>

#include "core/shell/canvases_controller.h"
#include "core/widgets/back_button.h"
#include "engine/audio/mixer.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "pet/hint_pulse.h"
#include "rooms/rooms_view.h"
#include "tests/house/house_fixture.h"

// The house's rooms: a suite of their own, so that they run beside the others.
class HouseRooms : public HouseTest {};

namespace {

TEST_F(HouseRooms, ASavedRoomOpensAsTheSwitcherMapsIt) {
  struct Case {
    RoomType saved, opened;
  } cases[] = {{RoomType::Livingroom, RoomType::Livingroom}, {RoomType::Kitchen, RoomType::Kitchen},
               {RoomType::Toilet, RoomType::Toilet},         {RoomType::Badroom, RoomType::Badroom},
               {RoomType::Bathroom, RoomType::Toilet},       {RoomType::SinkRoom, RoomType::Toilet},
               {RoomType::HealthCareRoom, RoomType::Toilet}, {RoomType::MusicRoom, RoomType::Livingroom}};
  for (const Case& c : cases) {
    Open("\"currentLocation\": " + std::to_string(static_cast<int>(c.saved)));
    EXPECT_EQ(Record().CurrentLocation(), c.opened) << engine::EnumName(c.saved);
    EXPECT_EQ(ShownRooms(), 1) << engine::EnumName(c.saved);
    EXPECT_TRUE(PetIn(c.opened)) << engine::EnumName(c.saved);
    // The living room's own controls show only there.
    EXPECT_EQ(game->Shown("GamesButton"), c.opened == RoomType::Livingroom) << engine::EnumName(c.saved);
  }
}

TEST_F(HouseRooms, OnlyTheKitchenIsAnnouncedAtStart) {
  int raised = 0;
  struct Listener : engine::Alive {
  } owner;
  RoomSwitcher::OnRoomSwitchedCullback.Connect(&owner, [&](RoomType from, RoomType to) {
    ++raised;
    EXPECT_EQ(from, RoomType::Livingroom);
    EXPECT_EQ(to, RoomType::Kitchen);
  });
  Open("\"currentLocation\": 3");
  EXPECT_EQ(raised, 0);
  Open("\"currentLocation\": 1");
  EXPECT_EQ(raised, 1);
  RoomSwitcher::OnRoomSwitchedCullback.Disconnect(&owner);
}

TEST_F(HouseRooms, EveryRoomShowsThePetAtEachSizeAtItsOwnPlace) {
  for (int size = 0; size < 3; ++size) {
    Open("\"petSize\": " + std::to_string(size));
    for (RoomType room : {RoomType::Livingroom, RoomType::Kitchen, RoomType::Toilet, RoomType::Badroom,
                          RoomType::Bathroom, RoomType::SinkRoom, RoomType::HealthCareRoom, RoomType::MusicRoom}) {
      Switcher().SwitchRoom(std::string(engine::EnumName(room)));
      game->Frames(2);
      EXPECT_EQ(ShownRooms(), 1);
      EXPECT_TRUE(PetIn(room)) << engine::EnumName(room) << " size " << size;
    }
    // The bedroom and the music room have a place for each size.
    EXPECT_EQ(Switcher().GetBedRoomUnicornParent()->Name(), std::string(size == 0   ? "PetPlaceSmall"
                                                                        : size == 1 ? "PetPlaceMedium"
                                                                                    : "PetPlaceBig"));
  }
}

// A screen taller than the rooms' drawing shows the ceiling above each room, keeping the room's whole
// width in view and its floor on the screen's foot, so that the fridge, the lamp and every other touch
// target of a room lie wholly on the screen; one taller than the ceiling allows shows the rooms larger
// rather than a bare edge. A 540 x 960 screen shows the drawing exactly, with no ceiling.
TEST_F(HouseRooms, OnEveryHeightEachRoomFillsTheScreenWithItsTouchTargetsInView) {
  constexpr float kSlack = 0.5f;  // logical pixels
  for (int height : {960, 1200, 1260, 1400}) {
    screenSize = {540, height};
    Open("\"petSize\": 2");
    const float w = engine::Screen::Width(), h = engine::Screen::Height();
    const bool ceilingFits = h <= 1920 + rooms::kCeilingHeight;
    const std::string at = std::to_string(height) + " high, ";
    for (RoomType room :
         {RoomType::Livingroom, RoomType::Kitchen, RoomType::Toilet, RoomType::Badroom, RoomType::Bathroom,
          RoomType::SinkRoom, RoomType::HealthCareRoom, RoomType::MusicRoom, RoomType::Wardrobe}) {
      const std::string name(engine::EnumName(room));
      Switcher().SwitchRoom(name);
      game->Frames(2);
      engine::GameObject& roomObject = *Switcher().RoomObject(room);
      const engine::Camera& camera = *engine::Camera::Main();
      auto onScreen = [&](float x, float y) {
        return camera.WorldToScreen(roomObject.TransformPoint(rooms::RoomPoint(x, y)));
      };
      const engine::Vec3 footLeft = onScreen(0, 1920), topRight = onScreen(1080, 0);
      EXPECT_NEAR(footLeft.y, 0, kSlack) << at << name;
      EXPECT_LE(footLeft.x, kSlack) << at << name;
      EXPECT_GE(topRight.x, w - kSlack) << at << name;
      engine::GameObject* ceiling = roomObject.Find("ceiling");
      ASSERT_TRUE(ceiling) << name;
      EXPECT_EQ(ceiling->ActiveInHierarchy(), h > 1920) << at << name;
      if (h > 1920) EXPECT_GE(onScreen(540, -rooms::kCeilingHeight).y, h - kSlack) << at << name;
      if (!ceilingFits) continue;  // the rooms are shown larger: their sides are cut a little
      EXPECT_NEAR(footLeft.x, 0, kSlack) << at << name;
      EXPECT_NEAR(topRight.x, w, kSlack) << at << name;
      for (const engine::ScreenNode& node : engine::DescribeScreen()) {
        if (!node.touchable || node.path.rfind(name + "/", 0) != 0 || node.path.find("/Unicorn/") != std::string::npos)
          continue;
        const engine::Rect& b = node.box;
        EXPECT_TRUE(b.x >= -kSlack && b.y >= -kSlack && b.x + b.width <= w + kSlack && b.y + b.height <= h + kSlack)
            << at << node.path << " at " << b.x << "," << b.y << " " << b.width << "x" << b.height;
      }
    }
  }
}

TEST_F(HouseRooms, AnUnknownRoomNameChangesNothing) {
  Open("\"currentLocation\": 1");
  engine::Log::Allow("is not a room");
  Switcher().SwitchRoom(std::string("kitchen"));
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Kitchen);
  EXPECT_TRUE(PetIn(RoomType::Kitchen));
}

// Under the menu's backdrop the rooms' own touch targets hear nothing: the lamp, a plate's portion and the
// way into health care.
TEST_F(HouseRooms, NothingInARoomTakesATouchUnderThePopupsBackdrop) {
  struct Case {
    int room;
    const char* target;
  } cases[] = {{3, "bedroom_lamp"}, {1, "Plate0/Portion"}, {2, "toilet_kit"}};
  for (const Case& c : cases) {
    Open("\"currentLocation\": " + std::to_string(c.room) +
         ", \"hungryCurrent\": 20, \"playerFoods\": [{\"fName\": \"apple\", \"count\": 2}]");
    game->Tap("MenuButton");
    game->Wait(0.5);
    ASSERT_TRUE(game->Shown("MenuPopup")) << c.target;
    game->Tap(c.target);
    game->Wait(1);
    EXPECT_TRUE(game->Shown("MenuPopup")) << c.target;
    EXPECT_EQ(static_cast<int>(Record().CurrentLocation()), c.room) << c.target;
    EXPECT_TRUE(Record().IsLightOn()) << c.target;
    EXPECT_EQ(Record().GetFoodCount("apple"), 2) << c.target;
  }
}

TEST_F(HouseRooms, LeavingTheSideRoomsByTheirButtonsLeavesNoBackKeyEntry) {
  Open("");
  auto& back = *BackButtonManager::Instance;
  Switcher().SwitchRoom(std::string("HealthCareRoom"));
  Switcher().SwitchRoom(std::string("Kitchen"));
  Switcher().SwitchRoom(std::string("MusicRoom"));
  Switcher().SwitchRoom(std::string("Badroom"));
  EXPECT_TRUE(back.stateSavers.empty());
  game->Key(engine::Key::Escape);
  game->Wait(0.4);
  // With nothing open the key asks to quit, and the player stays in the bedroom.
  EXPECT_TRUE(game->Shown("ExitPopup"));
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Badroom);
}

// The buttons that open and close the overlays, and the sink's panel, are heard once: the button's own
// click, not a second one of the switcher's in the same instant.
TEST_F(HouseRooms, EachOverlaysButtonClicksOnce) {
  Open("\"petLevel\": 7");
  struct Press {
    std::vector<const char*> before;  // the way to it
    const char* button;
  } presses[] = {{{}, "GamesButton"},
                 {{}, "MiniGamesCanvas/Panel/Close"},
                 {{}, "RouletteButton"},
                 {{}, "RouletteExit"},
                 {{}, "Gold"},
                 {{}, "IAPMenuCanvas/Panel/Close"},
                 {{"MenuButton"}, "MenuPopup/Panel/Content/Wardrobe"},
                 {{}, "ExitWardrobe"},
                 {{"MenuButton"}, "MenuPopup/Panel/Content/RoomSettings"},
                 {{}, "LivingroomSettingsCanvas/Done"},
                 {{"ToiletButton", "toilet_sink"}, "SinkSettings"},
                 {{}, "SinkRoomSettingsCanvas/Done"}};
  for (const Press& p : presses) {
    for (const char* way : p.before) {
      game->Tap(way);
      game->Wait(1);
    }
    SilenceAll();
    game->Tap(p.button);
    EXPECT_EQ(engine::audio::ActiveVoices(), 1) << p.button;
    game->Wait(1);
  }
}

// Random walks through rooms, the list, the menu and its popups: at rest one room is shown with the pet
// in it, at most one hint pulses, and the back key closes what is open before it asks to quit.
TEST_F(HouseRooms, AfterAnyWalkOneRoomShowsAndTheBackKeyUnwindsToTheQuitQuestion) {
  const char* targets[] = {"LivingroomButton",
                           "KitchenButton",
                           "ToiletButton",
                           "BadroomButton",
                           "GamesButton",
                           "MenuButton",
                           "MenuPopup/Panel/Content/Settings",
                           "MenuPopup/Panel/Content/PetInfo",
                           "Rename",
                           "MiniGamesCanvas/Panel/Close",
                           "bedroom_lamp"};
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    Open("\"hungryCurrent\": 20", seed);
    std::mt19937 rng(static_cast<unsigned>(seed));
    for (int step = 0; step < 40; ++step) {
      const char* target = targets[rng() % std::size(targets)];
      if (game->Shown(target)) game->Tap(target);
      if (rng() % 5 == 0) game->Key(engine::Key::Escape);
      game->Wait(0.1 + (rng() % 4) * 0.2);
      if (game->SceneName() != "MainMenuScene") break;  // a refused or started game is out of scope
    }
    if (game->SceneName() != "MainMenuScene") continue;
    game->Wait(1);
    EXPECT_EQ(ShownRooms(), 1) << "seed " << seed;
    EXPECT_TRUE(PetIn(Switcher().ShownRoom())) << "seed " << seed;
    int pulsing = 0;
    for (auto* h : engine::Scene::FindObjectsOfType<HintPulse>(true)) pulsing += h->Pulsing();
    EXPECT_LE(pulsing, 1) << "seed " << seed;
    for (int presses = 0; presses < 8 && !game->Shown("ExitPopup"); ++presses) {
      game->Key(engine::Key::Escape);
      game->Wait(0.4);
    }
    EXPECT_TRUE(game->Shown("ExitPopup")) << "seed " << seed;
    EXPECT_FALSE(game->Shown("SettingsPopup"));
    EXPECT_FALSE(game->Shown("PetInfoPopup"));
    EXPECT_FALSE(CanvasesController::IsOn(Controller<CanvasesController>().miniGamesCanvas));
    EXPECT_TRUE(CanvasesController::IsOn(Controller<CanvasesController>().meinMenuCanvas));
  }
}

}  // namespace
