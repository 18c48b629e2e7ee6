/*
 * Runs the game in this process on a headless platform and steers it by feeding input and then
 * stepping frames. Step is the heart of it: it moves the platform's time, the simulated wall clock
 * and the runtime on by one sixtieth of a second. Start must come before the actions, which fail
 * otherwise, and a frame may end the game, so loops ask Started() again on each pass. The platform
 * object outlives a quit, which is how a stopped game is told from one that was not started.
 */
#include "tools/playtest/driver.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/audio/microphone.h"
#include "engine/platform/clock.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "tools/playtest/hooks.h"
#include "tools/playtest/wav.h"

namespace playtest {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

namespace {
// Rounds to whole frames: 0.3 s is 18, and 0.001 s still gives 1. Zero or less gives 0.
int FramesFor(double seconds) { return seconds <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(seconds * 60))); }
}  // namespace

namespace {
// Preferences are typed: a whole number is stored as an int, another number as a float, the rest as text.
void SetPreference(const std::string& key, const std::string& value) {
  const char* end = value.data() + value.size();
  int whole = 0;
  // The whole text has to be consumed to count as a number. "12" is an int; "1.5" stops the int
  // parse at the point and becomes a float; "12abc" fails both and stays text. A whole number too
  // large for an int, such as 3000000000, becomes a float.
  if (auto r = std::from_chars(value.data(), end, whole); r.ec == std::errc() && r.ptr == end && !value.empty())
    return engine::Preferences::SetInt(key, whole);
  float number = 0;
  if (auto r = std::from_chars(value.data(), end, number); r.ec == std::errc() && r.ptr == end && !value.empty())
    return engine::Preferences::SetFloat(key, number);
  engine::Preferences::SetString(key, value);
}
}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {}

// The runtime is stopped while platform_ still exists, as members are destroyed only after this
// body. Clock and log are shared by the whole process, so they are reset for the next Driver. Only
// a folder made for this run is deleted, and an error in that is ignored so that the destructor
// does not throw.
Driver::~Driver() {
  if (Started()) engine::Runtime::Stop(false);
  engine::WallClock::UseSystem();
  engine::Log::ClearAllowed();
  if (ownsDataFolder_) {
    std::error_code ec;
    std::filesystem::remove_all(options_.dataFolder, ec);
  }
}

bool Driver::Started() const { return platform_ && engine::Runtime::Running(); }

const std::filesystem::path& Driver::DataFolder() {
  if (options_.dataFolder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real path afterwards.
    // Storing it in the options makes later calls and Start use the same folder.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary data folder");
    options_.dataFolder = pattern;
    ownsDataFolder_ = true;
  }
  return options_.dataFolder;
}

void Driver::RequireStarted() const {
  if (!Started()) throw Failure("the game is not running (start it first)");
}

void Driver::Pref(const std::string& key, const std::string& value) {
  // Tests platform_ and not Started(), so preferences are refused after a quit as well. A failed
  // Start resets platform_ and allows them again.
  if (platform_) throw Failure("pref must come before start");
  prefs_.emplace_back(key, value);
}

void Driver::Start(const std::string& scene) {
  if (Started()) throw Failure("the game is already running");
  startScene_ = scene.empty() ? options_.firstScene : scene;
  if (!engine::SceneManager::Has(startScene_)) throw Failure("no scene named \"" + startScene_ + "\"");
  engine::RuntimeOptions run;
  run.platform.headless = true;
  run.platform.graphics = options_.graphics;
  run.platform.windowSize = options_.size;
  run.platform.locale = options_.locale;
  run.platform.dataFolder = options_.dataFolder;
  run.firstScene = startScene_;
  run.seed = options_.seed;
  run.developer = options_.developer;
  // The clock is set only if it is not simulated yet. A restart therefore goes on from the time
  // the last run reached, including any moves by Clock, instead of jumping back to the start date.
  if (options_.date && !engine::WallClock::Simulated()) engine::WallClock::Set(*options_.date);
  if (!options_.date && !engine::WallClock::Simulated()) engine::WallClock::Set(std::chrono::system_clock::now());
  // A restart after a quit keeps the data folder, as a relaunched game would.
  platform_ = std::make_unique<engine::HeadlessPlatform>();
  // A finger left down when the last run ended is not carried into this one.
  pointerHeld_ = false;
  if (std::string error = engine::Runtime::Start(*platform_, run); !error.empty()) {
    platform_.reset();
    throw Failure("cannot start: " + error);
  }
  engine::Microphone::SetSimulated(options_.microphone);  // `say` speaks into it
  // The folder the platform chose is remembered, so that a restart finds the same data and the
  // destructor removes it.
  if (options_.dataFolder.empty()) {
    options_.dataFolder = platform_->DataFolder();
    ownsDataFolder_ = true;
  }
  ++runs_;
  // Applied once the runtime is up and before the first Step. The list is then emptied, so that a
  // restart does not overwrite what the game has stored since.
  for (auto& [key, value] : prefs_) SetPreference(key, value);
  prefs_.clear();
  Step(false);
}

