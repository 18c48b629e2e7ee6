/*
 * Runs the lessons as a small state machine around tutOpen: opening one dims the board, shows its
 * text and lifts the objects it is about, and closing one hides the overlay and the hand. The
 * three base steps follow one another through CompleteTutorial, and the last one starts the game.
 * Bonus and combo lessons share one closing method and one list of lifted objects. Update moves
 * the hand in the base steps and beside a taught bonus, while TraceHand moves it in a combo
 * lesson.
 */
#include "minigames/chainpop/tutorial.h"

#include <algorithm>
#include <cmath>

#include "core/localisation/localisation.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "minigames/chainpop/bonuses.h"
#include "minigames/chainpop/game_manager.h"
#include "minigames/chainpop/input.h"

namespace MiniGames_Bubble {

using engine::GameObject;
using engine::Preferences;
using engine::Vec3;

void RainbowTutorialManager::ShowText(const std::string& key) {
  if (tutorialBonusBackground) tutorialBonusBackground->SetActive(true);
  if (infoTxt) infoTxt->SetText(Localisation::GetString(key));
}

void RainbowTutorialManager::Lift(GameObject& object) { SetSortLayer(object, kLiftedSortLayer); }
void RainbowTutorialManager::Lower(GameObject& object) { SetSortLayer(object, kBoardSortLayer); }

void RainbowTutorialManager::CheckTutorial(int type) {
  if (type == 1) OpenMatch3Tut();
  if (type == 2) OpenMatch3WithNumberPopTut();
  if (type == 3) OpenNoZeroTut();
}

// Lifts just the balls that activrBalls holds at the time of the call, so a step fills that list
// first. OpenNoZeroTut has to lift the balls it appends afterwards by itself.
void RainbowTutorialManager::ShowStep(const char* key) {
  if (tutorialBack) tutorialBack->SetActive(true);
  ShowText(key);
  for (BallSelection* ball : activrBalls) Lift(ball->Object());
}

void RainbowTutorialManager::OpenMatch3Tut() {
  tutOpen = 1;
  activrBalls.clear();
  for (float x : {-1.6f, 0.0f, 1.6f})
    if (BallSelection* b = spawnManager ? spawnManager->SpawnBallByType(BallType::Yellow, {x, -4.2f, 0}) : nullptr)
      activrBalls.push_back(b);
  ShowStep("RainbowTut1");
  // Clearing isBallsStable a second late keeps Update from judging the balls in the first moments
  // after the spawn. Until then the flag stays true and the hand stays as it is.
  Invoke("WaitNewBubbleDisable", 1, [this] { WaitNewBubbleDisable(); });
}

// The order of the pushes matters: Update takes the colour to trace from the last ball in the
// list, so the red timer goes in after the blue one.
void RainbowTutorialManager::OpenMatch3WithNumberPopTut() {
  tutOpen = 2;
  activrBalls.clear();
  if (spawnManager) {
    if (BallTimer* t = spawnManager->SpawnTimerBall(BallType::TimerBlue, 3, {-3.2f, -4.2f, 0}))
      activrBalls.push_back(t);
    if (BallSelection* b = spawnManager->SpawnBallByType(BallType::Red, {-1.6f, -4.2f, 0})) activrBalls.push_back(b);
    if (BallSelection* b = spawnManager->SpawnBallByType(BallType::Red, {0, -4.2f, 0})) activrBalls.push_back(b);
    if (BallTimer* t = spawnManager->SpawnTimerBall(BallType::TimerRed, 4, {1.6f, -4.2f, 0})) activrBalls.push_back(t);
  }
  ShowStep("RainbowTut2");
}

void RainbowTutorialManager::OpenNoZeroTut() {
  tutOpen = 3;
  // The blue timer ball left from the step before belongs to this step's chain.
  std::vector<BallSelection*> left;
  // Gathered before activrBalls is cleared, since that list is the one record of the step's balls.
  // Popped and inactive balls are left out.
  for (BallSelection* ball : activrBalls)
    if (ball->Object().ActiveInHierarchy() && !ball->isPop) left.push_back(ball);
  activrBalls.clear();
  if (spawnManager)
    for (float x : {0.0f, 1.6f})
      if (BallSelection* b = spawnManager->SpawnBallByType(BallType::Blue, {x, -4.2f, 0})) activrBalls.push_back(b);
  ShowStep("RainbowTut3");
  // Appended after the new blue balls, so a ball left over is the last in the list and gives
  // Update its colour.
  for (BallSelection* ball : left) {
    Lift(ball->Object());
    activrBalls.push_back(ball);
  }
}

// The text panel stays up, because the next step puts its own text there; CompleteNoZeroTut hides
// it after the last step. The hand returns once Update finds the next step's balls at rest.
void RainbowTutorialManager::EndStep() {
  if (tutorialBack) tutorialBack->SetActive(false);
  if (hand) hand->SetActive(false);
}

void RainbowTutorialManager::CompleteMatch3Tut() {
  EndStep();
  OpenMatch3WithNumberPopTut();
}

void RainbowTutorialManager::CompleteMatch3WithNumberPopTut() {
  EndStep();
  OpenNoZeroTut();
}

// Saves that the base lessons are done before the game starts. With tutOpen back at 0, Update
// leaves the hand alone.
void RainbowTutorialManager::CompleteNoZeroTut() {
  EndStep();
  if (tutorialBonusBackground) tutorialBonusBackground->SetActive(false);
  if (hand && hand->ChildCount() > 0) hand->Child(0).SetLocalPosition(Vec3(0, 0, 0));
  activrBalls.clear();
  tutOpen = 0;
  Preferences::SetInt("RainbowBaseTutorialComplete", 1);
  if (bubbleGameManager) bubbleGameManager->StartGame();
}

void RainbowTutorialManager::CompleteTutorial() {
  switch (tutOpen) {
    case 1:
      // Steps 2 and 3 do not schedule this themselves, as step 1 does. Without it isBallsStable
      // would stay true and the hand, hidden by EndStep, would not come back.
      Invoke("WaitNewBubbleDisable", 1, [this] { WaitNewBubbleDisable(); });
      CompleteMatch3Tut();
      break;
    case 2:
      Invoke("WaitNewBubbleDisable", 1, [this] { WaitNewBubbleDisable(); });
      CompleteMatch3WithNumberPopTut();
      break;
    case 3:
      CompleteNoZeroTut();
      break;
    case 4:
    case 5:
      CompleteBonusActivationTut();
      break;
    default:
      break;
  }
}

void RainbowTutorialManager::Update() {
  if (tutOpen >= 1 && tutOpen <= 3) {
    if (!isBallsStable && !activrBalls.empty()) {
      // An inactive ball counts as resting, so one that has already popped cannot hold the hand
      // back.
      const bool rest = std::all_of(activrBalls.begin(), activrBalls.end(), [](const BallSelection* b) {
        return !b->Object().ActiveInHierarchy() || b->IsStayStrong();
      });
      if (rest) {
        isBallsStable = true;
        if (hand) hand->SetActive(true);
      }
    }
    // The hand's own motion in the base steps: it drags along the step's balls and starts again.
    if (hand && hand->ActiveSelf() && !activrBalls.empty()) {
      // The bounds start far outside the board and close in on the leftmost and rightmost matching
      // balls. The height comes from the last matching ball.
      float lo = 1e9f, hi = -1e9f, y = 0;
      // Along the step's chain: the balls of the colour of its last ball (not step 2's blue timer).
      const BallType colour = activrBalls.back()->ballType;
      for (const BallSelection* b : activrBalls) {
        if (b->ballType != colour) continue;
        const Vec3 p = b->Object().Position();
        lo = std::min(lo, p.x), hi = std::max(hi, p.x), y = p.y;
      }
      // One cycle takes 2 seconds: at 0.75 s t is 0.5, half way along, at 1.5 s it is 1, and the
      // last half second lies beyond 1.
      const float t = static_cast<float>(std::fmod(engine::Time::Now(), 2.0)) / 1.5f;  // rests a while at the end
      hand->SetPosition(Vec3(engine::mathf::Lerp(lo, hi, t), y + 0.5f, 0));
      hand->SetLocalEuler({0, 0, 0});
    }
  } else if (tutOpen == 4 && tutBonusPos) {
    const Vec3 p = tutBonusPos->Position();
    PlaceHandBeside(p, 0.8f, p.x);
  }
}

// The side is passed apart from the point because a traced link is judged by its far end, not by
// where the hand is now. With p.x = 2, offset 0.8 and side 2 the hand stands at x = 1.2.
void RainbowTutorialManager::PlaceHandBeside(Vec3 p, float offset, float side) {
  if (!hand) return;
  if (side >= 0) {
    hand->SetPosition(Vec3(p.x - offset, p.y + offset, p.z));
    hand->SetLocalEuler({0, 0, 75});
  } else {
    hand->SetPosition(Vec3(p.x + offset, p.y + offset, p.z));
    hand->SetLocalEuler({0, 0, 0});
  }
}

void RainbowTutorialManager::ShowBallComboTutorial(const std::vector<BallSelection*>& balls, int ballCount) {
  chengeParentObjects.clear();
  tutOpen = 5;
  if (tutorialBack) tutorialBack->SetActive(true);
  if (hand) hand->SetActive(true);
  if (ballCount == 6) {
    Preferences::SetInt("6BallTut", 1);
    ShowText("Rainbow_6BallTut");
  } else {
    Preferences::SetInt("8BallTut", 1);
    ShowText("Rainbow_8BallTut");
  }
  for (BallSelection* ball : balls) {
    Lift(ball->Object());
    chengeParentObjects.emplace_back(ball->Object());
  }
  // The old trace is stopped before a new one starts, so two sequences never move the hand at
  // once. TraceHand reads chengeParentObjects and tutOpen, which are therefore set above.
  tracing_.Stop();
  tracing_ = Run(TraceHand());
  PlayerInputController::SetTutorialBalls(balls);
}

void RainbowTutorialManager::PlaceHandOnLink(Vec3 a, Vec3 b, float t) {
  PlaceHandBeside(a + (b - a) * std::clamp(t, 0.0f, 1.0f), 0.6f, b.x);
}

// The hand glides along the path, a second a link, and loops while the lesson is open.
engine::Sequence RainbowTutorialManager::TraceHand() {
  for (;;) {
    const int last = static_cast<int>(chengeParentObjects.size()) - 1;
    // With fewer than two balls there is no link, so the inner loops would never reach the wait
    // for the next frame and the outer loop would spin forever.
    if (tutOpen != 5 || last < 1) co_return;
    for (int i = 0; i < last; ++i)
      for (float t = 0; t < 1; t += engine::Time::Delta()) {
        // Tested again each frame before the list is indexed, because closing the lesson or
        // opening a bonus lesson empties or replaces the list while this sequence is waiting.
        if (tutOpen != 5) co_return;
        GameObject* a = chengeParentObjects[i].Get();
        GameObject* b = chengeParentObjects[i + 1].Get();
        if (a && b) PlaceHandOnLink(a->Position(), b->Position(), t);
        co_await engine::NextFrame();
      }
  }
}

// The five colour bonuses share one saved flag, so a lesson on the red one also covers the blue
// one. Each other kind has a flag under its own enum name. The flag is set as the lesson opens, so
// a lesson closed early is not shown again.
void RainbowTutorialManager::CheckBonusActivationTut(BallType ballType, GameObject* bonusGO) {
  if (!IsBonusKind(ballType) || !bonusGO) return;
  if (IsColourBonus(ballType)) {
    if (Preferences::GetInt("RainbowBonusPointComplete") != 0) return;
    tutBonusType = ballType;
    OpenBonusActivationTut(*bonusGO, "Rainbow_BonusPointColor");
    Preferences::SetInt("RainbowBonusPointComplete", 1);
    return;
  }
  const std::string name = engine::EnumName(ballType);
  if (Preferences::GetInt(name) != 0) return;
  tutBonusType = ballType;
  OpenBonusActivationTut(*bonusGO, "Rainbow_" + name);
  Preferences::SetInt(name, 1);
}

void RainbowTutorialManager::OpenBonusActivationTut(GameObject& bonus, const std::string& key) {
  // Whatever an earlier lesson lifted goes down first; once the list is cleared nothing else would
  // remember those objects.
  for (auto& o : chengeParentObjects)
    if (o) Lower(*o);
  chengeParentObjects.clear();
  tutOpen = 4;
  if (tutorialBack) tutorialBack->SetActive(true);
  if (hand) hand->SetActive(true);
  ShowText(key);
  tutBonusGo = bonus;
  tutBonusPos = bonus;
  Lift(bonus);
  chengeParentObjects.emplace_back(bonus);
  PlayerInputController::isTutorialBonus = true;
  Highlight();
}

// Searches around the bonus's present position, so the result changes as it or its neighbours
// move. The bonus is left out of the circle searches and Highlight adds it. A coin has no targets,
// and the default case serves the colour bonuses.
std::vector<GameObject*> RainbowTutorialManager::HighlightTargets() const {
  std::vector<GameObject*> targets;
  GameObject* bonus = tutBonusGo.Get();
  if (!bonus) return targets;
  const Vec3 at = bonus->Position();
  auto within = [&](float radius, auto&& keep) {
    for (const Hit& hit : CircleHits({at.x, at.y}, radius))
      if (hit.object.Get() != bonus && keep(*hit.object)) targets.push_back(hit.object.Get());
  };
  switch (tutBonusType) {
    case BallType::BonusLightning:
      within(10, [](GameObject& o) { return o.Get<BallTimer>() != nullptr; });
      break;
    case BallType::BonusBomb:
    case BallType::BonusCross:
      within(tutBonusType == BallType::BonusBomb ? 1.0f : 10.0f,
             [](GameObject& o) { return o.Get<IBoost>() || o.Get<BallSelection>(); });
      break;
    case BallType::BonusVortex:
      if (containerForVortexBonus) targets = containerForVortexBonus->GetPopBalls(bonus->Get<IBoost>());
      break;
    case BallType::BonusCoin:
      break;
    default: {
      const BallType colour = PlainColourOf(tutBonusType);
      within(10, [colour](GameObject& o) {
        const BallSelection* b = o.Get<BallSelection>();
        return b && b->ballType == colour;
      });
    }
  }
  return targets;
}

// Swaps the lifted set for the current targets. If A, B and the bonus were lifted and the targets
// are now B and C, A is lowered, C is lifted, and the list becomes B, C and the bonus.
void RainbowTutorialManager::Highlight() {
  GameObject* bonus = tutBonusGo.Get();
  if (!bonus) return;
  const std::vector<GameObject*> targets = HighlightTargets();
  for (auto& old : chengeParentObjects)
    if (old && old.Get() != bonus && std::find(targets.begin(), targets.end(), old.Get()) == targets.end()) Lower(*old);
  chengeParentObjects.clear();
  for (GameObject* o : targets) {
    Lift(*o);
    chengeParentObjects.emplace_back(*o);
  }
  Lift(*bonus);
  chengeParentObjects.emplace_back(*bonus);
}

// The targets can shift only while balls move, so the search is skipped once all are at rest.
// CompleteBonusActivationTut ends this by clearing tutBonusGo.
void RainbowTutorialManager::FixedUpdate() {
  if (tutBonusGo && bubbleGameManager && !bubbleGameManager->IsAllBallsStayStrong()) Highlight();
}

// Closes combo lessons too, where tutBonusGo may be null and the list holds the path's balls. The
// objects are lowered before the handles to them are dropped.
void RainbowTutorialManager::CompleteBonusActivationTut() {
  for (auto& o : chengeParentObjects)
    if (o) Lower(*o);
  if (tutBonusGo) Lower(*tutBonusGo);  // the taught bonus comes down even when nothing else was lifted
  chengeParentObjects.clear();
  tutBonusGo = nullptr;
  tutBonusPos = nullptr;
  if (tutorialBonusBackground) tutorialBonusBackground->SetActive(false);
  if (tutorialBack) tutorialBack->SetActive(false);
  if (hand) hand->SetActive(false);
  if (miniGameUI) miniGameUI->TutorialPauseGame(false);
  tracing_.Stop();
  tutOpen = 0;
}

// Base steps are left running. The input flags and the frozen balls are reset here because
// CompleteBonusActivationTut does not touch them.
void RainbowTutorialManager::CloseOpenLesson() {
  if (tutOpen != 4 && tutOpen != 5) return;
  PlayerInputController::isTutorialBonus = false;
  PlayerInputController::ClearTutorialBalls();
  CompleteBonusActivationTut();
  if (bubbleGameManager) bubbleGameManager->FreezeBalls(false);
}

}  // namespace MiniGames_Bubble
