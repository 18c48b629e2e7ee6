// The back key's menu stack, driven by real Escape presses: menus close newest first, HUD popups close
// together, a quitting menu asks for the quit popup, and a twin or a hidden head menu swallows the key.
#include <gtest/gtest.h>

#include "core/localisation/localisation.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "engine/input/input.h"
#include "engine/modules.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "tests/core/ui_scene_fixture.h"

namespace {

class BackKeyTest : public UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    engine::SceneManager::Register("Back", [this](engine::Scene&) {
      manager = &engine::GameObject::Create("BackButtonManager").Add<BackButtonManager>();
      manager->quitPopupRequested.Connect([this] { ++quits; });
      auto& canvas = engine::ui::MakeCanvas();
      for (const char* name : {"Shop", "Settings", "Map"}) {
        kit::Popup& p = kit::MakePopup(canvas.Object(), name, "Продолжить");
        popups.push_back(&p);
        savers.push_back(&BackKeyClosesPopup(p));
      }
    });
    engine::SceneManager::Load("Back");
    Frames(1);
  }
  void Open(int i) {
    popups[i]->Open();
    Frames(1);
  }
  bool IsOpen(int i) const { return popups[i]->IsOpen(); }
  std::size_t Stacked() const { return manager->stateSavers.size(); }

  BackButtonManager* manager = nullptr;
  std::vector<kit::Popup*> popups;
  std::vector<BackButtonStateSaver*> savers;
  int quits = 0;
};

TEST_F(BackKeyTest, MenusCloseNewestFirstAndWithNothingOpenTheKeyAsksToQuit) {
  ASSERT_EQ(BackButtonManager::Instance.Get(), manager);
  PressBack();
  EXPECT_EQ(quits, 1);
  Open(0);
  Open(1);
  EXPECT_EQ(Stacked(), 2u);
  PressBack();
  EXPECT_FALSE(IsOpen(1));
  EXPECT_TRUE(IsOpen(0));
  PressBack();
  EXPECT_FALSE(IsOpen(0));
  EXPECT_EQ(Stacked(), 0u);
  EXPECT_EQ(quits, 1);
  // A menu closed by its own button leaves the stack too.
  Open(2);
  popups[2]->Close();
  Frames(1);
  EXPECT_EQ(Stacked(), 0u);
  PressBack();
  EXPECT_EQ(quits, 2);
}

TEST_F(BackKeyTest, ClosingAHudPopupClosesEveryHudPopupAndLeavesOtherMenus) {
  savers[0]->isMainMenuPopup = true;
  savers[2]->isMainMenuPopup = true;
  Open(0);
  Open(1);
  Open(2);
  PressBack();
  EXPECT_FALSE(IsOpen(2));
  EXPECT_FALSE(IsOpen(0)) << "the other HUD popup, under a plain menu";
  EXPECT_TRUE(IsOpen(1));
  ASSERT_EQ(Stacked(), 1u);
  EXPECT_EQ(manager->stateSavers[0].Get(), savers[1]);
}

TEST_F(BackKeyTest, AMenuThatQuitsOnTheKeyAsksForTheQuitPopupInsteadOfClosing) {
  savers[0]->quitOnEsc = true;
  Open(0);
  PressBack();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(IsOpen(0));
  EXPECT_TRUE(savers[0]->menuClosed);
  EXPECT_EQ(Stacked(), 0u);
}

TEST_F(BackKeyTest, ATwinStandsTwiceAndAHiddenHeadMenuSwallowsTheKey) {
  Open(0);
  savers[0]->ActiveMenu(true);  // no check for a twin
  Open(1);
  savers[2]->ActiveMenu(true);  // registered by code while its popup is still hidden
  ASSERT_EQ(Stacked(), 4u);
  PressBack();
  PressBack();
  EXPECT_TRUE(IsOpen(1)) << "the hidden head menu swallows the key and keeps its place";
  EXPECT_EQ(Stacked(), 4u);
  EXPECT_EQ(quits, 0);
  savers[2]->ActiveMenu(false);
  PressBack();
  EXPECT_FALSE(IsOpen(1));
  EXPECT_EQ(Stacked(), 2u);
  // The key removes one entry and the close's own unregistering takes the twin.
  PressBack();
  EXPECT_FALSE(IsOpen(0));
  EXPECT_EQ(Stacked(), 0u);
  PressBack();
  EXPECT_EQ(quits, 1);
}

TEST_F(BackKeyTest, AMenuAvailableAtStartRegistersOnlyThroughActiveMenu) {
  savers[1]->availableAtStart = true;
  Open(1);
  EXPECT_EQ(Stacked(), 0u);
  PressBack();
  EXPECT_TRUE(IsOpen(1));
  EXPECT_EQ(quits, 1);
  savers[1]->ActiveMenu(true);
  PressBack();
  EXPECT_FALSE(IsOpen(1));
  EXPECT_EQ(Stacked(), 0u);
  savers[1]->ActiveMenu(false);  // already closed: nothing left to remove
  EXPECT_EQ(quits, 1);
}

}  // namespace
