// Six simulated weeks of play against a model kept here: restarts, missed days, the change to summer
// time, and midnights in the house, without focus and in a game. The streak, the quest, the reminder
// and the wheel's three hours follow the model, and each day played has one new quest.
#include <cstdlib>
#include <random>
#include <vector>

#include "tests/daily/daily_fixture.h"
#include "tests/sanitized.h"

namespace {

class WeeksTest : public DailyTest {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    oldTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", "Europe/Berlin", 1);  // summer time starts on 2030-03-31
    tzset();
  }
  void TearDown() override {
    DailyTest::TearDown();
    if (hadTz_)
      setenv("TZ", oldTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  // While the game is closed, the clock moves on to `when`.
  static void AwayUntil(std::chrono::system_clock::time_point when) {
    engine::WallClock::Advance(when - engine::WallClock::Now());
  }
  std::string oldTz_;
  bool hadTz_ = false;
};

struct Model {
  int streak = 0;
  std::int64_t rewardDay = -10, questDay = -10, reminderDay = -10;
  std::int64_t closeDay = -10;  // the day of the last close stamp
  int keys = 0;
  int gold = 0;
  int renewals = 0;  // quests that the house started itself
  std::chrono::system_clock::time_point wheelFrom{};
};

TEST_F(WeeksTest, SixWeeksOfDaysFollowTheModel) {
  const int rewards[] = {0, 100, 150, 200, 300, 0};
  int raised = 0;
  const engine::Connection c = DailyQuestController::DailyQuestUpdateCullback.Connect([&raised] { ++raised; });
  // Five seeds of six weeks; under the sanitizers the first.
  const std::vector<std::uint64_t> seeds =
      velmora_test::kUnderSanitizers ? std::vector<std::uint64_t>{3} : std::vector<std::uint64_t>{3, 11, 19, 27, 35};
  for (std::uint64_t seed : seeds) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    auto chance = [&rng](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
    Model m;
    auto day0 = LocalTime(2030, 3, 18, 8);
    // The first day: the first reward and the first quest.
    OpenAt(day0, "\"goldCount\": 0, \"rouletteAwailableDateBinary\": 0", seed);
    m.streak = 1, m.rewardDay = m.questDay = Day(day0), m.gold = 100;
    ASSERT_TRUE(Open("DailyRewardPopup"));
    CloseStartPopups();
    game->Quit();
    m.closeDay = Day(day0);
    raised = 0;
    int daysPlayed = 1, reminders = 0;
    // A start: the house renews the quest when the close stamp is of another day; the reminder comes
    // at a later start of the day, once, while the quest still wants keys.
    auto started = [&](int d, bool firstOfDay) {
      const std::int64_t today = Day(engine::WallClock::Now());
      if (m.closeDay != today) ++m.renewals;
      const bool reminder = !firstOfDay && m.reminderDay != today && m.keys < 3;
      EXPECT_EQ(Open("DailyQuestReminder"), reminder) << "day " << d;
      if (reminder) m.reminderDay = today, ++reminders;
      m.closeDay = today;
    };
    for (int d = 1; d < 42; ++d) {
      if (chance(0.15)) continue;  // a missed day
      ++daysPlayed;
      AwayUntil(LocalTime(2030, 3, 18 + d, 8 + static_cast<int>(rng() % 10), static_cast<int>(rng() % 60)));
      game->Start("MainMenuScene");
      game->Wait(0.2);
      const std::int64_t today = Day(engine::WallClock::Now());
      // The login reward, by the model.
      const bool firstOfDay = m.rewardDay != today;
      if (firstOfDay) {
        const bool next = today - m.rewardDay <= 1 && m.streak + 1 <= 5;
        m.streak = next ? m.streak + 1 : 1;
        m.rewardDay = today;
        m.gold += rewards[m.streak];
        ASSERT_TRUE(Open("DailyRewardPopup")) << "day " << d;
      } else {
        EXPECT_FALSE(Open("DailyRewardPopup")) << "day " << d;
      }
      EXPECT_EQ(Record().DaysInRow(), m.streak) << "day " << d;
      if (m.questDay != today) {
        m.keys = 0;
        m.questDay = today;
      }
      started(d, firstOfDay);
      EXPECT_EQ(Record().currentQuestData().currentKeysCount, m.keys) << "day " << d;
      EXPECT_GE(Record().currentQuestData().currentMinigameId, m.keys < 3 ? 0 : -1) << "day " << d;
      CloseStartPopups();
      // Keys, earned as the games earn them, each followed by a return to the house.
      for (int k = static_cast<int>(rng() % 4); k > 0 && m.keys < 3; --k) {
        Record().CurrentQuestComplete();
        ++m.keys;
        game->Quit();
        AwayUntil(engine::WallClock::Now() + std::chrono::minutes(10));
        game->Start("MainMenuScene");
        game->Wait(0.2);
        started(d, false);
        CloseStartPopups();
        EXPECT_EQ(Record().currentQuestData().currentKeysCount, m.keys);
      }
      // A spin now and then, when the wheel may turn.
      EXPECT_EQ(game->Shown("RouletteButton"), engine::WallClock::Now() >= m.wheelFrom) << "day " << d;
      if (game->Shown("RouletteButton") && chance(0.5)) {
        game->Tap("RouletteButton");
        game->Wait(0.3);
        game->Tap("Spin");
        m.wheelFrom = engine::WallClock::Now() + std::chrono::hours(3);
        for (int i = 0; i < 60 * 30 && Controller<RouletteController>().Spinning(); ++i) game->Frames(1);
        game->Tap("RouletteContinue");
        game->Tap("RouletteExit");
        game->Wait(0.3);
      }
      // How the day ends.
      const int ending = static_cast<int>(rng() % 4);
      const auto midnight = LocalTime(2030, 3, 19 + d, 0);
      if (ending == 0) {
        game->Quit();
        m.closeDay = today;
      } else if (ending == 1 || ending == 2) {
        // In the house, or with the focus away: the countdown starts the new quest within a minute.
        game->Clock(std::chrono::duration<double, std::ratio<60>>(midnight - std::chrono::seconds(30) -
                                                                  engine::WallClock::Now())
                        .count());
        if (ending == 2) game->Focus(false);
        game->Clock(1);
        if (ending == 2) game->Focus(true);
        game->Wait(61);
        m.keys = 0;
        m.questDay = today + 1;
        ++m.renewals;
        EXPECT_EQ(Record().currentQuestData().currentKeysCount, 0);
        EXPECT_FALSE(Open("DailyRewardPopup"));  // the reward waits for the next house start
        game->Quit();
        m.closeDay = today + 1;
      } else {
        // In a game: left for one before midnight, saved there after it.
        game->Quit();
        AwayUntil(midnight - std::chrono::minutes(1));
        game->Start("TicTacToe");
        game->Wait(0.2);
        engine::WallClock::Advance(std::chrono::minutes(3));
        game->Focus(false);
        game->Quit();
        m.keys = 0;
        m.questDay = today + 1;  // cleared there, and named at the next house start
        m.closeDay = today + 1;
      }
    }
    game->Start("MainMenuScene");
    game->Wait(0.2);
    if (m.closeDay != Day(engine::WallClock::Now())) ++m.renewals;
    EXPECT_GT(daysPlayed, 25);
    EXPECT_GT(reminders, 5);
    // The house renewed the quest exactly where the model says, and no day played kept another's.
    EXPECT_EQ(raised, m.renewals) << seed;
    // The gold is the login rewards' (the chest was never opened, the wheel's pays are its own).
    EXPECT_GE(Record().PlayerGold(), m.gold);
  }
  DailyQuestController::DailyQuestUpdateCullback.Disconnect(c);
}

}  // namespace
