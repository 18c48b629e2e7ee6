/*
 * Walks players over the grid and books their score, death and return. FixedStep moves position
 * towards nextPos, and on arrival it shifts the remembered tiles, lets the map judge the step and
 * fixes the next tile from direction. Score changes and deaths are passed on to the match, and
 * Reborn sets the walk going again.
 */
#include "minigames/territory/grid/players.h"

#include <cmath>

#include "engine/scene/log.h"
#include "minigames/territory/grid/grid_match.h"
#include "minigames/territory/grid/map_manager.h"
#include "minigames/territory/grid/sample_ai.h"

namespace MiniGames_Territory {
namespace {

// Any fraction counts to the higher tile, so (49.2, 50) belongs to tile (50, 50).
Int3 RoundedUp(glm::vec2 p) { return {static_cast<int>(std::ceil(p.x)), static_cast<int>(std::ceil(p.y)), 0}; }

}  // namespace

void PlayerMovement::Place(glm::vec2 at) {
  position = lastPosition = at;
  prePrevPos = prevPos = currentPos = RoundedUp(at);
  nextPos = currentPos + direction;
}

void PlayerMovement::FixedStep(PlayerController& player, MapManager& map, float seconds) {
  lastPosition = position;
  if (pause || player.isDead || !player.active) return;
  const glm::vec2 target{static_cast<float>(nextPos.x), static_cast<float>(nextPos.y)};
  const glm::vec2 d = target - position;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  const float step = moveSpeed * seconds;
  // Lands exactly on the tile, so that a tile takes a whole number of steps.
  position = distance <= step * 1.0001f ? target : position + d / distance * step;
  // The exact comparison works because an arrival assigns target itself: at moveSpeed 5 and 0.02
  // seconds a step is 0.1 tile, so ten steps make a tile.
  if (position != target) return;
  prePrevPos = prevPos;
  prevPos = currentPos;
  currentPos = nextPos;
  if (map.CheckCurrentPos(prePrevPos, prevPos, currentPos, player) != StepResult::Moved) return;
  if (isBot && sampleAI) sampleAI->ChoseDirection(currentPos);
  // A turn made between two tiles takes effect here, at the next arrival, and never bends the step
  // under way.
  nextPos = currentPos + direction;
}

void PlayerMovement::Reborn() {
  currentPos = RoundedUp(position);
  lastPosition = position;
  // Set before the bot chooses, because its choice rules out the reverse of the current direction.
  direction = kLeft;
  if (isBot && sampleAI) {
    sampleAI->Reborn();
    sampleAI->ChoseDirection(currentPos);
  }
  nextPos = currentPos + direction;
}

void PlayerController::SetCurrentScore(int value) {
  // Taken before score is overwritten; a reset to 0 is stored without a report.
  const int gain = value - score;
  score = value;
  if (value > 0 && IsUser() && gameManager && gameManager->events) gameManager->events->UpdateUserScore(value, gain);
}

void PlayerController::AddCoin(int count, bool withoutSound) {
  if (!IsUser() || isDead) return;
  if (gameManager && gameManager->events) gameManager->events->CollectCoin(count, withoutSound);
}

void PlayerController::Kill() {
  AddCoin(coinForKill, true);
  SetCurrentScore(score + scoreForKill);
}

void PlayerController::Death() {
  engine::Log::Info("Death");
  if (playerParam) playerParam->SetCurrentScore(score);
  tails.clear();
  isDead = true;
  if (gameManager) {
    if (IsUser())
      gameManager->UserDead();
    else
      gameManager->BotDead(*this);
    if (gameManager->events) gameManager->events->PlayerDied(*this);
  }
  active = false;
}

void PlayerController::Reborn() {
  isDead = false;
  playerMovement.Reborn();
}

}  // namespace MiniGames_Territory
