// build/playtest: runs the real game headless on a simulated clock, driven by a script.
#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <regex>
#include <sstream>

#include "app/scenes.h"
#include "engine/scene/scene.h"
#include "tests/scenes/engine_showcase_scene.h"
#include "tests/scenes/host_test_scene.h"
#include "tests/scenes/landscape_test_scene.h"
#include "tests/scenes/pet_sheet_scene.h"
#include "tests/scenes/pet_showcase_scene.h"
#include "tests/scenes/widget_gallery_scene.h"
#include "tools/playtest/record_commands.h"
#include "tools/playtest/script.h"

namespace {

// "2030-01-15T12:00:00" in local time.
std::optional<std::chrono::system_clock::time_point> ParseDate(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
  // The date has to use up the whole text: "2030-01-15T12:00:00Z" leaves the Z to peek and is
  // refused. fail() is asked first because peek at the end of a stream can itself set the fail
  // bit.
  if (in.fail() || in.peek() != EOF) return std::nullopt;
  // -1 has mktime work out whether summer time applies on that date; the 0 left by tm{} would say
  // it does not, and a July time could come out an hour off.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  if (t == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(t);
}

std::optional<engine::Vec2i> ParseSize(const std::string& text) {
  std::smatch m;
  // regex_match needs the whole text to fit, so "540x960" gives {540, 960} while "540x960px" or
  // "5x960" gives nothing. Five digits at most also keep stoi from overflowing.
  static const std::regex pattern(R"((\d{2,5})x(\d{2,5}))");
  if (!std::regex_match(text, m, pattern)) return std::nullopt;
  return engine::Vec2i{std::stoi(m[1]), std::stoi(m[2])};
}

// Prints the reason and returns the exit code, so a caller can end with return Refuse(...). The 2
// tells a refusal from the 1 that RunScript returns for a failed script.
int Refuse(const std::string& line) {
  std::cerr << "playtest: " << line << "\n";
  return 2;
}

}  // namespace

// Only the option parser's own output can still throw here, and then there is nowhere left to report.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
  CLI::App cli{"Plays Velmora headless from a script, on a simulated clock at 60 frames a second.", "playtest"};
  std::string data, size = "540x960", locale = "en_US", date, scriptPath;
  std::uint64_t seed = 1;
  bool developer = false, listScenes = false, microphone = false;
  cli.add_option("--data", data, "The data folder (default: a new temporary folder)")->type_name("DIR");
  cli.add_option("--seed", seed, "The random seed")->type_name("N");
  cli.add_option("--size", size, "The screen in pixels")->type_name("WxH");
  cli.add_option("--locale", locale, "The system language")->type_name("LOCALE");
  cli.add_option("--date", date, "The local date and time at start")->type_name("YYYY-MM-DDTHH:MM:SS");
  cli.add_flag("--developer", developer, "Developer mode");
  cli.add_flag("--microphone", microphone, "The game has a microphone, for say");
  cli.add_flag("--scenes", listScenes, "Print every scene's name, one a line, and exit");
  cli.add_option("SCRIPT", scriptPath, "The script (default: standard input)");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // CallForHelp is itself a kind of ParseError, so it has to be caught first; otherwise --help
    // would end as a refusal with 2 and not as a success.
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    return Refuse(std::string(e.what()) + " (see playtest --help)");
  }

  // Whatever goes wrong past the options is reported as a refusal, not an abort.
  auto play = [&]() -> int {
    velmora::RegisterScenes();
    engine::SceneManager::Register(showcase::kName, showcase::Build);    // not in the game's binary
    engine::SceneManager::Register(gallery::kName, gallery::Build);      // not in the game's binary
    engine::SceneManager::Register(host_test::kName, host_test::Build);  // not in the game's binary
    engine::SceneManager::Register(landscape_test::kName, landscape_test::Build);
    engine::SceneManager::Register(landscape_test::kLauncherName, landscape_test::BuildLauncher);
    engine::SceneManager::Register(pet_showcase::kName, pet_showcase::Build);  // not in the game's binary
    engine::SceneManager::Register(pet_sheet::kName, pet_sheet::Build);        // not in the game's binary
    // Comes after the registrations, so the list includes the test scenes, and before the checks
    // below, so a bad --size or a missing resource does not stop it.
    if (listScenes) {
      for (const std::string& name : engine::SceneManager::Names()) std::cout << name << "\n";
      return 0;
    }

    playtest::DriverOptions options;
    options.dataFolder = data;
    options.seed = seed;
    options.locale = locale;
    options.developer = developer;
    options.microphone = microphone;
    options.firstScene = velmora::kFirstScene;
    auto parsedSize = ParseSize(size);
    if (!parsedSize) return Refuse("--size wants WIDTHxHEIGHT, such as 540x960, not \"" + size + "\"");
    options.size = *parsedSize;
    if (!date.empty()) {
      options.date = ParseDate(date);
      if (!options.date) return Refuse("--date wants YYYY-MM-DDTHH:MM:SS, not \"" + date + "\"");
    }
    // An empty string means that nothing is missing. Asking here ends the run before a driver is
    // made.
    if (std::string missing = velmora::CheckResources(options.firstScene); !missing.empty()) return Refuse(missing);

    // RunScript adds the standard commands itself but not these, so they must be in the table
    // before it looks up the first line.
    playtest::AddRecordCommands();
    playtest::Driver driver(options);
    // The name goes in front of messages: a failure on the third line reads "stdin:3: ..." or
    // starts with the script's path.
    if (scriptPath.empty()) return playtest::RunScript(std::cin, "stdin", driver, std::cout, std::cerr);
    std::ifstream script(scriptPath);
    if (!script) return Refuse("cannot read the script " + scriptPath);
    return playtest::RunScript(script, scriptPath, driver, std::cout, std::cerr);
  };
  try {
    // A command that throws inside a script does not get here: RunScript catches it and returns 1.
    // What lands below comes from the setup, such as registering scenes or making the driver.
    return play();
  } catch (const std::exception& e) {
    return Refuse(e.what());
  }
}
