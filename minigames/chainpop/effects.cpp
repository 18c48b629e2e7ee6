/*
 * Animates two kinds of board sprites frame by frame: a burst whose child sprites fly out and
 * fade, and a bonus whose brightness shows whether it can be used. Enabling a burst rebuilds its
 * piece list, Update plays it, and at the end of its lifetime the object switches itself off,
 * ready to be enabled again.
 */
#include "minigames/chainpop/effects.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "minigames/chainpop/bonuses.h"

namespace MiniGames_Bubble {

void BurstEffect::OnEnable() {
  age_ = 0;
  pieces_.clear();
  const auto& children = Object().Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* sprite = children[i]->Get<engine::SpriteRenderer>();
    if (!sprite) continue;
    // Directions are spread evenly round the circle, with a jitter of up to 0.3 radians: of five
    // children, the third heads for about 2.51.
    const float angle =
        (static_cast<float>(i) / static_cast<float>(children.size())) * 6.2831853f + engine::Random::Range(-0.3f, 0.3f);
    Piece piece{sprite, {std::cos(angle), std::sin(angle)}, engine::Random::Range(-240.0f, 240.0f), sprite->color};
    piece.color.a = 1;
    pieces_.push_back(piece);
    children[i]->SetLocalPosition(engine::Vec3(0, 0, 0));
  }
}

void BurstEffect::Update() {
  age_ += engine::Time::Delta();
  const float t = engine::mathf::Clamp01(age_ / lifetime);
  const float out = 1 - (1 - t) * (1 - t);  // eases out
  for (Piece& piece : pieces_) {
    if (!piece.sprite) continue;
    engine::GameObject& o = piece.sprite->Object();
    if (!fadeOnly) {
      o.SetLocalPosition(engine::Vec3(piece.direction * (reach * out), 0));
      o.SetLocalEuler({0, 0, piece.spin * age_});
      o.SetLocalScale(1.0f - 0.5f * t);
    }
    engine::Color c = piece.color;
    // Opaque for the first 60 percent of the lifetime, then a linear fade: t = 0.8 gives half
    // alpha.
    c.a = t < 0.6f ? 1 : 1 - (t - 0.6f) / 0.4f;
    piece.sprite->color = c;
  }
  if (age_ >= lifetime) Object().SetActive(false);
}

void BonusLook::Update() {
  if (!art || !bonus) return;
  const bool armed = bonus->isExecutable;
  const float glow = armed ? 0.92f + 0.08f * std::sin(static_cast<float>(engine::Time::Now()) * 5) : 0.55f;
  art->color = engine::Color(glow, glow, glow, armed ? 1.0f : 0.8f);
  if (spin != 0 && armed) art->Object().SetLocalEuler({0, 0, static_cast<float>(engine::Time::Now()) * spin});
}

}  // namespace MiniGames_Bubble
