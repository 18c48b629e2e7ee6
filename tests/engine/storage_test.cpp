// A replaced file holds its old or its new content whichever file operation fails; damaged
// preferences are set aside and the game starts with empty ones.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/temp_path.h"
using namespace engine;

namespace {

// Tests file replacement and preferences against a real folder made anew for each test. Files can
// be told to fail its n-th operation, which lets a test break a write at a chosen point and then
// read what is on the disk. The later tests run whole frames, drawn and undrawn, because storage
// may begin a write during a drawn frame and finish it by the frame's end. The data folder, the
// armed failure and the frame systems are global state, so tests must disarm and clear what they
// set.
class StorageTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;
  void SetUp() override {
    // The test's name is part of the path, so tests do not share a folder.
    dir = TestTempPath("velmora-storage-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Files::SetDataFolder(dir);
    // Zero arms no failure and restarts the count of operations.
    Files::FailOperation(0);
  }
  void TearDown() override {
    // Disarmed here too, since a failed ASSERT leaves a test early with its failure still armed.
    Files::FailOperation(0);
    std::filesystem::remove_all(dir);
  }
};

TEST_F(StorageTest, EachFailedOperationLeavesTheOldOrTheNewContent) {
  // The lengths and letters differ, so a cut or mixed file equals neither text.
  const std::string oldText(5000, 'o'), newText(7000, 'n');
  std::filesystem::path file = dir / "save";
  ASSERT_EQ(Files::WriteAtomic(file, oldText), "");
  // A dry run: one good write is counted to learn how many operations there are to fail. With a
  // count of 6, say, the loop below fails operations 1 to 6 in turn.
  Files::FailOperation(0);
  ASSERT_EQ(Files::WriteAtomic(file, newText), "");
  const int operations = Files::OperationsSinceArmed();
  ASSERT_GE(operations, 5);
  for (int failing = 1; failing <= operations; ++failing) {
    // Puts the old text back, so that finding the new one proves this round's write and not an
    // earlier one's.
    ASSERT_EQ(Files::WriteAtomic(file, oldText), "");
    Files::FailOperation(failing);
    std::string error = Files::WriteAtomic(file, newText);
    // Disarmed before the file is read, so the checks themselves cannot hit the failure.
    Files::FailOperation(0);
    std::string now = *Files::Read(file);
    EXPECT_TRUE(now == oldText || now == newText) << "operation " << failing;
    // The reverse is not required: a write that reports success may have had a failed operation,
    // as long as a whole text is there.
    if (!error.empty()) EXPECT_EQ(now, oldText) << "a failure is reported only when nothing changed";
    EXPECT_FALSE(std::filesystem::exists(dir / "save.tmp")) << "operation " << failing;
  }
}

TEST_F(StorageTest, SetAsideNeverReplacesAnEarlierCopy) {
  std::filesystem::path file = dir / "save";
  ASSERT_EQ(Files::WriteAtomic(file, "first"), "");
  auto a = Files::SetAside(file);
  ASSERT_EQ(Files::WriteAtomic(file, "second"), "");
  auto b = Files::SetAside(file);
  EXPECT_NE(a, b);
  EXPECT_EQ(*Files::Read(a), "first");
  EXPECT_EQ(*Files::Read(b), "second");
  // The file is moved and not copied, so its own path is free again.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossALoad) {
  Preferences::Load();
  Preferences::SetInt("MusicOn", 2);
  Preferences::SetFloat("volume", 0.25f);
  Preferences::SetString("CurrentLanguageName", "Русский");
  Preferences::Save();
  // Loading again replaces the values in memory with those from the disk, so the checks below read
  // what was saved.
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("MusicOn"), 2);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("volume"), 0.25f);
  EXPECT_EQ(Preferences::GetString("CurrentLanguageName"), "Русский");
  EXPECT_EQ(Preferences::GetInt("volume", 7), 7);  // another type reads as absent
}

