// The arena game's rules: seeded matches of bots, a driven user, crashes, restarts, respawns, hunting
// and the share bars' order.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>

#include "engine/modules.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "minigames/territory/arena/arena_match.h"
#include "minigames/territory/character_looks.h"

namespace MiniGames_Territory::Arena {
namespace {

// Under the address sanitizer a frame costs about ten times as much: the seeded matches play a share of
// their seeds and minutes there, on the same paths.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ARENA_ASAN 1
#endif
#endif
#ifdef VELMORA_ARENA_ASAN
constexpr int kSanitizedShare = 3;
#else
constexpr int kSanitizedShare = 1;
#endif

double Shoelace(const Ring& r) {
  double s = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const Vec3 a = r[i], b = r[(i + 1) % r.size()];
    s += static_cast<double>(a.x) * b.z - static_cast<double>(b.x) * a.z;
  }
  return std::abs(s) / 2;
}

struct Recorder : ArenaEvents {
  int gameOvers = 0, userDeaths = 0, kills = 0, coins = 0, closings = 0, splices = 0, tutorials = 0, cuts = 0;
  std::vector<float> areas = std::vector<float>(8, 0);
  std::vector<std::string> faults;
  const ArenaMatch* match = nullptr;
  void UserDead(Vec3, float) override { ++userDeaths; }
  void ShowGameOver() override { ++gameOvers; }
  void PlayerKillsBot() override { ++kills; }
  void CollectCoin(int count, bool) override { coins += count; }
  void CloseZone(const Character&) override { ++closings; }
  void ShowTutorial() override { ++tutorials; }
  // After every splice: a simple ring inside the arena, measured alike by mesh and formula, scored by
  // it, and bars in order.
  void AreaChanged(const Character& c) override {
    ++splices;
    if (c.meshArea < areas[c.PlayerID] - 0.5f) ++cuts;
    areas[c.PlayerID] = c.meshArea;
    const Ring& r = c.areaVertices;
    if (!IsSimpleRing(r)) faults.push_back(c.characterName + " ring not simple");
    for (const Vec3& p : r)
      if (glm::length(p) > 24.5f + 1e-3f) faults.push_back(c.characterName + " point outside the arena");
    if (std::abs(c.meshArea - Shoelace(r)) > 1e-3 * std::max(1.0, Shoelace(r)))
      faults.push_back(c.characterName + " mesh area " + std::to_string(c.meshArea) + " vs " +
                       std::to_string(Shoelace(r)));
    if (c.CurrentScore() != static_cast<int>(c.meshArea)) faults.push_back("score");
    if (match) {
      const auto& bars = match->scorePanelController.slidersList;
      const auto order = match->scorePanelController.Order();
      for (std::size_t k = 1; k < order.size(); ++k) {
        const float above = bars[order[k - 1]].value, below = bars[order[k]].value;
        if (below != 0 && (above == 0 || above < below)) faults.push_back("bars out of order");
      }
      if (std::abs(bars[c.PlayerID].value - c.meshArea / match->ground.GetArea()) > 1e-6f) faults.push_back("bar");
    }
  }
};

// A bare scene with the physics in the frame, and a behaviour that steps the match as the game does.
struct ArenaScene {
  ArenaScene() {
    engine::FrameLoop::Reset();
    engine::FrameLoop::ClearSystems();
    engine::modules::RegisterPhysics();
    engine::Physics2D::ResetSettings();
    engine::SceneManager::Register("Arena", [](engine::Scene&) {});
    engine::SceneManager::Load("Arena");
    engine::FrameLoop::RunFrame(0, false);
  }
  ~ArenaScene() { engine::FrameLoop::Reset(); }
};

class Stepper : public engine::Behaviour {
 public:
  ArenaMatch* match = nullptr;
  void FixedUpdate() override { match->FixedStep(); }
  void Update() override { match->FrameStep(engine::Time::Delta()); }
};

struct Fixture {
  ArenaScene scene;
  ArenaMatch match;
  Recorder events;
  std::deque<PlayerParamSO> looks;
  explicit Fixture(unsigned seed, int bots = 4) {
    match.rng.seed(seed);
    match.events = &events;
    events.match = &match;
    looks.push_back(MakePlayerParam(MiniGames_Territory::Character::Unicorn));
    match.SetUserLook(&looks.back(), "Sparkle");
    const char* names[] = {"Bee", "Frog", "Ladybird", "Bluebird"};
    for (int i = 0; i < bots; ++i) {
      looks.push_back(MakePlayerParam(static_cast<MiniGames_Territory::Character>(1 + i)));
      match.AddBot(&looks.back(), names[i]);
    }
    engine::GameObject::Create("Stepper").Add<Stepper>().match = &match;
  }
  // One frame of one physics step; what the test made meanwhile wakes first, as in a callback.
  void Step() {
    engine::Dispatch("test", [] {});
    engine::FrameLoop::RunFrame(match.physicsStep, false);
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / match.physicsStep + 0.5f); ++i) Step();
  }
  EnemyMovement& Bot(int i) { return static_cast<EnemyMovement&>(*match.players[static_cast<std::size_t>(i)]); }
};

