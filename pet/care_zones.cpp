#include "pet/care_zones.h"

#include <string>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "pet/pet_model.h"

using engine::GameObject;
using engine::Vec3;

namespace care {

std::optional<engine::RaycastHit> CameraRayHit(engine::Vec2 screen, float maxDistance, int mask) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 origin = camera->ScreenToWorld(Vec3(screen, camera->nearClip));
  return engine::Physics::Raycast(origin, camera->Object().Forward(), maxDistance, mask);
}

Vec3 TouchAtDepthOf(const GameObject& depthOf) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return depthOf.Position();
  const float depth = depthOf.Position().z - camera->Object().Position().z;
  return camera->ScreenToWorld(Vec3(engine::Input::PointerPosition(), depth));
}

namespace {

const char* ZoneName(SicknessType sickness) {
  switch (sickness) {
    case SicknessType::Scratch:
      return "CareScratch";
    case SicknessType::Splinter:
      return "CareSplinter";
    case SicknessType::Nausea:
      return "CareMouth";
    case SicknessType::Cold:
      break;
  }
  return "CareButt";
}

// A sphere target on a bone, at a point given in the model's own units (bones carry no rotation at rest).
void Sphere(GameObject& bone, const char* name, Vec3 boneAt, Vec3 at, float radius, int layer) {
  GameObject& o = bone.AddChild(name);
  o.SetLocalPosition(at - boneAt);
  o.SetLayer(layer);
  o.Add<engine::SphereCollider>().SetRadius(radius);
}

}  // namespace

void AddCareZones(GameObject& model, PetSizeType size) {
  const pet::PetMeasures m = pet::MeasuresFor(size);
  GameObject* body = model.Find("Hips/Body");
  GameObject* head = model.Find("Hips/Body/Neck/Head");
  GameObject* armL = model.Find("Hips/Body/ArmL");
  GameObject* armR = model.Find("Hips/Body/ArmR");
  GameObject* tail = model.Find("Hips/Body/Tail");
  if (!body || !head || !armL || !armR) return;
  const Vec3 bodyAt(0, m.BodyCentreY(), 0), headAt(0, m.HeadCentreY(), 0);
  const Vec3 r = m.bodyRadii;
  const float s = m.headScale;
  // Soap goes on the body and the head.
  auto& belly = body->AddChild("CareBody");
  belly.SetLayer(kBubbleParentLayer);
  auto& capsule = belly.Add<engine::CapsuleCollider>();
  capsule.SetRadius(r.x);
  capsule.SetHeight(2 * r.y);
  Sphere(*head, "CareHead", headAt, headAt + Vec3(0, 0.02f, 0.05f) * s, 0.5f * s, kBubbleParentLayer);
  // The scratch is on the left foreleg, the splinter in the right hoof (as the looks draw them).
  const Vec3 armLAt(-r.x * 0.80f, m.BodyCentreY() + r.y * 0.38f, 0.02f);
  const Vec3 handL = armLAt + Vec3(-0.24f, -r.y * 0.68f - 0.05f, 0.07f);
  Sphere(*armL, "CareScratch", armLAt, (armLAt + handL) * 0.5f + Vec3(0, 0, 0.1f), 0.17f, kScratchLayer);
  const Vec3 armRAt(r.x * 0.80f, armLAt.y, 0.02f);
  const Vec3 handR = armRAt + Vec3(0.24f, -r.y * 0.68f - 0.05f, 0.07f);
  Sphere(*armR, "CareSplinter", armRAt, handR + Vec3(0.04f, 0.06f, 0.1f), 0.17f, kSplinterLayer);
  Sphere(*head, "CareMouth", headAt, headAt + Vec3(0, -0.28f, 0.6f) * s, 0.2f * s, kMouthLayer);
  // The rear: the hips behind the body, where the tail starts.
  GameObject& rear = (tail ? *tail : *body).AddChild("CareButt");
  rear.SetLayer(kButtLayer);
  rear.SetLocalPosition(tail ? Vec3(0, -0.05f, 0) : Vec3(0, -r.y * 0.5f, -r.z));
  rear.Add<engine::SphereCollider>().SetRadius(0.24f);
}

GameObject* SicknessZone(const GameObject& model, SicknessType sickness) {
  const char* name = ZoneName(sickness);
  for (const char* path :
       {"Hips/Body/ArmL/", "Hips/Body/ArmR/", "Hips/Body/Neck/Head/", "Hips/Body/Tail/", "Hips/Body/"}) {
    if (GameObject* o = model.Find(std::string(path) + name)) return o;
  }
  return nullptr;
}

}  // namespace care
