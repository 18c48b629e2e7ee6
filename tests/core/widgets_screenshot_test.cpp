// The screenshot key: only a developer run takes shots, numbered on across runs, into the data folder.
#include <gtest/gtest.h>

#include "core/widgets/screen_shots.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/temp_path.h"
namespace {

using namespace engine;

// A platform with no window, no sound and a data folder of its own.
class QuietPlatform : public Platform {
 public:
  explicit QuietPlatform(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::string Open(const PlatformOptions&) override { return {}; }
  bool PumpEvents() override { return true; }
  void SwapBuffers() override {}
  bool HasGraphics() const override { return false; }
  bool Focused() const override { return true; }
  bool QuitRequested() const override { return false; }
  void SetOrientation(Orientation) override {}
  double MonotonicSeconds() const override { return 0; }
  void Sleep(double) override {}
  std::string Locale() const override { return "en_US"; }
  bool NetworkReachable() const override { return false; }
  bool OpenUrl(const std::string&) override { return false; }
  std::filesystem::path DataFolder() const override { return folder_; }

 private:
  std::filesystem::path folder_;
};

class ScreenShotsTest : public ::testing::Test {
 protected:
  std::filesystem::path folder = TestTempPath("velmora-screenshots");
  std::vector<std::string> shots;
  std::vector<std::string> lines;

  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    Runtime::Stop();
    Log::SetQuiet(true);
    Log::SetSink([](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    });
    std::filesystem::remove_all(folder);
  }
  // One run of the game with a screenshot key in its scene, pressing P `presses` times.
  void Run(bool developer, int presses) {
    QuietPlatform platform(folder);
    RuntimeOptions options;
    options.platform.headless = true;
    options.platform.graphics = false;
    options.developer = developer;
    SceneManager::Register("Shots", [this](Scene&) {
      auto& key = GameObject::Create("Screenshots").Add<ScreenShots>();
      key.capture = [this](const std::string& path) { shots.push_back(path); };
    });
    options.firstScene = "Shots";
    ASSERT_EQ(Runtime::Start(platform, options), "");
    Log::SetQuiet(false);
    Log::SetSink([this](LogLevel level, std::string_view text) {
      if (level == LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
      lines.emplace_back(text);
    });
    Runtime::Frame(1.0f / 60, false);
    for (int i = 0; i < presses; ++i) {
      Input::FeedKey(Key::P, true);
      Runtime::Frame(1.0f / 60, false);
      Input::FeedKey(Key::P, false);
      Runtime::Frame(1.0f / 60, false);
    }
    Runtime::Stop();
  }
  bool Logged(std::string_view text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
};

TEST_F(ScreenShotsTest, PTakesNumberedShotsIntoTheDataFolderOnlyInADeveloperRun) {
  Run(false, 1);
  EXPECT_TRUE(shots.empty());
  Run(true, 2);
  Run(true, 1);  // the count goes on after a restart
  EXPECT_EQ(shots,
            (std::vector<std::string>{(folder / "Screenshot 0.png").string(), (folder / "Screenshot 1.png").string(),
                                      (folder / "Screenshot 2.png").string()}));
  EXPECT_TRUE(Logged("Screenshot done 2"));
  Run(false, 1);
  EXPECT_EQ(shots.size(), 3u);
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("ScreenshotId"), 3);
}

}  // namespace
