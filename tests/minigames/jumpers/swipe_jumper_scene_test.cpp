// The swipe jumper in its real scene, played by swipes through the same input path as a finger: a bot
// that swipes at most three times a second climbs every piece, power-ups start, act and end, a
// recycled piece is as fresh, the radar forgets what it passed, and a loss, a continue and a restart.
#include "minigames/jumpers/swipe_jumper/swipe_jumper_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "minigames/jumpers/swipe_jumper/swipe_jumper.h"
#include "tests/minigames/jumpers/resident.h"
#include "tests/minigames/jumpers/sanitized.h"
#include "tools/playtest/driver.h"

namespace MiniGames_InfinitJumper {
namespace {

using engine::GameObject;
using playtest::Driver;

class SwipeJumperScene : public ::testing::Test {
 protected:
  void Open(std::uint64_t seed = 1) {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    game = std::make_unique<Driver>(options);
    game->Start(kSceneName);
    game->Wait(2.2);  // the host's start, then the launch a second later
    ASSERT_FALSE(Manager().pause);
    base_ = -1, lastVy_ = 0, lastSwipe_ = -10;
  }

  JumperGameManager& Manager() const { return *JumperGameManager::Instance; }
  Player& Pet() const { return *Manager().player; }
  LevelGenerator& Terrain() const { return *LevelGenerator::Instance; }
  MinigameCanvasController& Host() const { return *Manager().host; }
  PlayerDataManager& Record() const { return *PlayerDataManager::Instance; }
  engine::Vec3 PetAt() const { return Pet().Object().Position(); }
  float PetVy() const { return Pet().Get<engine::Rigidbody2D>()->Velocity().y; }

  // Lays `index` first (and another above it), with its pick-ups taken away.
  GameObject& Only(int index) {
    LevelGenerator& t = Terrain();
    for (const auto& piece : t.moveBgs) {
      piece->isAvailable = true;
      piece->Object().SetActive(false);
    }
    t.snapObject = {};
    t.PlaceAtSnap(index);
    GameObject& piece = t.moveBgs[index]->Object();
    t.PlaceAtSnap((index + 1) % static_cast<int>(t.moveBgs.size()));
    for (GameObject* child : piece.Children())
      if (child->Get<BonusBase>()) child->SetActive(false);
    return piece;
  }

  // One frame of the bot: after each bounce it picks the lowest platform above, and swipes towards it
  // when the last dash has faded, at most three times a second.
  void BotFrame() {
    const engine::Vec3 p = PetAt();
    const float vy = PetVy();
    if (lastVy_ <= 0 && vy > 0.5f) base_ = p.y;  // a bounce
    lastVy_ = vy;
    const GameObject* target = nullptr;
    for (Platform* platform : engine::Scene::FindObjectsOfType<Platform>()) {
      const PlatformType type = platform->platformType;
      if (type == PlatformType::Breakable || type == PlatformType::Star || type == PlatformType::Coin) continue;
      const GameObject& o = platform->Object();
      if (o.Name() != "Platform" || o.Position().y < base_ - 0.1f) continue;
      if (!target || o.Position().y < target->Position().y) target = &o;
    }
    const double now = engine::Time::Now();
    if (target && now - lastSwipe_ >= 1.0 / 3 && std::fabs(Pet().movement) < 0.01f) {
      const float half = target->Get<engine::BoxCollider2D>()->Size().x / 2 - 0.35f;
      const float dx = target->Position().x - p.x;
      if (std::fabs(dx) > half) {
        lastSwipe_ = now;
        ++swipes;
        const std::string from = dx > 0 ? "340,900" : "740,900", to = dx > 0 ? "740,900" : "340,900";
        game->Drag(from, to, 0.05);
        return;
      }
    }
    game->Frames(1);
  }

  // Climbs until the pet is `height` above where it began, or it is knocked down or lost.
  bool ClimbTo(float y, double seconds = 90) {
    for (double t = 0; t < seconds; t += Driver::kFrame) {
      if (Pet().hitEnemyFall || Pet().isDead) return false;
      if (PetAt().y > y) return true;
      BotFrame();
    }
    return false;
  }

