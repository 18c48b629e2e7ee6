#include "pet/pet_model.h"

#include <cmath>
#include <map>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "pet/pet_composer.h"
#include "pet/pet_face.h"
#include "pet/pet_idle.h"

using namespace engine;

namespace pet {

PetMeasures MeasuresFor(PetSizeType size) {
  switch (size) {
    case PetSizeType::Baby:
      return {0.30f, {0.37f, 0.40f, 0.33f}, 1.00f, 0.46f};
    case PetSizeType::Teenager:
      return {0.48f, {0.36f, 0.47f, 0.33f}, 0.95f, 0.56f};
    case PetSizeType::Adult:
      break;
  }
  return {0.64f, {0.39f, 0.54f, 0.33f}, 0.92f, 0.66f};
}

namespace {

Color Hex(const char* hex) { return Color::Hex(hex); }

// A smooth curve through the control points (Catmull-Rom), `samples` points long.
std::vector<Vec3> Curve(const std::vector<Vec3>& c, int samples) {
  std::vector<Vec3> out;
  const int n = static_cast<int>(c.size());
  for (int i = 0; i < samples; ++i) {
    float t = static_cast<float>(i) / (samples - 1) * (n - 1);
    int k = std::min(static_cast<int>(t), n - 2);
    float u = t - k;
    Vec3 p0 = c[std::max(k - 1, 0)], p1 = c[k], p2 = c[k + 1], p3 = c[std::min(k + 2, n - 1)];
    out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u * u +
                          (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u * u));
  }
  return out;
}

// A lock's radius along it: from `r0` it swells to `peak` at a third of its length, then narrows to a point.
std::vector<float> LockRadii(int count, float r0, float peak) {
  std::vector<float> r;
  for (int i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / (count - 1);
    r.push_back(t < 0.33f ? r0 + (peak - r0) * std::sin(t / 0.33f * kPi / 2)
                          : std::max(peak * std::sqrt(std::cos((t - 0.33f) / 0.67f * kPi / 2)), 0.012f));
  }
  return r;
}

// Each lock of the mane: a colour (index into the mane's four), a peak radius and control points in head
// units (on the skull's surface). The cut mane keeps the forelock and the tops of the side locks.
struct ManeLock {
  int colour;
  float peak;
  std::vector<Vec3> points;
};

const std::vector<ManeLock>& ManeLocks() {
  static const std::vector<ManeLock> locks = {
      // The forelock: three locks combed over the brow.
      {0, 0.16f, {{0.05f, 0.53f, 0.06f}, {0.24f, 0.48f, 0.30f}, {0.42f, 0.30f, 0.36f}, {0.55f, 0.12f, 0.28f}}},
      {1, 0.13f, {{0.02f, 0.55f, 0.0f}, {-0.02f, 0.50f, 0.26f}, {-0.10f, 0.38f, 0.42f}, {-0.22f, 0.25f, 0.47f}}},
      {2, 0.14f, {{-0.08f, 0.53f, 0.02f}, {-0.28f, 0.47f, 0.24f}, {-0.42f, 0.33f, 0.33f}, {-0.50f, 0.20f, 0.30f}}},
      // Locks that fall behind the ears on both sides, down to the shoulders.
      {1,
       0.17f,
       {{0.28f, 0.44f, -0.16f},
        {0.50f, 0.20f, -0.18f},
        {0.55f, -0.18f, -0.20f},
        {0.50f, -0.58f, -0.20f},
        {0.44f, -0.92f, -0.16f}}},
      {2, 0.12f, {{0.34f, 0.30f, -0.30f}, {0.50f, 0.0f, -0.30f}, {0.52f, -0.40f, -0.26f}, {0.46f, -0.74f, -0.20f}}},
      {0,
       0.17f,
       {{-0.28f, 0.44f, -0.16f},
        {-0.50f, 0.20f, -0.18f},
        {-0.55f, -0.18f, -0.20f},
        {-0.50f, -0.56f, -0.20f},
        {-0.44f, -0.88f, -0.16f}}},
      {3, 0.12f, {{-0.34f, 0.30f, -0.30f}, {-0.50f, 0.0f, -0.30f}, {-0.52f, -0.38f, -0.26f}, {-0.46f, -0.70f, -0.20f}}},
      // The back of the mane, down the nape.
      {0, 0.18f, {{0.0f, 0.50f, -0.12f}, {0.0f, 0.30f, -0.48f}, {0.0f, -0.15f, -0.55f}, {0.0f, -0.55f, -0.42f}}},
  };
  return locks;
}

Vec3 ManeRoot(int lock) { return ManeLocks()[lock].points[0]; }

// The head's centre in the root's space.
Vec3 HeadCentre(const PetMeasures& m) { return {0, m.HeadCentreY(), 0}; }

}  // namespace