// Bots alone for five minutes of game time: every splice leaves a sound ring, and the bots close, cut
// and kill. The same seed plays the same match.
TEST(ArenaMatch, SeededBotMatchesStaySound) {
  std::vector<int> firstRun;
  int closings = 0, cuts = 0, deaths = 0;
  const std::vector<unsigned> seeds =
      kSanitizedShare == 1 ? std::vector<unsigned>{1, 2, 3, 4, 5, 6, 1} : std::vector<unsigned>{1, 2, 1};
  for (unsigned seed : seeds) {
    Fixture f(seed);
    f.match.StartGame();
    f.match.User().DestroyObjects();  // the bots alone
    int botDeaths = 0;
    for (int t = 0; t < 300 * 50 / kSanitizedShare; ++t) {
      std::vector<int> before;
      for (auto& c : f.match.players) before.push_back(c->isDead ? 1 : 0);
      f.Step();
      for (std::size_t i = 1; i < f.match.players.size(); ++i)
        if (!before[i] && f.match.players[i]->isDead) ++botDeaths;
    }
    ASSERT_TRUE(f.events.faults.empty()) << "seed " << seed << ": " << f.events.faults.front();
    std::vector<int> result;
    for (auto& c : f.match.players) result.push_back(c->CurrentScore());
    result.push_back(f.events.splices);
    if (seed == 1 && firstRun.empty())
      firstRun = result;
    else if (seed == 1)
      EXPECT_EQ(result, firstRun);
    closings += f.events.splices;
    deaths += botDeaths;
    cuts += f.events.cuts;
  }
  EXPECT_GT(closings, 100);
  EXPECT_GT(deaths, 0);
  EXPECT_GT(cuts, 0);
}

// Drives the user: the direction it steers toward, from where it stands.
void Drive(Fixture& f, const std::function<engine::Vec2(Vec3)>& steer, const std::function<bool()>& done,
           float maxSeconds) {
  for (int i = 0; i < static_cast<int>(maxSeconds * 50) && !done(); ++i) {
    f.match.User().Steer(true, steer(f.match.User().position));
    f.Step();
  }
}

