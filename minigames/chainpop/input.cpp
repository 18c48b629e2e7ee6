/*
 * Turns the pointer into chains and bonus taps. Each frame Update handles the press, then the
 * drag, then the release, so a press can start a chain in the same frame. Add grows
 * selectedBallList and joinedTo together, index for index; Release pops or drops the chain and
 * reports it to the game manager or the tutorial; LateUpdate then draws whatever chain is left.
 */
#include "minigames/chainpop/input.h"

#include <algorithm>

#include "core/data/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "minigames/chainpop/bonuses.h"
#include "minigames/chainpop/game_manager.h"
#include "minigames/chainpop/tutorial.h"

namespace MiniGames_Bubble {

using engine::GameObject;
using engine::Input;

void PlayerInputController::SetTutorialBalls(const std::vector<BallSelection*>& balls) {
  // The path is copied into static storage, so the pointer stays valid when the caller's vector
  // changes. A null pointer means that any ball may be chained.
  tutorialBalls_ = balls;
  tutorialBallsList = &tutorialBalls_;
}

void PlayerInputController::ClearTutorialBalls() {
  tutorialBalls_.clear();
  tutorialBallsList = nullptr;
}

void PlayerInputController::Awake() {
  // The lesson path is static and outlives this object, so it is cleared here as well as in
  // OnDisable.
  ClearTutorialBalls();
  if (!myCamera) myCamera = Get<engine::Camera>();
  selectedBallList.clear();
  joinedTo.clear();
}

void PlayerInputController::OnEnable() {
  const PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (sfxAudioSource && record) sfxAudioSource->SetMute(!record->Sound());
  if (miniGameUI) Listen(miniGameUI->pauseGameCullback, [this](bool paused) { PauseGame(paused); });
}

void PlayerInputController::OnDisable() {
  isTutorialBonus = false;
  ClearTutorialBalls();
}

void PlayerInputController::PlaySound(const engine::AudioClipPtr& clip) const {
  const PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (sfxAudioSource && clip && record && record->Sound()) sfxAudioSource->PlayOneShot(clip);
}

void PlayerInputController::ClearBallList() {
  for (BallSelection* ball : selectedBallList) ball->Diselect();
  selectedBallList.clear();
  joinedTo.clear();
}

void PlayerInputController::PupBalls() {
  for (BallSelection* ball : selectedBallList) ball->PopBall();
}

GameObject* PlayerInputController::Probe() const {
  engine::Camera* camera = myCamera ? myCamera.Get() : engine::Camera::Main();
  if (!camera) return nullptr;
  const engine::Vec3 world = camera->ScreenToWorld(Input::PointerPosition());
  engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, kProbeMask);
  return hit ? &hit->Object() : nullptr;
}

void PlayerInputController::Add(BallSelection& ball, int joined) {
  PlaySound(ballSelectClip);
  for (BallSelection* chained : selectedBallList) chained->DiselectWithoutOutline();
  ball.Select();
  selectedBallList.push_back(&ball);
  joinedTo.push_back(joined);
}

void PlayerInputController::Update() {
  BubbleGameManager* manager = bubbleGameManager.Get();
  if (!manager || manager->isGameOver || isPause) return;
  if (Input::PointerDown()) ClearBallList();
  if (Input::PointerHeld() && !isTutorialBonus) {
    GameObject* hit = Probe();
    BallSelection* ball = hit ? hit->Get<BallSelection>() : nullptr;
    const bool allowed = ball && (!tutorialBallsList || std::find(tutorialBallsList->begin(), tutorialBallsList->end(),
                                                                  ball) != tutorialBallsList->end());
    if (hit && !allowed) return;
    if (ball) {
      if (selectedBallList.empty()) {
        Add(*ball, 0);
      } else if (std::find(selectedBallList.begin(), selectedBallList.end(), ball) == selectedBallList.end()) {
        const engine::Vec3 p = ball->Object().Position();
        bool sameType = false;
        int near = -1;
        // The new ball joins the earliest chained ball within reach, not the nearest: if balls 1
        // and 3 are both close enough, it is linked to 1. That index goes into joinedTo and shapes
        // the drawn line.
        for (std::size_t i = 0; i < selectedBallList.size(); ++i) {
          sameType = sameType || selectedBallList[i]->ballType == ball->ballType;
          if (near < 0 && glm::distance(selectedBallList[i]->Object().Position(), p) <= minDistance)
            near = static_cast<int>(i);
        }
        if (sameType && near >= 0) Add(*ball, near);
      }
    }
  }
  if (Input::PointerUp()) Release();
}

