// The progress store: its three storage modes, the merge with the scene's missions, the reset, and
// damaged or foreign storage.
#include "minigames/connect_pairs/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace MiniGames_DrawLines {
namespace {

namespace fs = std::filesystem;
// The best score of a level that has none yet. Infinity equals itself, so whole mission lists
// holding it can be compared with EXPECT_EQ.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Gives each test an empty data folder and no preferences. The folder's name holds the process id
// and the test's name, so tests running side by side do not share files. saveAllPreferences is
// static and would otherwise carry over from an earlier test.
class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("velmora_store_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::Files::SetDataFolder(folder);
    engine::Preferences::DeleteAll();
    DataManager::saveAllPreferences = false;
  }
  void TearDown() override {
    // Ends a failure that a test asked for, even if an assertion stopped that test before it could
    // do so itself.
    engine::Files::FailOperation(0);
    fs::remove_all(folder);
  }
  // Builds a manager as the scene would set it up, without loading anything; tests call
  // InitGameData when their storage is ready. Each scene mission is an ID and its number of
  // levels. Mission 2 comes first on purpose, so that the first in the list and ID 1 are different
  // missions.
  static DataManager Manager(SerilizationMethod mode, std::vector<SceneMission> missions = {{2, 3}, {1, 2}}) {
    DataManager m;
    m.serilizationMethod = mode;
    m.sceneMissions = std::move(missions);
    return m;
  }
  // Progress that fits the default scene: the same IDs, order and level counts, so a merge can
  // keep all of it. Level 2 of mission 2 has a star but no best score, which shows that the two
  // are stored independently.
  static std::vector<MissionData> Sample() {
    return {{2,
             false,
             {{1, false, StarsNumber::THREE, 12.5f},
              {2, false, StarsNumber::ONE, kInf},
              {3, true, StarsNumber::ZERO, kInf}}},
            {1, true, {{1, false, StarsNumber::TWO, 3}, {2, true, StarsNumber::ZERO, kInf}}}};
  }
  fs::path folder;
};

TEST_F(Store, AFirstStartUnlocksTheFirstMissionAndEveryFirstLevel) {
  for (SerilizationMethod mode :
       {SerilizationMethod::BINARY, SerilizationMethod::XML, SerilizationMethod::PREFERENCES}) {
    SCOPED_TRACE(static_cast<int>(mode));
    // Keys are shared by all managers, so each mode starts without those of the round before.
    engine::Preferences::DeleteAll();
    DataManager m = Manager(mode);
    m.InitGameData();
    EXPECT_EQ(m.isNullOrEmpty, mode != SerilizationMethod::PREFERENCES);  // the keys read onto the scene's list
    ASSERT_EQ(m.filterdMissionsData.size(), 2u);
    // A first start opens the first mission in the scene's order, here mission 2. ResetGameData
    // goes by ID instead and opens mission 1.
    EXPECT_FALSE(m.filterdMissionsData[0].isLocked);
    EXPECT_TRUE(m.filterdMissionsData[1].isLocked);
    for (const MissionData& mission : m.filterdMissionsData)
      for (const LevelData& level : mission.levelsData) {
        // Level 1 is open even inside a locked mission, so unlocking the mission is enough to make
        // it playable.
        EXPECT_EQ(level.isLocked, level.ID != 1);
        EXPECT_EQ(level.starsNumber, StarsNumber::ZERO);
        EXPECT_TRUE(std::isinf(level.bestScore));
      }
    // The file modes write the defaults during the first start. The preferences mode writes no
    // file and, as the next check shows, no mission keys either.
    EXPECT_EQ(fs::exists(m.GetDrawLinesFilePath()), mode != SerilizationMethod::PREFERENCES);
    EXPECT_FALSE(engine::Preferences::HasKey("Mission2_isLocked"));
  }
}

