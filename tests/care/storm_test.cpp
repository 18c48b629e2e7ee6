// Random touches, the back key, overlays and lost focus at any moment of any care activity: at rest the
// pet is shown and moving, no tool is in use, no room's sound loops on, and no reward is paid twice.
#include <random>

#include "core/audio/audio_manager.h"
#include "pet/health_care_controller.h"
#include "pet/pet_animations_manager.h"
#include "rooms/shower_room_controller.h"
#include "rooms/sink_room_controller.h"
#include "rooms/toilet_controller.h"
#include "tests/care/care_fixture.h"

namespace {

TEST_F(CareTest, AfterAnyStormInTheCareRoomsNothingIsStuck) {
  const char* targets[] = {
      "toilet_bath",  "toilet_sink",   "toilet_kit",   "ShowerExit",    "SinkExit",
      "HealthExit",   "washcloth",     "watering_can", "duck",          "Toothbrush/sink_toothbrush",
      "PatchButton",  "ForcepsButton", "PillButton",   "SyringeButton", "ToiletButton",
      "KitchenButton"};
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    Open(
        "\"currentLocation\": 2, \"toiletCurrent\": 30, \"showerCurrent\": 10, \"goldCount\": 0, "
        "\"teethCleannessParameter\": 0, \"lastShowerTimeBinary\": 0, \"petSickness\": [true, true, true, true]",
        seed);
    std::mt19937 rng(static_cast<unsigned>(seed));
    int brushings = 0;
    for (int step = 0; step < 60; ++step) {
      const char* target = targets[rng() % std::size(targets)];
      if (!game->Shown(target)) continue;
      game->Press(target);
      const bool brushed = !Controller<SinkRoomController>().done;
      for (int m = 0, moves = static_cast<int>(rng() % 6); m < moves; ++m)
        game->Move(std::to_string(200 + rng() % 700) + "," + std::to_string(500 + rng() % 900), 0.2);
      switch (rng() % 6) {
        case 0:
          game->Key(engine::Key::Escape);
          break;
        case 1:
          game->Focus(false);
          game->Focus(true);
          break;
        case 2:
          Switcher().ActiveMap(true);
          game->Wait(0.2);
          Switcher().ActiveMap(false);
          break;
        default:
          break;
      }
      game->Release();
      if (brushed && Controller<SinkRoomController>().done) ++brushings;
      game->Wait(0.1 + (rng() % 5) * 0.2);
      if (game->SceneName() != "MainMenuScene") break;
    }
    if (game->SceneName() != "MainMenuScene") continue;
    game->Wait(7);  // a toilet visit, a cure or a transition in progress ends
    EXPECT_EQ(ShownRooms(), 1) << "seed " << seed;
    EXPECT_TRUE(Switcher().unicorn->ActiveInHierarchy() || Record().CurrentLocation() == RoomType::SinkRoom)
        << "seed " << seed;
    EXPECT_TRUE(PetAnimationsManager::Instance->isAnimationsActive || Controller<ToiletController>().seated)
        << "seed " << seed;
    EXPECT_FALSE(Controller<ShowerRoomController>().watercanMovement->IsInUse()) << "seed " << seed;
    EXPECT_FALSE(Controller<ShowerRoomController>().isUse) << "seed " << seed;
    EXPECT_FALSE(Controller<SinkRoomController>().toothbrushController->IsInUse()) << "seed " << seed;
    // A missed drop keeps a medicine in hand in its room, but nowhere else.
    if (Record().CurrentLocation() != RoomType::HealthCareRoom)
      EXPECT_FALSE(Controller<HealthCareController>().chooseMedicine) << "seed " << seed;
    for (auto& source : AudioManager::Instance->areaSounds)
      EXPECT_FALSE(source && source->IsPlaying() && source->Loop()) << "seed " << seed;
    // The first shower pays 50 once (the next ten hours pay nothing); each brushing pays 25 once.
    EXPECT_LE(Record().PlayerGold(), 50 + 25 * (brushings + 1)) << "seed " << seed;
    EXPECT_EQ(Record().PlayerGold() % 25, 0) << "seed " << seed;
  }
}

}  // namespace