  std::unique_ptr<Driver> game;
  int swipes = 0;
  float base_ = -1, lastVy_ = 0;
  double lastSwipe_ = -10;
};

TEST_F(SwipeJumperScene, ABotWithThreeSwipesASecondClimbsEveryPieceAtSeveralPhases) {
  Open();
  const int pieces = static_cast<int>(Terrain().moveBgs.size());
  ASSERT_EQ(pieces, 12);
  for (float phase : {0.0f, 1.6f, 3.1f}) {
    for (int i = 0; i < pieces; ++i) {
      Open(static_cast<std::uint64_t>(i + 1));
      GameObject& piece = Only(i);
      game->Wait(phase);  // the enemies sway with the game's clock
      const float top = piece.Find("SnapObject")->Position().y;
      EXPECT_TRUE(ClimbTo(top + 1)) << piece.Name() << " at phase " << phase << ": reached "
                                    << PetAt().y - piece.Position().y << " of " << top - piece.Position().y
                                    << (Pet().hitEnemyFall ? ", knocked down" : "");
      EXPECT_GT(swipes, 0) << "climbed without steering";
      swipes = 0;
    }
  }
}

TEST_F(SwipeJumperScene, EachPowerUpStartsActsAndEndsAndASecondOneWaits) {
  auto bonus = [](const char* name) {
    for (BonusBase* b : engine::Scene::FindObjectsOfType<BonusBase>(true))
      if (b->Object().Name() == name) return b;
    return static_cast<BonusBase*>(nullptr);
  };
  struct Row {
    const char* name;
    bool Player::* flag;
    int look;
  };
  const Row rows[] = {{"Magnet", &Player::activeMagnet, 0},
                      {"Magnifier", &Player::activeMagnifier, 1},
                      {"Kettlebell", &Player::activeKettlebell, 2},
                      {"Butterfly", &Player::activeButterfly, 3},
                      {"Breeze", &Player::activeBreeze, 4}};
  for (const Row& row : rows) {
    Open();
    Player& pet = Pet();
    engine::Collider2D& body = *pet.Get<engine::BoxCollider2D>();
    BonusBase* b = bonus(row.name);
    ASSERT_NE(b, nullptr) << row.name;
    b->Object().SetActive(true);
    b->player = pet;
    const engine::Vec3 scale = pet.Object().LocalScale();
    const float multiplier = pet.jumpMultiplicator;
    b->OnTriggerEnter2D(body);
    EXPECT_TRUE(pet.*row.flag) << row.name;
    EXPECT_TRUE(pet.bonusLooks[row.look]->ActiveSelf()) << row.name << " does not show on the pet";
    EXPECT_FALSE(b->Object().ActiveSelf());
    // What it does while it lasts.
    if (row.look == 1) EXPECT_NEAR(pet.Object().LocalScale().x, scale.x * 1.5f, 1e-4f);
    if (row.look == 2) EXPECT_NEAR(pet.jumpMultiplicator, multiplier * 0.9f, 1e-5f);
    if (row.look >= 3) {
      game->Wait(0.5);
      EXPECT_NEAR(PetVy(), 10, 0.25f) << row.name << " holds a steady climb";
    }
    // A second pick-up waits while this one runs.
    BonusBase* other = bonus(row.look == 0 ? "Breeze" : "Magnet");
    other->Object().SetActive(true);
    other->player = pet;
    other->OnTriggerEnter2D(body);
    EXPECT_TRUE(other->Object().ActiveSelf()) << "a second pick-up was taken";
    game->Wait(5.1);
    EXPECT_FALSE(pet.*row.flag) << row.name << " did not end";
    EXPECT_FALSE(pet.AnyBonusActive());
    EXPECT_FALSE(pet.bonusLooks[row.look]->ActiveSelf());
    EXPECT_NEAR(pet.Object().LocalScale().x, scale.x, 1e-5f);
    EXPECT_FLOAT_EQ(pet.jumpMultiplicator, multiplier);
    other->Object().SetActive(false);
  }
}

TEST_F(SwipeJumperScene, APieceRecycledAfterAMagnetIsAsFresh) {
  Open();
  int index = -1;
  for (int i = 0; i < static_cast<int>(Terrain().moveBgs.size()); ++i)
    if (Terrain().moveBgs[i]->Object().Name() == "Piece star_shower") index = i;
  ASSERT_GE(index, 0);
  GameObject& piece = Only(index);
  MoveBg& bg = *piece.Get<MoveBg>();
  std::vector<engine::Vec3> fresh;
  for (GameObject* child : piece.Children()) fresh.push_back(child->LocalPosition());
  // The magnet pulls the stars and the coin pad towards the pet, and a coin is taken.
  Pet().Get<engine::Rigidbody2D>()->SetPosition({-2.0f, piece.Position().y + 8});
  Pet().ActiveMagnet(5);
  game->Wait(0.3);
  int moved = 0;
  for (std::size_t i = 0; i < fresh.size(); ++i) moved += piece.Child(i).LocalPosition() != fresh[i];
  EXPECT_GT(moved, 0) << "the magnet pulled nothing";
  piece.Find("Coin")->SetActive(false);
  // Left behind at the bottom of the view, the piece comes back as it was laid out.
  bg.isAvailable = true;
  bg.RefreshCoins();
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    EXPECT_EQ(piece.Child(i).LocalPosition(), fresh[i]) << piece.Child(i).Name();
    EXPECT_TRUE(piece.Child(i).ActiveSelf()) << piece.Child(i).Name();
  }
}

TEST_F(SwipeJumperScene, CrossingAnEdgeWrapsOnceAtAnySpeed) {
  for (float speed : {3.0f, 10.0f, 40.0f}) {
    Open();
    Player& pet = Pet();
    auto* body = pet.Get<engine::Rigidbody2D>();
    body->SetPosition({4.6f, 4});
    int crossings = 0;
    float last = 4.6f;
    const int moving = static_cast<int>(std::ceil(3 / speed * 60));  // about 3 units, past the edge once
    for (int f = 0; f < moving + 30; ++f) {
      pet.movementSpeed = speed;
      pet.SetMovement(f < moving ? 1.0f : 0.0f);
      game->Frames(1);
      const float x = pet.Object().Position().x;
      if ((x < 0) != (last < 0) && std::fabs(x - last) > 5) ++crossings;
      // Drawn between the last two steps, so up to two steps' travel past the edge before the wrap shows.
      EXPECT_LE(std::fabs(x), 5.4f + 2 * speed / 50 + 0.01f);
      last = x;
    }
    EXPECT_EQ(crossings, 1) << "at " << speed;
  }
}

TEST_F(SwipeJumperScene, AContinuedPetClimbsOnAndARestartStartsAfresh) {
  Open(3);
  Record().SetPlayerGold(500);
  GameObject& piece = Only(0);
  const float top = piece.Find("SnapObject")->Position().y;
  ASSERT_TRUE(ClimbTo(top - 4));
  // Knocked down high up: the pet falls out of the view.
  Pet().HitEnemy();
  for (int i = 0; i < 60 * 10 && !Host().IsContinueOffered(); ++i) game->Frames(1);
  ASSERT_TRUE(Host().IsContinueOffered());
  const int score = Manager().currentScore;
  EXPECT_GE(Record().GetMinigameHightScore(11), score);
  EXPECT_TRUE(Manager().maxScoreLine->ActiveSelf()) << "a best run leaves its line";
  game->Tap("Content/Continue");
  game->Wait(1.2);
  EXPECT_FALSE(Pet().isDead);
  EXPECT_FALSE(Manager().pause);
  base_ = -1, lastVy_ = 0;
  const float after = PetAt().y;
  EXPECT_TRUE(ClimbTo(after + 12)) << "after the continue, reached " << PetAt().y - after;
  EXPECT_GE(Manager().currentScore, score) << "a continue keeps the score";
  // A second loss, then a new run from the floor.
  Pet().HitEnemy();
  for (int i = 0; i < 60 * 12 && !Host().IsContinueOffered(); ++i) game->Frames(1);
  ASSERT_TRUE(Host().IsContinueOffered());
  game->Tap("Decline");
  game->Until("FinalStats", 2);
  const int best = Manager().maxScore;
  game->Tap("PlayAgain");
  EXPECT_EQ(Manager().currentScore, 0);
  EXPECT_EQ(Manager().startMaxScore, best);
  EXPECT_NEAR(PetAt().y, 0, 0.01f);
  game->Wait(1.2);
  base_ = -1, lastVy_ = 0;
  EXPECT_TRUE(ClimbTo(12)) << "after the restart, reached " << PetAt().y;
  // Lost below the best: no record.
  Pet().HitEnemy();
  for (int i = 0; i < 60 * 12 && !Host().IsContinueOffered(); ++i) game->Frames(1);
  ASSERT_LT(Manager().currentScore, best);
  game->Tap("Decline");
  game->Until("FinalStats", 2);
  EXPECT_FALSE(game->Shown("Ribbon/NewRecord"));
}

TEST_F(SwipeJumperScene, TwentyMinutesOfClimbingKeepTheSceneFlat) {
  Open(5);
  auto objects = [] {
    std::size_t n = 0;
    for (GameObject* root : engine::Scene::Current().Roots())
      n += 1 + root->GetAllInChildren<engine::Behaviour>(true).size();
    return n;
  };
  const std::size_t before = objects();
  for (const auto& piece : Terrain().moveBgs)
    for (GameObject* child : piece->Object().Children())
      if (child->Get<BonusBase>() || child->Get<Enemy>() || child->Get<Thorns>()) child->Destroy();
  game->Frames(1);
  const std::size_t start = objects();
  const double memory = jumpers_test::ResidentMb();
  EXPECT_LT(start, before);
  // Twenty minutes of play: a fall is continued, or the run played again, and the bot climbs on.
  Record().SetPlayerGold(100000);
  float climbed = 0, last = PetAt().y;
  const double end = engine::Time::Now() + 20 * 60 / jumpers_test::kSanitizedShare;
  while (engine::Time::Now() < end) {
    if (Host().IsContinueOffered()) {
      game->Tap(Host().currentContinueCount < 2 ? "Content/Continue" : "Decline");
      base_ = -1, lastVy_ = 0;
    } else if (game->Shown("FinalStats")) {
      game->Tap("PlayAgain");
      base_ = -1, lastVy_ = 0;
    } else {
      BotFrame();
    }
    const float y = PetAt().y;
    if (y > last && y - last < 2) climbed += y - last;
    last = y;
  }
  EXPECT_GT(climbed, 300) << "the bot hardly climbed";
  EXPECT_EQ(objects(), start);
  EXPECT_LT(jumpers_test::ResidentMb() - memory, jumpers_test::kMemoryGrowthMb) << "memory grows";
  int inPlay = 0;
  for (const auto& piece : Terrain().moveBgs) inPlay += !piece->isAvailable;
  EXPECT_EQ(inPlay, 3);
}

TEST_F(SwipeJumperScene, ALaunchThatFallsDueInAPauseWaitsForTheResume) {
  Open(2);
  Record().SetPlayerGold(500);
  Pet().HitEnemy();  // through the floor and out of the view
  for (int i = 0; i < 60 * 6 && !Host().IsContinueOffered(); ++i) game->Frames(1);
  ASSERT_TRUE(Host().IsContinueOffered());
  const float fell = PetAt().y;
  game->Tap("Content/Continue");
  game->Tap("Pause");
  game->Wait(3);
  EXPECT_TRUE(Manager().pause);
  EXPECT_NEAR(PetAt().y, fell, 0.01f) << "the pet moved in the pause";
  game->Tap("Resume");
  game->Frames(3);
  EXPECT_FALSE(Manager().pause);
  EXPECT_GT(PetVy(), 15) << "no relaunch at full speed on the resume";
  game->Wait(2);
  EXPECT_FALSE(Pet().isDead) << "the relaunched pet fell into the trigger again";
}

}  // namespace
}  // namespace MiniGames_InfinitJumper