std::array<Color, 4> DefaultManeColours() {
  return {Color::Hex(palette::kMane[0]), Color::Hex(palette::kMane[1]), Color::Hex(palette::kMane[2]),
          Color::Hex(palette::kMane[3])};
}

void AppendMane(Mesh& mesh, const PetMeasures& m, const std::array<Color, 4>& colours, bool cut,
                const std::vector<int>& lockBones) {
  const float s = m.headScale;
  const Vec3 head = HeadCentre(m);
  const auto& locks = ManeLocks();
  for (std::size_t i = 0; i < locks.size(); ++i) {
    std::vector<Vec3> points;
    for (const Vec3& p : locks[i].points) points.push_back(head + p * s);
    // Under a hat the crown is flattened and the long locks end at the ears.
    if (cut) {
      if (i == 7) continue;
      if (points.size() > 3) points.resize(3);
      for (Vec3& p : points) p.y = std::min(p.y, head.y + 0.36f * s);
    }
    shapes::Tube(mesh, Curve(points, 9), LockRadii(9, 0.09f * s, locks[i].peak * s * (cut ? 0.8f : 1.0f)),
                 colours[static_cast<std::size_t>(locks[i].colour)], 10, lockBones[i]);
  }
}

namespace {

// Builds the figure: the bones first, then every part in the root's space at rest, bound to one bone.
class Builder {
 public:
  Builder(GameObject& root, PetMeasures m) : root_(root), m_(m) {}

  void Build() {
    Bones();
    Legs();
    Body();
    Arms();
    Tail();
    Head();
    Face();
    Mane();
    Horn();
    Finish();
  }

 private:
  // A bone object at `at` (the root's space at rest) under `parent`.
  GameObject& Bone(const std::string& name, GameObject& parent, Vec3 at) {
    auto& o = parent.AddChild(name);
    o.SetLocalPosition(at - rest_[&parent]);
    rest_[&o] = at;
    index_[&o] = static_cast<int>(bones_.size());
    bones_.push_back(&o);
    return o;
  }
  int B(GameObject& bone) { return index_.at(&bone); }
  // A point of the head, from its centre, in head units.
  Vec3 H(Vec3 v) const { return head_ + v * m_.headScale; }

