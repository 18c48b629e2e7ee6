/*
 * Builds a pet's changeable looks and passes requests on to them. AddPetItemsAndEffects attaches
 * one adapter for each kind of item, the dirt, scratch and nausea marks, the particle effects, the
 * props and two anchor points, and stores handles to them in the two facade components. Marks and
 * props are PetPart meshes that start hidden, so showing one makes the composer merge it into the
 * figure. Item calls go through AdapterOf to the adapter of the given type, and do nothing or
 * return an empty answer if there is none.
 */
#include "pet/pet_looks.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/draw.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "pet/pet_composer.h"
#include "pet/pet_effects_fasad.h"
#include "pet/pet_model.h"

using namespace engine;

namespace {

// The rim strength that ChangeLight writes to the material when the light is on.
constexpr float kRim = 0.35f;

void SetShown(Handle<GameObject>& o, bool active) {
  if (GameObject* g = o.Get()) g->SetActive(active);
}

bool Shown(const Handle<GameObject>& o) { return o && o->ActiveSelf(); }

// One mesh of a few ellipsoids under a bone, drawn unlit on top of the coat.
GameObject& Marks(GameObject& bone, const char* name, const std::vector<std::pair<Vec3, Vec3>>& spots, Color c,
                  Vec3 boneRest) {
  // The spots are given in the figure's rest space. Subtracting the bone's rest position makes
  // them local to the bone, which is what an unskinned PetPart needs: a spot at height 1.0 on a
  // bone resting at 0.8 is stored at 0.2.
  auto& o = bone.AddChild(name);
  auto mesh = std::make_shared<Mesh>();
  for (auto [at, radii] : spots) shapes::Ellipsoid(*mesh, at - boneRest, radii, c, 5, 8);
  o.Add<PetPart>().SetMesh(mesh);
  o.SetActive(false);
  return o;
}

// A small stream of sprites rising from an anchor.
GameObject& Effect(GameObject& parent, const char* name, Vec3 at, const char* sprite, Color tint, float rate,
                   float size, float speed, float lifetime) {
  auto& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  auto& p = o.Add<ParticleSystem>();
  p.shape.type = ParticleShape::Cone;
  p.shape.radius = 0.2f;
  p.shape.angle = 30;
  p.rateOverTime = rate;
  // Lifetime, speed and size each vary below the given value, so that the sprites do not move in
  // step: a lifetime of 1.6 gives 1.28 to 1.6 seconds.
  p.startLifetime = {lifetime * 0.8f, lifetime};
  p.startSpeed = {speed * 0.7f, speed};
  p.startSize = {size * 0.7f, size};
  p.startRotation = {-20.0f, 20.0f};
  p.startColor = tint;
  // A bound that the streams below stay under: the busiest emits 8 a second for at most 1.4
  // seconds, about 11 alive at once.
  p.maxParticles = 24;
  // Each sprite fades in over the first 15% of its life, holds until 70% and then fades out. A
  // timed fade in PetEffectsFasad replaces these alpha keys with a flat value while it runs, and
  // so has to restore them.
  p.SetColorOverLifetime(Gradient({{0, Color::White()}}, {{0, 0}, {0.15f, 1}, {0.7f, 1}, {1, 0}}));
  p.sizeOverLifetime = Curve::FromTo(0.6f, 1.1f);
  p.sprite = Sprites::Find(sprite);
  p.sortKey.order = 3;
  o.SetActive(false);
  return o;
}

}  // namespace

// Returns null for a type without a case and for an empty slot, so callers check the result before
// using it.
PetItemAdapter* PetCastomizationItemsFasad::AdapterOf(PetClothItemType type) {
  switch (type) {
    case PetClothItemType::Cloth:
      return clothAdapter.Get();
    case PetClothItemType::Eyes:
      return eyesAdapter.Get();
    case PetClothItemType::Foot:
      return footAdapter.Get();
    case PetClothItemType::Glass:
      return glassAdapter.Get();
    case PetClothItemType::Hair:
      return hairAdapter.Get();
    case PetClothItemType::Hat:
      return hatAdapter.Get();
    case PetClothItemType::Skin:
      return skinAdapter.Get();
    default:
      return nullptr;
  }
}

