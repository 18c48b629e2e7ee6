#pragma once
// Plays the real game with no window on a simulated clock at exactly 60 frames a second, through the
// same input path as a finger. Scripts (build/playtest) and C++ tests drive the game through it.
//
//   playtest::Driver game({.seed = 7});
//   game.Start("Splash");
//   game.Wait(3);
//   game.Tap("ExitPopup/Yes");
//   game.ExpectScene("MainMenuScene");
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/introspection.h"

namespace engine {
class GameObject;
class HeadlessPlatform;
}  // namespace engine

namespace playtest {

// A check that did not hold or an action that could not be done.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::filesystem::path dataFolder;  // empty: a new temporary folder
  std::uint64_t seed = 1;
  engine::Vec2i size{540, 960};
  std::string locale = "en_US";
  std::optional<std::chrono::system_clock::time_point> date;  // the wall clock's start; empty: the system's
  bool developer = false;
  std::string firstScene = "Splash";  // what `start` with no scene opens
  bool graphics = true;               // a GL context, for shot and bench
  bool microphone = false;            // the game has a microphone, which hears what `say` plays it
};

class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit Driver(DriverOptions options = {});
  ~Driver();  // ends the game as a killed process would
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  const DriverOptions& Options() const { return options_; }
  engine::HeadlessPlatform* Platform() const { return platform_.get(); }
  bool Started() const;
  // The run's data folder. With none given, a new temporary one is made on first asking (or at the first
  // start), so that files can be put there before the game starts.
  const std::filesystem::path& DataFolder();

  // Before Start: preferences set as if the player had set them (numbers are stored as numbers).
  void Pref(const std::string& key, const std::string& value);
  // Starts the game at the first scene or straight in `scene`, and runs its first frame.
  void Start(const std::string& scene = {});
  // Lets time pass: whole frames of 1/60 s (at least one when seconds > 0).
  void Wait(double seconds);
  void Frames(int count, bool draw = false);
  // Waits until the target is shown; fails after `seconds`.
  void Until(const std::string& target, double seconds = 10);

  void Tap(const std::string& target);
  void Press(const std::string& target);
  void Move(const std::string& target, double seconds = 0);
  void Release();
  void Drag(const std::string& from, const std::string& to, double seconds = 0.3);
  void Key(engine::Key key, double seconds = 0);
  void Key(const std::string& name, double seconds = 0);
  void Type(const std::string& text);
  void Tilt(float x);
  void Shake();
  void Say(const std::filesystem::path& wav);
  void Focus(bool on);
  // Moves the wall clock (negative goes back).
  void Clock(double minutes);
  // The quit notice, then the game ends.
  void Quit();
  // The game ends as a killed process would: no notice, nothing saved. Start opens it again.
  void Kill();

  void ExpectScene(const std::string& name) const;
  void ExpectShown(const std::string& target) const;
  void ExpectHidden(const std::string& target) const;
  void ExpectText(const std::string& target, const std::string& text) const;

  std::string SceneName() const;
  bool Shown(const std::string& target) const;
  std::string TextOf(const std::string& target) const;
  // The object a target names (hidden ones too); null if none.
  engine::GameObject* Find(const std::string& target) const;
  // The logical point a target touches; fails if it is hidden or off the screen.
  engine::Vec2 PointOf(const std::string& target) const;
  // Controls, texts and touchable objects on the screen: "path  "text"  x,y wxh", one a line.
  std::string Tree() const;
  // Draws a frame and saves it as a PNG.
  void Shot(const std::filesystem::path& png);

  // Random play aimed mostly at what can be touched; restarts the game if it quits.
  void Monkey(double seconds);
  // Random play in the current scene, drawing every frame; one line of JSON with the figures.
  std::string Bench(double seconds);

  static std::optional<engine::Key> KeyNamed(std::string name);

 private:
  void RequireStarted() const;
  void Step(bool draw);
  void FeedPointer(engine::TouchPhase phase, engine::Vec2 point);
  // Loads a scene and draws up to its first frame.
  void LoadAndDraw(const std::string& scene);
  void Glide(engine::Vec2 from, engine::Vec2 to, double seconds);
  friend class RandomPlay;

  DriverOptions options_;
  std::unique_ptr<engine::HeadlessPlatform> platform_;
  std::vector<std::pair<std::string, std::string>> prefs_;
  std::string startScene_;
  bool ownsDataFolder_ = false;
  bool pointerHeld_ = false;
  engine::Vec2 pointer_{0, 0};
  long long frames_ = 0;  // frames stepped, for the wall clock
  std::chrono::nanoseconds clockAdvanced_{0};
  int runs_ = 0;       // starts of the game, counting restarts
  int benchRun_ = -1;  // the run whose frame loop holds bench's timing marks
};

}  // namespace playtest