TEST_F(Store, RoundTripsInEveryMode) {
  for (SerilizationMethod mode : {SerilizationMethod::BINARY, SerilizationMethod::XML}) {
    DataManager m = Manager(mode);
    ASSERT_TRUE(m.SaveMissions(Sample()));
    // LoadMissions returns an optional, so a file that could not be read fails this comparison
    // too.
    EXPECT_EQ(m.LoadMissions(), Sample()) << static_cast<int>(mode);
  }
  DataManager prefs = Manager(SerilizationMethod::PREFERENCES);
  prefs.InitGameData();
  // Turned on before the save so that the missions' keys are written; a second manager then has to
  // find them.
  DataManager::saveAllPreferences = true;
  prefs.SaveMissions(Sample());
  DataManager again = Manager(SerilizationMethod::PREFERENCES);
  again.InitGameData();
  std::vector<MissionData> expected = Sample();
  for (MissionData& mission : expected)
    for (LevelData& level : mission.levelsData) level.bestScore = kInf;  // not kept in this mode
  EXPECT_EQ(again.filterdMissionsData, expected);
  // A star count above THREE is read as ZERO instead of being cast to an enum value that does not
  // exist. This level held THREE before.
  engine::Preferences::SetInt("Mission2_Level1_starsNumber", 5);
  again.InitGameData();
  EXPECT_EQ(again.filterdMissionsData[0].levelsData[0].starsNumber, StarsNumber::ZERO);
}

TEST_F(Store, TheMergeKeepsOnlyStoredMissionsThatMatchTheScene) {
  DataManager m = Manager(SerilizationMethod::BINARY);
  std::vector<MissionData> stored = Sample();
  // One wrong level ID makes the merge drop the whole stored mission, not just that level.
  stored[1].levelsData[1].ID = 5;    // levels not numbered 1 to n: no board would find its record
  stored.push_back({9, false, {}});  // a mission the scene does not have
  ASSERT_TRUE(m.SaveMissions(stored));
  m.InitGameData();
  EXPECT_TRUE(m.needsToSaveNewData);
  ASSERT_EQ(m.filterdMissionsData.size(), 2u);
  // Mission 2 matches the scene in ID and levels, so its stars, scores and locks come through
  // unchanged.
  EXPECT_EQ(m.filterdMissionsData[0], Sample()[0]);
  EXPECT_EQ(m.filterdMissionsData[1].levelsData[1].ID, 2);  // fresh defaults
  EXPECT_TRUE(m.filterdMissionsData[1].isLocked);
  EXPECT_EQ(m.LoadMissions(), m.filterdMissionsData);  // written back, without mission 9

  // Mission 2 is stored with three levels but the scene now has four, so it starts over with
  // defaults and loses its three stars. Mission 1 still matches and is kept: the merge decides for
  // each mission separately.
  DataManager grown = Manager(SerilizationMethod::BINARY, {{2, 4}, {1, 2}});  // one more level in mission 2
  grown.InitGameData();
  EXPECT_EQ(grown.filterdMissionsData[0].levelsData.size(), 4u);
  EXPECT_EQ(grown.filterdMissionsData[0].levelsData[0].starsNumber, StarsNumber::ZERO);
  EXPECT_EQ(grown.filterdMissionsData[1], m.filterdMissionsData[1]);
}

TEST_F(Store, AResetUnlocksIdOneAndSaysSoOnlyWhenItWasWritten) {
  DataManager m = Manager(SerilizationMethod::XML);
  ASSERT_TRUE(m.SaveMissions(Sample()));
  // Makes the file write fail until FailOperation(0), so the reset has to report false.
  engine::Files::FailOperation(2);
  EXPECT_FALSE(m.ResetGameData());
  EXPECT_EQ(m.LoadMissions(), Sample()) << "a failed write leaves the old file";
  engine::Files::FailOperation(0);
  EXPECT_TRUE(m.ResetGameData());
  // Read from the file again, since the result must be what was stored and not only what the
  // manager holds in memory.
  const std::vector<MissionData> reset = *m.LoadMissions();
  EXPECT_TRUE(reset[0].isLocked);  // mission 2, though first in name order
  EXPECT_FALSE(reset[1].isLocked);
  EXPECT_FALSE(reset[0].levelsData[0].isLocked);
  EXPECT_TRUE(reset[0].levelsData[1].isLocked);
  EXPECT_EQ(reset[0].levelsData[0].starsNumber, StarsNumber::ZERO);
  EXPECT_TRUE(std::isinf(reset[0].levelsData[0].bestScore));
  fs::remove(m.GetDrawLinesFilePath());
  EXPECT_FALSE(m.ResetGameData()) << "nothing stored, nothing reset";
}

