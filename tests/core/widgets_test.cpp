// The countdown's tolerant end and ratio, and the auto-disabler's restart on reactivation.
#include <gtest/gtest.h>

#include "core/widgets/auto_disabler.h"
#include "core/widgets/duration_timer.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

namespace {

// Ties the timer to the frame loop: the countdown moves by one UpdateTimer call per frame, so it
// advances only while frames run.
struct Counter : engine::Behaviour {
  DurationTimer timer{10};
  void Update() override { timer.UpdateTimer(); }
};

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::FrameLoop::Reset(); }
  void TearDown() override { engine::FrameLoop::Reset(); }
  // Runs frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest count, so 2.5 s gives
  // 25 frames and a product just under a whole number loses none.
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) engine::FrameLoop::RunFrame(0.1f, false);
  }
};

TEST(Comparison, IsTolerantByOneMillionth) {
  // The tolerance grows with the values: at 300 a millionth is 0.0003, so a gap of 0.0002 passes
  // and one of 0.01 does not.
  EXPECT_TRUE(Comparison::TolerantGreaterThanOrEquals(299.9998f, 300));
  EXPECT_FALSE(Comparison::TolerantGreaterThanOrEquals(299.99f, 300));
  EXPECT_TRUE(Comparison::TolerantLesserThanOrEquals(300.0002f, 300));
  EXPECT_TRUE(Comparison::TolerantEquals(0, 0));
}

TEST_F(WidgetsTest, TheCountdownCountsFramesAndItsRatioClamps) {
  Counter* c = nullptr;
  engine::SceneManager::Register("Timer", [&](engine::Scene&) { c = &engine::GameObject::Create("c").Add<Counter>(); });
  engine::SceneManager::Load("Timer");
  // A frame of zero length lets the new scene settle without using up countdown time.
  engine::FrameLoop::RunFrame(0, false);
  Seconds(2.5f);
  EXPECT_NEAR(c->timer.GetRatio(), 0.25f, 1e-5);
  EXPECT_FALSE(c->timer.HasElapsed());
  Seconds(12.5f);
  EXPECT_TRUE(c->timer.HasElapsed());
  EXPECT_EQ(c->timer.GetRatio(), 1);
  // A zero duration must read as full, not divide by zero.
  c->timer.Reset(0);
  EXPECT_EQ(c->timer.GetRatio(), 1);
  c->timer.Reset(5);
  c->timer.EndTimer();
  EXPECT_TRUE(c->timer.HasElapsed());
}

TEST_F(WidgetsTest, AnEffectShownAgainIsHiddenThreeSecondsAfterTheLastShowing) {
  engine::GameObject* effect = nullptr;
  engine::SceneManager::Register("Fx", [&](engine::Scene&) {
    effect = &engine::GameObject::Create("fx");
    effect->Add<AutoDisabler>();
  });
  engine::SceneManager::Load("Fx");
  engine::FrameLoop::RunFrame(0, false);
  Seconds(2);
  // Switching off and on restarts the three seconds, so the effect is still shown 4 s after its
  // first showing.
  effect->SetActive(false);
  effect->SetActive(true);
  Seconds(2);
  EXPECT_TRUE(effect->ActiveSelf());
  Seconds(1.1f);
  EXPECT_FALSE(effect->ActiveSelf());
}

}  // namespace