void PetCastomizationItemsFasad::LoadPetItems() {
  if (auto* a = clothAdapter.Get()) a->LoadItems();
  if (auto* a = eyesAdapter.Get()) a->LoadItems();
  if (auto* a = footAdapter.Get()) a->LoadItems();
  if (auto* a = glassAdapter.Get()) a->LoadItems();
  // The hat goes before the hair, because the hair's load is told whether a hat is worn. Asked
  // earlier, HasHat would answer from before the hat was loaded.
  if (auto* hat = hatAdapter.Get(); hat && hairAdapter) hat->LoadItems(*hairAdapter);
  if (auto* hair = hairAdapter.Get()) hair->LoadItems(hatAdapter && hatAdapter->HasHat());
  if (auto* a = skinAdapter.Get()) a->LoadItems();
}

void PetCastomizationItemsFasad::SelectCastomisationById(PetClothItemType type, int id) {
  if (auto* a = AdapterOf(type)) a->SelectItemById(id);
}
void PetCastomizationItemsFasad::SwarItem(PetClothItemType type, bool isLeft) {
  if (auto* a = AdapterOf(type)) a->Swap(isLeft);
}
void PetCastomizationItemsFasad::ActivateItem(PetClothItemType type) {
  if (auto* a = AdapterOf(type)) a->ConfirmActivation();
}
void PetCastomizationItemsFasad::ResetItem(PetClothItemType type) {
  if (auto* a = AdapterOf(type)) a->ResetItem();
}
bool PetCastomizationItemsFasad::IsActiveItemEnable(PetClothItemType type) {
  auto* a = AdapterOf(type);
  return a && a->IsActiveItemEnable();
}
const PetItem* PetCastomizationItemsFasad::GetActiveItem(PetClothItemType type) {
  auto* a = AdapterOf(type);
  return a ? a->GetActiveItem() : nullptr;
}
const PetItem* PetCastomizationItemsFasad::GetNewItem(PetClothItemType type) {
  auto* a = AdapterOf(type);
  return a ? a->GetNewItem() : nullptr;
}
int PetCastomizationItemsFasad::GetNewItemsCount(PetClothItemType type, int petLevel) {
  auto* a = AdapterOf(type);
  return a ? a->GetNewItemsCount(petLevel) : 0;
}

void PetCastomizationItemsFasad::ChangeHatInShower(bool active) {
  // The hair follows only if the hat adapter reports true, and it gets the opposite flag, so that
  // one is switched against the other.
  auto* hat = hatAdapter.Get();
  if (hat && hat->DeactiveItemInShower(active))
    if (auto* hair = hairAdapter.Get()) hair->DeactiveItemInShower(!active);
}

void PetCastomizationItemsFasad::ChangeGlassInShower(bool active) {
  if (auto* glass = glassAdapter.Get()) glass->DeactiveItemInShower(active);
}

void PetCastomizationItemsFasad::ChangeDirt(bool active) { SetShown(dirt, active); }
void PetCastomizationItemsFasad::ChangeDirt(float dirtAlpha) {
  // Changes the opacity alone; whether the dirt is shown at all is up to the other overload. The
  // change is made on a copy, so anything else holding the old mesh keeps it unaltered.
  auto* part = dirt ? dirt->Get<PetPart>() : nullptr;
  if (!part || !part->Mesh()) return;
  auto mesh = std::make_shared<Mesh>(*part->Mesh());
  for (Color& c : mesh->colors) c.a = std::clamp(dirtAlpha, 0.0f, 1.0f);
  part->SetMesh(mesh);  // the figure is composed again with it
}
void PetCastomizationItemsFasad::ChangeScratch(bool active) { SetShown(scratch, active); }
void PetCastomizationItemsFasad::ChangeNausea(bool active) { SetShown(nausea, active); }
bool PetCastomizationItemsFasad::Dirty() const { return Shown(dirt); }
bool PetCastomizationItemsFasad::Scratched() const { return Shown(scratch); }
bool PetCastomizationItemsFasad::Queasy() const { return Shown(nausea); }

