// Missions and the level table over the progress store.
#include "minigames/connect_pairs/missions.h"

#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "minigames/connect_pairs/scroll_slider.h"

namespace MiniGames_DrawLines {
namespace {

// The name must be split by one dash with a number after it and nothing more. Anything else gives
// the ID -1.
TEST(Missions, TheNumberComesFromTheName) {
  const struct {
    const char* name;
    int id;
  } cases[] = {{"Mission-7", 7}, {"Mission7", -1}, {"Mission-7-b", -1}, {"Mission-", -1}, {"Mission-x", -1}};
  // A bad name is an error of the scene's data: it is logged as one.
  std::vector<std::string> errors;
  // The sink writes to a local list, so it has to be replaced before this test returns.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  for (const auto& c : cases) {
    errors.clear();
    Mission m;
    m.name = c.name;
    m.SetMissionID();
    EXPECT_EQ(m.ID, c.id) << c.name;
    // A bad name logs exactly one error and a good one logs none.
    EXPECT_EQ(errors, c.id < 0 ? std::vector<std::string>{"Invalid Mission Name , Run the scene again..."}
                               : std::vector<std::string>{})
        << c.name;
  }
  // From here on an error in the log fails the running test again, and the count is cleared of the
  // errors provoked above.
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  });
  engine::Log::ResetErrorCount();
  LevelsManager grid;
  grid.numberOfRows = 7;
  grid.numberOfCols = 6;
  Mission m;
  m.name = "Mission-2";
  m.levelsManagerComponent = &grid;
  m.InitMission();
  // Rows come before columns in the title.
  EXPECT_EQ(m.missionTitle, "7x6");
  EXPECT_EQ(m.rowsNumber, 7);
}

// Sets up a mission of 25 levels and a store whose entry carries the same ID, 3, as the mission's
// name. The first four levels are open and the first three have stars.
class LevelTable : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.levels.resize(25);
    mission.name = "Mission-3";
    mission.levelsManagerComponent = &grid;
    mission.InitMission();
    MissionData data{3, false, DataManager::GetLevelData(25)};
    for (int i = 0; i < 4; ++i) data.levelsData[static_cast<std::size_t>(i)].isLocked = false;
    data.levelsData[0].starsNumber = StarsNumber::THREE;
    data.levelsData[1].starsNumber = StarsNumber::THREE;
    data.levelsData[2].starsNumber = StarsNumber::ONE;
    store.filterdMissionsData = {data};
    // Static pointers to members of the fixture. TearDown clears them, because the objects go away
    // with the test.
    DataManager::instance = &store;
    Mission::selectedMission = &mission;
  }
  void TearDown() override {
    DataManager::instance = nullptr;
    Mission::selectedMission = nullptr;
  }
  LevelsManager grid;
  Mission mission;
  DataManager store;
};

TEST_F(LevelTable, PagesStarsAndTheLastReachedLevel) {
  LevelsTable table;
  table.CreateLevels();
  ASSERT_EQ(LevelsTable::levels.size(), 25u);
  EXPECT_EQ(table.Groups(), 3);
  EXPECT_EQ(table.groups, (std::vector<std::string>{"Group-01", "Group-02", "Group-03"}));
  EXPECT_EQ(table.pointers.size(), 3u);
  EXPECT_EQ(LevelsTable::levels[24].ID, 25);
  // The last level reached is an index, and the page holding it is the one selected.
  EXPECT_EQ(table.lastLevel, 3);  // level 4: the next one is locked
  EXPECT_EQ(table.selectedGroup, 0);
  EXPECT_FALSE(LevelsTable::levels[3].isLocked);
  EXPECT_TRUE(LevelsTable::levels[4].isLocked);
  EXPECT_EQ(LevelsTable::levels[0].starsNumber, StarsNumber::THREE);
  // Stars won over stars possible: 3 + 3 + 1 = 7, out of 25 levels with 3 each.
  EXPECT_EQ(Mission::GetStarsCount(mission), "7 / 75");
  // With everything open there is no locked level to stop at, so the last index, 24, is taken and
  // the third page selected. The same table is filled again, so old entries must not add up.
  for (LevelData& level : store.filterdMissionsData[0].levelsData) level.isLocked = false;
  table.CreateLevels();
  EXPECT_EQ(table.lastLevel, 24);
  EXPECT_EQ(table.selectedGroup, 2);
  DataManager::instance = nullptr;
  EXPECT_EQ(Mission::GetStarsCount(mission), "");
  EXPECT_EQ(IntToString(1), "01");
  EXPECT_EQ(IntToString(12), "12");
}

}  // namespace
}  // namespace MiniGames_DrawLines

