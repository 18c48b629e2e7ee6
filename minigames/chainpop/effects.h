#pragma once
// The board's looks that move by themselves: a burst of stars (or coins, or sparks) that flies out and
// fades, then hands its copy back to the pool, and a bonus that stays dull until it is armed.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace MiniGames_Bubble {

class IBoost;

// Its children fly out from the centre, spin, shrink and fade over `lifetime`; then it hides itself.
class BurstEffect : public engine::Behaviour {
 public:
  float lifetime = 0.6f;  // seconds
  float reach = 1.2f;     // world units the pieces travel
  bool fadeOnly = false;  // the pieces stay where they are and only fade (the bolt)
  void OnEnable() override;
  void Update() override;

 private:
  struct Piece {
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Vec2 direction;
    float spin = 0;
    engine::Color color;
  };
  std::vector<Piece> pieces_;
  float age_ = 0;
};

// A bonus looks dull until it is armed, then glows gently; the vortex's art turns.
class BonusLook : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> art;
  engine::Handle<IBoost> bonus;
  float spin = 0;  // degrees a second
  void Update() override;
};

}  // namespace MiniGames_Bubble
