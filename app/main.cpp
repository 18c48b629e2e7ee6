// build/velmora: the game in a desktop window.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <optional>
#include <regex>

#include "app/scenes.h"
#include "engine/runtime.h"
#include "engine/scene/log.h"

namespace {

// "540x960" -> {540, 960}; nothing for anything else.
std::optional<engine::Vec2i> ParseSize(const std::string& text) {
  std::smatch m;
  // Compiled once, on the first call. The match must cover the whole text, so "540x960" passes
  // while "540x960px" and "5x960" do not. The limit of five digits a side also keeps std::stoi in
  // range: the largest value is 99999.
  static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
  if (!std::regex_match(text, m, pattern)) return std::nullopt;
  return engine::Vec2i{std::stoi(m[1]), std::stoi(m[2])};
}

}  // namespace

// Only the option parser's own output can still throw here, and then there is nowhere left to report.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  // Read before anything else, so that the start-up time logged below includes option parsing and
  // the resource check.
  auto launched = std::chrono::steady_clock::now();
  CLI::App cli{"Velmora: a unicorn to look after, a house of rooms to keep, and games to play.", "velmora"};
  std::string data, size;
  bool developer = false, version = false;
  cli.add_flag("--version", version, "Print the version and exit");
  cli.add_option("--data", data, "The folder for the save file and preferences")->type_name("DIR");
  cli.add_flag("--developer", developer, "Developer mode: extra logs and shortcuts");
  cli.add_option("--size", size, "The window's size in pixels (default: fits the desktop)")->type_name("WxH");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help would be
    // reported as a bad option with exit code 2.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "velmora: %s (see velmora --help)\n", e.what());
    return 2;
  }
  // Answered before any resource is looked for, so --version works without the game's data.
  if (version) {
    std::printf("Velmora %s\n", VELMORA_VERSION);
    return 0;
  }

  // A failure past the options ends the game with its reason rather than an abort.
  auto run = [&]() -> int {
    engine::RuntimeOptions options;
    options.developer = developer;
    options.platform.dataFolder = data;
    if (!size.empty()) {
      auto parsed = ParseSize(size);
      if (!parsed) {
        std::fprintf(stderr, "velmora: --size wants WIDTHxHEIGHT in pixels, such as 540x960, not \"%s\"\n",
                     size.c_str());
        return 2;
      }
      options.platform.windowSize = *parsed;
    }

    velmora::RegisterScenes();
    options.firstScene = velmora::kFirstScene;
    // Checked before the platform is made, so missing data ends in one line on stderr and exit
    // code 1. A bad option gives 2.
    if (std::string missing = velmora::CheckResources(options.firstScene); !missing.empty()) {
      std::fprintf(stderr, "%s\n", missing.c_str());
      return 1;
    }

    // Owned by this lambda, so the platform outlives Run(), which works on the one handed to Start
    // by reference.
    auto platform = engine::MakeDesktopPlatform();
    if (std::string error = engine::Runtime::Start(*platform, options); !error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    // One frame of a fixed 1/60 s is stepped by hand, so that the time logged next covers a whole
    // first frame before the main loop takes over.
    engine::Runtime::Frame(1.0f / 60, true);
    std::chrono::duration<double> startUp = std::chrono::steady_clock::now() - launched;
    engine::Log::Info("first frame {:.3f} s after launch", startUp.count());
    return engine::Runtime::Run();
  };
  try {
    return run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 1;
  }
}
