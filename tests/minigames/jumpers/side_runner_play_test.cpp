// The side runner in its real scene and physics: every chunk's recorded input passes it, early or late
// and from a standstill at its start; with no input a main chunk kills; and the track objects fire
// once per pass, through pauses and at every phase of frame and physics step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "core/data/decipher.h"
#include "core/data/player_data.h"
#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_canvas_controller.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "minigames/jumpers/side_runner/dash_game_manager.h"
#include "minigames/jumpers/side_runner/effects.h"
#include "minigames/jumpers/side_runner/side_runner_scene.h"
#include "minigames/jumpers/side_runner/track_objects.h"
#include "tests/minigames/jumpers/resident.h"
#include "tests/minigames/jumpers/sanitized.h"
#include "tools/playtest/driver.h"

namespace MiniGames_SideRunner {
namespace {

using engine::Input;
using engine::Key;

class SideRunnerPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    if (!engine::SceneManager::Has("MainMenuScene"))
      engine::SceneManager::Register("MainMenuScene", [](engine::Scene&) {});
    if (!engine::SceneManager::Has("LandscapeLoading"))
      engine::SceneManager::Register("LandscapeLoading", [](engine::Scene&) {});
    track = *LoadTrack();
  }

  // Opens the scene with every tutorial step done; with `tutorial`, the tutorial track is laid.
  // `only` names the one main chunk to lay, as the bench's preference does.
  void Open(bool tutorial = false, std::uint64_t seed = 7, const std::string& only = "") {
    game.reset();
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    game = std::make_unique<playtest::Driver>(options);
    game->Pref("tutorialComplete", tutorial ? "0" : "1");
    for (int step = 1; step <= 5; ++step) game->Pref("DashTutorial" + std::to_string(step), "1");
    if (!only.empty()) game->Pref(kOnlyChunkPreference, only);
    game->Start(kSceneName);
  }
  DashGameManager& Manager() const { return *engine::Scene::FindObjectOfType<DashGameManager>(); }
  ChankManager& Chunks() const { return *engine::Scene::FindObjectOfType<ChankManager>(); }
  BasePlayer& Pet() const { return *Manager().currentPlayer; }
  float PetX() const { return Pet().Object().Position().x; }

  // Runs until the pet's x passes `untilX`, holding Space as the chunks' recordings say (the chunk
  // starting at each entry of `starts`), shifted by `shiftFrames`. False when the pet died.
  bool Play(const std::vector<std::pair<float, const Chunk*>>& starts, float untilX, int shiftFrames = 0) {
    bool held = false;
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (Manager().isGameOver) {
        died = Pet().Object().Position();
        return false;
      }
      float x = PetX();
      if (x >= untilX) break;
      bool want = false;
      for (auto [start, chunk] : starts) {
        float local = x - start - shiftFrames * 10.0f / 60;
        for (auto [a, b] : chunk->input) want |= local >= a && local < std::max(b, a + 10.0f / 60);
      }
      if (want != held) Input::FeedKey(Key::Space, held = want);
      game->Frames(1);
    }
    if (held) Input::FeedKey(Key::Space, false);
    game->Frames(1);
    return !Manager().isGameOver;
  }
  // Waits out the start's one-second hold.
  void UntilRunning() {
    for (int i = 0; i < 180 && Manager().pause; ++i) game->Frames(1);
    ASSERT_FALSE(Manager().pause);
  }

  std::unique_ptr<playtest::Driver> game;
  Track track;
  engine::Vec3 died{0, 0, 0};                            // where the pet died in the last Play
  std::map<const engine::GameObject*, float> lastEnds_;  // placed chunks' end joints at the last frame
};

