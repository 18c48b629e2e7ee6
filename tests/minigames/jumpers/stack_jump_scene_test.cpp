// The stack jump in its real scene, played through the same input path as a finger by a bot that taps
// as a quick child would: the climb, the bursts, pauses, what a landing pays, the continue and the loss.
#include "minigames/jumpers/stack_jump/stack_jump_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/data/player_data_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "minigames/jumpers/stack_jump/stack_jump.h"
#include "tests/minigames/jumpers/resident.h"
#include "tests/minigames/jumpers/sanitized.h"
#include "tools/playtest/driver.h"

namespace MiniGames_Vaulmir {
namespace {

using playtest::Driver;

constexpr float kContact = 1.35f;  // a block's centre this far from the character's touches its side

class StackJumpScene : public ::testing::Test {
 protected:
  void Open(std::uint64_t seed) {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    game = std::make_unique<Driver>(options);
    game->Start(kSceneName);
    game->Wait(3.1);  // the host's start, then the first block two seconds later
    ASSERT_EQ(Control().Blocks().size(), 1u);
    landedAt_ = engine::Time::Now();
  }

  KontrolaBlokova& Control() const { return *KontrolaBlokova::_instanca; }
  VaulmirGameManager& Manager() const { return *Control().gameManager; }
  MinigameCanvasController& Host() const { return *Manager().host; }
  PlayerDataManager& Record() const { return *PlayerDataManager::Instance; }
  float CharacterY() const { return Control().character->Position().y; }

  // The moving block at the character's height that comes towards it, or null.
  KretanjeBlokova* Threat() const {
    KretanjeBlokova* nearest = nullptr;
    for (engine::GameObject* block : Control().Blocks()) {
      auto* move = block->Get<KretanjeBlokova>();
      const engine::Vec3 p = block->Position();
      if (!move->move || std::fabs(p.y - CharacterY()) > 0.3f || p.x * static_cast<float>(move->direction) > 0)
        continue;
      if (!nearest || std::fabs(p.x) < std::fabs(nearest->Object().Position().x)) nearest = move;
    }
    return nearest;
  }

  // One frame of the bot: it needs `reaction` seconds after a landing, then taps when the block that
  // comes at its height is `lead` seconds from touching it.
  void BotFrame(float lead = 0.09f) {
    if (Control().grounded && landedAt_ >= 0 && engine::Time::Now() - landedAt_ >= reaction) {
      if (KretanjeBlokova* block = Threat()) {
        const float gap = std::fabs(block->Object().Position().x) - kContact;
        if (gap / std::max(block->speed, 4.5f) <= lead) {  // a jump may speed the block up
          const int before = Manager().currentScore;
          game->Tap(kTapArea);  // two frames
          if (Manager().currentScore > before) ++jumps;
          Notice();
          return;
        }
      }
    }
    game->Frames(1);
    Notice();
  }

  // Notes when the character came to stand.
  void Notice() {
    if (!Control().grounded)
      landedAt_ = -1;
    else if (landedAt_ < 0)
      landedAt_ = engine::Time::Now();
  }

  // Plays until the character has landed `landings` more times or the game is over.
  bool Climb(int landings, double maxSeconds = 0) {
    const int target = Landed() + landings;
    const double limit = maxSeconds > 0 ? maxSeconds : landings * 4.0 + 10;
    for (double t = 0; t < limit && Landed() < target; t += Driver::kFrame) {
      if (KontrolaBlokova::gameOverStackJump) return false;
      BotFrame();
    }
    return Landed() >= target && !KontrolaBlokova::gameOverStackJump;
  }

  // Landings so far in this game: the stack's height over the start, in blocks.
  int Landed() const {
    return static_cast<int>(std::lround((Control().characterContinuePosition.y - kEmptyStackY) / kBlockStep));
  }

  // Waits out the host's game over: the loss, its 2 s, and the continue offer.
  void LoseAndWaitForOffer() {
    for (int i = 0; i < 60 * 8 && !Host().IsContinueOffered(); ++i) game->Frames(1);
    ASSERT_TRUE(Host().IsContinueOffered());
  }

  // Replaces the block that is coming with a burst of k at the shortest interval.
  void BurstInstead(bool fromLeft, int k) {
    for (engine::GameObject* block : Control().Blocks())
      if (block->Get<KretanjeBlokova>()->jednomPosalji) {
        block->SetParent(nullptr);
        block->Destroy();
        --Control().counter;
      }
    Control().StartBurst(fromLeft, k, 0.8f);
  }

