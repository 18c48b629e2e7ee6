// The driver plays the game through the input path, on a clock of exactly 60 frames a second.
#include "tools/playtest/driver.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/clock.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "tests/playtest/test_scene.h"
#include "tests/temp_path.h"
using namespace playtest;
using playtest::testing::seen;
using playtest::testing::TapCounter;

namespace {

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    playtest::testing::RegisterTestScenes();
    // The test scenes report into this one global, which outlives a Driver. Without the reset,
    // counts from one test would leak into the next.
    seen = {};
  }
  static DriverOptions NoGraphics(std::uint64_t seed = 1) {
    DriverOptions o;
    o.graphics = false;
    o.seed = seed;
    o.firstScene = "TapTest";
    return o;
  }
  // Follows the result of Find and Get unchecked: call it after Start, with a target that exists
  // and carries a TapCounter.
  static TapCounter& Counter(Driver& d, const std::string& target) { return *d.Find(target)->Get<TapCounter>(); }
};

TEST_F(DriverTest, TapsByNameByPathEndAndByPointReachTheButton) {
  Driver d(NoGraphics());
  d.Start();
  d.Tap("Button");
  d.Tap("Panel/Button");
  d.Tap("540,960");
  d.Tap("10,10");  // outside it
  // Four taps, three hits: by name, by path end and by a point at the button's centre.
  EXPECT_EQ(Counter(d, "Button").taps, 3);
  EXPECT_EQ(d.PointOf("Button"), (engine::Vec2{540, 960}));
}

TEST_F(DriverTest, TouchingWhatCannotBeTouchedFailsAndSaysWhy) {
  Driver d(NoGraphics());
  EXPECT_THROW(d.Tap("Button"), Failure);  // not started
  d.Start();
  struct Case {
    const char* target;
    const char* why;
  };
  // "anel/Button" ends the text "Panel/Button" but not at a whole name, so it must not match.
  for (Case c : {Case{"Hidden", "hidden"}, Case{"Far", "off the screen"}, Case{"Nothing", "nothing named"},
                 Case{"anel/Button", "nothing named"}}) {
    try {
      d.Tap(c.target);
      ADD_FAILURE() << c.target << " was tapped";
    } catch (const Failure& f) {
      EXPECT_NE(std::string(f.what()).find(c.why), std::string::npos) << c.target << ": " << f.what();
    }
  }
  // With no finger down there is nothing to lift or to move.
  EXPECT_THROW(d.Release(), Failure);
  EXPECT_THROW(d.Move("Button"), Failure);
}

TEST_F(DriverTest, DragGlidesFromOneTargetToAnotherWhileHeld) {
  Driver d(NoGraphics());
  d.Start();
  d.Drag("Button", "540,1060", 0.5);
  const auto& held = Counter(d, "Button").held;
  // Half a second at 60 frames a second is 30 frames, and the button notes a position for each
  // while held.
  ASSERT_GE(held.size(), 30u);
  EXPECT_EQ(held.front(), (engine::Vec2{540, 960}));
  EXPECT_EQ(held.back(), (engine::Vec2{540, 1060}));
  EXPECT_EQ(Counter(d, "Button").taps, 0);  // released outside its box
}

TEST_F(DriverTest, TimeRunsAtExactlySixtyFramesASecondAndMovesTheWallClock) {
  DriverOptions o = NoGraphics();
  auto start = std::chrono::system_clock::from_time_t(1'900'000'000);
  o.date = start;
  Driver d(o);
  d.Start();
  // Start already runs the scene, so the updates are counted from here: 2 s * 60 = 120.
  int afterStart = seen.updates;
  d.Wait(2);
  EXPECT_EQ(seen.updates - afterStart, 120);
  // Clock steps are in minutes and may go back: 90 - 30 = 60 minutes, the 3'600'000 ms expected
  // below.
  d.Clock(90);
  d.Clock(-30);
  // Measured from the date set before Start, so it takes in one frame more than the 120 of Wait.
  // In whole milliseconds 121 * 1000 / 60 is 2016.
  auto elapsed = engine::WallClock::Now() - start;
  // 121 frames of 1/60 s, and an hour.
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 121 * 1000 / 60 + 3'600'000);
}

TEST_F(DriverTest, UntilWaitsForAnObjectToBeShown) {
  Driver d(NoGraphics());
  d.Start();
  EXPECT_FALSE(d.Shown("Late"));
  // The failed wait uses up its half second all the same. "Late" must therefore appear after that,
  // but within the further second that the next line allows.
  EXPECT_THROW(d.Until("Late", 0.5), Failure);
  d.Until("Late", 1);
  d.ExpectShown("Late");
  d.ExpectHidden("Hidden");
  EXPECT_THROW(d.ExpectHidden("Late"), Failure);
}

TEST_F(DriverTest, WithoutFocusNoFrameRunsButTheWallClockGoesOn) {
  Driver d(NoGraphics());
  d.Start();
  d.Focus(false);
  // Read after the focus is lost, so an update made on the way there would not count against the
  // wait.
  int updates = seen.updates;
  auto before = engine::WallClock::Now();
  d.Wait(5);
  EXPECT_EQ(seen.updates, updates);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::Now() - before).count(), 5);
  d.Focus(true);
  d.Wait(1);
  EXPECT_GT(seen.updates, updates);
  // One notice for each change, in order; starting the game sends none.
  EXPECT_EQ(seen.focus, (std::vector<bool>{false, true}));
}