  // An ellipsoid lying on a surface: its flat side along `normal`, standing out by a third of `depth`.
  void Patch(Vec3 at, Vec3 normal, Vec2 radii, float depth, Color c, int bone, int rings = 8, int segments = 12,
             float top = 1) {
    const auto from = mesh_->vertices.size();
    shapes::Ellipsoid(*mesh_, Vec3(0), Vec3(radii, depth), c, rings, segments, bone);
    // `top` below 1 flattens the upper half: a D rather than an O.
    for (auto i = from; i < mesh_->vertices.size(); ++i)
      if (mesh_->vertices[i].y > 0) mesh_->vertices[i].y *= top;
    Vec3 z = glm::normalize(normal), x = glm::normalize(glm::cross(Vec3(0, 1, 0), z)), y = glm::cross(z, x);
    const Vec3 centre = at - z * (depth * 0.66f);
    for (auto i = from; i < mesh_->vertices.size(); ++i) {
      Vec3 p = mesh_->vertices[i], n = mesh_->normals[i];
      mesh_->vertices[i] = centre + x * p.x + y * p.y + z * p.z;
      mesh_->normals[i] = glm::normalize(x * n.x + y * n.y + z * n.z);
    }
  }
  // The head's surface above (x, y) of the head's front, in head units, and its normal.
  std::pair<Vec3, Vec3> HeadFront(float x, float y) const {
    const Vec3 r(0.56f, 0.50f, 0.50f);
    float zz = 1 - (x / r.x) * (x / r.x) - (y / r.y) * (y / r.y);
    Vec3 local(x, y, r.z * std::sqrt(std::max(zz, 0.0f)));
    return {H(local), glm::normalize(local / (r * r))};
  }
  // The muzzle's surface above (x, y) of the head, in head units, and its normal.
  std::pair<Vec3, Vec3> MuzzleFront(float x, float y) const {
    const Vec3 c(0, -0.235f, 0.33f), r(0.335f, 0.225f, 0.27f);
    float dx = x / r.x, dy = (y - c.y) / r.y;
    Vec3 local(x, y - c.y, r.z * std::sqrt(std::max(1 - dx * dx - dy * dy, 0.0f)));
    return {H(c + local), glm::normalize(local / (r * r))};
  }

  void Bones() {
    rest_[&root_] = Vec3(0);
    const float hip = m_.legLength, body = m_.BodyCentreY();
    head_ = Vec3(0, m_.HeadCentreY(), 0);
    hips_ = &Bone("Hips", root_, {0, hip, 0});
    for (int s = 0; s < 2; ++s) leg_[s] = &Bone(s ? "LegR" : "LegL", *hips_, {Side(s) * 0.18f, hip, 0});
    body_ = &Bone("Body", *hips_, {0, body, 0});
    const Vec3 rb = m_.bodyRadii;
    for (int s = 0; s < 2; ++s)
      arm_[s] = &Bone(s ? "ArmR" : "ArmL", *body_, {Side(s) * rb.x * 0.80f, body + rb.y * 0.38f, 0.02f});
    tail_ = &Bone("Tail", *body_, {0, body - rb.y * 0.45f, -rb.z * 0.85f});
    neck_ = &Bone("Neck", *body_, {0, m_.BodyTopY(), 0});
    headBone_ = &Bone("Head", *neck_, head_);
    for (int s = 0; s < 2; ++s) {
      ear_[s] = &Bone(s ? "EarR" : "EarL", *headBone_, H({Side(s) * 0.36f, 0.34f, -0.05f}));
      Vec3 eye = H({Side(s) * 0.235f, 0.055f, 0.385f});
      eye_[s] = &Bone(s ? "EyeR" : "EyeL", *headBone_, eye);
      lid_[s] = &Bone(s ? "LidR" : "LidL", *headBone_, eye + Vec3(0, 0.175f * 1.06f * m_.headScale, 0));
      brow_[s] = &Bone(s ? "BrowR" : "BrowL", *headBone_, H({Side(s) * 0.25f, 0.30f, 0.43f}));
    }
    horn_ = &Bone("Horn", *headBone_, H({0, 0.42f, 0.20f}));
    mane_ = &Bone("Mane", *headBone_, H({0, 0.45f, 0}));
    // The mouth's shapes collapse to their bone, inside the muzzle, when they are not worn.
    Vec3 mouthRoot = H({0, -0.27f, 0.45f});
    mouth_ = &Bone("Mouth", *headBone_, mouthRoot);
    for (const char* name : {"Smile", "Open", "Frown"}) mouthShape_.push_back(&Bone(name, *mouth_, mouthRoot));
  }
  // The figure faces +z, so its own left is at -x.
  static float Side(int s) { return s ? 1.0f : -1.0f; }

