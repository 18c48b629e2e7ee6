// The mini-game host: pause reasons in random orders, coins paid once, the paid continue, the no-energy
// popup and the exit popup closed after a loss.
#include <gtest/gtest.h>

#include <random>

#include "core/minigame_host/hosted_game.h"
#include "core/minigame_host/minigame_ui.h"
#include "engine/modules.h"
#include "engine/platform/screen.h"
#include "tests/core/record_fixture.h"

namespace {

// A game that remembers what the host told it.
class ProbeGame : public HostedGame {
 public:
  int starts = 0, continues = 0, finals = 0;
  std::vector<bool> pauses;

 protected:
  void OnRunStart() override { ++starts; }
  void OnRunContinue() override { ++continues; }
  void OnPause(bool paused) override { pauses.push_back(paused); }
  void OnFinalStats() override { ++finals; }
};

class HostTest : public RecordFixture {
 protected:
  MinigameCanvasController* host = nullptr;
  ProbeGame* game = nullptr;
  PlayerDataManager* record = nullptr;

  void SetUp() override {
    RecordFixture::SetUp();
    engine::modules::InitRender(false);
    engine::modules::RegisterUI();
    engine::Screen::Resize({540, 960}, engine::Orientation::Portrait);
  }
  void TearDown() override {
    RecordFixture::TearDown();
    engine::modules::ShutdownRender();
  }
  void Open(std::function<void(PlayerData&)> tune = {}) {
    engine::SceneManager::Register("HostScene", [this, tune](engine::Scene&) {
      auto& m = engine::GameObject::Create("PlayerDataManager").Add<PlayerDataManager>();
      (void)m;
      MiniGameSO so;
      so.id = 1;
      so.gameName = "TicTacToe";
      so.keyScore = 50;
      host = &AddMinigameHost(so, engine::Orientation::Portrait);
      game = &engine::GameObject::Create("Game").Add<ProbeGame>();
      game->currentMinigameData = so;
    });
    engine::SceneManager::Load("HostScene");
    Frames(1);
    record = PlayerDataManager::Instance.Get();
    if (tune) tune(record->playerData());
    Frames(61);  // the host's one-second wait
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(1.0f / 60, false);
  }
  MiniGameUI& View() { return *host->miniGameUI; }
};

TEST_F(HostTest, StartsAfterOneSecondAndPlayIsAllowed) {
  Open();
  EXPECT_EQ(game->starts, 1);
  EXPECT_TRUE(host->CanPlay());
  EXPECT_TRUE(game->CanPlay());
  EXPECT_TRUE(host->timerIsRunning);
}

// Random orders of every way to hold play: play is allowed exactly when no reason is left, every change
// is told to the game once, play time stops only for the reasons that stop it, and clearing all of them
// always lets play go on.
TEST_F(HostTest, PauseReasonsInRandomOrdersNeverCancelEachOther) {
  Open([](PlayerData& d) { d.goldCount = 100000; });
  std::mt19937 rng(11);
  bool button = false, focusLost = false, exitOpen = false, tutorial = false, lost = false;
  for (int step = 0; step < 600; ++step) {
    switch (rng() % 8) {
      case 0:
        button = !button;
        host->PauseGame(button);
        break;
      case 1:
        focusLost = !focusLost;
        host->OnApplicationFocus(!focusLost);
        break;
      case 2:
        if (View().exitPopup->IsOpen()) {
          host->ExitGamePopup(false);
          exitOpen = false;
        } else {
          host->ExitGamePopup(true);
          exitOpen = !lost;
        }
        break;
      case 3:  // the back key closes the head menu, or opens the exit popup
        engine::Scene::FindObjectOfType<MinigamesBackButtonManager>()->CloseLastMenu();
        button = host->Reasons().Has(HoldReason::HostPause);
        exitOpen = host->Reasons().Has(HoldReason::ExitPopup);
        break;
      case 4:
        tutorial = !tutorial;
        host->TutorialPauseGame(tutorial);
        break;
      case 5:
        if (!lost && !exitOpen) host->GameOver(3, 0, 1, 0, true), lost = true;  // games wait for the popup
        break;
      case 6:
        if (lost && host->IsContinueOffered()) host->ContinueCristal(), lost = false;
        break;
      case 7:
        if (lost && !host->IsContinueOffered()) host->Restart(), lost = host->isGameOver;
        break;
    }
    Frames(1);
    bool anyReason = button || focusLost || exitOpen || tutorial || lost;
    ASSERT_EQ(host->CanPlay(), !anyReason) << "step " << step;
    ASSERT_EQ(host->isExitGamePopupOpen, exitOpen) << "step " << step;
    ASSERT_EQ(host->timerIsRunning, !(button || focusLost || exitOpen || lost)) << "step " << step;
    if (!game->pauses.empty()) ASSERT_EQ(game->pauses.back(), anyReason) << "step " << step;
  }
  // Never stuck: lifting every reason lets play go on.
  if (button) host->PauseGame(false);
  host->OnApplicationFocus(true);
  if (View().exitPopup->IsOpen()) host->ExitGamePopup(false);
  host->TutorialPauseGame(false);
  if (lost) {
    if (host->IsContinueOffered()) host->DeclineContinue();
    host->Restart();
  }
  EXPECT_TRUE(host->CanPlay());
  EXPECT_FALSE(game->pauses.back());
}

TEST_F(HostTest, ExitPopupOpenedInPlayAndClosedAfterALossEndsItsPause) {
  Open();
  host->ExitGamePopup(true);
  host->GameOver(1, 0, 0, 0, true);
  host->ExitGamePopup(false);
  EXPECT_FALSE(host->isExitGamePopupOpen);
  EXPECT_FALSE(host->Reasons().Has(HoldReason::ExitPopup));
  host->DeclineContinue();
  host->Restart();
  EXPECT_TRUE(host->CanPlay());
  EXPECT_TRUE(host->timerIsRunning);
}

// A game over pays only the run's coins not yet paid; the panel shows the run's total.
TEST_F(HostTest, CoinsArePaidOnceWithAndWithoutDoubleCoins) {
  struct Case {
    bool twice;
    int firstGold, secondGold, panel;
  };
  for (Case c : {Case{false, 7, 3, 10}, Case{true, 14, 6, 20}}) {
    SCOPED_TRACE(c.twice);
    Open([&](PlayerData& d) {
      d.goldCount = 100;
      d.is2X = c.twice;
    });
    host->GameOver(5, 0, 7, 0, true);
    EXPECT_EQ(record->PlayerGold(), 100 + c.firstGold);
    host->ContinueCristal();
    EXPECT_EQ(record->PlayerGold(), 100 + c.firstGold - 50);
    EXPECT_EQ(game->continues, 1);
    host->GameOver(9, 0, 10, 0, true);
    EXPECT_EQ(record->PlayerGold(), 100 + c.firstGold - 50 + c.secondGold);
    host->DeclineContinue();
    EXPECT_EQ(host->finalCoinsCount, c.panel);
    EXPECT_EQ(View().coinsRevardTxt->GetText(), "+" + std::to_string(c.panel));
    // Quitting after the loss pays nothing more.
    EXPECT_EQ(host->CreditOnQuit(10), 0);
  }
}

TEST_F(HostTest, QuittingMidRunPaysOnlyTheUnpaidCoinsUnscaled) {
  Open([](PlayerData& d) {
    d.goldCount = 100;
    d.is2X = true;
  });
  host->GameOver(1, 0, 4, 0, true);  // +8
  host->ContinueCristal();           // -50
  EXPECT_EQ(host->CreditOnQuit(9), 5);
  EXPECT_EQ(record->PlayerGold(), 100 + 8 - 50 + 5);
}

TEST_F(HostTest, ContinueOfferNeedsGoldAndOffersRunOut) {
  Open([](PlayerData& d) { d.goldCount = 49; });
  host->GameOver(1, 0, 0, 0, true);  // 49 gold: straight to the panel
  EXPECT_FALSE(host->IsContinueOffered());
  EXPECT_TRUE(View().finalStatsMenu->IsOpen());
  EXPECT_EQ(game->finals, 1);

  record->SetPlayerGold(60);
  host->Restart();
  host->GameOver(1, 0, 0, 0, true);
  ASSERT_TRUE(host->IsContinueOffered());
  record->SetPlayerGold(10);
  host->ContinueCristal();  // too little gold: the offer stays, its price turns red
  EXPECT_TRUE(View().continuePopup->IsOpen());
  EXPECT_EQ(record->PlayerGold(), 10);
  EXPECT_EQ(game->continues, 0);
  EXPECT_NE(View().continuePriceTxt->color, engine::Color::White());
  View().continuePopup->Close();  // declining opens the final panel
  EXPECT_TRUE(View().finalStatsMenu->IsOpen());
  EXPECT_TRUE(View().popupBack->ActiveSelf());
}

TEST_F(HostTest, CountdownRunsOutIntoTheFinalPanelAfterAFullTurn) {
  Open([](PlayerData& d) { d.goldCount = 500; });
  host->GameOver(1, 0, 0, 0, true);
  Frames(24 * 60 + 30);
  EXPECT_TRUE(host->IsContinueOffered());
  Frames(60);
  EXPECT_FALSE(host->IsContinueOffered());
  EXPECT_TRUE(View().finalStatsMenu->IsOpen());
  EXPECT_FLOAT_EQ(host->restartTimeLeft, 25);
  EXPECT_NEAR(std::fmod(std::abs(host->timerArrow->LocalEuler().z) + 0.5f, 360.0f), 0.5f, 0.6f);
}

TEST_F(HostTest, NoEnergyPopupOffersPotionOrCrystals) {
  Open([](PlayerData& d) {
    d.goldCount = 0;
    d.cristalsCount = 2;
    d.sleepCurrent = 0;
  });
  host->GameOver(1, 0, 0, 0, false);
  host->Restart();
  ASSERT_TRUE(View().noEnergyPopup->IsOpen());
  EXPECT_FALSE(View().finalStatsMenu->IsOpen()) << "two panels over each other";
  View().noEnergyPopup->Close();  // the close button or the back key: the final panel again
  EXPECT_TRUE(View().finalStatsMenu->IsOpen());
  EXPECT_TRUE(View().popupBack->ActiveSelf());
  host->Restart();
  ASSERT_TRUE(View().noEnergyPopup->IsOpen());
  EXPECT_FALSE(View().noEnergyPopupPotionBtn->ActiveSelf());
  EXPECT_TRUE(View().noEnergyPopupCristalBtn->ActiveSelf());
  EXPECT_FALSE(View().noEnergyPopupVideoBtn->ActiveSelf());
  host->UseCristals();  // 2 crystals: nothing
  EXPECT_EQ(record->PlayerCristals(), 2);
  EXPECT_TRUE(View().noEnergyPopup->IsOpen());
  record->SetPlayerCristals(3);
  host->UseCristals();
  EXPECT_EQ(record->PlayerCristals(), 0);
  EXPECT_FLOAT_EQ(record->SleepCurrent(), 50);
  EXPECT_EQ(game->starts, 2);
  EXPECT_FALSE(View().popupBack->ActiveSelf());

  record->AddPotion(PotionType::Energy);
  record->SetSleepCurrent(0);
  host->GameOver(1, 0, 0, 0, false);
  host->Restart();
  EXPECT_TRUE(View().noEnergyPopupPotionBtn->ActiveSelf());
  EXPECT_FALSE(View().noEnergyPopupCristalBtn->ActiveSelf());
  host->UsePotion();
  EXPECT_LE(record->GetPotionCount(PotionType::Energy), 0);
  EXPECT_FLOAT_EQ(record->SleepCurrent(), 50);
  EXPECT_EQ(game->starts, 3);
}

}  // namespace

