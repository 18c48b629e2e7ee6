// The table of mini-games: the shipped twelve with their scenes, costs, key scores, icons and names in each
// language, and a bad entry left out with an error that names the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/localisation/localisation.h"
#include "core/minigame_host/minigame_so.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "tests/temp_path.h"
namespace {

// Keeps the warnings logged meanwhile (allowed errors arrive as warnings); any other error still fails.
struct LogCapture {
  std::vector<std::string> lines;
  // The sink captures this, so it must be replaced before the object dies. Every level other than
  // Error is kept, so an unexpected information line would also change the count a test checks.
  LogCapture() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error)
        ADD_FAILURE() << "error logged: " << text;
      else
        lines.emplace_back(text);
    });
  }
  // Does not bring back the earlier sink but installs one that captures nothing and still fails
  // the test on an error, so no pointer to the dead object stays behind.
  ~LogCapture() {
    engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    });
  }
};

TEST(MiniGameTable, TheTwelveGamesHaveTheirScenesCostsKeysIconsAndNames) {
  const std::vector<MiniGameSO> table = LoadMiniGameTable();
  // Listed in id order: position i belongs to id i + 1, so "23.Connect3" at position 5 must have
  // id 6, whatever its name suggests.
  const std::vector<std::string> scenes = {"TicTacToe",    "TerritoryGrid",  "TerritoryArena", "ChainPop",
                                           "ConnectPairs", "23.Connect3",    "TapTheColor",    "ColoringBook",
                                           "StackJump",    "VerticalJumper", "SwipeJumper",    "SideRunner"};
  ASSERT_EQ(table.size(), scenes.size());
  auto atlas = engine::Resources::ReadText("atlases/games.json");
  ASSERT_TRUE(atlas);
  const auto sprites = nlohmann::json::parse(*atlas)["sprites"];
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MiniGameSO& g = table[i];
    SCOPED_TRACE(g.gameName);
    EXPECT_EQ(g.id, static_cast<int>(i) + 1);
    EXPECT_EQ(g.gameName, scenes[i]);
    EXPECT_EQ(g.energyCost, 1);
    EXPECT_EQ(g.landscapeGame, g.gameName == "SideRunner");
    const bool earnsNoKey = g.gameName == "23.Connect3" || g.gameName == "ColoringBook";
    EXPECT_EQ(g.keyScore == 0, earnsNoKey);
    // Asserted, not just expected, because the next line cuts off exactly these six characters:
    // "games/tic_tac_toe" becomes "tic_tac_toe". On a shorter string substr could throw.
    ASSERT_EQ(g.gameIcon.rfind("games/", 0), 0u);
    EXPECT_TRUE(sprites.contains(g.gameIcon.substr(6))) << g.gameIcon << " is not in the games atlas";
    // Addresses are compared, so the lookup must return a pointer into the given table and not to
    // a copy. Such a pointer is good only as long as the table lives.
    EXPECT_EQ(FindMiniGame(table, g.id), &g);
    EXPECT_EQ(FindMiniGame(table, std::string_view(g.gameName)), &g);
  }
  EXPECT_EQ(FindMiniGame(table, 1)->keyScore, 50);
  EXPECT_EQ(FindMiniGame(table, 13), nullptr);

  // A language stored by an earlier test must not influence this one. LoadLanguage stores its pick
  // as well, hence the second clearing at the end.
  engine::Preferences::DeleteAll();
  for (const char* language : {"English", "Russian"}) {
    // A named load keeps older texts, so without the reset a name missing in Russian would pass
    // with its English text.
    Localisation::Reset();
    Localisation::LoadLanguage(language);
    for (const MiniGameSO& g : table) {
      const std::string name = g.GetLocalisedName();
      // A leading caret marks a missing key, and a name equal to gameName would mean the scene's
      // name is shown to the player.
      EXPECT_NE(name.front(), '^') << language << ": " << g.gameName;
      EXPECT_NE(name, g.gameName) << language;
    }
  }
  Localisation::Reset();
  engine::Preferences::DeleteAll();
}

TEST(MiniGameTable, ABadEntryIsLeftOutWithAnErrorNamingTheFileAndTheField) {
  const auto file = TestTempPath("velmora-minigames-bad.json");
  // Leaves out energyCost and landscapeGame on purpose, so the checks below also cover their
  // defaults, 1 and false.
  const std::string good = R"({"id": 1, "gameName": "TicTacToe", "keyScore": 50, "gameIcon": "games/tic_tac_toe"})";
  struct Case {
    std::string entry, field;
  };
  // Each entry spoils one thing: a field that is missing, out of range, of the wrong type or
  // already taken by the good entry. The last has a correct keyScore but also an unknown
  // "keyscore", so a misspelt field is reported instead of being ignored.
  const std::vector<Case> cases = {
      {R"({"gameName": "A", "keyScore": 1, "gameIcon": "games/a"})", "id"},
      {R"({"id": 0, "gameName": "A", "keyScore": 1, "gameIcon": "games/a"})", "id"},
      {R"({"id": 2.5, "gameName": "A", "keyScore": 1, "gameIcon": "games/a"})", "id"},
      {R"({"id": 1, "gameName": "A", "keyScore": 1, "gameIcon": "games/a"})", "id"},  // taken by the good one
      {R"({"id": 2, "gameName": "", "keyScore": 1, "gameIcon": "games/a"})", "gameName"},
      {R"({"id": 2, "gameName": "TicTacToe", "keyScore": 1, "gameIcon": "games/a"})", "gameName"},
      {R"({"id": 2, "gameName": "A", "keyScore": -5, "gameIcon": "games/a"})", "keyScore"},
      {R"({"id": 2, "gameName": "A", "gameIcon": "games/a"})", "keyScore"},
      {R"({"id": 2, "gameName": "A", "keyScore": 1, "energyCost": "one", "gameIcon": "games/a"})", "energyCost"},
      {R"({"id": 2, "gameName": "A", "keyScore": 1, "gameIcon": "a"})", "gameIcon"},
      {R"({"id": 2, "gameName": "A", "keyScore": 1, "gameIcon": "games/a", "landscapeGame": 1})", "landscapeGame"},
      {R"({"id": 2, "gameName": "A", "keyScore": 1, "gameIcon": "games/a", "keyscore": 3})", "keyscore"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded. Entries count from zero, which makes the bad one entry 1.
    std::ofstream(file) << "[" << good << ",\n" << c.entry << "]";
    // Only the expected line is allowed: any other error fails the test.
    const std::string expected = fmt::format("{}: entry 1: \"{}\"", file.string(), c.field);
    engine::Log::Allow(expected);
    LogCapture log;
    const std::vector<MiniGameSO> table = LoadMiniGameTable(file.string());
    engine::Log::ClearAllowed();
    // One bad entry must give exactly one message; the assertion also guards the access to the
    // first line below.
    ASSERT_EQ(log.lines.size(), 1u);
    // Only the beginning has to match, which leaves the rest of the message free to change.
    EXPECT_EQ(log.lines[0].rfind(expected, 0), 0u) << log.lines[0];
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].gameName, "TicTacToe");
    EXPECT_EQ(table[0].energyCost, 1) << "the default";
    EXPECT_FALSE(table[0].landscapeGame);
  }
  // Valid JSON, but an object and not a list: here the whole file is refused and the table comes
  // back empty.
  std::ofstream(file) << R"({"id": 1})";
  engine::Log::Allow("not a list of mini-games");
  EXPECT_TRUE(LoadMiniGameTable(file.string()).empty());
  engine::Log::ClearAllowed();
  std::filesystem::remove(file);
}

}  // namespace