  void Legs() {
    const Color coat = Hex(palette::kCoat), hoof = Hex(palette::kHooves);
    for (int s = 0; s < 2; ++s) {
      float x = Side(s) * 0.18f;
      shapes::TaperedCapsule(*mesh_, {x, m_.legLength + 0.05f, 0}, {x, 0.14f, 0.01f}, 0.15f, 0.14f, coat, 6, 12,
                             B(*leg_[s]));
      shapes::Ellipsoid(*mesh_, {x * 1.05f, 0.085f, 0.035f}, {0.175f, 0.085f, 0.195f}, hoof, 6, 12, B(*leg_[s]));
    }
  }

  void Body() {
    const Vec3 c(0, m_.BodyCentreY(), 0), r = m_.bodyRadii;
    const auto from = mesh_->vertices.size();
    shapes::Ellipsoid(*mesh_, c, r, Hex(palette::kCoat), 16, 24, B(*body_));
    // The belly's pale patch, painted on the front of the body with a soft edge.
    const Color coat = Hex(palette::kCoat), belly = Hex("#FFDDEC");
    for (auto i = from; i < mesh_->vertices.size(); ++i) {
      Vec3 p = mesh_->vertices[i] - c;
      float dx = p.x / (r.x * 0.62f), dy = (p.y + r.y * 0.14f) / (r.y * 0.62f);
      float e = mathf::InverseLerp(0.55f, 1.0f, dx * dx + dy * dy);
      float w = p.z > 0 ? 1 - e * e * (3 - 2 * e) : 0;
      mesh_->colors[i] = mathf::Lerp(coat, belly, w);
    }
  }

  void Arms() {
    const Color coat = Hex(palette::kCoat), hoof = Hex(palette::kHooves);
    const Vec3 r = m_.bodyRadii;
    for (int s = 0; s < 2; ++s) {
      Vec3 a = rest_[arm_[s]];
      Vec3 hand = a + Vec3(Side(s) * 0.24f, -r.y * 0.68f - 0.05f, 0.07f);
      shapes::TaperedCapsule(*mesh_, a, hand, 0.10f, 0.10f, coat, 6, 10, B(*arm_[s]));
      shapes::Ellipsoid(*mesh_, hand + Vec3(Side(s) * 0.01f, -0.04f, 0.01f), {0.115f, 0.105f, 0.115f}, hoof, 6, 10,
                        B(*arm_[s]));
    }
  }

  void Tail() {
    const Vec3 t = rest_[tail_];
    const float ry = m_.bodyRadii.y;
    // Three locks that sweep out to the left of the figure and curl up at their tips.
    const char* colours[] = {palette::kMane[0], palette::kMane[1], palette::kMane[2]};
    for (int i = 0; i < 3; ++i) {
      auto& lock = Bone("Lock" + std::to_string(i), *tail_, t);
      float d = (i - 1) * 0.06f;
      const float k = ry / 0.4f;
      auto path = Curve({t, t + Vec3(0.28f, -0.10f * k + d, -0.10f), t + Vec3(0.54f + d, -0.16f * k + d, -0.04f),
                         t + Vec3(0.72f + d, -0.04f * k + d, 0.04f), t + Vec3(0.74f + d, 0.16f * k + d, 0.10f),
                         t + Vec3(0.62f + d * 0.5f, 0.28f * k + d, 0.14f)},
                        11);
      shapes::Tube(*mesh_, path, LockRadii(11, 0.09f, 0.15f - std::abs(d)), Hex(colours[i]), 8, B(lock));
    }
  }