// The rewarded-video hooks, called as a finished or closed video would: no button leads to them yet.
TEST_F(HostTest, VideoHooksContinueRestartAndDoubleTheCoins) {
  Open([](PlayerData& d) {
    d.goldCount = 100;
    d.sleepCurrent = 0;
  });
  // 1: a continue without paying.
  host->GameOver(2, 0, 4, 0, false);
  ASSERT_TRUE(host->IsContinueOffered());
  host->videoCompleteType = 1;
  host->VideoComplete();
  EXPECT_EQ(game->continues, 1);
  EXPECT_FALSE(host->IsContinueOffered());
  EXPECT_EQ(record->PlayerGold(), 104);
  EXPECT_TRUE(host->CanPlay());
  EXPECT_EQ(host->videoCompleteType, 0);

  // A closed video during the offer opens the final panel.
  host->GameOver(3, 0, 6, 0, false);  // +2, the coins not yet paid
  ASSERT_TRUE(host->IsContinueOffered());
  host->videoCompleteType = 1;
  host->VideoClose();
  EXPECT_TRUE(View().finalStatsMenu->IsOpen());
  EXPECT_EQ(game->continues, 1);

  // 3: double coins pays the panel's total once more and doubles it.
  host->videoCompleteType = 3;
  host->VideoComplete();
  EXPECT_EQ(record->PlayerGold(), 106 + 6);
  EXPECT_EQ(host->finalCoinsCount, 12);
  EXPECT_EQ(View().coinsRevardTxt->GetText(), "+12");

  // 2: energy back, and a new run.
  host->videoCompleteType = 2;
  host->VideoComplete();
  EXPECT_FLOAT_EQ(record->SleepCurrent(), 50);
  EXPECT_EQ(game->starts, 2);
  EXPECT_FALSE(View().finalStatsMenu->IsOpen());
  EXPECT_TRUE(host->CanPlay());

  // Nothing pending: both hooks do nothing.
  host->VideoComplete();
  host->VideoClose();
  EXPECT_EQ(game->starts, 2);
  EXPECT_EQ(game->continues, 1);
}