TEST(ArenaMatch, UserLapsTheRimAndReachesLevelTwoOnce) {
  Fixture f(7, 0);
  f.match.StartGame();
  f.Run(1.1f);
  MainPlayerMovement& u = f.match.User();
  u.MoveTo({0, 0, 0});
  u.areaVertices = GetStartArea({0, 0, 0}, 45, 3);
  u.UpdateArea();
  auto angle = [](Vec3 p) { return std::atan2(p.z, p.x); };
  // Out along +x to the rim, along it a little, and home: the area reaches the rim.
  Drive(f, [](Vec3) { return engine::Vec2(1, 0); }, [&] { return glm::length(u.position) > 24.4f; }, 10);
  Drive(
      f, [&](Vec3 p) { return engine::Vec2(-p.z, p.x) / 24.5f + engine::Vec2(p.x, p.z) * 0.02f; },
      [&] { return angle(u.position) > 0.6f; }, 5);
  Drive(f, [](Vec3 p) { return engine::Vec2(-p.x, -p.z); }, [&] { return u.newAreaVertices.empty(); }, 10);
  ASSERT_FALSE(u.isDead);
  EXPECT_GT(u.CurrentScore(), 100);
  // Back out to the rim inside that land, then once round it and in again at home.
  Drive(
      f, [](Vec3) { return engine::Vec2(std::cos(0.3f), std::sin(0.3f)); },
      [&] { return glm::length(u.position) > 24.4f; }, 10);
  float turned = 0, last = angle(u.position);
  Drive(
      f,
      [&](Vec3 p) {
        const float a = angle(p);
        turned += std::remainder(a - last, 2 * engine::kPi);
        last = a;
        return engine::Vec2(-p.z, p.x) / 24.5f + engine::Vec2(p.x, p.z) * 0.02f;
      },
      [&] { return turned > 2 * engine::kPi - 0.25f; }, 60);
  ASSERT_FALSE(f.match.isGameOver);
  Drive(f, [](Vec3 p) { return engine::Vec2(-p.x, -p.z); }, [&] { return u.newAreaVertices.empty(); }, 5);
  EXPECT_TRUE(f.events.faults.empty()) << f.events.faults.front();
  EXPECT_EQ(f.match.currentLevel, 2);
  f.Run(5);
  EXPECT_EQ(f.match.levelChanges, 1);
  EXPECT_EQ(u.CurrentScore(), 28);  // a fresh start area on the new level
  EXPECT_FALSE(u.isDead);
}

TEST(ArenaMatch, SharpestUTurnIsSurvived) {
  Fixture f(3, 0);
  f.match.StartGame();
  f.Run(1.1f);
  Drive(f, [](Vec3) { return engine::Vec2(1, 0); }, [] { return false; }, 2);
  Drive(f, [](Vec3) { return engine::Vec2(-1, 0); }, [] { return false; }, 1);
  EXPECT_FALSE(f.match.isGameOver);
  EXPECT_GT(f.match.User().newAreaVertices.size(), 10u);
}

TEST(ArenaMatch, OneCrashAcrossManyCollidersIsOneGameOver) {
  Fixture f(4, 1);
  f.match.StartGame();
  f.Run(1.1f);
  MainPlayerMovement& u = f.match.User();
  EnemyMovement& bot = f.Bot(1);
  // The user's trail: five enabled colliders bunched where the bot stands.
  for (int i = 0; i < 5; ++i) u.AddTrailCollider(bot.position + Vec3(0.05f * i, 0, 0), true);
  u.newAreaVertices.push_back(bot.position);
  const int coinsBefore = f.match.userCoinsCount;
  f.Step();
  f.match.exitPopupOpen = true;  // the exit popup opens at once
  f.Run(3);
  EXPECT_EQ(f.events.userDeaths, 1);
  EXPECT_EQ(f.events.gameOvers, 0);  // held while the popup is up
  f.match.exitPopupOpen = false;
  f.Run(0.1f);
  EXPECT_EQ(f.events.gameOvers, 1);
  EXPECT_EQ(f.events.kills, 0);  // the bot's kill pays nothing
  EXPECT_EQ(f.match.userCoinsCount, coinsBefore);
  f.Run(3);
  EXPECT_EQ(f.events.gameOvers, 1);
}