  void Head() {
    const Color coat = Hex(palette::kCoat), pink = Hex("#FFC4DC");
    const float s = m_.headScale;
    shapes::Ellipsoid(*mesh_, head_, Vec3(0.56f, 0.50f, 0.50f) * s, coat, 16, 24, B(*headBone_));
    shapes::Ellipsoid(*mesh_, H({0, -0.235f, 0.33f}), Vec3(0.335f, 0.225f, 0.27f) * s, Hex(palette::kMuzzle), 10, 16,
                      B(*headBone_));
    for (int side = 0; side < 2; ++side) {
      const float x = Side(side);
      // The ears: a coat cone with a pink inside.
      Vec3 base = H({x * 0.36f, 0.34f, -0.05f}), tip = H({x * 0.50f, 0.64f, -0.03f});
      shapes::TaperedCapsule(*mesh_, base, tip, 0.135f * s, 0.04f * s, coat, 6, 10, B(*ear_[side]));
      Vec3 inner = H({x * 0.39f, 0.43f, 0.05f});
      shapes::TaperedCapsule(*mesh_, inner, H({x * 0.485f, 0.61f, 0.0f}), 0.075f * s, 0.022f * s, pink, 4, 8,
                             B(*ear_[side]));
      // Blush on the cheeks and the nostrils.
      auto [cheek, cn] = HeadFront(x * 0.37f, -0.10f);
      Patch(cheek, cn, Vec2(0.095f, 0.06f) * s, 0.03f * s, Hex("#FFB8D2"), B(*headBone_), 6, 10);
      auto [nose, nn] = MuzzleFront(x * 0.12f, -0.15f);
      Patch(nose, nn, Vec2(0.038f, 0.026f) * s, 0.02f * s, Hex("#F4A0C0"), B(*headBone_), 4, 8);
    }
  }

  void Face() {
    const float s = m_.headScale;
    const Color white = Hex("#FFFFFF"), iris = Hex("#5660D8"), deep = Hex("#2E2470"), ink = Hex("#4A2C6B"),
                brow = Hex("#7C58B8");
    for (int side = 0; side < 2; ++side) {
      const float x = Side(side);
      const Vec3 e = rest_[eye_[side]], r = Vec3(0.145f, 0.175f, 0.10f) * s;
      const int eb = B(*eye_[side]);
      shapes::Ellipsoid(*mesh_, e, r, white, 10, 14, eb);
      // The iris, four fifths of the eye, stands a little out of it; a dark pupil and two glints on top.
      const Vec3 front = e + Vec3(0, 0, r.z);
      Patch(front + Vec3(x * 0.004f, -0.012f, 0.005f) * s, {0, 0, 1}, Vec2(r.x, r.y) * 0.8f, 0.05f * s, iris, eb, 8,
            14);
      Patch(front + Vec3(x * 0.004f, -0.002f, 0.021f) * s, {0, 0, 1}, Vec2(r.x, r.y) * 0.46f, 0.03f * s, deep, eb, 8,
            12);
      Patch(front + Vec3(0.045f, 0.055f, 0.030f) * s, {0, 0, 1}, Vec2(0.036f, 0.042f) * s, 0.02f * s, white, eb, 4, 6);
      Patch(front + Vec3(-0.04f, -0.06f, 0.026f) * s, {0, 0, 1}, Vec2(0.018f, 0.018f) * s, 0.014f * s, white, eb, 4, 6);
      // Three lashes at the outer corner.
      for (int k = 0; k < 3; ++k) {
        float a = (20 + k * 24) * kPi / 180;
        Vec3 root = e + Vec3(x * r.x * 0.78f * std::cos(a * 0.6f), r.y * 0.72f + k * 0.006f, 0.04f * s);
        Vec3 out = root + Vec3(x * std::cos(a), std::sin(a) * 0.55f, -0.01f) * 0.075f * s;
        shapes::TaperedCapsule(*mesh_, root, out, 0.014f * s, 0.006f * s, ink, 4, 6, eb);
      }
      // The lid: a coat shell over the eye, hung from the eye's top; its bone's height scale closes it.
      const Vec3 lidCentre = e + Vec3(0, 0.004f, 0.012f) * s, lidRadii = r * Vec3(1.1f, 1.1f, 1.55f);
      shapes::Ellipsoid(*mesh_, lidCentre, lidRadii, Hex(palette::kCoat), 8, 12, B(*lid_[side]));
      // Its lower rim, a dark line that shows a shut eye as a curve.
      std::vector<Vec3> rim;
      std::vector<float> rimRadii;
      for (int k = 0; k <= 8; ++k) {
        float a = kPi * (1.08f + 0.84f * k / 8);
        rim.push_back(lidCentre + lidRadii * Vec3(0.93f * std::cos(a), 0.93f * std::sin(a), 0.37f));
        rimRadii.push_back((0.008f + 0.010f * std::sin(kPi * k / 8)) * s);
      }
      shapes::Tube(*mesh_, rim, rimRadii, ink, 6, B(*lid_[side]));
      // The brow, a short stroke above the eye.
      Vec3 b = rest_[brow_[side]];
      shapes::TaperedCapsule(*mesh_, b - Vec3(x * 0.075f, 0.008f, -0.004f) * s, b + Vec3(x * 0.075f, -0.012f, 0) * s,
                             0.017f * s, 0.011f * s, brow, 4, 8, B(*brow_[side]));
    }
    Mouths();
  }

