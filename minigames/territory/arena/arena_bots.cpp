// The bots' steering: targets out and back home, hunting the user's trail, and the sweep that sees
// their own trail in the way.
#include <cmath>

#include "engine/physics/physics_2d.h"
#include "minigames/territory/arena/arena_match.h"
#include "minigames/territory/arena/arena_rules_detail.h"

namespace MiniGames_Territory::Arena {

using detail::Dist2;
using detail::Plane;

// ---- Bots ----

void EnemyMovement::InitializeCharacter() {
  Character::InitializeCharacter();
  curPosition = 0;
  targetPos = position;
  isHunting = false;
  targetTimer_ = 0;
}

Vec3 EnemyMovement::GetRandomVector() {
  const float step = 270.0f / static_cast<float>(positionsTillReturning);
  const float a = game->Uniform(step * static_cast<float>(curPosition), step * static_cast<float>(curPosition + 1)) *
                  engine::kDeg2Rad;
  return {std::cos(a), 0, std::sin(a)};
}

bool EnemyMovement::TargetUnreacable(Vec3 targetPosition) const {
  Vec3 dir = targetPosition - position;
  if (glm::length(dir) == 0) return false;
  dir = glm::normalize(dir);
  // A circle of trailRadius swept from a unit ahead toward the target, without end, seeing trails only.
  const engine::RaycastHit2D hit = engine::Physics2D::CircleCast(
      Plane(position + dir), trailRadius, Plane(dir), engine::Physics2D::kInfinity, engine::LayerBit(kTrailLayer));
  return hit && ArenaMatch::TrailOwner(*hit.collider) == this;
}

bool EnemyMovement::GoHunting(float dt) {
  if (isHunting) return false;
  huntingTimer += dt;
  if (huntingTimer < huntingCheckTime) return false;
  huntingTimer = 0;
  return game->Uniform(0, 1) <= huntingChance;
}

void EnemyMovement::Hunt() {
  MainPlayerMovement& user = game->User();
  Vec3 p;
  if (!user.GetClosestPointInTrail(position, p)) return;
  if (TargetUnreacable(p)) return;
  user.stopHunting.emplace_back([this] { StopHunting(); });
  isHunting = true;
  targetPos = p;
  targetTimer_ = 0;
  targetDistance_ = glm::length(targetPos - position);
}

void EnemyMovement::StopHunting() {
  isHunting = false;
  huntingTimer = 0;
  targetPos = position + Forward() * 0.5f;
  targetTimer_ = 0;
}

void EnemyMovement::FrameStep(float dt) {
  if (isDead) return;
  ReadBody();
  if (GoHunting(dt)) Hunt();
  targetTimer_ += dt;
  // With its least turning circle about a unit across, a bot can orbit a point just beside it for
  // ever; after a fair while it counts the point as reached.
  const bool stuck = targetTimer_ > 4 + targetDistance_ / 3;
  if (Dist2(position, targetPos) < 0.25f || stuck) {
    isHunting = false;
    const float limit = maxRadius - 1;
    if (curPosition < positionsTillReturning) {
      const Vec3 dir = GetRandomVector();
      Vec3 t = position + dir * game->Uniform(minTargetLength, maxTargetLength);
      if (glm::length(t) > maxRadius) t = ClampToRadius(t, limit);
      if (TargetUnreacable(t)) {
        targetPos = ClampToRadius(targetPos + Forward() * 0.5f, limit);
      } else {
        targetPos = t;
        ++curPosition;
      }
    } else {
      const int i = GetClosestAreaVertice(areaVertices, position);
      const Vec3 v = i >= 0 ? areaVertices[static_cast<std::size_t>(i)] : position;
      if (TargetUnreacable(v)) {
        --curPosition;
        targetPos = ClampToRadius(targetPos + GetRandomVector(), limit);
      } else {
        curPosition = 0;
        targetPos = v;
      }
    }
    targetTimer_ = 0;
    targetDistance_ = glm::length(targetPos - position);
  }
  const Vec3 d = targetPos - position;
  if (glm::dot(d, d) > 0) curDir = glm::normalize(d);
  Character::FrameStep(dt);
}

void EnemyMovement::Death(Vec3) {
  game->BotDead(*this);
  if (game->events) game->events->CharacterDied(*this);
  DestroyObjects();
}

}  // namespace MiniGames_Territory::Arena