TEST(ArenaMatch, RunningIntoOwnTrailStillPaysTheKill) {
  Fixture f(4, 0);
  f.match.StartGame();
  f.Run(1.1f);
  MainPlayerMovement& u = f.match.User();
  u.MoveTo({10, 0, 10});  // outside its area
  for (int i = 0; i < 3; ++i) u.AddTrailCollider(u.position, true);
  u.newAreaVertices.push_back({9, 0, 10});
  f.Step();
  EXPECT_EQ(f.events.userDeaths, 1);
  EXPECT_EQ(f.events.kills, 1);
  EXPECT_EQ(f.match.userCoinsCount, 3);
}

// A restart on a crowded arena places the user, and a bot respawn left pending from the last game does
// not move a bot that lives.
TEST(ArenaMatch, RestartPlacesUserAndStaleRespawnsLeaveBotsAlone) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    Fixture f(seed);
    f.match.StartGame();
    f.Run(1.1f);
    for (std::size_t i = 1; i < f.match.players.size(); ++i) {  // bots with big land everywhere
      Character& b = *f.match.players[i];
      if (b.isDead) continue;
      const float a = static_cast<float>(i) * 1.57f;
      b.areaVertices = GetStartArea({12 * std::cos(a), 0, 12 * std::sin(a)}, 60, 11);
      b.UpdateArea();
    }
    f.Bot(1).Death(f.Bot(1).position);  // its respawn is pending
    f.match.StartGame();
    ASSERT_FALSE(f.match.User().isDead) << "seed " << seed;
    EXPECT_EQ(f.match.User().CurrentScore(), 28);
    std::vector<Vec3> last;
    std::vector<char> alive;
    for (auto& c : f.match.players) last.push_back(c->position), alive.push_back(!c->isDead);
    for (int s = 0; s < 7 * 50; ++s) {
      f.Step();
      for (std::size_t i = 1; i < f.match.players.size(); ++i) {
        const Character& b = *f.match.players[i];
        if (alive[i] && !b.isDead && glm::length(b.position - last[i]) > 0.5f)
          ADD_FAILURE() << "seed " << seed << ": bot " << i << " jumped";
        last[i] = b.position;
        alive[i] = !b.isDead;
      }
      if (f.match.isGameOver) break;
    }
  }
}

TEST(ArenaMatch, BotHuntsTheUsersTrailAndGivesUpWhenItGetsHome) {
  Fixture f(5, 1);
  f.match.StartGame();
  f.Run(1.1f);
  MainPlayerMovement& u = f.match.User();
  EnemyMovement& bot = f.Bot(1);
  // The user runs out along +x; the bot waits a few units beside its path.
  bot.DestroyObjects();
  bot.MoveTo(u.position + Vec3(6, 0, 3));
  bot.Reborn();
  bot.speed = 0;  // it waits
  Drive(f, [](Vec3) { return engine::Vec2(1, 0); }, [&] { return bot.isHunting; }, 3);
  ASSERT_TRUE(bot.isHunting);
  Vec3 p;
  ASSERT_TRUE(u.GetClosestPointInTrail(bot.position, p));
  EXPECT_LT(glm::length(bot.targetPos - p), 1.0f);
  EXPECT_FALSE(f.match.isGameOver);  // near is not touching
  // The user turns for home; closing its trail calls the hunt off.
  Drive(
      f, [&](Vec3 q) { return engine::Vec2(-q.x, -q.z); },
      [&] { return u.newAreaVertices.empty() || f.match.isGameOver; }, 5);
  if (!f.match.isGameOver) EXPECT_FALSE(bot.isHunting);
}

