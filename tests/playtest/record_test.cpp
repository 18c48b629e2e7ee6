// playtest's record commands: a record written before the start is the one the game loads, and checks
// read the live record, or the save file when the scene holds no manager.
#include <gtest/gtest.h>

#include <sstream>

#include "core/data/date_binary.h"
#include "core/data/decipher.h"
#include "core/data/player_data_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "tests/playtest/test_scene.h"
#include "tools/playtest/record_commands.h"
#include "tools/playtest/script.h"

using namespace playtest;

namespace {

class RecordCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    playtest::testing::RegisterTestScenes();  // "TapTest" holds no manager
    // A scene with nothing but the manager, so that a live record exists once the game starts.
    // "TapTest" serves for the opposite case, where checks fall back on the save file.
    engine::SceneManager::Register("RecordHolder", [](engine::Scene&) {
      engine::GameObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    });
    // Has to come before RunScript, which otherwise would not know the script's record lines.
    AddRecordCommands();
  }
  static DriverOptions Options() {
    DriverOptions o;
    o.graphics = false;
    o.firstScene = "RecordHolder";
    // A fixed date keeps the record's time-dependent values the same on each run. It must stay
    // set, as a test below dereferences it.
    o.date = std::chrono::system_clock::from_time_t(1'900'000'000);
    return o;
  }
  // Turns a Failure into its message, and a normal return into a fixed text that callers compare
  // with. Only Failure is caught: another kind of exception passes through and fails the test.
  static std::string FailureOf(const std::function<void()>& f) {
    try {
      f();
    } catch (const Failure& e) {
      return e.what();
    }
    return "(no failure)";
  }
};