TEST_F(StorageTest, DamagedPreferencesAreSetAsideAndStartEmpty) {
  // Four kinds of damage: text cut off in the middle, a list where an object belongs, a bare
  // number where a typed value belongs, and bytes that are not valid UTF-8.
  for (const char* damaged : {"{\"MusicOn\": {\"i\": 1", "[1,2]", "{\"x\": 5}", "\xff\xfe"}) {
    {
      // The unnamed stream is closed at the end of the statement, so the whole text is on the disk
      // before Load reads it.
      std::ofstream(dir / "preferences.json") << damaged;
    }
    Preferences::Load();
    EXPECT_FALSE(Preferences::HasKey("MusicOn")) << damaged;
    EXPECT_FALSE(std::filesystem::exists(dir / "preferences.json")) << damaged;
    // Saving must work right after the damage. The file written here is overwritten by the next
    // round's damaged text.
    Preferences::SetInt("MusicOn", 1);
    Preferences::Save();
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("MusicOn"), 1);
  }
  int asides = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    asides += e.path().filename().string().starts_with("preferences.json.damaged-");
  // One copy for each round: none of them replaced an earlier one.
  EXPECT_EQ(asides, 4);
}

// A drawn frame begins its save while it draws; a change made after that, in the same frame, lands too.
TEST_F(StorageTest, AChangeIsOnTheDiskAtTheEndOfItsFrameDrawnOrNot) {
  FrameLoop::ClearSystems();
  modules::RegisterStorage();
  int late = 0;
  // Runs in the Present phase, after a drawn frame has begun its save, so the change is missing
  // from what that save took.
  FrameLoop::AddSystem(Phase::Present, "late change", [&] {
    if (late) Preferences::SetInt("late", late);
  });
  Preferences::Load();
  // The rounds have late at 0, 1 and 2, so MusicOn is 10, 11 and 12. The first, undrawn frame
  // makes no late change.
  for (bool draw : {false, true, true}) {
    Preferences::SetInt("MusicOn", late + 10);
    FrameLoop::RunFrame(1 / 60.0f, draw);
    const std::string text = Files::Read(dir / "preferences.json").value_or("");
    EXPECT_NE(text.find("\"i\": " + std::to_string(late + 10)), std::string::npos) << text;
    if (late) EXPECT_NE(text.find("\"late\": {\n  \"i\": " + std::to_string(late)), std::string::npos) << text;
    EXPECT_FALSE(Preferences::Dirty());
    ++late;
  }
  // The system refers to a local variable and must be gone before the test returns.
  FrameLoop::ClearSystems();
}

// A write begun in a drawn frame is on the disk, and its result told, by the frame's end; outside one it
// is written at once. Writes land in order, and a failed one leaves the old content.
TEST_F(StorageTest, AWriteByTheFrameEndLandsInOrderAndTellsItsResultThere) {
  FrameLoop::ClearSystems();
  modules::RegisterStorage();
  const std::filesystem::path file = dir / "record";
  std::vector<std::string> told;
  auto tell = [&](const std::string& reason) { told.push_back(reason.empty() ? "ok" : "failed"); };
  Files::WriteByFrameEnd(file, "between frames", tell);
  // No frame is running, so the result is told before the call returns.
  EXPECT_EQ(told, std::vector<std::string>{"ok"});
  EXPECT_EQ(Files::Read(file).value_or(""), "between frames");
  std::vector<std::string> seenInFrame;
  FrameLoop::AddSystem(Phase::UI, "saves", [&] {
    Files::WriteByFrameEnd(file, "first", tell);
    Files::WriteByFrameEnd(file, "second", tell);
    // Copies the results known while the frame still runs. Undrawn, both writes are done by now;
    // drawn, only the first is, because starting the second waited for it.
    seenInFrame = told;
  });
  for (bool draw : {false, true}) {
    told = {};
    FrameLoop::RunFrame(1 / 60.0f, draw);
    EXPECT_EQ(told, (std::vector<std::string>{"ok", "ok"})) << draw;
    EXPECT_EQ(seenInFrame.size(), draw ? 1u : 2u) << "the second waits for the first, not for itself";
    EXPECT_EQ(Files::Read(file).value_or(""), "second") << draw;
  }
  FrameLoop::ClearSystems();
  // Clearing removed the storage systems along with the test's own, so they are registered again.
  modules::RegisterStorage();
  FrameLoop::AddSystem(Phase::UI, "a failing save", [&] {
    // Armed just before the write, so its first operation is the one that fails. It is disarmed
    // only after the frame, since a drawn frame may finish the write later than this call.
    Files::FailOperation(1);
    Files::WriteByFrameEnd(file, "lost", tell);
  });
  told = {};
  FrameLoop::RunFrame(1 / 60.0f, true);
  Files::FailOperation(0);
  EXPECT_EQ(told, std::vector<std::string>{"failed"});
  EXPECT_EQ(Files::Read(file).value_or(""), "second");
  FrameLoop::ClearSystems();
}

}  // namespace