// Each chunk after a start chunk, at its recorded time and 4 frames early and late; then once more
// from a standstill at the chunk's start, as a continue leaves the pet.
TEST_F(SideRunnerPlay, EveryMainChunkPassesByItsRecordingAndKillsWithout) {
  for (std::size_t k = 0; k < track.main.size(); k += jumpers_test::kSanitizedShare) {
    const Chunk& chunk = track.main[k];
    for (int shift : {0, -4, 4}) {
      SCOPED_TRACE(chunk.name + " shifted " + std::to_string(shift));
      Open();
      Chunks().startChanks = {track.start[0]};
      Chunks().mainChanks = {chunk};
      game->Wait(0.5);
      UntilRunning();
      const float at = track.start[0].length;
      EXPECT_TRUE(Play({{0, &track.start[0]}, {at, &chunk}}, at + chunk.length + 1, shift))
          << "died at " << died.x - at << ", " << died.y;
      EXPECT_EQ(Pet().Mode(), PlayerMode::Normal);
      EXPECT_LT(engine::Physics2D::Gravity().y, 0);
      if (shift == 0) {
        // From a standstill at the chunk's start, as after a continue.
        float start = at + chunk.length;
        EXPECT_TRUE(Play({{at, &chunk}, {start, &chunk}}, start + 2));
        Pet().rb2D->SetPosition({start, kJointHeight});
        Pet().rb2D->SetVelocity({0, 0});
        EXPECT_TRUE(Play({{start, &chunk}}, start + chunk.length + 1))
            << "from a standstill, died at " << died.x - start << ", " << died.y;
      }
    }
    SCOPED_TRACE(chunk.name + " with no input");
    Open();
    Chunks().startChanks = {track.start[0]};
    Chunks().mainChanks = {chunk};
    game->Wait(0.5);
    UntilRunning();
    const float at = track.start[0].length;
    ASSERT_TRUE(Play({{0, &track.start[0]}}, at));
    EXPECT_FALSE(Play({}, at + chunk.length + 1)) << "survived with no input";
  }
}

TEST_F(SideRunnerPlay, TutorialAndStartChunksPassByTheirRecordings) {
  Open(true);
  game->Wait(0.5);
  UntilRunning();
  std::vector<std::pair<float, const Chunk*>> starts;
  float x = 0;
  for (const Chunk& c : track.tutorial) starts.emplace_back(x, &c), x += c.length;
  EXPECT_TRUE(Play(starts, x + 1));
  for (const Chunk& start : track.start) {
    SCOPED_TRACE(start.name);
    Open();
    Chunks().startChanks = {start};
    game->Wait(0.5);
    UntilRunning();
    EXPECT_TRUE(Play({{0, &start}}, start.length + 1));
  }
}

// A chunk that is only floor and roof, with what a test puts in it.
Chunk Plain(float length = 80) {
  Chunk c;
  c.name = "plain";
  c.length = length;
  c.pieces = {{PieceKind::Ground, 0, length}, {PieceKind::Ceiling, 0, length, kTrackHeight}};
  return c;
}

// One pass through a portal is one sound and one pair of effects; a portal to the current form hides
// and shows it once; a pause inside fires nothing again.
TEST_F(SideRunnerPlay, PortalsFireOncePerPassThroughPauses) {
  Chunk c = Plain();
  Piece toFlyer{PieceKind::Portal, 20};
  toFlyer.mode = PlayerMode::Pegas;
  Piece again = toFlyer;
  again.x = 40;
  Piece back{PieceKind::Portal, 60};
  c.pieces.insert(c.pieces.end(), {toFlyer, again, back});
  Open();
  Chunks().startChanks = {c};
  game->Wait(0.5);
  UntilRunning();
  ASSERT_TRUE(Play({}, 19.6f));    // inside the first portal
  Manager().host->HoldPlay(true);  // a pause inside it
  game->Frames(10);
  Manager().host->HoldPlay(false);
  ASSERT_TRUE(Play({}, 30));
  auto* first = c.pieces.size() ? Chunks().Placed()[0]->Find("Portal2")->Get<Portal>() : nullptr;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->fired, 1);
  EXPECT_EQ(RunnerSounds::Instance->played[static_cast<int>(Sound::Portal)], 1);
  EXPECT_EQ(Pet().Mode(), PlayerMode::Pegas);
  ASSERT_TRUE(Play({}, 65));
  EXPECT_EQ(Chunks().Placed()[0]->Find("Portal3")->Get<Portal>()->fired, 1);  // to the same form: once
  EXPECT_EQ(RunnerSounds::Instance->played[static_cast<int>(Sound::Portal)], 3);
  EXPECT_EQ(Pet().Mode(), PlayerMode::Normal);
}

