#pragma once
// Small moving pieces shared by the care rooms: a coin that rises from a reward, a toy that squashes when
// touched; and (from the pet) the rays at the pet's care targets.
#include <string>
#include <vector>

#include "core/data/types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "pet/care_zones.h"

struct InteriorItemSO;

// A coin that rises from where a reward was earned and fades; Rewind puts it back, unseen.
class CoinRiseAnim : public engine::Behaviour {
 public:
  float rise = 2.5f;      // world units
  float duration = 1.2f;  // seconds
  void Play();
  void Rewind();
  bool IsPlaying() const { return playing_; }
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::SpriteRenderer> picture_;
  engine::Vec3 from_{0, 0, 0};
  float t_ = 0;
  bool playing_ = false;
};

// A toy that squashes and springs back when played.
class SquashAnim : public engine::Behaviour {
 public:
  float duration = 0.45f;
  void Play() { t_ = 0; }
  void Awake() override { rest_ = Object().LocalScale(); }
  void Update() override;

 private:
  engine::Vec3 rest_{1, 1, 1};
  float t_ = 1e9f;
};

// A gentle, endless swell that invites a tap (not a need's hint).
class InviteSwell : public engine::Behaviour {
 public:
  float period = 1.4f;      // seconds
  float amplitude = 0.05f;  // share of the size added at the peak
  void Awake() override { rest_ = Object().LocalScale(); }
  void OnDisable() override { Object().SetLocalScale(rest_); }
  void Update() override;

 private:
  engine::Vec3 rest_{1, 1, 1};
  float t_ = 0;
};

// Frames the pet close in the shower and the health-care corner, whatever its size, so that soap fits on
// it and a finger finds its sore places; elsewhere it stands at its usual size.
class PetFraming : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> carrier;  // carries the figure, "Pet"
  float usualScale = 1;
  float showerHeight = 10, healthHeight = 9.5f;  // world units from the feet to the top of the head

  // The pet's scale in a room, for a size.
  float ScaleIn(RoomType room, PetSizeType size) const;
  void Apply(RoomType room);
  void OnEnable() override;
};

namespace care {

// The scale that makes the pet of `size` `height` world units from its feet to the top of its head.
float FramedScale(float height, PetSizeType size);

// The picture of a slot's variant in use ("atlas/name"), or empty when the room's own drawing shows.
std::string ActivePicture(const InteriorItemSO* slot);
// Dresses a wet room's walls and tiles with the variants in use of the toilet room's slots.
void DressWetRoom(const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers, const std::string& picture);

}  // namespace care
