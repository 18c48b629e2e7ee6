#pragma once
// A player for the vertical jumper's tests: it sees the board 0.2 s late, aims for a low whole platform
// a bounce above its last landing (or, to fall, for the deepest drop), and steers by touch or by tilt
// through the same input path as a finger.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/jumpers/vertical/jump_game_manager.h"
#include "minigames/jumpers/vertical/platforms.h"
#include "tests/minigames/jumpers/sanitized.h"
#include "tools/playtest/driver.h"

namespace vertical_test {

using jumpers_test::kSanitizedShare;

namespace ej = MiniGames_EndlessJumper;

class Bot {
 public:
  Bot(playtest::Driver& game, ej::Player& pet, bool touch) : game_(game), pet_(pet), touch_(touch) {}
  bool falling = false;  // aims for the deepest drop instead of the next step up

  // One frame of play.
  void Step() {
    engine::Vec3 p = pet_.Object().Position();
    float vy = pet_.Body()->Velocity().y;
    if (lastVy_ <= 0.01f && vy > 5) landedY_ = p.y - 1.3f;  // a bounce began: it stood here
    lastVy_ = vy;
    seen_.push_back(falling ? DeepestDrop(p) : AimX(p.x));
    if (seen_.size() >= 12) {
      float aim = seen_.front();
      seen_.pop_front();
      if (touch_) {
        engine::Vec3 screen = engine::Camera::Main()->WorldToScreen({aim, p.y, 0});
        std::string at = std::to_string(screen.x) + "," + std::to_string(std::clamp(screen.y, 200.0f, 600.0f));
        if (!pressed_)
          game_.Press(at), pressed_ = true;
        else
          game_.Move(at);
      } else {
        game_.Tilt(std::clamp((aim - p.x) * 1.5f, -1.0f, 1.0f));
      }
    }
    if (std::getenv("BOT_TRACE") && ++frame_ % 30 == 0)
      std::fprintf(stderr, "x=%.2f y=%.2f cam=%.2f aim=%.2f falling=%d\n", p.x, p.y,
                   engine::Camera::Main()->Object().Position().y, seen_.empty() ? 0.f : seen_.back(), falling);
    game_.Frames(1);
  }
  void Stop() {
    if (pressed_) game_.Release();
    pressed_ = false;
    game_.Tilt(0);
    seen_.clear();
  }

 private:
  static bool Whole(ej::Platform* platform) {
    auto* d = dynamic_cast<ej::PlatformDestroyable*>(platform);
    return platform->Object().ActiveInHierarchy() && (!d || d->currentHealth > 0);
  }
  float AimX(float petX) const {
    float best = 1e9f, bestX = petX;
    for (auto* platform : engine::Scene::FindObjectsOfType<ej::Platform>()) {
      engine::GameObject& o = platform->Object();
      if (o.Name() == "Floor" || !Whole(platform)) continue;
      float y = o.Position().y;
      float cost = y + 0.4f * std::abs(o.Position().x - petX);
      if (y > landedY_ + 0.6f && y < landedY_ + 4.6f && cost < best) best = cost, bestX = o.Position().x;
    }
    return bestX;
  }
  // The x in view whose nearest platform below lies deepest; over a bridge, the next step up instead.
  float DeepestDrop(engine::Vec3 p) const {
    float bestX = p.x, deepest = 1e9f;
    for (float x = -4.8f; x <= 4.8f; x += 0.4f) {
      float below = -1e9f;
      for (auto* platform : engine::Scene::FindObjectsOfType<ej::Platform>()) {
        engine::Vec3 q = platform->Object().Position();
        auto* box = platform->Object().Get<engine::BoxCollider2D>();
        float reach = (box ? box->Size().x / 2 : 0.75f) + 0.6f;
        if (Whole(platform) && q.y < p.y - 1.4f && std::abs(q.x - x) < reach) below = std::max(below, q.y);
      }
      if (below < deepest) deepest = below, bestX = x;
    }
    return deepest < p.y - 11 ? bestX : AimX(p.x);
  }

  playtest::Driver& game_;
  ej::Player& pet_;
  bool touch_;
  std::deque<float> seen_;
  float landedY_ = 0, lastVy_ = 0;
  bool pressed_ = false;
  int frame_ = 0;
};

}  // namespace vertical_test