// The renderer's pointer is to a const material, and the cast allows that instance to be changed
// in place. Setting the value on a copy would leave the other users of the material with the old
// rim.
void PetCastomizationItemsFasad::ChangeLight(bool active) {
  // The items share the coat's material, so its rim goes off for all of them at once.
  if (auto* r = Object().Get<SkinnedMeshRenderer>(); r && r->material)
    std::const_pointer_cast<Material>(r->material)->SetFloat("_Rim", active ? kRim : 0.0f);
}

namespace pet {

// The skeleton must already be in place under the pet, with the body, head and both arms at the
// paths used here, since the results of Find are dereferenced directly. Each call adds a new set
// of components and children, so it should run once for each pet.
PetCastomizationItemsFasad& AddPetItemsAndEffects(GameObject& pet, PetSizeType size) {
  const PetMeasures m = MeasuresFor(size);
  GameObject& body = *pet.Find("Hips/Body");
  GameObject& head = *pet.Find("Hips/Body/Neck/Head");
  GameObject& arm = *pet.Find("Hips/Body/ArmL");
  // Rest positions in the figure's space. Shapes below are placed from these and then made local
  // to their bone by subtracting the same point, so they must agree with where the skeleton puts
  // the bones.
  const Vec3 bodyAt(0, m.BodyCentreY(), 0), headAt(0, m.HeadCentreY(), 0);
  const Vec3 r = m.bodyRadii;
  const float s = m.headScale;
  auto& looks = pet.Add<PetCastomizationItemsFasad>();
  // The adapter's class is deduced from the slot's handle type. Its own itemType then picks the
  // catalogue, so the slot and its data cannot be paired wrongly here.
  auto adapter = [&]<class A>(engine::Handle<A>& slot) {
    A& a = pet.Add<A>();
    a.Setup(pet);
    a.itemData = PetItemCatalogue::Of(a.itemType);
    slot = a;
  };
  // Nothing is put on the pet yet: the items themselves are loaded by a later call to
  // LoadPetItems.
  adapter(looks.clothAdapter);
  adapter(looks.eyesAdapter);
  adapter(looks.footAdapter);
  adapter(looks.glassAdapter);
  adapter(looks.hairAdapter);
  adapter(looks.hatAdapter);
  adapter(looks.hornAdapter);
  adapter(looks.skinAdapter);
  // Dirt: muddy blotches over the belly, flank and back, dark enough to read on a pale or dark coat.
  const Color mud = Color::Hex("#7A5230");
  // They stand a little off the coat, so that they show over a vest or pants too.
  looks.dirt = Marks(body, "Dirt",
                     {{bodyAt + Vec3(0.16f, -0.12f, r.z * 1.0f), {0.09f, 0.07f, 0.04f}},
                      {bodyAt + Vec3(-0.18f, 0.10f, r.z * 0.98f), {0.07f, 0.05f, 0.04f}},
                      {bodyAt + Vec3(-0.05f, -0.30f * r.y / 0.4f, r.z * 0.86f), {0.08f, 0.05f, 0.05f}},
                      {bodyAt + Vec3(r.x * 1.01f, 0.02f, 0.08f), {0.04f, 0.08f, 0.07f}},
                      {bodyAt + Vec3(-r.x * 1.0f, -0.12f, 0.06f), {0.04f, 0.06f, 0.06f}}},
                     mud, bodyAt);
  // A scratch: two red strokes on the foreleg.
  const Vec3 armAt(-r.x * 0.80f, m.BodyCentreY() + r.y * 0.38f, 0.02f);
  // The hand is worked out from the body's radii, so that the scratch and the props held in the
  // hooves fit each size.
  const Vec3 hand = armAt + Vec3(-0.24f, -r.y * 0.68f - 0.05f, 0.07f);
  // Halfway down the foreleg, and 0.10 forward so that the strokes lie on its front and not inside
  // it.
  const Vec3 mid = (armAt + hand) * 0.5f + Vec3(0, 0, 0.10f);
  looks.scratch = Marks(arm, "Scratch",
                        {{mid + Vec3(-0.01f, 0.035f, 0), {0.075f, 0.02f, 0.035f}},
                         {mid + Vec3(0.01f, -0.025f, 0.005f), {0.065f, 0.02f, 0.035f}}},
                        Color::Hex("#E0303F"), armAt);
  // Nausea: green cheeks.
  looks.nausea = Marks(head, "Nausea",
                       {{headAt + Vec3(-0.37f, -0.10f, 0.43f) * s, Vec3(0.11f, 0.075f, 0.03f) * s},
                        {headAt + Vec3(0.37f, -0.10f, 0.43f) * s, Vec3(0.11f, 0.075f, 0.03f) * s}},
                       Color::Hex("#9BD77A"), headAt);

  // Effects, props and anchors.
  auto& fx = pet.Add<PetEffectsFasad>();
  const float top = m.HeadCentreY() + 0.6f;
  // The streams hang from the pet's root and not from a bone, so they stay in place and upright
  // while the head and body move.
  fx.heartStreamEffect = Effect(pet, "Hearts", {0, top, 0.3f}, "ui/icon_heart", Color::White(), 5, 0.28f, 0.9f, 1.6f);
  fx.sleepingEffect = Effect(pet, "Sleeping", {0.35f, top, 0.2f}, "pet/zzz", Color::White(), 1.2f, 0.3f, 0.5f, 2.6f);
  fx.stinkyCloudEffect =
      Effect(pet, "Stinky", {0, m.BodyCentreY(), 0}, "pet/stink", Color::White(), 2, 0.35f, 0.4f, 2.2f);
  fx.healStreamEffect = Effect(pet, "Heal", {0, 0.1f, 0.2f}, "pet/sparkle", Color::White(), 8, 0.22f, 1.0f, 1.4f);
  fx.stunnedCirclingStarsEffect =
      Effect(pet, "Stars", {0, top - 0.1f, 0}, "ui/icon_star_small", Color::White(), 4, 0.2f, 0.3f, 1.2f);
  // Both ends are given in the figure's rest space and made local to the bone. The far end is 80%
  // as thick as the near one: a radius of 0.03 narrows to 0.024.
  auto prop = [&](GameObject& bone, const char* name, Vec3 boneAt, Vec3 a, Vec3 b, float radius, Color c) {
    auto& o = bone.AddChild(name);
    auto mesh = std::make_shared<Mesh>();
    shapes::TaperedCapsule(*mesh, a - boneAt, b - boneAt, radius, radius * 0.8f, c, 4, 8);
    o.Add<PetPart>().SetMesh(mesh);
    o.SetActive(false);
    return Handle<GameObject>(o);
  };
  GameObject& armR = *pet.Find("Hips/Body/ArmR");
  // Mirrors the left foreleg: x changes sign, while height and depth stay the same.
  const Vec3 armRAt(r.x * 0.80f, armAt.y, 0.02f), handR = armRAt + Vec3(0.24f, -r.y * 0.68f - 0.05f, 0.07f);
  fx.drumstiks = prop(armR, "Drumstick", armRAt, handR, handR + Vec3(0.1f, 0.35f, 0.2f), 0.03f, Color::Hex("#D9A066"));
  GameObject& armL = *pet.Find("Hips/Body/ArmL");
  const Vec3 armLAt(-r.x * 0.80f, armAt.y, 0.02f), handL = armLAt + Vec3(-0.24f, -r.y * 0.68f - 0.05f, 0.07f);
  fx.drumstiksLeft =
      prop(armL, "DrumstickLeft", armLAt, handL, handL + Vec3(-0.1f, 0.35f, 0.2f), 0.03f, Color::Hex("#D9A066"));
  // The guitar across the tummy: a golden body of two rounds with a dark sound hole, and a violet neck
  // rising to the pet's left.
  {
    // The guitar is laid out from a point 0.06 in front of the belly. The lower round is 0.07
    // deep, so its back reaches 0.01 behind the belly's foremost depth and does not float ahead of
    // it.
    const Vec3 front = bodyAt + Vec3(0, 0, r.z + 0.06f);
    const Vec3 lower = front + Vec3(-0.12f, -0.12f, 0), upper = front + Vec3(0.02f, 0.02f, 0.01f);
    const Vec3 neckEnd = front + Vec3(0.5f, 0.42f, 0.02f);
    auto& o = body.AddChild("Guitar");
    auto mesh = std::make_shared<Mesh>();
    shapes::Ellipsoid(*mesh, lower - bodyAt, Vec3(0.2f, 0.18f, 0.07f), Color::Hex("#FFB93C"), 10, 16);
    shapes::Ellipsoid(*mesh, upper - bodyAt, Vec3(0.15f, 0.13f, 0.065f), Color::Hex("#FFC75A"), 10, 16);
    // The hole is a flat ellipsoid that must stand out from both rounds to be seen. Measured from
    // the front point, it reaches 0.01 + 0.05 + 0.02 = 0.08 forward, while the rounds' surfaces
    // there lie at about 0.063 and 0.054.
    shapes::Ellipsoid(*mesh, upper + Vec3(-0.05f, -0.06f, 0.05f) - bodyAt, Vec3(0.05f, 0.05f, 0.02f),
                      Color::Hex("#8A5A2B"), 6, 10);
    shapes::TaperedCapsule(*mesh, upper - bodyAt, neckEnd - bodyAt, 0.035f, 0.03f, Color::Hex("#9263E8"), 4, 8);
    shapes::Ellipsoid(*mesh, neckEnd - bodyAt, Vec3(0.06f, 0.07f, 0.035f), Color::Hex("#6B43BD"), 6, 10);
    // One part for the whole guitar, so a single switch shows or hides the rounds, hole and neck
    // together.
    o.Add<PetPart>().SetMesh(mesh);
    o.SetActive(false);
    fx.guitar = Handle<GameObject>(o);
  }
  fx.splinter = prop(armR, "Splinter", armRAt, handR + Vec3(0, 0.02f, 0.1f), handR + Vec3(0.08f, 0.1f, 0.16f), 0.015f,
                     Color::Hex("#8A5A2B"));
  // Offsets on the head are multiplied by the head scale, so the thermometer stays at the mouth
  // for each size; its thickness does not scale.
  fx.thermometer = prop(head, "Thermometer", headAt, headAt + Vec3(0.05f, -0.3f, 0.55f) * s,
                        headAt + Vec3(0.3f, -0.38f, 0.7f) * s, 0.025f, Color::Hex("#7FD3F7"));
  auto& mouth = head.AddChild("MouthPoint");
  // Already local to the head bone, so no rest position is subtracted, unlike the mesh points
  // above.
  mouth.SetLocalPosition(Vec3(0, -0.30f, 0.62f) * s);
  fx.mouthTransform = mouth;
  auto& bubbles = body.AddChild("BubbleAnchor");
  // Slightly above the body's centre and level with the front of the belly. As a child of the
  // body, the anchor moves with it.
  bubbles.SetLocalPosition({0, r.y * 0.2f, r.z});
  fx.bubbleParentTransform = bubbles;
  return looks;
}

}  // namespace pet
