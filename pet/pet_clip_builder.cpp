/*
 * Turns a performance, written as channel values at times, into an animation clip with keys on
 * bones and face properties. Of supplies each channel's targets, sign and rest value; Make fills
 * in missing end keys and writes one key per target.
 */
#include "pet/pet_clip_builder.h"

using namespace engine;

namespace pet::clips {

// The table is built on the first call and lives as long as the program, so the returned reference
// stays valid. A channel without an entry makes at() throw, so a new Ch needs a row here.
const Channel& Of(Ch ch) {
  static const std::map<Ch, Channel> channels = {
      {Ch::Hop, {{{"Hips", "PetLift.lift", 1}}, 0}},
      {Ch::Spin, {{{"Hips", "euler.y", 1}}, 0}},
      {Ch::Rock, {{{"Hips", "euler.z", 1}}, 0}},
      {Ch::Pitch, {{{"Hips", "euler.x", 1}}, 0}},
      {Ch::Lean, {{{"Hips/Body", "euler.x", 1}}, 0}},
      {Ch::Sway, {{{"Hips/Body", "euler.z", 1}}, 0}},
      {Ch::Twist, {{{"Hips/Body", "euler.y", 1}}, 0}},
      {Ch::Squash, {{{"Hips/Body", "scale.y", 1}}, 1}},
      {Ch::NeckX, {{{"Hips/Body/Neck", "euler.x", 1}}, 0}},
      {Ch::NeckZ, {{{"Hips/Body/Neck", "euler.z", 1}}, 0}},
      {Ch::Nod, {{{"Hips/Body/Neck/Head", "euler.x", 1}}, 0}},
      {Ch::Turn, {{{"Hips/Body/Neck/Head", "euler.y", 1}}, 0}},
      {Ch::Tilt, {{{"Hips/Body/Neck/Head", "euler.z", 1}}, 0}},
      {Ch::RaiseL, {{{"Hips/Body/ArmL", "euler.z", -1}}, 0}},
      {Ch::RaiseR, {{{"Hips/Body/ArmR", "euler.z", 1}}, 0}},
      {Ch::ReachL, {{{"Hips/Body/ArmL", "euler.x", -1}}, 0}},
      {Ch::ReachR, {{{"Hips/Body/ArmR", "euler.x", -1}}, 0}},
      {Ch::LiftL, {{{"Hips/LegL", "euler.x", -1}}, 0}},
      {Ch::LiftR, {{{"Hips/LegR", "euler.x", -1}}, 0}},
      {Ch::SpreadL, {{{"Hips/LegL", "euler.z", -1}}, 0}},
      {Ch::SpreadR, {{{"Hips/LegR", "euler.z", 1}}, 0}},
      {Ch::Wag, {{{"Hips/Body/Tail", "euler.y", 1}}, 0}},
      {Ch::TailUp, {{{"Hips/Body/Tail", "euler.x", -1}}, 0}},
      {Ch::Ears, {{{"Hips/Body/Neck/Head/EarL", "euler.z", 1}, {"Hips/Body/Neck/Head/EarR", "euler.z", -1}}, 0}},
      {Ch::ManeX, {{{"Hips/Body/Neck/Head/Mane", "euler.x", 1}}, 0}},
      {Ch::EyeScale, {{{"Hips/Body/Neck/Head/EyeL", "scale", 1}, {"Hips/Body/Neck/Head/EyeR", "scale", 1}}, 1}},
      {Ch::Lids, {{{"", "PetFace.lids", 1}}, 0}},
      {Ch::Brow, {{{"", "PetFace.brow", 1}}, 0}},
      {Ch::Mouth, {{{"", "PetFace.mouth", 1}}, 0, true}},
      {Ch::Open, {{{"", "PetFace.open", 1}}, 1}},
  };
  return channels.at(ch);
}

ClipPtr Perf::Make() const {
  auto clip = AnimationClip::Create(name_, loop_);
  for (const auto& [ch, keys] : keys_) {
    const Channel& c = Of(ch);
    // Works on a copy, so the added end keys do not stay in the performance and Make can be called
    // again.
    std::map<float, float> k = keys;
    // The start must be filled before the end, because a loop's end reads k.at(0). A loop whose
    // first key is 5 at 0.2 gets 5 at both ends; a one-shot Squash gets its rest value, 1.
    if (!k.contains(0)) k[0] = loop_ ? k.begin()->second : c.rest;
    if (!k.contains(length_)) k[length_] = loop_ ? k.at(0) : c.rest;
    for (const Target& target : c.targets)
      for (auto [t, v] : k) {
        // The sign mirrors rotations: RaiseL 40 becomes -40 on the left arm, and Ears 10 becomes
        // 10 and -10. Lift, scale and face values pass unchanged.
        float value = ch == Ch::Lids || ch == Ch::Brow || ch == Ch::Mouth || ch == Ch::Open || ch == Ch::Squash ||
                              ch == Ch::EyeScale || ch == Ch::Hop
                          ? v
                          : v * target.sign;
        clip->Key(target.path, target.property, t, value, c.step ? Ease::Step : Ease::Smooth);
      }
  }
  for (const auto& [t, name] : events_) clip->Event(t, name);
  clip->SetLength(length_);
  return clip;
}

}  // namespace pet::clips