  std::unique_ptr<Driver> game;
  float reaction = 0.15f;
  int jumps = 0;
  double landedAt_ = -1;  // game time of the last landing; -1 in the air
};

TEST_F(StackJumpScene, AQuickBotStacksTwoHundredBlocksOnManySeeds) {
  const std::uint64_t seeds[] = {1u, 2u, 7u, 19u, 40u};
  for (std::size_t k = 0; k < std::size(seeds); k += jumpers_test::kSanitizedShare) {
    const std::uint64_t seed = seeds[k];
    Open(seed);
    EXPECT_TRUE(Climb(200)) << "seed " << seed << " fell after " << Landed() << " landings";
    // Every jump scored at the tap, and every landing paid 1 coin or 3.
    EXPECT_EQ(Manager().currentScore, jumps) << seed;
    EXPECT_GE(Manager().userCoinsCount, Landed()) << seed;
    EXPECT_LE(Manager().userCoinsCount, 3 * Landed()) << seed;
    EXPECT_GE(Control().counter, 200) << seed;
    jumps = 0;
  }
}

TEST_F(StackJumpScene, BurstsOfEveryLengthAreClimbedFromBothSidesAtTheShortestInterval) {
  for (int k = 2; k <= 6; ++k) {
    for (bool fromLeft : {true, false}) {
      Open(static_cast<std::uint64_t>(k * 2 + fromLeft));
      ASSERT_TRUE(Climb(1));
      // Take the block that came and replace it with a burst.
      BurstInstead(fromLeft, k);
      const int before = Landed();
      EXPECT_TRUE(Climb(k)) << k << (fromLeft ? " from the left" : " from the right") << ", landed "
                            << Landed() - before;
      EXPECT_EQ(Control().brojacSkokova, 0)
          << "the " << k << "th landing ends the burst" << (fromLeft ? ", left" : ", right");
      for (std::size_t i = 2; i < Control().Blocks().size(); ++i) {
        const float step = Control().Blocks()[i]->Position().y - Control().Blocks()[i - 1]->Position().y;
        EXPECT_NEAR(step, kBlockStep, 1e-4f);
      }
    }
  }
}

TEST_F(StackJumpScene, ALongPauseInMidBurstHoldsTheBurstAndTheBlocks) {
  Open(11);
  ASSERT_TRUE(Climb(1));
  BurstInstead(true, 6);
  ASSERT_TRUE(Climb(2));
  // Standing on the burst's second block: pause for half a minute.
  for (int i = 0; i < 6; ++i) game->Frames(1);
  game->Tap("Pause");
  const std::size_t blocks = Control().Blocks().size();
  const engine::Vec3 moving = Control().instanciranObjekat->Position();
  ASSERT_TRUE(KontrolaBlokova::pauseGameStackJump);
  game->Tap(kTapArea);  // behind the pause popup: no jump
  game->Wait(30);
  EXPECT_EQ(Control().Blocks().size(), blocks) << "the burst made blocks while paused";
  EXPECT_EQ(Control().instanciranObjekat->Position(), moving) << "a block slid while paused";
  EXPECT_TRUE(Control().grounded);
  game->Tap("Resume");
  EXPECT_FALSE(KontrolaBlokova::pauseGameStackJump);
  EXPECT_TRUE(Climb(4)) << "after the pause, landed " << Landed();
  EXPECT_EQ(Control().brojacSkokova, 0) << "the sixth landing ends the burst";
}

TEST_F(StackJumpScene, AnOffsetUnderSevenHundredthsPaysThreeAndSparkles) {
  Open(5);
  ASSERT_TRUE(Climb(2));
  const std::vector<engine::GameObject*> blocks = Control().Blocks();
  engine::GameObject& below = *blocks[0];
  engine::GameObject& top = *blocks[1];
  struct Row {
    float offset;
    int coins;
  };
  for (const Row row : {Row{0.069f, 3}, Row{-0.069f, 3}, Row{0.071f, 1}, Row{-0.5f, 1}}) {
    top.SetLocalPosition(engine::Vec3(below.LocalPosition().x + row.offset, top.LocalPosition().y, 0));
    Control().efekatPinPoint->SetActive(false);
    const int before = Manager().userCoinsCount;
    Control().ProveriZaPinPointEfekat(below, top);
    EXPECT_EQ(Manager().userCoinsCount - before, row.coins) << row.offset;
    EXPECT_EQ(Control().efekatPinPoint->ActiveSelf(), row.coins == 3) << row.offset;
  }
  // Paused, a landing pays nothing.
  KontrolaBlokova::pauseGameStackJump = true;
  const int before = Manager().userCoinsCount;
  Control().ProveriZaPinPointEfekat(below, top);
  EXPECT_EQ(Manager().userCoinsCount, before);
  KontrolaBlokova::pauseGameStackJump = false;
  // The sparkle hides itself.
  Control().efekatPinPoint->SetActive(true);
  game->Wait(1);
  EXPECT_FALSE(Control().efekatPinPoint->ActiveSelf());
}

TEST_F(StackJumpScene, TapsThatDoNotJump) {
  Open(3);
  // Before the first block, and on the host's HUD, a tap does nothing.
  game->Tap("Sound");
  game->Tap("Sound");
  EXPECT_TRUE(Control().grounded);
  EXPECT_EQ(Manager().currentScore, 0);
  game->Tap(kTapArea);
  EXPECT_FALSE(Control().grounded);
  EXPECT_EQ(Manager().currentScore, 1);
  game->Tap(kTapArea);  // in the air
  EXPECT_EQ(Manager().currentScore, 1);
  // An early jump lands back where it started, on the ground, and still scored.
  game->Wait(1);
  EXPECT_TRUE(Control().grounded);
  EXPECT_NEAR(CharacterY(), kEmptyStackY, 1e-4f);
  EXPECT_EQ(Manager().currentScore, 1);
}

// A block that runs into the character's side knocks it sideways along the block's way, not upward.
TEST_F(StackJumpScene, ASideHitKnocksTheCharacterSidewaysAlongTheBlock) {
  Open(5);
  const int way = Control().Blocks()[0]->Get<KretanjeBlokova>()->direction;
  for (int i = 0; i < 60 * 6 && !KontrolaBlokova::gameOverStackJump; ++i) game->Frames(1);
  ASSERT_TRUE(KontrolaBlokova::gameOverStackJump);
  const engine::Vec2 v = Control().characterRigidbody->Velocity();
  EXPECT_GT(v.x * static_cast<float>(way), 0) << "knocked against the block's way";
  EXPECT_LE(v.y, 0) << "thrown upward";
}

TEST_F(StackJumpScene, EscapeTwiceLeavesPlayGoingOn) {
  Open(4);
  game->Key(engine::Key::Escape);
  game->Frames(2);
  EXPECT_TRUE(Host().IsExitMenuActive());
  EXPECT_TRUE(KontrolaBlokova::pauseGameStackJump);
  game->Key(engine::Key::Escape);
  game->Frames(2);
  EXPECT_FALSE(Host().IsExitMenuActive());
  EXPECT_FALSE(KontrolaBlokova::pauseGameStackJump) << "the back key left the game paused";
  EXPECT_TRUE(Climb(3));
}

TEST_F(StackJumpScene, AContinueKeepsExactlyTheBlocksLandedOn) {
  Open(8);
  Record().SetPlayerGold(500);
  // A hit on the first block: the continue starts from an empty stack, on the ground.
  game->Wait(3);
  ASSERT_TRUE(KontrolaBlokova::gameOverStackJump);
  LoseAndWaitForOffer();
  game->Tap("Content/Continue");
  EXPECT_TRUE(Control().Blocks().empty());
  EXPECT_NEAR(CharacterY(), kEmptyStackY, 1e-4f);
  game->Wait(1.2);
  EXPECT_FALSE(KontrolaBlokova::pauseGameStackJump);
  game->Wait(1);
  ASSERT_EQ(Control().Blocks().size(), 1u);
  // High up: forty landings, then a hit.
  ASSERT_TRUE(Climb(40));
  const int landed = Landed();
  const float y = CharacterY();
  for (int i = 0; i < 60 * 6 && !KontrolaBlokova::gameOverStackJump; ++i) game->Frames(1);
  ASSERT_TRUE(KontrolaBlokova::gameOverStackJump);
  LoseAndWaitForOffer();
  game->Tap("Content/Continue");
  const std::vector<engine::GameObject*> blocks = Control().Blocks();
  ASSERT_FALSE(blocks.empty());
  EXPECT_NEAR(blocks.back()->Position().y + kBlockStep, y, 1e-3f) << "the top block is the one landed on";
  EXPECT_EQ(Control().counter, landed);
  EXPECT_NEAR(CharacterY(), y, 1e-4f);
  EXPECT_FALSE(Control().BurstRunning());
  EXPECT_TRUE(Climb(5)) << "after a continue high up";
}

TEST_F(StackJumpScene, AContinueInMidBurstDropsTheBurstsBlocksAbove) {
  Open(9);
  Record().SetPlayerGold(500);
  ASSERT_TRUE(Climb(1));
  BurstInstead(false, 5);
  ASSERT_TRUE(Climb(2));
  const float y = CharacterY();
  for (int i = 0; i < 60 * 6 && !KontrolaBlokova::gameOverStackJump; ++i) game->Frames(1);
  ASSERT_TRUE(KontrolaBlokova::gameOverStackJump);
  LoseAndWaitForOffer();
  game->Tap("Content/Continue");
  EXPECT_EQ(Control().Blocks().size(), 3u);
  EXPECT_EQ(Control().counter, 3);
  EXPECT_FALSE(Control().specijalBlokova);
  EXPECT_NEAR(CharacterY(), y, 1e-4f);
  game->Wait(3.2);
  EXPECT_EQ(Control().Blocks().size(), 4u) << "one block, not the rest of the burst";
  EXPECT_TRUE(Climb(3));
}

TEST_F(StackJumpScene, AThousandBlocksKeepTheSceneFlatAndTheViewRisingSmoothly) {
  Open(21);
  auto objects = [] {
    std::size_t n = 0;
    for (engine::GameObject* root : engine::Scene::Current().Roots())
      n += 1 + root->GetAllInChildren<engine::Behaviour>(true).size();
    return n;
  };
  ASSERT_TRUE(Climb(50));
  const std::size_t early = objects();
  const double memory = jumpers_test::ResidentMb();
  const engine::GameObject& camera = Control().GlavnaKamera->Object();
  float last = camera.Position().y, biggest = 0;
  for (double t = 0; Landed() < 1000 && t < 3000; t += Driver::kFrame) {
    ASSERT_FALSE(KontrolaBlokova::gameOverStackJump) << "fell at " << Landed();
    BotFrame();
    const float y = camera.Position().y;
    ASSERT_GE(y, last) << "the camera went down";
    biggest = std::max(biggest, y - last);
    last = y;
  }
  ASSERT_GE(Landed(), 1000);
  EXPECT_LE(objects(), early + 8) << "objects pile up";
  EXPECT_LT(jumpers_test::ResidentMb() - memory, jumpers_test::kMemoryGrowthMb) << "memory grows";
  EXPECT_LE(Control().Blocks().size(), 40u);
  EXPECT_GE(Control().counter, 1000);
  EXPECT_LT(biggest, 0.25f) << "the view jumped in one frame";
  // The backdrop groups have leapt past the camera's height and cover the view.
  const float top =
      std::max(Control().grupa1Poz->Position().y, Control().grupa2Poz->Position().y) + Control().sectorHeight;
  EXPECT_GE(top, camera.Position().y + 9.6f);
}

TEST_F(StackJumpScene, TheKeyAtThirtyAndARecordOnlyAboveTheBestOfTheStart) {
  Open(13);
  Record().SetNewQuest(9);
  ASSERT_TRUE(Climb(31));
  EXPECT_GE(Manager().currentScore, 30);
  EXPECT_EQ(Record().currentQuestData().currentKeysCount, 1) << "the key was not earned";
  EXPECT_EQ(Record().currentQuestData().currentMinigameId, -1);
  for (int i = 0; i < 60 * 6 && !KontrolaBlokova::gameOverStackJump; ++i) game->Frames(1);
  LoseAndWaitForOffer();
  game->Tap("Decline");
  game->Until("FinalStats", 2);
  EXPECT_TRUE(game->Shown("Ribbon/NewRecord"));
  const int best = Manager().maxScore;
  EXPECT_EQ(Record().GetMinigameHightScore(9), best);
  // A second run that ends between the old best and the new one is no record.
  game->Tap("PlayAgain");
  game->Wait(3.1);
  landedAt_ = engine::Time::Now();
  ASSERT_TRUE(Climb(5));
  for (int i = 0; i < 60 * 6 && !KontrolaBlokova::gameOverStackJump; ++i) game->Frames(1);
  EXPECT_LT(Manager().currentScore, best);
  EXPECT_EQ(Manager().startMaxScore, best);
  LoseAndWaitForOffer();
  game->Tap("Decline");
  game->Until("FinalStats", 2);
  EXPECT_FALSE(game->Shown("Ribbon/NewRecord"));
  EXPECT_EQ(Record().GetMinigameHightScore(9), best);
}

}  // namespace
}  // namespace MiniGames_Vaulmir