TEST_F(DriverTest, KeysTiltShakeAndTextArriveAsTheDesktopSendsThem) {
  Driver d(NoGraphics());
  d.Start();
  d.Key("space", 0.5);
  d.Key("Left", 0.1);
  d.Tilt(0.5f);
  d.Shake();
  d.Type("Жук");
  // 0.5 s of holding is 30 frames.
  EXPECT_EQ(seen.spaceHeldFrames, 30);
  // Tilts are noted as they change, not frame by frame: holding Left for 0.1 s gives a single -1,
  // and letting go brings back 0 before Tilt sets 0.5.
  EXPECT_EQ(seen.tilts, (std::vector<float>{0, -1, 0, 0.5f}));
  EXPECT_EQ(seen.shakes, 1);
  EXPECT_EQ(seen.typed, "Жук");
  EXPECT_THROW(d.Key("Hyper"), Failure);
}

TEST_F(DriverTest, QuitGivesTheQuitNoticeOnceAndAnEndedScriptGivesNone) {
  {
    Driver d(NoGraphics());
    d.Start();
    d.Quit();
    EXPECT_FALSE(d.Started());
    EXPECT_THROW(d.Wait(1), Failure);
  }
  // Checked after the block has destroyed the driver, so a second notice from its destructor would
  // show up as 2.
  EXPECT_EQ(seen.quits, 1);
  {
    Driver d(NoGraphics());
    d.Start();
  }
  EXPECT_EQ(seen.quits, 1);  // a script that just ends is a killed process
}

TEST_F(DriverTest, PrefsComeBeforeStartAndAreSeenByTheGame) {
  Driver d(NoGraphics());
  d.Pref("music", "0.25");
  d.Pref("level", "3");
  d.Pref("name", "Ada Lovelace");
  d.Start();
  // 0.25 is exact in binary, so comparing floats for equality is sound here.
  EXPECT_EQ(engine::Preferences::GetFloat("music"), 0.25f);
  EXPECT_EQ(engine::Preferences::GetInt("level"), 3);
  EXPECT_EQ(engine::Preferences::GetString("name"), "Ada Lovelace");
  EXPECT_THROW(d.Pref("music", "1"), Failure);
}

TEST_F(DriverTest, SameSeedAndPlayEndInTheSameState) {
  auto play = [](std::uint64_t seed) {
    // Reset for each run, since SetUp does so only once a test and the hash must cover one run
    // alone.
    seen = {};
    Driver d(NoGraphics(seed));
    d.Start();
    d.Monkey(20);
    return std::pair{seen.hash, seen.updates};
  };
  auto first = play(5);
  EXPECT_EQ(play(5), first);
  // Compares only the hashes: the number of updates may be equal for two seeds that play for the
  // same 20 s.
  EXPECT_NE(play(6).first, first.first);
}

TEST_F(DriverTest, MonkeyStartsTheGameAgainWhenItQuits) {
  DriverOptions o = NoGraphics();
  o.firstScene = "Quitter";
  Driver d(o);
  d.Start();
  d.Monkey(30);
  EXPECT_TRUE(d.Started());
  EXPECT_GT(seen.starts, 1);
  // The first start comes from Start and each later one follows a quit: 4 starts mean 3 quits.
  EXPECT_EQ(seen.quits, seen.starts - 1);
}

TEST_F(DriverTest, ShotSavesThePictureAndTheSameScriptGivesTheSameBytes) {
  auto shoot = [](const std::filesystem::path& png) {
    // Builds its own options because NoGraphics turns off the drawing that a shot needs.
    DriverOptions o;
    o.firstScene = "TapTest";
    Driver d(o);
    d.Start();
    d.Wait(0.5);
    d.Shot(png);
    // The scene's camera clears to lilac.
    EXPECT_EQ(engine::Renderer::PixelAt({540, 960}).Packed(), engine::Color::Hex("#DCC6FA").Packed());
    std::ifstream in(png, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  auto dir = TestTempPath("velmora-shot-test");
  std::string a = shoot(dir / "a.png"), b = shoot(dir / "b.png");
  // Stops the test here if the file came out empty, since substr(1, 3) throws on an empty string.
  // Byte 0 of a PNG is not a letter, so the name starts at 1.
  ASSERT_GT(a.size(), 8u);
  EXPECT_EQ(a.substr(1, 3), "PNG");
  // Two separate drivers made these files, so nothing that varies between runs, such as a real
  // time stamp, may get into the picture or its encoding.
  EXPECT_EQ(a, b);
  std::filesystem::remove_all(dir);
}

TEST_F(DriverTest, BenchPrintsItsFiguresAsOneLineOfJson) {
  DriverOptions o;
  o.firstScene = "TapTest";
  Driver d(o);
  d.Start();
  std::string line = d.Bench(1);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  // The timings differ from run to run, so only their field names are looked for; the scene's name
  // is checked with its value.
  for (const char* field : {"\"scene\":\"TapTest\"", "\"floor_ms\":", "\"logic_p99_ms\":", "\"frame_p50_ms\":",
                            "\"load_ms\":", "\"draw_calls\":", "\"rss_mb\":"})
    EXPECT_NE(line.find(field), std::string::npos) << field << " in " << line;
  d.ExpectScene("TapTest");
}

}  // namespace
