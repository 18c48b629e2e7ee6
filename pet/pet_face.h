#pragma once
// The pet's face: lids, brows and mouth are bones of the figure, moved here to show a mood.
#include "engine/scene/enum_names.h"
#include "engine/scene/object.h"

VELMORA_ENUM_IN(pet, PetMouth, Smile = 0, Open = 1, Frown = 2);

namespace pet {

// Moves the face's bones. Lids close from 0 (open) to 1 (shut), and a blink closes them a moment on top
// of that; the brow angle is in degrees, positive raising the inner ends (worried), negative lowering
// them (cross).
class PetFace : public engine::Behaviour {
 public:
  float Lids() const { return lids_; }
  void SetLids(float closed);
  float BrowAngle() const { return browAngle_; }
  void SetBrowAngle(float degrees);
  PetMouth Mouth() const { return mouth_; }
  void SetMouth(PetMouth mouth);
  // How far the open mouth opens, 0.3 to 1.
  void SetMouthOpen(float amount);
  float MouthOpen() const { return mouthOpen_; }
  // Shuts both eyes for a moment.
  void Blink();
  bool Blinking() const { return blinkTime_ >= 0; }

 private:
  void Awake() override;
  void Update() override;
  void Apply();

  float lids_ = 0, browAngle_ = 0, mouthOpen_ = 1;
  float blinkTime_ = -1;  // seconds into the blink, or -1
  PetMouth mouth_ = PetMouth::Smile;
  engine::Handle<engine::GameObject> lid_[2], brow_[2], mouths_[3];
};

}  // namespace pet

namespace pet {

// On the hips: lifts the whole figure off its feet (a hop) by `lift` above the rest height, so that
// clips can jump without knowing the size's leg length.
class PetLift : public engine::Behaviour {
 public:
  float Lift() const { return lift_; }
  void SetLift(float lift);

 private:
  void Awake() override;
  float restY_ = 0, lift_ = 0;
};

}  // namespace pet