  void Mouths() {
    const float s = m_.headScale;
    const Color line = Hex("#8A3A6A"), inside = Hex("#8E2F5E"), tongue = Hex("#FF86AE");
    auto arc = [&](float bend, float y0, int bone) {
      std::vector<Vec3> path;
      for (int i = 0; i < 7; ++i) {
        float x = -0.11f + 0.22f * i / 6;
        float y = y0 + bend * (x / 0.11f) * (x / 0.11f);
        auto [p, n] = MuzzleFront(x, y);
        path.push_back(p + n * 0.004f * s);
      }
      std::vector<float> r = {0.010f, 0.015f, 0.017f, 0.017f, 0.017f, 0.015f, 0.010f};
      for (float& v : r) v *= s;
      shapes::Tube(*mesh_, path, r, line, 6, bone);
    };
    arc(0.045f, -0.33f, B(*mouthShape_[0]));
    // The open mouth: a dark oval with the tongue at its bottom.
    auto [mc, mn] = MuzzleFront(0, -0.30f);
    Patch(mc, mn, Vec2(0.125f, 0.105f) * s, 0.04f * s, inside, B(*mouthShape_[1]), 6, 12, 0.22f);
    auto [tc, tn] = MuzzleFront(0, -0.365f);
    Patch(tc + tn * 0.014f * s, tn, Vec2(0.07f, 0.036f) * s, 0.03f * s, tongue, B(*mouthShape_[1]), 5, 8);
    arc(-0.03f, -0.31f, B(*mouthShape_[2]));
  }

  void Mane() {
    std::vector<int> bones;
    bones.reserve(8);
    for (int i = 0; i < 8; ++i) bones.push_back(B(Bone("Lock" + std::to_string(i), *mane_, H(ManeRoot(i)))));
    AppendMane(*hair_, m_, DefaultManeColours(), false, bones);
  }

  void Horn() {
    const Vec3 a = rest_[horn_], dir = glm::normalize(Vec3(0, 1, 0.22f));
    const float len = m_.hornLength;
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int i = 0; i < 8; ++i) {
      float t = i / 7.0f;
      path.push_back(a + dir * len * t);
      radii.push_back(0.125f + (0.02f - 0.125f) * t);
    }
    shapes::Tube(*mesh_, path, radii, Hex("#FFD45E"), 10, B(*horn_));
    // The spiral: a thin deeper-gold tube wound three times round the cone, half sunk into it.
    const Vec3 u(1, 0, 0), v = glm::normalize(glm::cross(dir, u));
    std::vector<Vec3> spiral;
    std::vector<float> sr;
    for (int i = 0; i <= 20; ++i) {
      float t = 0.06f + 0.84f * i / 20, ang = t * 2 * kPi * 3;
      float r = 0.125f + (0.02f - 0.125f) * t;
      spiral.push_back(a + dir * len * t + (u * std::cos(ang) + v * std::sin(ang)) * r * 0.9f);
      sr.push_back(0.032f * (1 - t * 0.7f));
    }
    shapes::Tube(*mesh_, spiral, sr, Hex("#F39A2E"), 5, B(*horn_));
  }