TEST(ArenaMatch, BotKillsOnlyByTouchingTheTrail) {
  Fixture f(6, 1);
  f.match.StartGame();
  f.Run(1.1f);
  MainPlayerMovement& u = f.match.User();
  EnemyMovement& bot = f.Bot(1);
  bot.DestroyObjects();
  const Vec3 home = u.position;
  bot.MoveTo(home + Vec3(5, 0, 4));
  bot.Reborn();
  u.MoveTo(home + Vec3(4, 0, -2));
  // The user stands still outside its land with a trail beside the bot; the bot hunts and hits it.
  for (int i = 0; i < 4; ++i) u.AddTrailCollider(home + Vec3(4 + 0.6f * i, 0, 0), true);
  u.newAreaVertices.push_back(home + Vec3(4, 0, 0));
  u.speed = 0;
  u.pause = false;
  f.Run(0.05f);
  EXPECT_TRUE(bot.isHunting);
  EXPECT_FALSE(f.match.isGameOver);
  f.Run(4);
  EXPECT_TRUE(f.match.isGameOver);
  EXPECT_EQ(f.events.userDeaths, 1);
}

// A cut that takes the ground from under a bot leaves it outside its land: it lays a trail from
// there and comes home to close it, with its ring sound all the while.
TEST(ArenaMatch, ABotWhoseGroundIsCutFromUnderItGoesHome) {
  Fixture f(8, 1);
  f.match.StartGame();
  f.Run(1.1f);
  EnemyMovement& bot = f.Bot(1);
  f.match.User().DestroyObjects();
  bot.DestroyObjects();
  bot.MoveTo({10, 0, 0});
  bot.Reborn();
  bot.MoveTo({12, 0, 0});  // near its land's right side
  Ring cut;
  for (int i = 0; i <= 10; ++i) cut.emplace_back(11, 0, -2.6f + 0.52f * static_cast<float>(i));
  f.match.DeformCharacterArea(bot, cut, SpliceGoal::Shrink);
  ASSERT_FALSE(bot.Inside(bot.position));
  ASSERT_TRUE(f.events.faults.empty()) << f.events.faults.front();
  f.Step();
  EXPECT_FALSE(bot.newAreaVertices.empty());
  bool closed = false;
  for (int i = 0; i < 20 * 50 && !closed && !bot.isDead; ++i) {
    f.Step();
    closed = bot.newAreaVertices.empty();
  }
  EXPECT_TRUE(closed);
  EXPECT_FALSE(bot.isDead);
  EXPECT_TRUE(f.events.faults.empty()) << f.events.faults.front();
}

TEST(ArenaMatch, TutorialHoldsTheFirstGame) {
  Fixture f(1);
  f.match.tutorialComplete = false;
  f.match.StartGame();
  EXPECT_EQ(f.events.tutorials, 1);
  EXPECT_TRUE(f.match.User().isDead);
  f.match.CloseTutorial();
  EXPECT_FALSE(f.match.User().isDead);
  EXPECT_TRUE(f.match.isPause);  // held for its second
  f.Run(1.1f);
  EXPECT_FALSE(f.match.isPause);
}

TEST(ArenaBars, OrderedByShareWithEmptyLast) {
  ScorePanelController bars;
  for (const char* n : {"A", "B", "C", "D"}) bars.InitiateScoreSlider({}, n, "");
  struct Step {
    int id;
    float value;
    std::vector<int> order;  // ids top first
  } steps[] = {
      {0, 0.2f, {0, 1, 2, 3}}, {1, 0.3f, {1, 0, 2, 3}}, {2, 0.2f, {1, 0, 2, 3}},  // equal: keeps its place
      {1, 0.1f, {0, 2, 1, 3}},                                                    // a falling share drops
      {0, 0.0f, {2, 1, 0, 3}},                                                    // empty: last, hidden
      {3, 0.5f, {3, 2, 1, 0}},
  };
  for (const Step& s : steps) {
    bars.UpdateSlider(s.id, s.value);
    EXPECT_EQ(bars.Order(), s.order) << "after " << s.id << " = " << s.value;
  }
  EXPECT_FALSE(bars.slidersList[0].shown);
  EXPECT_EQ(bars.slidersList[3].text, "1 - 50.00% D");
  EXPECT_EQ(ScorePanelController::SetText(0, 0.125f, "Name"), "1 - 12.50% Name");
}

}  // namespace
}  // namespace MiniGames_Territory::Arena