// A one-frame tap inside a clickable flipper flips gravity exactly once, whatever the phase of the
// frame against the physics step and in a slow frame that holds several steps; a pause inside it
// flips nothing.
TEST_F(SideRunnerPlay, ATapInAPressFlipperFlipsOnceAtEveryPhase) {
  for (int phase = 0; phase < 9; ++phase) {
    SCOPED_TRACE("phase " + std::to_string(phase));
    Chunk c = Plain();
    Piece flipper{PieceKind::Flipper, 30};
    flipper.y = 1.2f;
    flipper.clickable = true;
    c.pieces.push_back(flipper);
    Open();
    Chunks().startChanks = {c};
    game->Wait(0.5);
    UntilRunning();
    ASSERT_TRUE(Play({}, 28.9f));
    game->Frames(phase % 3);
    if (phase >= 3 && phase < 6) {  // a pause inside the flipper first
      Manager().host->HoldPlay(true);
      game->Frames(5);
      Manager().host->HoldPlay(false);
    }
    Input::FeedKey(Key::Space, true);
    if (phase >= 6) {  // the tap's frame is slow: three frames' time, so several steps
      const std::int64_t steps = OneTouch::steps;
      game->Platform()->Advance(3 * playtest::Driver::kFrame);
      engine::Runtime::Frame(static_cast<float>(3 * playtest::Driver::kFrame), false);
      ASSERT_GE(OneTouch::steps - steps, 2);
    } else {
      game->Frames(1);
    }
    Input::FeedKey(Key::Space, false);
    game->Frames(20);
    EXPECT_EQ(Chunks().Placed()[0]->Find("PressFlipper2")->Get<GravityChanger>()->flips, 1);
    EXPECT_GT(engine::Physics2D::Gravity().y, 0);
  }
}

// A flyer whose release fell in a pause sinks once play resumes; a press on a HUD button moves no form.
TEST_F(SideRunnerPlay, FlyerReleasedInAPauseSinksAndHudPressesMoveNothing) {
  Chunk c = Plain();
  Piece toFlyer{PieceKind::Portal, 20};
  toFlyer.mode = PlayerMode::Pegas;
  c.pieces.push_back(toFlyer);
  Open();
  Chunks().startChanks = {c};
  game->Wait(0.5);
  UntilRunning();
  ASSERT_TRUE(Play({}, 25));
  ASSERT_EQ(Pet().Mode(), PlayerMode::Pegas);
  Input::FeedKey(Key::Space, true);
  game->Frames(45);
  float high = Pet().Object().Position().y;
  EXPECT_GT(high, 2.5f);
  Manager().host->HoldPlay(true);
  Input::FeedKey(Key::Space, false);  // released during the pause
  game->Frames(5);
  Manager().host->HoldPlay(false);
  game->Frames(2);
  EXPECT_GT(Pet().rb2D->GravityScale(), 0) << "still climbing with nothing held";
  game->Frames(90);
  EXPECT_LT(Pet().Object().Position().y, high);

  // The pause button: the pause panel opens, and no flap, jump or climb follows.
  const int flaps = RunnerSounds::Instance->played[static_cast<int>(Sound::Flap)];
  game->Tap("MinigameCanvas/TopItem/Pause");
  game->Frames(5);
  EXPECT_EQ(RunnerSounds::Instance->played[static_cast<int>(Sound::Flap)], flaps);
}