namespace MiniGames_DrawLines {
namespace {

// Two turns lead from page 0 to page 2, the last, where the next button is off even for a looping
// slider. The third turn goes to 0 with the loop and stays on 2 without it.
TEST(ScrollSlider, PagesLoopOrStopAtTheEnds) {
  for (bool loop : {false, true}) {
    ScrollSlider slider;
    slider.loop = loop;
    slider.Init(3);
    EXPECT_EQ(slider.currentGroupText, "1/3");
    EXPECT_FALSE(slider.previousButton);
    EXPECT_TRUE(slider.nextButton);
    slider.NextGroup();
    slider.NextGroup();
    EXPECT_FALSE(slider.nextButton);
    slider.NextGroup();
    EXPECT_EQ(slider.currentGroupIndex, loop ? 0 : 2);
    EXPECT_FLOAT_EQ(slider.pointerAlpha[static_cast<std::size_t>(slider.currentGroupIndex)], 1);
    // Page 1 is the current one in neither case, so its dot is dim both times.
    EXPECT_FLOAT_EQ(slider.pointerAlpha[1], 0.3f);
  }
}

TEST(ScrollSlider, EachFrameFollowsTheKeysTheAspectAndTheSlide) {
  ScrollSlider slider;
  slider.Update(1.0f / 60, 0.5f, true, false);
  EXPECT_EQ(slider.currentGroupIndex, 0) << "a slider that is not set up turns no page";
  slider.Init(13, 0.5f);
  // Thirteen pages need one dot more than a column holds, hence the second column.
  EXPECT_EQ(slider.pointerColumns, 2);  // up to 12 dots a column
  slider.Update(1.0f / 60, 0.5f, true, false);
  EXPECT_EQ(slider.currentGroupIndex, 1);
  slider.Update(1.0f / 60, 0.5f, false, true);
  slider.Update(1.0f / 60, 0.5f, false, true);
  EXPECT_EQ(slider.currentGroupIndex, 12) << "back from the first page loops to the last";
  slider.width = 600;  // the window turned: the pages are laid out again only when the aspect changes
  // The aspect is the one given to Init, so the pages keep their width of 900 although the slider
  // is now 600 wide. The next frame brings a new aspect and the new width is taken over.
  slider.Update(1.0f / 60, 0.5f, false, false);
  EXPECT_FLOAT_EQ(slider.cellWidth, 900);
  slider.Update(1.0f / 60, 1.8f, false, false);
  EXPECT_FLOAT_EQ(slider.cellWidth, 600);
  // A hundred frames are about 1.7 seconds, enough for the slide to come to rest.
  for (int i = 0; i < 100; ++i) slider.Update(1.0f / 60, 1.8f, false, false);
  EXPECT_FALSE(slider.isLerping);
}

TEST(ScrollSlider, AFlingTurnsThePageAndASlowDragSettlesOnTheNearest) {
  ScrollSlider slider;
  slider.Init(4);
  // Lets the slide begun by Init finish, so that the drags start from a resting page.
  for (int i = 0; i < 100; ++i) slider.SnapToGroup(1.0f / 60);
  EXPECT_FALSE(slider.isLerping);
  slider.OnDragEnd(-400);
  EXPECT_EQ(slider.currentGroupIndex, 1);
  // Places the strip 200 away from the page with index 3. The drag of -100 is too weak to turn a
  // page by itself, so the nearest one wins, two pages on from the current one.
  slider.tempAnchoredPostion = slider.CalcualteGroupAnchoredPosition(3) + 200;  // dragged near page 4
  slider.OnDragEnd(-100);
  EXPECT_EQ(slider.currentGroupIndex, 3);
  EXPECT_EQ(slider.groupsShown, (std::vector<bool>{false, false, true, true}));
  slider.OnDragEnd(400);
  EXPECT_EQ(slider.currentGroupIndex, 2);
  // Holds the index of the page last turned to.
  EXPECT_EQ(slider.changeGroupCallBack, 2);
}

}  // namespace
}  // namespace MiniGames_DrawLines