TEST_F(RecordCommandsTest, AScriptWritesTheRecordThatTheGameLoadsAndChecksIt) {
  Driver d(Options());
  // The record line stands before "start" because writing a record is refused once the game runs.
  // The script gives only one field of currentQuestData; the check of currentMinigameId shows that
  // its neighbours keep their defaults.
  std::istringstream script(
      "record {\"goldCount\": 77, \"petName\": \"Лунная Искра\", \"currentQuestData\": {\"currentKeysCount\": 2}}\n"
      "start\n"
      "expect record goldCount == 77\n"
      "expect record petName == \"Лунная Искра\"\n"
      "expect record currentQuestData.currentKeysCount == 2\n"
      "expect record currentQuestData.currentMinigameId == -1\n"  // a nested object merges
      "print record\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunScript(script, "record.play", d, out, err), 0) << out.str();
  // The manager lives in the driver's scene, so it can be read only while d is alive.
  PlayerDataManager& manager = *PlayerDataManager::Instance;
  EXPECT_EQ(manager.PlayerGold(), 77);
  EXPECT_EQ(manager.PetName(), "Лунная Искра");
  // The script does not set this field.
  EXPECT_EQ(manager.playerData().hungryCurrent, 70);  // the rest is a new record
  // One line of JSON, the live record's.
  EXPECT_EQ(out.str(), ToJson(manager.playerData()) + "\n");
}

TEST_F(RecordCommandsTest, ChecksCompareNumbersAsNumbersTextsAsTextsAndTheRestAsJson) {
  DriverOptions o = Options();
  o.firstScene = "TapTest";  // the file as written, untouched by the game's rules
  Driver d(o);
  const std::string date = std::to_string(DateBinary::ToBinary(*o.date));
  // One tick is the smallest step between two dates. A comparison that went through double could
  // round both to the same number and miss the difference.
  const std::string tickLater = std::to_string(DateBinary::ToBinary(*o.date) + 1);
  // The date is spliced in between two raw strings as a bare number, without quotes, since that is
  // how the record stores it.
  WriteRecord(d, R"({"goldCount": 9, "petName": "Bo", "hungryCurrent": 22.7, "dailyRewardReceived": )" + date +
                     R"(, "playerFoods": [{"fName": "Apple", "count": 3}], "isNoAds": true})");
  d.Start();
  struct Case {
    std::string field, op, value;
    bool holds;
  };
  const Case cases[] = {
      {"goldCount", "<", "10", true},  // as texts "9" > "10"
      {"goldCount", ">=", "9", true},
      {"goldCount", "!=", "9", false},
      {"petName", "<", "Bob", true},
      {"petName", "==", "Bo", true},
      {"hungryCurrent", "==", "22.7", true},
      {"hungryCurrent", ">", "22.7", false},
      {"dailyRewardReceived", "==", date, true},  // to the tick, beyond a double's reach
      {"dailyRewardReceived", "<", tickLater, true},
      {"dailyRewardReceived", "==", tickLater, false},
      {"playerFoods.0.fName", "==", "Apple", true},
      {"playerFoods.0.count", "<=", "2", false},
      {"playerFoods", "==", R"([{"fName":"Apple","count":3}])", true},
      {"isNoAds", "==", "true", true},
      {"isNoAds", "!=", "true", false},
  };
  for (const Case& c : cases) {
    // ExpectRecord returns quietly when the comparison holds and throws when it does not, so "no
    // failure" has to agree with the row's last column.
    std::string failure = FailureOf([&] { ExpectRecord(d, c.field, c.op, c.value); });
    EXPECT_EQ(failure == "(no failure)", c.holds) << c.field << " " << c.op << " " << c.value << ": " << failure;
  }
  // The message must give the value found as well as the comparison asked for.
  EXPECT_NE(FailureOf([&] { ExpectRecord(d, "goldCount", "==", "8"); }).find("goldCount is 9, not == 8"),
            std::string::npos);
}

TEST_F(RecordCommandsTest, MistakesFailClearlyAndNameWhatIsWrong) {
  Driver d(Options());
  struct Case {
    std::function<void()> run;
    const char* says;
  };
  // The order matters for the last row: RecordJson finds no record only if the four refused writes
  // above it left nothing behind.
  const Case before[] = {
      {[&] { WriteRecord(d, "{\"goldCont\": 1}"); }, "no field \"goldCont\""},
      {[&] { WriteRecord(d, "{\"currentQuestData\": {\"keys\": 1}}"); }, "no field \"currentQuestData.keys\""},
      {[&] { WriteRecord(d, "{\"goldCount\": "); }, "not JSON"},
      {[&] { WriteRecord(d, "[1, 2]"); }, "a JSON object"},
      {[&] { RecordJson(d); }, "there is no record"},
  };
  // The command is run a second time, for the message, only if the check fails.
  for (const Case& c : before) EXPECT_NE(FailureOf(c.run).find(c.says), std::string::npos) << FailureOf(c.run);
  d.Start();
  // These need a started game. Even an empty object is refused by then, and the food list of a new
  // record is empty, so index 0 is reported along with the count of 0.
  const Case after[] = {
      {[&] { WriteRecord(d, "{}"); }, "before start"},
      {[&] { ExpectRecord(d, "goldCont", "==", "1"); }, "no field \"goldCont\""},
      {[&] { ExpectRecord(d, "playerFoods.0", "==", "1"); }, "no field \"playerFoods.0\" (it has 0 entries)"},
      {[&] { ExpectRecord(d, "goldCount", "=", "1"); }, "not one of"},
      {[&] { ExpectRecord(d, "goldCount", "==", "lots"); }, "is a number"},
      {[&] { ExpectRecord(d, "isNoAds", "<", "true"); }, "only == and !="},
  };
  for (const Case& c : after) EXPECT_NE(FailureOf(c.run).find(c.says), std::string::npos) << FailureOf(c.run);
}

TEST_F(RecordCommandsTest, WithoutAManagerTheSavedFileIsReadAndAWildValueIsWrittenAsItStands) {
  DriverOptions o = Options();
  o.firstScene = "TapTest";
  Driver d(o);
  // Both values are stored as given: no manager is there to load the record and correct them.
  WriteRecord(d, R"({"petLevel": 9999, "todayQuestsId": [5]})");
  d.Start();
  ExpectRecord(d, "petLevel", "==", "9999");  // the file's, not clamped
  ExpectRecord(d, "todayQuestsId", "==", "[5]");
  // Enciphered as the game writes it.
  auto text = engine::Files::Read(d.DataFolder() / PlayerDataManager::kSaveFileName);
  // Stops here if the file could not be read, because the next line dereferences the result.
  ASSERT_TRUE(text);
  // Deciphers the raw file and looks for the field as compact JSON, with no space after the colon;
  // a file saved as plain text or with another spacing would fail.
  EXPECT_NE(Dravik::Utility::Encryptor::Decipher::Decrypt_text(*text).find("\"petLevel\":9999"), std::string::npos);
}

}  // namespace