// A death at the best leaves its line where it happened: the next run finds it there, and it goes
// once that run's score passes the best.
TEST_F(SideRunnerPlay, TheBestLineWaitsForTheNextRunUntilItsScorePassesTheBest) {
  Open();
  Chunks().startChanks = {Plain()};
  Chunks().mainChanks = {Plain()};
  PlayerDataManager::Instance->SetPlayerGold(0);  // no continue offered: the final panel
  game->Wait(0.5);
  UntilRunning();
  game->Wait(2);
  Pet().Dead();
  const float deathX = Manager().playerDiePosX;
  ASSERT_TRUE(Manager().maxScoreLine->ActiveSelf());
  game->Until("FinalStats", 7);
  game->Tap("PlayAgain");
  game->Frames(5);
  EXPECT_TRUE(Manager().maxScoreLine->ActiveSelf()) << "the next run hid the best line";
  EXPECT_NEAR(Manager().maxScoreLine->Position().x, deathX, 1e-3);
  Manager().scoreByTime = 0.5f;  // the first point soon
  game->Wait(1);
  EXPECT_GT(Manager().currentScore, Manager().startMaxScore);
  EXPECT_FALSE(Manager().maxScoreLine->ActiveSelf());
}

// Quitting in the five seconds after a death still pays the run, since the host has not been told;
// once the host's game over has paid it, quitting pays nothing more.
TEST_F(SideRunnerPlay, QuittingInTheDeathDelayPaysTheRunAndAfterTheGameOverNothingMore) {
  auto saved = [this] {
    auto text = engine::Files::Read((game->DataFolder() / PlayerDataManager::kSaveFileName).string());
    return text ? FromJson(Dravik::Utility::Encryptor::Decipher::Decrypt_text(*text), PlayerData{})
                : std::optional<PlayerData>{};
  };
  for (bool told : {false, true}) {
    SCOPED_TRACE(told ? "quit after the game over" : "quit in the death delay");
    Open();
    Chunks().startChanks = {Plain()};
    game->Wait(0.5);
    UntilRunning();
    PlayerDataManager& record = *PlayerDataManager::Instance;
    record.SetPlayerGold(10);
    record.SetMinigameEntertainmentCurrent(0);
    Manager().AddCoin();
    Manager().AddCoin();
    Pet().Dead();
    game->Wait(told ? 5.5 : 1);
    ASSERT_EQ(Manager().host->isGameOver, told);
    if (told) record.SaveData();
    const float fun = record.MinigameEntertainmentCurrent();
    game->Quit();
    const std::optional<PlayerData> file = saved();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->goldCount, 20);
    if (told)
      EXPECT_FLOAT_EQ(file->intertainmentCurrent, fun);
    else
      EXPECT_GT(file->intertainmentCurrent, fun);
  }
}

// Leaving with gravity flipped leaves normal gravity behind; started directly (on a portrait screen),
// the scene turns the screen itself.
TEST_F(SideRunnerPlay, LeavingRestoresGravityAndTheSceneTurnsTheScreen) {
  Open();
  EXPECT_EQ(engine::Screen::CurrentOrientation(), engine::Orientation::Landscape);
  game->Wait(1.5);
  engine::Physics2D::SetGravity({0, 9.81f});
  Manager().host->quitGameCullback();
  EXPECT_LT(engine::Physics2D::Gravity().y, 0);
  EXPECT_EQ(engine::Screen::CurrentOrientation(), engine::Orientation::Portrait);
}

}  // namespace
}  // namespace MiniGames_SideRunner

