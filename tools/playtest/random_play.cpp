// monkey and bench: random play aimed mostly at what the screen says can be touched.
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/platform/clock.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/draw.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/floor_scene.h"
#include "tools/playtest/hooks.h"

namespace playtest {

using engine::Vec2;
using Clock = std::chrono::steady_clock;

// Picks and plays random actions; bench's kind never leaves or pauses the scene.
class RandomPlay {
 public:
  RandomPlay(Driver& driver, std::uint64_t seed, bool calm) : d_(driver), rng_(seed), calm_(calm) {}

  // One random action, which runs one frame or more.
  void Act() {
    int roll = Int(100);
    if (roll < 55) {
      Touch(Aim(), Aim(), 0);
    } else if (roll < 70) {
      Touch(Aim(), Anywhere(), Real(0.1, 0.6));
    } else if (roll < 80) {
      PressKey();
    } else if (roll < 88 || calm_) {
      Rest(Real(0.1, 1.5));
    } else if (roll < 92) {
      engine::Input::FeedText(Int(2) ? "a" : "Ж");
      Frame();
    } else if (roll < 96) {
      d_.platform_->SetFocused(false);
      Rest(Real(0.2, 3));
      d_.platform_->SetFocused(true);
      Frame();
    } else {
      auto minutes = std::chrono::minutes(1 + Int(600));
      engine::WallClock::Advance(minutes);
      Frame();
    }
  }

  // A frame, timed when benching.
  std::function<void()> frame;

 private:
  int Int(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  double Real(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  void Frame() {
    if (d_.Started()) frame();
  }
  void Rest(double seconds) {
    for (int i = 0; i < std::max(1, static_cast<int>(seconds * 60)) && d_.Started(); ++i) Frame();
  }

  Vec2 Anywhere() {
    return {static_cast<float>(Real(0, engine::Screen::Width())),
            static_cast<float>(Real(0, engine::Screen::Height()))};
  }
  // Mostly the centre of something touchable, sometimes anywhere.
  Vec2 Aim() {
    std::vector<engine::Rect> boxes;
    for (const engine::ScreenNode& n : Hooks::Get().describe())
      if (n.touchable && n.box.width > 0 &&
          engine::Rect{0, 0, engine::Screen::Width(), engine::Screen::Height()}.Contains(n.box.Center()))
        boxes.push_back(n.box);
    if (boxes.empty() || Int(5) == 0) return Anywhere();
    return boxes[static_cast<std::size_t>(Int(static_cast<int>(boxes.size())))].Center();
  }

  void Touch(Vec2 from, Vec2 to, double seconds) {
    engine::Input::FeedPointer(0, engine::TouchPhase::Began, from);
    Frame();
    int frames = std::max(1, static_cast<int>(seconds * 60));
    for (int i = 1; i <= frames && seconds > 0; ++i) {
      engine::Input::FeedPointer(0, engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / frames));
      Frame();
    }
    engine::Input::FeedPointer(0, engine::TouchPhase::Ended, seconds > 0 ? to : from);
    Frame();
  }

  void PressKey() {
    using engine::Key;
    static const Key wild[] = {Key::Escape, Key::Space,  Key::Left,      Key::Right, Key::Up,
                               Key::Down,   Key::Return, Key::Backspace, Key::Tab,   Key::F2};
    static const Key calm[] = {Key::Space, Key::Left, Key::Right, Key::Up, Key::Down};
    Key key = calm_ ? calm[Int(std::size(calm))] : wild[Int(std::size(wild))];
    engine::Input::FeedKey(key, true);
    if (key == Key::Left || key == Key::Right) engine::Input::FeedTilt(key == Key::Left ? -1.0f : 1.0f);
    if (key == Key::F2) engine::Input::FeedShake();
    Rest(Real(0, 0.4));
    engine::Input::FeedKey(key, false);
    if (key == Key::Left || key == Key::Right) engine::Input::FeedTilt(0);
    Frame();
  }

  Driver& d_;
  std::mt19937_64 rng_;
  bool calm_;
};

void Driver::Monkey(double seconds) {
  RequireStarted();
  RandomPlay play(*this, options_.seed * 7919 + static_cast<std::uint64_t>(frames_), false);
  long long end = frames_ + static_cast<long long>(seconds * 60);
  play.frame = [this] { Step(false); };
  pointerHeld_ = false;
  while (frames_ < end) {
    if (!Started() || platform_->QuitRequested()) {
      // The monkey quit the game: start it again, as a player would.
      if (engine::Runtime::Running()) engine::Runtime::Stop(true);
      Start();
      continue;
    }
    play.Act();
  }
  // A quit in the last moment is followed by a start too: the monkey leaves the game running.
  if (!Started()) Start();
}

namespace {

// When a drawn frame's phases end: submitting, drawing it, and the frame (before the swap).
struct Marks {
  Clock::time_point submitted, presented, frameEnd;
};
Marks* activeMarks = nullptr;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)];
}

