// Sequences: run at once to the first wait, wait on time, frames and each other, stop themselves,
// end with their owner; delayed calls stack, survive hiding and are cancelled by name.
#include <gtest/gtest.h>

#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

// Drives coroutine sequences and delayed calls with frames of a fixed length and reads what they
// wrote to their host's log. Run starts a sequence, which goes on inside the call up to its first
// wait; after that it moves only when Frames steps the loop. Each fixture test gets a fresh scene
// with one Host, so the log starts empty. The last test needs no scene: it raises signals whose
// handlers change the signal while it is being raised.
constexpr float kFrame = 1.0f / 60;

class Host : public Behaviour {
 public:
  std::vector<std::string> log;
  // Filled by the test with what Run returns, so it is still empty while the sequence runs up to
  // its first wait.
  SequenceHandle self;

  Sequence Steps(float seconds) {
    log.push_back("begin");
    co_await Seconds(seconds);
    log.push_back("after seconds");
    co_await NextFrame();
    log.push_back("after frame");
  }
  Sequence Inner() {
    log.push_back("inner begin");
    co_await Seconds(0.1);
    log.push_back("inner end");
  }
  Sequence Outer() {
    co_await Inner();
    log.push_back("outer end");
  }
  Sequence StopsItself() {
    // This wait lets Run return and the test store the handle in self before Stop is called on it.
    co_await NextFrame();
    log.push_back("before stop");
    self.Stop();
    // Stop does not cut off running code; the sequence ends at this wait, so the next entry is not
    // written.
    co_await NextFrame();
    log.push_back("never");
  }
  Sequence Forever() {
    for (;;) {
      co_await NextFrame();
      log.push_back("tick");
    }
  }
  Sequence Throws() {
    // The wait moves the throw out of Run and into a frame, where the scheduler has to catch it.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  Sequence WaitsFor(SequenceHandle other) {
    co_await other;
    log.push_back("other ended");
  }
  Sequence HidesItsObject() {
    co_await NextFrame();
    Object().SetActive(false);
    log.push_back("hid");
  }
};

class SequenceTest : public ::testing::Test {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    FrameLoop::Reset();
    // The builder runs inside the frame below, so host is null until SetUp has run that frame.
    SceneManager::Register("Seq", [this](Scene&) { host = &GameObject::Create("host").Add<Host>(); });
    SceneManager::Load("Seq");
    FrameLoop::RunFrame(0, false);
  }
  void TearDown() override { FrameLoop::Reset(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(kFrame, false);
  }
};

TEST_F(SequenceTest, RunsAtOnceToTheFirstWaitThenOnScaledTime) {
  host->Run(host->Steps(0.5f));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
  // 0.5 s is 30 frames of 1/60 s: after 29 the wait still holds, and the 30th ends it.
  Frames(29);
  EXPECT_EQ(host->log.size(), 1u);
  Frames(1);
  EXPECT_EQ(host->log.back(), "after seconds");
  Frames(1);
  EXPECT_EQ(host->log.back(), "after frame");
  EXPECT_EQ(Scheduler::RunningCount(), 0u);
}

TEST_F(SequenceTest, ScaledTimeStopsWaitsAtScaleZero) {
  host->Run(host->Steps(0.1f));
  Time::SetScale(0);
  Frames(60);
  EXPECT_EQ(host->log.size(), 1u);
  Time::SetScale(1);
  // 0.1 s is 6 frames, with a seventh as room for rounding. That frame may already add "after
  // frame", so the check reads the second entry and not the last.
  Frames(7);
  EXPECT_EQ(host->log.at(1), "after seconds");
}

TEST_F(SequenceTest, NestedSequenceRunsInsideAndOuterGoesOnAfter) {
  host->Run(host->Outer());
  // The inner sequence starts within the same Run call, before any frame.
  EXPECT_EQ(host->log, (std::vector<std::string>{"inner begin"}));
  Frames(7);
  EXPECT_EQ(host->log, (std::vector<std::string>{"inner begin", "inner end", "outer end"}));
}

TEST_F(SequenceTest, StoppingItselfEndsAtTheNextWait) {
  host->self = host->Run(host->StopsItself());
  Frames(3);
  EXPECT_EQ(host->log, (std::vector<std::string>{"before stop"}));
  EXPECT_FALSE(host->self.Running());
}