namespace MiniGames_SideRunner {
namespace {

// Twenty minutes of random chunks, each played by its recording: the pet never dies, the scene's
// object count stays flat, no chunk is placed or removed inside the view, and the view moves evenly.
TEST_F(SideRunnerPlay, TwentyMinutesOfChainedRecordingsStayFlat) {
  Open();
  game->Wait(0.5);
  UntilRunning();
  std::map<std::string, const Chunk*> byName;
  for (const auto* list : {&track.start, &track.main})
    for (const Chunk& c : *list) byName[c.name] = &c;
  auto& camera = *engine::Camera::Main();
  const float halfView = camera.orthographicSize * 16 / 9;
  std::set<const engine::GameObject*> seen;  // laid at the run's start, before play
  for (engine::GameObject* placed : Chunks().Placed())
    seen.insert(placed), lastEnds_[placed] = placed->Child(0).Position().x;
  std::size_t firstMinutesMost = 0, laterMost = 0;
  double memory = 0;  // resident once every kind of chunk has had time to be laid
  bool held = false;
  float lastCx = camera.Object().Position().x;
  int teleports = RunnerSounds::Instance->played[static_cast<int>(Sound::Teleport)], uneven = 0;
  const int frames = 20 * 60 * 60 / jumpers_test::kSanitizedShare;
  for (int frame = 0; frame < frames; ++frame) {
    ASSERT_FALSE(Manager().isGameOver) << "died at " << PetX() << " after " << frame / 60 << " s";
    const float x = PetX();
    bool want = false;
    std::set<const engine::GameObject*> now;
    const float cx = camera.Object().Position().x;
    // The view glides a sixth of a unit every frame, but where a teleport moves the pet.
    const int nowTeleports = RunnerSounds::Instance->played[static_cast<int>(Sound::Teleport)];
    if (frame > 0 && nowTeleports == teleports && std::abs(cx - lastCx - 10.0f / 60) > 0.02f) ++uneven;
    teleports = nowTeleports;
    lastCx = cx;
    for (engine::GameObject* placed : Chunks().Placed()) {
      now.insert(placed);
      const float start = placed->Position().x;
      if (!seen.count(placed)) ASSERT_GT(start, cx + halfView) << placed->Name() << " appeared in view";
      auto it = byName.find(placed->Name());
      if (it == byName.end()) continue;
      for (auto [a, b] : it->second->input) want |= x - start >= a && x - start < std::max(b, a + 10.0f / 60);
    }
    for (const engine::GameObject* gone : seen)
      if (!now.count(gone)) ASSERT_LT(lastEnds_[gone], cx - halfView) << "a chunk vanished in view";
    for (engine::GameObject* placed : Chunks().Placed()) lastEnds_[placed] = placed->Child(0).Position().x;
    seen = now;
    if (frame == 3 * 3600 / jumpers_test::kSanitizedShare) memory = jumpers_test::ResidentMb();
    const std::size_t count = engine::Scene::Current().ObjectCount();
    std::size_t& most = frame < 5 * 3600 ? firstMinutesMost : laterMost;
    most = std::max(most, count);
    if (want != held) Input::FeedKey(Key::Space, held = want);
    game->Frames(1);
  }
  EXPECT_EQ(uneven, 0) << "frames in which the view did not move evenly";
  // Chunks differ in size; a leak grows without bound.
  EXPECT_LE(laterMost, firstMinutesMost * 3 / 2) << "objects grew over the run";
  EXPECT_LT(jumpers_test::ResidentMb() - memory, jumpers_test::kMemoryGrowthMb) << "memory grows";
}

}  // namespace
}  // namespace MiniGames_SideRunner