void PlayerInputController::Release() {
  const int n = static_cast<int>(selectedBallList.size());
  // Update admits only balls of the lesson's path and none twice, so a smaller count means the
  // path is unfinished. The chain is dropped but the path stays, and the player can try again.
  if (tutorialBallsList && n < static_cast<int>(tutorialBallsList->size())) {
    ClearBallList();
    return;
  }
  if (n < minBallCount) {
    // Too short for a chain, so the release counts as a tap, and what lies under the pointer now
    // decides, not what was pressed first.
    ClearBallList();
    GameObject* hit = Probe();
    if (IBoost* bonus = hit ? hit->Get<IBoost>() : nullptr) {
      if (isTutorialBonus) {
        // Lowered before CompleteTutorial, so that a bonus lesson begun during that call would
        // keep its flag.
        isTutorialBonus = false;
        if (RainbowTutorialManager* tutorial = RainbowTutorialManager::Instance.Get()) tutorial->CompleteTutorial();
      }
      bonus->Execute();
    }
    return;
  }
  PlaySound(ballPopClip);
  BubbleGameManager* manager = bubbleGameManager.Get();
  RainbowTutorialManager* tutorial = RainbowTutorialManager::Instance.Get();
  if (tutorialBallsList) {
    ClearTutorialBalls();
    if (tutorial) tutorial->CompleteTutorial();
    if (manager) manager->FreezeBalls(false);
  }
  // Colour and last position are read while the chain is still whole, before PupBalls changes the
  // balls.
  const BallType type = selectedBallList.front()->ballType;
  const engine::Vec3 last = selectedBallList.back()->Object().Position();
  PupBalls();
  // Until the base lesson is done a popped chain brings no score and no refill; it only completes
  // the lesson step.
  if (engine::Preferences::GetInt("RainbowBaseTutorialComplete") != 0) {
    if (manager) manager->BubblesPup(n, type, {last.x, last.y});
  } else if (tutorial) {
    tutorial->CompleteTutorial();
  }
  ClearBallList();
}

// A line from each chained ball to the one it joined: out along each branch and back.
void PlayerInputController::LateUpdate() {
  if (!links) return;
  links->points.clear();
  const int n = static_cast<int>(selectedBallList.size());
  if (n >= 2) {
    // Walks the tree with a stack and adds a point on each step out and each step back, so one
    // unbroken line covers all branches. With joinedTo {0, 0, 1, 0} the points are balls 0, 1, 2,
    // 1, 0, 3, 0. Children are sought from index 1, as ball 0 is its own parent and would be found
    // for ever.
    std::vector<int> stack = {0};
    std::vector<int> next(n, 1);  // per ball, where to look for its next child
    links->points.push_back(selectedBallList[0]->Object().Position());
    while (!stack.empty()) {
      const int node = stack.back();
      int child = next[node];
      while (child < n && joinedTo[child] != node) ++child;
      next[node] = child + 1;
      if (child < n) {
        stack.push_back(child);
        links->points.push_back(selectedBallList[child]->Object().Position());
      } else {
        stack.pop_back();
        if (!stack.empty()) links->points.push_back(selectedBallList[stack.back()]->Object().Position());
      }
    }
    for (auto& p : links->points) p.z = 0;
  }
  links->SetEnabled(n >= 2);
}

}  // namespace MiniGames_Bubble
