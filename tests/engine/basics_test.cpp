// Numbers, enum names and input edges that game rules lean on.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/parallel.h"

using namespace engine;

// Pins down edge results of small engine pieces: rounding, random ranges, enum names, parallel
// batches, queued input and screen sizing. The tests don't build on each other, but Random, Input
// and Screen keep static state, so each test sets that state before reading it, and the Input and
// Screen tests put it back at the end. The enum leaves a gap between 0 and 4, so a lookup that
// took values for positions would fail.
VELMORA_ENUM(Fruit, Apple, Pear = 4, Plum);

namespace {

TEST(Math, RoundsHalfToEvenClampsLerpAndLandsOnTargets) {
  struct Case {
    float in;
    int out;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
  for (const Case& c : cases) EXPECT_EQ(mathf::RoundToInt(c.in), c.out) << c.in;
  // Lerp clamps its factor to 0..1, so 2 gives the end and -1 the start instead of running past
  // them.
  EXPECT_EQ(mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  float x = 0;
  // The steps give 0.3, 0.6 and 0.9; the fourth is longer than what is left and must land on 1
  // exactly, hence the exact comparison.
  for (int i = 0; i < 4; ++i) x = mathf::MoveTowards(x, 1.0f, 0.3f);
  EXPECT_EQ(x, 1.0f);
  Vec2 p = mathf::MoveTowards(Vec2(0, 0), Vec2(0.1f, 0.2f), 5.0f);
  EXPECT_EQ(p, Vec2(0.1f, 0.2f));
  // Red is in the lowest byte and alpha in the highest: FF, 9C, C8 and full alpha pack to FF C8 9C
  // FF.
  EXPECT_EQ(Color::Hex("#FF9CC8").Packed(), 0xFFC89CFFu);
}

TEST(Random, IntegerRangesExcludeTheTopFloatRangesIncludeItAndSeedsRepeat) {
  Random::Seed(42);
  bool sawLow = false;
  for (int i = 0; i < 10000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    sawLow |= v == 3;
    float f = Random::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow);
  // An empty range gives its low end back instead of failing.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(7);
  std::uint32_t a = Random::Next();
  Random::Seed(7);
  EXPECT_EQ(Random::Next(), a);
}

TEST(EnumNames, TurnIntoNamesAndBack) {
  EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
  EXPECT_EQ(static_cast<int>(Fruit::Plum), 5);
  EXPECT_EQ(EnumName(Fruit::Plum), "Plum");
  EXPECT_EQ(EnumFromName<Fruit>("Apple"), Fruit::Apple);
  EXPECT_FALSE(EnumFromName<Fruit>("Kiwi").has_value());
  EXPECT_TRUE(EnumIsDefined<Fruit>(4));
  // 1 lies in the gap between Apple at 0 and Pear at 4.
  EXPECT_FALSE(EnumIsDefined<Fruit>(1));
}

TEST(ParallelFor, RunsEveryPartOnceAndRethrowsAFault) {
  // Covers an empty batch, a single part, a few and many; the counters are atomic because parts
  // may run on different threads.
  for (std::size_t parts : {0u, 1u, 3u, 64u}) {
    std::vector<std::atomic<int>> runs(parts);
    engine::ParallelFor(parts, [&](std::size_t i) {
      // A part that asks for a batch of its own runs it on its own thread.
      engine::ParallelFor(2, [&](std::size_t) {});
      ++runs[i];
    });
    for (std::size_t i = 0; i < parts; ++i) EXPECT_EQ(runs[i], 1) << parts << " parts, part " << i;
  }
  std::atomic<int> done = 0;
  EXPECT_THROW(engine::ParallelFor(8,
                                   [&](std::size_t i) {
                                     // Counted before the throw, so the total of 8 includes the
                                     // failing part. It also shows that the other parts still run
                                     // and that the exception reaches the caller after they are
                                     // done.
                                     ++done;
                                     if (i == 5) throw std::runtime_error("part 5");
                                   }),
               std::runtime_error);
  EXPECT_EQ(done, 8);
  EXPECT_GE(engine::ParallelWidth(), 2u);
}

TEST(Input, AClickInOneFrameIsADownThenAnUpAndNeverLost) {
  Input::Reset();
  Input::FeedPointer(0, TouchPhase::Began, {10, 20});
  Input::FeedPointer(0, TouchPhase::Ended, {10, 20});
  // Both events are already queued. This frame takes the press and leaves the release for the
  // next, so code that polls once a frame sees each of them.
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerUp());
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_TRUE(Input::PointerUp());
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerUp());
  // The touch is still listed in its release frame and is dropped by the one after.
  EXPECT_EQ(Input::TouchCount(), 0);

  Input::FeedKey(Key::Escape, true);
  Input::FeedKey(Key::Escape, false);
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyDown(Key::Escape));
  Input::BeginFrame();
  EXPECT_TRUE(Input::KeyUp(Key::Escape));
  Input::Reset();
}

// A mouse pressed and moved at once sends both before the next frame: the press frame must still see
// where the button went down, or what lies under it is missed.
TEST(Input, AMoveInTheFrameOfItsPressWaitsForTheNextFrame) {
  Input::Reset();
  Input::FeedPointer(0, TouchPhase::Began, {10, 20});
  Input::FeedPointer(0, TouchPhase::Moved, {140, 60});
  // Waiting moves of one pointer merge: the last position wins and the delta spans them all, (150
  // - 10, 70 - 20) = (140, 50).
  Input::FeedPointer(0, TouchPhase::Moved, {150, 70});
  Input::FeedPointer(1, TouchPhase::Began, {500, 500});
  Input::BeginFrame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
  ASSERT_NE(Input::FindTouch(0), nullptr);
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Began);
  EXPECT_EQ(Input::FindTouch(1), nullptr);  // what came after waits too, in order
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(150, 70));
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(Input::FindTouch(0)->delta, Vec2(140, 50));
  ASSERT_NE(Input::FindTouch(1), nullptr);
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Began);
  Input::Reset();
}

TEST(Screen, TallWindowsGrowTallerAndWideOnesAreLetterboxed) {
  Screen::Resize({540, 960}, Orientation::Portrait);
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
  Screen::Resize({540, 1170}, Orientation::Portrait);
  // The width stays at 1080, a scale of 2 here, and the height follows: 1170 * 2 = 2340.
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_FLOAT_EQ(Screen::Height(), 2340);
  Screen::Resize({1000, 960}, Orientation::Portrait);
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
  // A height of 960 allows a picture 540 wide; the other 460 pixels are split into bars of 230.
  EXPECT_FLOAT_EQ(Screen::Viewport().x, (1000 - 540) / 2.0f);
  // The bar comes off before scaling: (500 - 230) * 2 = 540 and 480 * 2 = 960.
  Vec2 centre = Screen::FromWindow({500, 480});
  EXPECT_NEAR(centre.x, 540, 0.01);
  EXPECT_NEAR(centre.y, 960, 0.01);
  Screen::Resize({960, 540}, Orientation::Landscape);
  EXPECT_EQ(Screen::Size(), Vec2(1920, 1080));
  // The size is static, so the portrait window is restored for whatever runs next.
  Screen::Resize({540, 960}, Orientation::Portrait);
}

}  // namespace