TEST_F(SequenceTest, EndsWhenItsOwnerIsHiddenOrDestroyed) {
  SequenceHandle h = host->Run(host->Forever());
  Frames(2);
  host->Object().SetActive(false);
  // Hiding ends the sequence at once, with no frame in between. Showing the object again does not
  // bring it back, so a new one is started.
  EXPECT_FALSE(h.Running());
  host->Object().SetActive(true);
  h = host->Run(host->Forever());
  Frames(1);
  host->Object().Destroy();
  // Destruction waits for the frame's end, so one frame must pass before the handle is checked.
  Frames(1);
  EXPECT_FALSE(h.Running());
  EXPECT_EQ(Scheduler::RunningCount(), 0u);
}

TEST_F(SequenceTest, HidingItsOwnObjectFromInsideFinishesCleanly) {
  SequenceHandle h = host->Run(host->HidesItsObject());
  Frames(2);
  // Hiding ends the owner's sequences while this one is still executing; it must nevertheless
  // reach its last line.
  EXPECT_EQ(host->log, (std::vector<std::string>{"hid"}));
  EXPECT_FALSE(h.Running());
}

TEST_F(SequenceTest, AwaitingAHandleWaitsForThatSequence) {
  SequenceHandle a = host->Run(host->Steps(0.2f));
  host->Run(host->WaitsFor(a));
  // 0.2 s is 12 frames. The awaited sequence then needs one more frame to end, and the second of
  // the next two leaves room for the waiter to resume.
  Frames(12);
  EXPECT_EQ(host->log.back(), "after seconds");
  Frames(2);
  EXPECT_EQ(host->log.back(), "other ended");
}

TEST_F(SequenceTest, AFaultIsLoggedAndEndsOnlyThatSequence) {
  Log::Allow("boom");
  int before = Log::ErrorCount();
  host->Run(host->Throws());
  SequenceHandle other = host->Run(host->Forever());
  Frames(2);
  EXPECT_EQ(Log::ErrorCount(), before);  // allowed errors are not counted
  EXPECT_TRUE(other.Running());
  Log::ClearAllowed();
}

TEST_F(SequenceTest, DelayedCallsStackSurviveHidingAndCancelByName) {
  int a = 0, b = 0;
  host->Invoke("A", 0.1f, [&] { ++a; });
  host->Invoke("A", 0.1f, [&] { ++a; });
  host->InvokeRepeating("B", 0.0f, 0.05f, [&] { ++b; });
  // Unlike a sequence, a delayed call goes on while its object is hidden.
  host->Object().SetActive(false);
  // Seven frames are about 0.117 s: both calls named "A" are due at 0.1 s, and "B", every 0.05 s,
  // has run at least twice.
  Frames(7);
  EXPECT_EQ(a, 2);
  EXPECT_GE(b, 2);
  host->CancelInvoke("B");
  int frozen = b;
  Frames(10);
  EXPECT_EQ(b, frozen);
  // Nothing is left to wait for: both "A" calls have run and "B" is cancelled.
  EXPECT_FALSE(host->IsInvoking());
}

TEST(Signal, SurvivesChangesFromInsideAHandlerAndSkipsDestroyedListeners) {
  Signal<int> s;
  std::vector<std::string> calls;
  // Captured by reference, since the first handler needs the second one's connection before that
  // exists; it is set before the first raise.
  Connection second = 0;
  s.Connect([&](int) {
    calls.push_back("first");
    s.Disconnect(second);                               // detaching a later one: it is skipped
    s.Connect([&](int) { calls.push_back("added"); });  // attached meanwhile: waits for the next raise
  });
  second = s.Connect([&](int) { calls.push_back("second"); });
  s(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  s(2);
  // This raise attaches yet another "added" handler, which again waits, so only the one from the
  // first raise runs.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));

  Signal<> t;
  int count = 0;
  {
    // Deriving from Alive lets the signal notice that the listener is gone and skip its handler.
    struct Owner : Alive {
    } owner;
    t.Connect(&owner, [&] { ++count; });
    t();
  }
  t();  // the owner is gone
  EXPECT_EQ(count, 1);
  bool inside = false;
  t.Connect([&] {  // raising from inside a handler
    ++count;
    if (inside) return;
    // Set before the inner raise, or the handler would call itself without end. The count goes 1
    // to 2 in the outer call and to 3 in the inner one.
    inside = true;
    t();
    // Clear drops the handler that is running at this moment, so the next raise leaves the count
    // at 3.
    t.Clear();
  });
  t();
  EXPECT_EQ(count, 3);
  t();
  EXPECT_EQ(count, 3);
}

}  // namespace