namespace MiniGames_Territory::Arena {
namespace {
TEST(ArenaMatch, TheRimDoesNotKill) {
  for (float a : {0.0f, 0.3f, 1.0f, 2.5f}) {
    Fixture f(2, 0);
    f.match.StartGame();
    f.Run(1.1f);
    // Straight at the rim, then on pushing into it, slightly askew.
    Drive(f, [&](Vec3) { return engine::Vec2(std::cos(a), std::sin(a)); }, [] { return false; }, 6);
    Drive(f, [&](Vec3) { return engine::Vec2(std::cos(a + 0.2f), std::sin(a + 0.2f)); }, [] { return false; }, 3);
    EXPECT_FALSE(f.match.isGameOver) << a;
  }
}
}  // namespace
}  // namespace MiniGames_Territory::Arena

namespace MiniGames_Territory::Arena {
namespace {
// The heaviest frame: the user closes a lap of the rim around four bots with large rings of long
// trails' worth of points, cutting every one. Its result is checked; its time is printed (builds with
// sanitizers run it many times slower, and bench judges the budgets).
TEST(ArenaMatch, ClosingTheRimLapWhileCuttingEveryBotStaysCheap) {
  Fixture f(9);
  f.match.StartGame();
  f.Run(1.1f);
  MainPlayerMovement& u = f.match.User();
  u.MoveTo({0, 0, 20});
  u.areaVertices = GetStartArea(u.position, 45, 3);
  u.UpdateArea();
  for (int i = 1; i <= 4; ++i) {
    Character& b = *f.match.players[static_cast<std::size_t>(i)];
    if (b.isDead) b.MoveTo({0, 0, 0}), b.Reborn();
    const float a = static_cast<float>(i) * 1.5708f + 0.7854f;
    Ring ring;  // a wavy ring of 2,000 points reaching out to radius 22
    for (int k = 0; k < 2000; ++k) {
      const float t = static_cast<float>(k) / 2000 * 2 * engine::kPi;
      const float r = 6 + 0.3f * std::sin(t * 40);
      ring.emplace_back(10 * std::cos(a) + r * std::sin(t), 0, 10 * std::sin(a) + r * std::cos(t));
    }
    b.areaVertices = ring;
    b.UpdateArea();
    u.attackedCharacters.push_back(&b);
  }
  // The lap: just inside the rim, 0.1 apart, all the way round, dipping into every bot's land on the
  // way, then into its own.
  u.newAreaVertices.clear();
  for (int k = 0; k < 1800; ++k) {
    const float t = 0.15f + static_cast<float>(k) / 1800 * (2 * engine::kPi - 0.3f);
    const float dip = std::max(0.0f, -std::cos(4 * t));  // deepest where a bot lies
    const float r = 24.4f - 14 * std::pow(dip, 6.0f);
    u.newAreaVertices.emplace_back(r * std::sin(t), 0, r * std::cos(t));
  }
  u.MoveTo({0, 0, 20});
  f.match.events = nullptr;  // the checks below, not in the frame
  auto start = std::chrono::steady_clock::now();
  u.FrameStep(0.02f);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The physics takes the five new rings at the next step.
  start = std::chrono::steady_clock::now();
  f.Step();
  const double next = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(u.newAreaVertices.empty());
  EXPECT_GT(u.meshArea, 1500);
  for (auto& c : f.match.players) {
    f.events.AreaChanged(*c);
    if (!c->player) EXPECT_LT(c->meshArea, 112);  // every bot was cut
  }
  EXPECT_TRUE(f.events.faults.empty()) << f.events.faults.front();
  RecordProperty("worst_frame_ms", std::to_string(ms));
  RecordProperty("next_frame_ms", std::to_string(next));
  std::printf("worst frame: %.2f ms, the frame after it: %.2f ms\n", ms, next);
}
}  // namespace
}  // namespace MiniGames_Territory::Arena