  void Finish() {
    auto& renderer = root_.Add<SkinnedMeshRenderer>();
    renderer.mesh = mesh_;
    for (GameObject* b : bones_) renderer.bones.emplace_back(b);
    renderer.BindCurrentPose();
    auto material = Material::Create(ShaderKind::Toon, "PetCoat");
    material->SetColor("_ShadowColor", Hex("#D9C4F2"));
    material->SetFloat("_Rim", 0.35f);
    material->SetFloat("_Gloss", 0.35f);
    material->SetFloat("_OutlineWidth", 0.011f);
    renderer.material = material;
    renderer.orderInLayer = 1;
    // The figure moves every frame: half again the screen's pixels each way smooths its edges for half the
    // cost of twice.
    renderer.supersampling = 1.5f;
    // The mane is a part of its own, so that an item can swap or hide it; the composer draws the figure
    // and its parts as one mesh.
    auto& composer = root_.Add<PetComposer>();
    composer.base = mesh_;
    auto& hair = root_.AddChild("Hair").Add<PetPart>();
    hair.skinned = true;
    hair.SetMesh(hair_);
    Shadow();
    hips_->Add<PetLift>();
    root_.Add<PetFace>();
    root_.Add<PetIdle>();
  }

  // A soft oval under the feet, darkest in the middle.
  void Shadow() {
    auto& o = root_.AddChild("Shadow");
    auto mesh = std::make_shared<Mesh>();
    const int rings = 4, segments = 28;
    const Color tone = Hex("#6B43BD");
    for (int r = 0; r <= rings; ++r)
      for (int s = 0; s < segments; ++s) {
        float t = static_cast<float>(r) / rings, a = 2 * kPi * s / segments;
        mesh->vertices.emplace_back(std::cos(a) * 0.66f * t, std::sin(a) * 0.12f * t, 0);
        mesh->normals.emplace_back(0, 0, 1);
        mesh->colors.push_back(tone.WithAlpha(0.34f * (1 - t * t)));
      }
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segments; ++s) {
        auto i = static_cast<std::uint32_t>(r * segments + s),
             j = static_cast<std::uint32_t>(r * segments + (s + 1) % segments);
        // Both windings, so that it shows whichever way the figure is turned.
        mesh->indices.insert(mesh->indices.end(), {i, j, i + segments, j, j + segments, i + segments, i, i + segments,
                                                   j, j, i + segments, j + segments});
      }
    o.SetLocalPosition({0, 0.02f, 0.05f});
    auto& renderer = o.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.material = Material::Create(ShaderKind::Unlit, "PetShadow");
  }

  GameObject& root_;
  PetMeasures m_;
  MeshPtr mesh_ = std::make_shared<Mesh>();
  MeshPtr hair_ = std::make_shared<Mesh>();
  std::vector<GameObject*> bones_;
  std::map<GameObject*, Vec3> rest_;
  std::map<GameObject*, int> index_;
  Vec3 head_{0};
  GameObject *hips_ = nullptr, *body_ = nullptr, *tail_ = nullptr, *neck_ = nullptr, *headBone_ = nullptr,
             *horn_ = nullptr, *mane_ = nullptr, *mouth_ = nullptr;
  GameObject *leg_[2] = {}, *arm_[2] = {}, *ear_[2] = {}, *eye_[2] = {}, *lid_[2] = {}, *brow_[2] = {};
  std::vector<GameObject*> mouthShape_;
};

}  // namespace

GameObject& BuildPetModel(GameObject* parent, PetSizeType size) {
  auto& root = GameObject::Create("Pet", parent);
  Builder(root, MeasuresFor(size)).Build();
  // The figure is modelled facing +z, towards the viewer; the camera looks along +z, so turn it round.
  root.SetLocalEuler({0, 180, 0});
  return root;
}

}  // namespace pet