namespace MiniGames_SideRunner {
namespace {

// Random presses on many seeds: the pet never leaves the track between floor and roof, never stands
// still while play runs, and every continue puts the runner on ground with nothing deadly in the next
// safe stretch, under normal gravity, where it runs that stretch untouched.
TEST_F(SideRunnerPlay, RandomPlayDiesOrRunsOnAndEveryContinueStartsSafe) {
  int continues = 0;
  for (std::uint64_t seed = 1; seed <= 16 / jumpers_test::kSanitizedShare; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Open(false, seed);
    PlayerDataManager::Instance->SetPlayerGold(1000000);
    auto& host = *Manager().host;
    host.maxContinueCount = 1000;
    std::mt19937 rng(static_cast<unsigned>(seed));
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    game->Wait(0.5);
    UntilRunning();
    bool held = false;
    int left = 0;  // frames until the press may change
    float lastX = PetX();
    bool wasRunning = false;
    int still = 0;  // running frames in a row without moving on
    // Ninety seconds a seed; under the sanitizers a quarter of the seeds, for half as long.
    const int frames = 90 * 60 / (jumpers_test::kSanitizedShare > 1 ? 2 : 1);
    for (int frame = 0; frame < frames; ++frame) {
      if (Manager().isGameOver) {
        if (held) Input::FeedKey(Key::Space, held = false);
        if (host.IsContinueOffered()) {
          host.ContinueFree();
          ++continues;
          ASSERT_EQ(Pet().Mode(), PlayerMode::Normal);
          ASSERT_LT(engine::Physics2D::Gravity().y, 0);
          const engine::Vec3 at = Pet().Object().Position();
          EXPECT_NEAR(at.y, kJointHeight, 1e-3);
          EXPECT_TRUE(engine::Physics2D::Raycast({at.x, at.y}, {0, -1}, 0.6f, engine::LayerBit(kGroundLayer)))
              << "no ground under the continue at " << at.x;
          EXPECT_EQ(engine::Physics2D::OverlapBox({at.x + kSafeOpening / 2, kTrackHeight / 2},
                                                  {kSafeOpening, kTrackHeight}, 0, engine::LayerBit(kDeadlyLayer)),
                    nullptr)
              << "something deadly ahead of the continue at " << at.x;
          UntilRunning();
          game->Frames(60);  // ten units with nothing pressed
          ASSERT_FALSE(Manager().isGameOver) << "died straight after the continue at " << at.x;
          EXPECT_EQ(Pet().Mode(), PlayerMode::Normal);
          EXPECT_NEAR(Pet().Object().Position().y, kJointHeight, 0.05f);
          lastX = PetX();
        }
        game->Frames(1);
        wasRunning = false;
        continue;
      }
      const bool running = !Manager().pause && host.CanPlay();
      const engine::Vec3 p = Pet().Object().Position();
      if (running && wasRunning) {
        still = p.x - lastX < 0.1f ? still + 1 : 0;
        ASSERT_LT(still, 3) << "the pet stands still at " << p.x << ", " << p.y;
        ASSERT_GT(p.y, 0.2f) << "below the floor at " << p.x;
        ASSERT_LT(p.y, kTrackHeight - 0.2f) << "above the roof at " << p.x;
      }
      lastX = p.x;
      wasRunning = running;
      if (--left <= 0) {
        const bool press = !held && chance(40);
        if (press || held) Input::FeedKey(Key::Space, held = press);
        left = held ? (chance(50) ? 1 : std::uniform_int_distribution<int>(5, 50)(rng))
                    : std::uniform_int_distribution<int>(3, 40)(rng);
      }
      game->Frames(1);
    }
    if (held) Input::FeedKey(Key::Space, false);
  }
  EXPECT_GT(continues, 16 / jumpers_test::kSanitizedShare) << "random play hardly died";
}

}  // namespace
}  // namespace MiniGames_SideRunner

namespace MiniGames_SideRunner {
namespace {

// The bench's preference lays the named main chunk alone, from the run's start.
TEST_F(SideRunnerPlay, TheOnlyChunkPreferenceLaysThatChunkAlone) {
  auto it = std::find_if(track.main.begin(), track.main.end(), [](const Chunk& c) { return c.name == "fly_two_dips"; });
  ASSERT_NE(it, track.main.end());
  const Chunk& fullest = *it;
  Open(false, 3, fullest.name);
  game->Wait(0.5);
  UntilRunning();
  ASSERT_TRUE(Play({{0, &fullest}}, fullest.length - 10));
  ASSERT_EQ(Chunks().Placed().size(), 2u);
  for (engine::GameObject* placed : Chunks().Placed()) EXPECT_EQ(placed->Name(), fullest.name);
}

}  // namespace
}  // namespace MiniGames_SideRunner