TEST_F(Store, APreferencesResetTouchesNoOtherKeys) {
  // The first two keys belong to other parts of the game and must survive. HelpCount and
  // tutorijalDrawLines go with the missions, so the reset cannot simply call DeleteAll.
  engine::Preferences::SetInt("MusicOn", 2);
  engine::Preferences::SetInt("StackJumpHighScore", 40);
  engine::Preferences::SetInt("HelpCount", 1);
  engine::Preferences::SetString("tutorijalDrawLines", "sss");
  DataManager m = Manager(SerilizationMethod::PREFERENCES);
  m.InitGameData();
  DataManager::saveAllPreferences = true;
  m.SaveMissions(Sample());
  EXPECT_TRUE(m.ResetGameData());
  EXPECT_FALSE(engine::Preferences::HasKey("Mission2_isLocked"));
  EXPECT_FALSE(engine::Preferences::HasKey("Mission1_Level2_starsNumber"));
  EXPECT_FALSE(engine::Preferences::HasKey("HelpCount"));
  EXPECT_FALSE(engine::Preferences::HasKey("tutorijalDrawLines"));
  EXPECT_EQ(engine::Preferences::GetInt("MusicOn"), 2);
  EXPECT_EQ(engine::Preferences::GetInt("StackJumpHighScore"), 40);
}

TEST_F(Store, DamagedAndForeignFilesAreUnreadableAndLeaveTheDefaults) {
  const std::string binary = FileManager::ToBinary(Sample());
  const std::string xml = FileManager::ToXml(Sample());
  // Every cut of the file, and random bytes changed, never crash or hang.
  for (std::size_t n = 0; n < binary.size(); ++n) EXPECT_FALSE(FileManager::FromBinary(binary.substr(0, n))) << n;
  // The fixed seed gives the same damage on every run, so a crash can be repeated.
  std::mt19937 rng(4);
  for (int i = 0; i < 3000; ++i) {
    std::string bytes = binary;
    // Three random bytes are overwritten. The result is ignored, because a changed byte may still
    // leave a readable file; only returning at all is tested.
    for (int k = 0; k < 3; ++k) bytes[rng() % bytes.size()] = static_cast<char>(rng());
    (void)FileManager::FromBinary(bytes);
    std::string text = xml;
    text[rng() % text.size()] = static_cast<char>(rng() % 128);
    (void)FileManager::FromXml(text);
  }
  std::string error;
  // Overwrites bytes 20 to 23 with 2147483647 in little-endian order and keeps the file's length,
  // so the reader cannot refuse it for being cut short.
  const std::string lie = binary.substr(0, 20) + std::string("\xff\xff\xff\x7f", 4) + binary.substr(24);
  EXPECT_FALSE(FileManager::FromBinary(lie, &error));
  // The root element is the expected one, so the document type alone has to cause the refusal, and
  // the error text confirms that it did.
  EXPECT_FALSE(
      FileManager::FromXml("<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e \"x\">]><ArrayOfMissionData/>", &error));
  EXPECT_EQ(error, "a document type");
  EXPECT_FALSE(FileManager::FromXml("<ArrayOfPlayer><Player/></ArrayOfPlayer>"));
  // The right root is not enough: an unknown element inside it also makes the file unreadable.
  EXPECT_FALSE(FileManager::FromXml("<ArrayOfMissionData><Other/></ArrayOfMissionData>"));

  for (SerilizationMethod mode : {SerilizationMethod::BINARY, SerilizationMethod::XML}) {
    DataManager m = Manager(mode);
    // Valid text in a format neither mode writes. WriteAtomic returns an empty string on success,
    // so the test stops here if the file could not be placed.
    ASSERT_TRUE(engine::Files::WriteAtomic(m.GetDrawLinesFilePath(), "{\"not\": \"ours\"}").empty());
    m.InitGameData();
    // An unreadable file is treated like a missing one: the flag is set, the scene's defaults are
    // used, and they replace the foreign content.
    EXPECT_TRUE(m.isNullOrEmpty);
    EXPECT_EQ(m.filterdMissionsData.size(), 2u);
    EXPECT_TRUE(m.LoadMissions()) << "the defaults were written back";
  }
}

}  // namespace
}  // namespace MiniGames_DrawLines
