// The platforms' services, the runtime's pacing and the game's resource check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/scenes.h"
#include "engine/platform/desktop_services.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/resources.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "tests/temp_path.h"
using namespace engine;

namespace {

// Sets environment variables for one test and puts them back after.
class Env {
 public:
  // The old value is saved the first time a name is set and not again, so a test may set LC_ALL
  // twice and still get back what stood there before it began. A null value removes the variable.
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      // getenv's pointer may go stale at the next setenv, so the text is copied into a string.
      // Nullopt marks a variable that was absent, which differs from one set to empty.
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~Env() {
    // Runs even when an ASSERT leaves the test early, as the destructor does the restoring.
    for (auto& [name, value] : saved_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// Clears what an earlier run left, then returns the path without creating the folder, so a test
// can check who creates it.
std::filesystem::path TempFolder(const char* name) {
  auto dir = TestTempPath(name);
  std::filesystem::remove_all(dir);
  return dir;
}

TEST(Locale, ComesFromTheFirstVariableSetAndCReadsAsEnglish) {
  // The encoding after the dot and the modifier after the @ are dropped, so "de_DE@euro" gives
  // "de_DE". The names that carry no language give en_US.
  for (auto [in, out] : std::vector<std::pair<const char*, const char*>>{{"ru_RU.UTF-8", "ru_RU"},
                                                                         {"de_DE@euro", "de_DE"},
                                                                         {"C", "en_US"},
                                                                         {"POSIX", "en_US"},
                                                                         {"", "en_US"},
                                                                         {"C.UTF-8", "en_US"},
                                                                         {"pt_BR", "pt_BR"}})
    EXPECT_EQ(desktop::NormaliseLocale(in), out) << in;
  Env env;
  // An empty LC_ALL counts as not set, so the search moves on to LC_MESSAGES and then to LANG.
  env.Set("LC_ALL", "");
  env.Set("LC_MESSAGES", "ru_RU.UTF-8");
  env.Set("LANG", "en_GB.UTF-8");
  EXPECT_EQ(desktop::LocaleFromEnvironment(), "ru_RU");
  env.Set("LC_MESSAGES", nullptr);
  EXPECT_EQ(desktop::LocaleFromEnvironment(), "en_GB");
  // "C" does count as set: it hides LANG, still en_GB here, and gives en_US.
  env.Set("LC_ALL", "C");
  EXPECT_EQ(desktop::LocaleFromEnvironment(), "en_US");
}

TEST(DataFolder, FollowsXdgElseHome) {
  Env env;
  // XDG_DATA_HOME is already a data folder and gets just the program's name; HOME needs
  // .local/share in between.
  env.Set("XDG_DATA_HOME", "/srv/data");
  EXPECT_EQ(desktop::DefaultDataFolder(), "/srv/data/velmora");
  env.Set("XDG_DATA_HOME", nullptr);
  env.Set("HOME", "/home/ada");
  EXPECT_EQ(desktop::DefaultDataFolder(), "/home/ada/.local/share/velmora");
}

TEST(DesktopPlatform, WithNoDisplaySaysSoInOneLine) {
  Env env;
  // All three must go: a display variable could let a window open, and SDL_VIDEODRIVER could name
  // a driver that needs no display.
  env.Set("DISPLAY", nullptr);
  env.Set("WAYLAND_DISPLAY", nullptr);
  env.Set("SDL_VIDEODRIVER", nullptr);
  PlatformOptions options;
  options.dataFolder = TempFolder("velmora-desktop-test");
  std::string error = MakeDesktopPlatform()->Open(options);
  // rfind from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(error.rfind("Velmora needs a display: ", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  std::filesystem::remove_all(options.dataFolder);
}

TEST(HeadlessPlatform, MakesItsDataFolderTurnsAndOpensOnlyHttps) {
  HeadlessPlatform p;
  PlatformOptions options;
  options.graphics = false;
  options.windowSize = {600, 1000};
  options.locale = "ru_RU.UTF-8";
  // Two missing levels below a missing folder, so Open has to create the parents too.
  options.dataFolder = TempFolder("velmora-headless-test") / "deep" / "er";
  ASSERT_EQ(p.Open(options), "");
  EXPECT_TRUE(std::filesystem::is_directory(options.dataFolder));
  EXPECT_EQ(p.Locale(), "ru_RU");
  EXPECT_EQ(Screen::PixelSize(), (Vec2i{600, 1000}));

  // Turning swaps the window's sides: 600 x 1000 pixels become 1000 x 600, and turning back
  // restores them.
  p.SetOrientation(Orientation::Landscape);
  EXPECT_EQ(Screen::PixelSize(), (Vec2i{1000, 600}));
  EXPECT_EQ(Screen::CurrentOrientation(), Orientation::Landscape);
  // Width is not in pixels: it reads 1920 while the window is 1000 pixels wide.
  EXPECT_EQ(Screen::Width(), 1920);
  p.SetOrientation(Orientation::Portrait);
  EXPECT_EQ(Screen::PixelSize(), (Vec2i{600, 1000}));

  EXPECT_FALSE(p.OpenUrl("http://example.org"));
  EXPECT_FALSE(p.OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(p.OpenUrl("https://example.org/help"));
  // The refused addresses leave no trace in the list.
  EXPECT_EQ(p.OpenedUrls(), (std::vector<std::string>{"https://example.org/help"}));

  double t = p.MonotonicSeconds();
  p.Sleep(0.25);
  // The comparison allows just a rounding error, so Sleep must move this clock by the amount
  // asked; a real wait would overshoot.
  EXPECT_DOUBLE_EQ(p.MonotonicSeconds(), t + 0.25);
  // The data folder is two levels below the temporary one, hence two parents up.
  std::filesystem::remove_all(options.dataFolder.parent_path().parent_path());
}

// Outside the class because the scene makes the counter itself and the test holds no reference to
// it.
int updates = 0;

// Counts frames and asks to quit after two simulated seconds.
class QuitAfterTwoSeconds : public Behaviour {
  void Update() override {
    ++updates;
    // The cast is unchecked: this behaviour may run only under a HeadlessPlatform, as the test
    // below arranges.
    auto& p = static_cast<HeadlessPlatform&>(Platform::Get());
    if (p.MonotonicSeconds() >= start + 2) p.RequestQuit();
  }
  // The two seconds count from here, so the clock need not begin at zero.
  void Start() override { start = Platform::Get().MonotonicSeconds(); }
  double start = 0;
};

TEST(Runtime, RunPacesToSixtyFramesASecondAndEndsWithStatusZeroOnQuit) {
  // Registered before Start, which is given the scene by this name.
  SceneManager::Register("Pacing", [](Scene&) { GameObject::Create("Counter").Add<QuitAfterTwoSeconds>(); });
  HeadlessPlatform p;
  RuntimeOptions options;
  options.platform.headless = true;
  options.platform.graphics = false;
  options.platform.dataFolder = TempFolder("velmora-pacing-test");
  options.firstScene = "Pacing";
  ASSERT_EQ(Runtime::Start(p, options), "");
  // Set to zero after Start, so the count covers Run alone.
  updates = 0;
  EXPECT_EQ(Runtime::Run(), 0);
  EXPECT_FALSE(Runtime::Running());
  // 2 s at 60 frames a second are 120 frames; the margin covers the first and last.
  EXPECT_NEAR(updates, 120, 2);
  std::filesystem::remove_all(options.platform.dataFolder);
}

TEST(Resources, AMissingFolderOrAtlasIsOneClearLine) {
  // The root is shared by the whole process and is put back at the end. The checks between are
  // EXPECTs, so a failed one does not skip that.
  auto saved = Resources::Root();
  auto root = TempFolder("velmora-res-test");
  Resources::SetRoot(root);
  // TempFolder left no folder at this path, so the check stops at the root itself.
  EXPECT_NE(velmora::CheckResources("Splash").find("cannot find its resources"), std::string::npos);
  std::filesystem::create_directories(root / "atlases");
  std::string missing = velmora::CheckResources("Splash");
  EXPECT_NE(missing.find("atlas \"splash\""), std::string::npos) << missing;
  // An empty JSON object in each atlas file is enough to pass. Each stream closes at the end of
  // its statement, before the check looks.
  for (const std::string& atlas : velmora::AtlasesOf("Splash"))
    std::ofstream(root / "atlases" / (atlas + ".json")) << "{}";
  EXPECT_EQ(velmora::CheckResources("Splash"), "");
  Resources::SetRoot(saved);
  std::filesystem::remove_all(root);
}

}  // namespace