void Driver::Step(bool draw) {
  platform_->Advance(kFrame);
  // The wall clock runs with the frames, kept exact over long runs by counting whole frames.
  ++frames_;
  // One frame is not a whole number of nanoseconds, so the total is worked out from the count and
  // only the difference is added. The first three steps are 16666666, 16666667 and 16666667 ns,
  // exactly 50 ms; a fixed 16666666 would lose 40 ns each second. Neither counter is reset by
  // Start, as they must stay in step with each other.
  auto total = std::chrono::nanoseconds(frames_ * 1'000'000'000LL / 60);
  engine::WallClock::Advance(total - clockAdvanced_);
  clockAdvanced_ = total;
  engine::Runtime::Frame(static_cast<float>(kFrame), draw);
  // The game asked to end (its own quit button): it ends as the desktop loop ends it, with the notice.
  if (platform_->QuitRequested() && engine::Runtime::Running()) engine::Runtime::Stop(true);
}

void Driver::Frames(int count, bool draw) {
  RequireStarted();
  // A game that ends midway stops the loop quietly; the next action that needs it running will
  // fail.
  for (int i = 0; i < count && Started(); ++i) Step(draw);
}

void Driver::Wait(double seconds) { Frames(FramesFor(seconds)); }

void Driver::Until(const std::string& target, double seconds) {
  RequireStarted();
  int limit = FramesFor(seconds);
  // Looks once more than it steps: a target already shown costs no frame, and one that appears in
  // the last frame still counts. With 0 seconds there is a single look.
  for (int i = 0; i <= limit; ++i) {
    if (Shown(target)) return;
    if (i < limit) Step(false);
    if (!Started()) break;
  }
  throw Failure(fmt::format("\"{}\" was not shown within {} s", target, seconds));
}

void Driver::FeedPointer(TouchPhase phase, Vec2 point) {
  Input::FeedPointer(0, phase, point);
  pointer_ = point;
}

// Press and Release each run a frame, so the game sees the finger go down in one frame and up in
// the next. If the press itself ends the game, Release fails.
void Driver::Tap(const std::string& target) {
  Press(target);
  Release();
}

void Driver::Press(const std::string& target) {
  RequireStarted();
  if (pointerHeld_) throw Failure("press while the finger is already down (release first)");
  // Found before anything is fed, so a hidden target fails with the finger still up.
  Vec2 point = PointOf(target);
  FeedPointer(TouchPhase::Began, point);
  pointerHeld_ = true;
  Step(false);
}

// Counts from 1 because the finger is already at `from`, and ends with t at exactly 1, on the
// target. Both points are copies, which matters as callers pass pointer_ and FeedPointer
// overwrites it on each pass.
void Driver::Glide(Vec2 from, Vec2 to, double seconds) {
  int frames = std::max(1, FramesFor(seconds));
  for (int i = 1; i <= frames && Started(); ++i) {
    float t = static_cast<float>(i) / static_cast<float>(frames);
    FeedPointer(TouchPhase::Moved, from + (to - from) * t);
    Step(false);
  }
}

void Driver::Move(const std::string& target, double seconds) {
  RequireStarted();
  if (!pointerHeld_) throw Failure("move without a finger down (press first)");
  Glide(pointer_, PointOf(target), seconds);
}

void Driver::Release() {
  RequireStarted();
  if (!pointerHeld_) throw Failure("release without a finger down");
  FeedPointer(TouchPhase::Ended, pointer_);
  pointerHeld_ = false;
  Step(false);
}

void Driver::Drag(const std::string& from, const std::string& to, double seconds) {
  RequireStarted();
  // The end point is looked up before the press, which may move or hide things. A bad target then
  // fails without leaving the finger down.
  Vec2 end = PointOf(to);
  Press(from);
  Glide(pointer_, end, seconds);
  Release();
}

void Driver::Key(engine::Key key, double seconds) {
  RequireStarted();
  // As on the desktop: the side arrows tilt while held, F2 jolts.
  auto feed = [key](bool down) {
    Input::FeedKey(key, down);
    if (key == engine::Key::Left) Input::FeedTilt(down ? -1.0f : 0.0f);
    if (key == engine::Key::Right) Input::FeedTilt(down ? 1.0f : 0.0f);
    if (key == engine::Key::F2 && down) Input::FeedShake();
  };
  feed(true);
  Step(false);
  // Starts at 1 because the step above was the first frame held: 0.5 s is 30 frames in all, and 0
  // s is one. The key is let go even if the game ended meanwhile, so no key or tilt stays set in
  // the input.
  for (int i = 1; i < FramesFor(seconds) && Started(); ++i) Step(false);
  feed(false);
  if (Started()) Step(false);
}

void Driver::Key(const std::string& name, double seconds) {
  auto key = KeyNamed(name);
  if (!key) throw Failure("no key named \"" + name + "\"");
  Key(*key, seconds);
}

std::optional<engine::Key> Driver::KeyNamed(std::string name) {
  // Names match in either case. The cast is needed because tolower is undefined for negative char
  // values.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  using engine::Key;
  static const std::pair<const char*, Key> names[] = {{"escape", Key::Escape},
                                                      {"back", Key::Escape},
                                                      {"space", Key::Space},
                                                      {"jump", Key::Space},
                                                      {"left", Key::Left},
                                                      {"right", Key::Right},
                                                      {"up", Key::Up},
                                                      {"down", Key::Down},
                                                      {"return", Key::Return},
                                                      {"enter", Key::Return},
                                                      {"backspace", Key::Backspace},
                                                      {"tab", Key::Tab},
                                                      {"f2", Key::F2},
                                                      {"f12", Key::F12},
                                                      {"p", Key::P},
                                                      {"w", Key::W},
                                                      {"l", Key::L}};
  for (auto& [n, k] : names)
    if (name == n) return k;
  return std::nullopt;
}

void Driver::Type(const std::string& text) {
  RequireStarted();
  Input::FeedText(text);
  Step(false);
}

void Driver::Tilt(float x) {
  RequireStarted();
  Input::FeedTilt(x);
  Step(false);
}

void Driver::Shake() {
  RequireStarted();
  Input::FeedShake();
  Step(false);
}

void Driver::Say(const std::filesystem::path& wav) {
  RequireStarted();
  std::string error;
  auto sound = ReadWav(wav, error);
  if (!sound) throw Failure(error);
  // The hook may be empty or may return false; both mean that nobody heard the sound. The file is
  // read before this, so a bad file is reported as such.
  auto& microphone = Hooks::Get().microphone;
  if (!microphone || !microphone(sound->samples, sound->sampleRate))
    throw Failure("the game has no microphone to hear " + wav.string());
  Step(false);
}

void Driver::Focus(bool on) {
  RequireStarted();
  platform_->SetFocused(on);
  Step(false);
}

void Driver::Clock(double minutes) {
  RequireStarted();
  auto d = std::chrono::duration<double, std::ratio<60>>(minutes);
  // No frame is run here, so the game meets the new time in its next frame. Step adds only its own
  // frame's share and does not undo the move.
  engine::WallClock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(d));
}

void Driver::Quit() {
  // platform_ is kept, so Start can open the game again on the same data folder.
  RequireStarted();
  engine::Runtime::Stop(true);
}

void Driver::Kill() {
  RequireStarted();
  engine::Runtime::Stop(false);
}

void Driver::Shot(const std::filesystem::path& png) {
  RequireStarted();
  if (!platform_->HasGraphics()) throw Failure("no graphics to take " + png.string());
  if (png.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(png.parent_path(), ec);
  }
  std::error_code ec;
  // An old picture is removed first; otherwise the check at the end would find it and hide a
  // failed save. Errors in making the folder are ignored for the same reason: they show up as a
  // missing file.
  std::filesystem::remove(png, ec);
  // The renderer saves the frame as drawn, before it is shown.
  engine::Renderer::RequestScreenshot(png.string());
  Step(true);
  if (!std::filesystem::exists(png)) throw Failure("could not save " + png.string());
}

}  // namespace playtest