// Peak resident memory in kB since the last ResetPeak: Linux's VmHWM, which writing 5 to clear_refs
// sets back to the memory resident now. Where that cannot be done the peak is the process's.
class PeakMemory {
 public:
  long SinceReset() const {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("VmHWM:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  }
  // The process's own peak, whatever was reset.
  long OfProcess() {
    process_ = std::max(process_, SinceReset());
    return process_;
  }
  void Reset() {
    OfProcess();
    std::ofstream("/proc/self/clear_refs") << "5";
  }

 private:
  long process_ = 0;
};

}  // namespace

void Driver::LoadAndDraw(const std::string& scene) {
  engine::SceneManager::Load(scene);
  // The switch comes at the end of this frame; the next one is the scene's first.
  for (int i = 0; i < 2 && Started(); ++i) Step(true);
  platform_->Finish();
}

std::string Driver::Bench(double seconds) {
  RequireStarted();
  if (!platform_->HasGraphics()) throw Failure("bench needs graphics");
  std::string scene = SceneName();
  Marks marks;
  activeMarks = &marks;
  if (benchRun_ != runs_) {
    // Systems of a phase run in the order of adding, so these run after the renderer's own.
    engine::FrameLoop::AddSystem(engine::Phase::Draw, "bench.submitted", [] {
      if (activeMarks) activeMarks->submitted = Clock::now();
    });
    engine::FrameLoop::AddSystem(engine::Phase::Present, "bench.presented", [] {
      if (activeMarks) activeMarks->presented = Clock::now();
    });
    engine::FrameLoop::AddSystem(engine::Phase::EndOfFrame, "bench.frameEnd", [] {
      if (activeMarks) activeMarks->frameEnd = Clock::now();
    });
    benchRun_ = runs_;
  }
  auto timedFrame = [this] {
    auto t0 = Clock::now();
    Step(true);
    platform_->Finish();
    return Ms(Clock::now() - t0);
  };

  // The floor: frames of one full-screen picture, in this run.
  RegisterFloorScene();
  LoadAndDraw(kFloorScene);
  std::vector<double> floor;
  for (int i = 0; i < 60 && Started(); ++i) floor.push_back(timedFrame());

  // Memory is the scene's own: its peak counts from just before its load, and while play is away in
  // another scene (a button that leaves it) nothing is counted, from the moment it starts to unload.
  PeakMemory memory;
  long scenePeakKb = 0;
  auto unloading = engine::SceneManager::sceneUnloading.Connect([&](const std::string& name) {
    if (name == scene) scenePeakKb = std::max(scenePeakKb, memory.SinceReset());
  });
  memory.Reset();

  // Loading: from asking for the scene to its first drawn frame.
  auto loadStart = Clock::now();
  LoadAndDraw(scene);
  double loadMs = Ms(Clock::now() - loadStart);

  std::vector<double> logic, frames;
  int drawCalls = 0;
  RandomPlay play(*this, options_.seed * 104729 + static_cast<std::uint64_t>(frames_), true);
  play.frame = [&] {
    auto t0 = Clock::now();
    double ms = timedFrame();
    if (SceneName() != scene) {
      // Play left the scene after all (a button that does so): go back through the floor's bare scene,
      // so that what play left for is gone before the count starts again, and count none of it.
      LoadAndDraw(kFloorScene);
      memory.Reset();
      LoadAndDraw(scene);
      return;
    }
    frames.push_back(ms);
    // Logic is the frame less its drawing: the renderer's present phase and the swap.
    logic.push_back(Ms(marks.submitted - t0) + Ms(marks.frameEnd - marks.presented));
    drawCalls = std::max(drawCalls, engine::DrawQueue::LastDrawCalls());
  };
  long long end = frames_ + static_cast<long long>(seconds * 60);
  while (frames_ < end && Started()) play.Act();
  activeMarks = nullptr;
  engine::SceneManager::sceneUnloading.Disconnect(unloading);
  if (SceneName() == scene) scenePeakKb = std::max(scenePeakKb, memory.SinceReset());
  const double mb = 1024;

  return fmt::format(
      R"({{"scene":"{}","floor_ms":{:.3f},"logic_p99_ms":{:.3f},"frame_p50_ms":{:.3f},"load_ms":{:.3f},"draw_calls":{},"rss_mb":{:.1f},"process_rss_mb":{:.1f},"texture_mb":{:.1f}}})",
      scene, Percentile(floor, 0.5), Percentile(logic, 0.99), Percentile(frames, 0.5), loadMs, drawCalls,
      static_cast<double>(scenePeakKb) / mb, static_cast<double>(memory.OfProcess()) / mb,
      static_cast<double>(engine::Texture::ResidentBytes()) / mb / mb);
}

}  // namespace playtest
