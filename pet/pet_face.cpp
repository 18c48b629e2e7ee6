#include "pet/pet_face.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

using namespace engine;

namespace pet {
namespace {

constexpr float kBlinkSeconds = 0.16f;
constexpr float kOpenLid = 0.10f;  // an open lid still rims the top of the eye
constexpr float kHidden = 0.001f;  // a mouth shape that is not worn shrinks into the muzzle

}  // namespace

void PetFace::Awake() {
  const char* sides[] = {"L", "R"};
  for (int s = 0; s < 2; ++s) {
    lid_[s] = Object().Find(std::string("Hips/Body/Neck/Head/Lid") + sides[s]);
    brow_[s] = Object().Find(std::string("Hips/Body/Neck/Head/Brow") + sides[s]);
  }
  const char* shapes[] = {"Smile", "Open", "Frown"};
  for (int i = 0; i < 3; ++i) mouths_[i] = Object().Find(std::string("Hips/Body/Neck/Head/Mouth/") + shapes[i]);
  Apply();
}

void PetFace::SetLids(float closed) {
  lids_ = std::clamp(closed, 0.0f, 1.0f);
  Apply();
}

void PetFace::SetBrowAngle(float degrees) {
  browAngle_ = degrees;
  Apply();
}

void PetFace::SetMouth(PetMouth mouth) {
  mouth_ = mouth;
  Apply();
}

void PetFace::SetMouthOpen(float amount) {
  mouthOpen_ = std::clamp(amount, 0.3f, 1.0f);
  Apply();
}

void PetFace::Blink() {
  if (blinkTime_ < 0) blinkTime_ = 0;
}

void PetFace::Update() {
  if (blinkTime_ < 0) return;
  blinkTime_ += Time::Delta();
  if (blinkTime_ >= kBlinkSeconds) blinkTime_ = -1;
  Apply();
}

void PetFace::Apply() {
  // A blink shuts the lids and opens them again along half a sine.
  float blink = blinkTime_ >= 0 ? std::sin(std::min(blinkTime_ / kBlinkSeconds, 1.0f) * kPi) : 0;
  float closed = std::max(lids_, blink);
  for (int s = 0; s < 2; ++s) {
    if (auto* lid = lid_[s].Get()) lid->SetLocalScale({1, kOpenLid + (1 - kOpenLid) * closed, 1});
    // The brows mirror each other: the figure's left brow turns one way, its right the other.
    if (auto* brow = brow_[s].Get()) brow->SetLocalEuler({0, 0, s ? -browAngle_ : browAngle_});
  }
  for (int i = 0; i < 3; ++i) {
    auto* shape = mouths_[i].Get();
    if (!shape) continue;
    bool worn = static_cast<int>(mouth_) == i;
    float open = i == static_cast<int>(PetMouth::Open) ? mouthOpen_ : 1;
    shape->SetLocalScale(worn ? Vec3(1, open, 1) : Vec3(kHidden));
  }
}

}  // namespace pet

namespace pet {

void PetLift::Awake() { restY_ = Object().LocalPosition().y; }

void PetLift::SetLift(float lift) {
  lift_ = lift;
  Vec3 p = Object().LocalPosition();
  Object().SetLocalPosition({p.x, restY_ + lift, p.z});
}

}  // namespace pet
