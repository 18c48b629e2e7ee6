// The figure's measures in each size, its bones, its face and how it draws.
#include "pet/pet_model.h"

#include "engine/render/mesh.h"
#include "pet/pet_composer.h"
#include "pet/pet_face.h"
#include "pet/pet_idle.h"
#include "render_fixture.h"

using namespace engine;

namespace pet {
namespace {

// Each size against the measures of the concept: hip height, body radii, head scale, horn length.
struct SizeCase {
  PetSizeType size;
  float leg, bodyX, bodyY, head, horn;
};
const SizeCase kSizes[] = {{PetSizeType::Baby, 0.30f, 0.37f, 0.40f, 1.00f, 0.46f},
                           {PetSizeType::Teenager, 0.48f, 0.36f, 0.47f, 0.95f, 0.56f},
                           {PetSizeType::Adult, 0.64f, 0.39f, 0.54f, 0.92f, 0.66f}};

// The bones that clips animate, by their paths from the root (pet/README.md).
const char* kBones[] = {"Hips",
                        "Hips/LegL",
                        "Hips/LegR",
                        "Hips/Body",
                        "Hips/Body/ArmL",
                        "Hips/Body/ArmR",
                        "Hips/Body/Tail",
                        "Hips/Body/Tail/Lock0",
                        "Hips/Body/Tail/Lock2",
                        "Hips/Body/Neck",
                        "Hips/Body/Neck/Head",
                        "Hips/Body/Neck/Head/EarL",
                        "Hips/Body/Neck/Head/EarR",
                        "Hips/Body/Neck/Head/Horn",
                        "Hips/Body/Neck/Head/EyeL",
                        "Hips/Body/Neck/Head/EyeR",
                        "Hips/Body/Neck/Head/LidL",
                        "Hips/Body/Neck/Head/LidR",
                        "Hips/Body/Neck/Head/BrowL",
                        "Hips/Body/Neck/Head/BrowR",
                        "Hips/Body/Neck/Head/Mouth/Smile",
                        "Hips/Body/Neck/Head/Mouth/Open",
                        "Hips/Body/Neck/Head/Mouth/Frown",
                        "Hips/Body/Neck/Head/Mane",
                        "Hips/Body/Neck/Head/Mane/Lock0",
                        "Hips/Body/Neck/Head/Mane/Lock7"};

class PetModelTest : public test::RenderTest {
 protected:
  // Builds one pet at the origin, unscaled and at rest (not breathing), and returns its root.
  static GameObject& Pet(PetSizeType size) {
    static GameObject* pet = nullptr;
    Build([size] {
      pet = &BuildPetModel(nullptr, size);
      pet->Get<PetIdle>()->SetEnabled(false);
    });
    return *pet;
  }
  static std::size_t BoneIndex(const SkinnedMeshRenderer& r, GameObject& pet, const std::string& bone) {
    for (std::size_t j = 0; j < r.bones.size(); ++j)
      if (r.bones[j].Get() == pet.Find(bone)) return j;
    return r.bones.size();
  }
  static std::size_t BoneIndex(GameObject& pet, const std::string& bone) {
    return BoneIndex(*pet.Get<SkinnedMeshRenderer>(), pet, bone);
  }
  // The rest-pose vertices of the figure that `bone` carries, in the root's space: the body's and the
  // mane's renderers.
  static Bounds PartBounds(GameObject& pet, const std::string& bone) {
    Bounds out;
    auto* r = pet.Get<SkinnedMeshRenderer>();
    const std::size_t j = BoneIndex(*r, pet, bone);
    for (auto* mesh : {pet.Get<PetComposer>()->base.get(), pet.Find("Hair")->Get<PetPart>()->Mesh().get()})
      for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        if (mesh->boneIndices[i][0] == j) out.Encapsulate(mesh->vertices[i]);
    return out;
  }
};

TEST_F(PetModelTest, EachSizeStandsOnItsFeetWithTheConceptsMeasures) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(EnumName(c.size));
    GameObject& pet = Pet(c.size);
    const float bodyCentre = c.leg + 0.72f * c.bodyY, headCentre = bodyCentre + c.bodyY + 0.36f;
    // The figure's lowest point, the soles of the hooves, is at 0.
    Bounds all = pet.Get<SkinnedMeshRenderer>()->mesh->LocalBounds();
    EXPECT_NEAR(all.min.y, 0, 0.002f);
    EXPECT_NEAR(pet.Find("Hips")->LocalPosition().y, c.leg, 1e-5f);
    EXPECT_NEAR(pet.Find("Hips/Body")->Position().y, bodyCentre, 1e-4f);
    EXPECT_NEAR(pet.Find("Hips/Body/Neck/Head")->Position().y, headCentre, 1e-4f);
    // The body's ellipsoid spans its radii around its centre (the arms and tail hang on other bones).
    Bounds body = PartBounds(pet, "Hips/Body");
    EXPECT_NEAR(body.max.y, bodyCentre + c.bodyY, 0.002f);
    EXPECT_NEAR(body.max.x, c.bodyX, 0.003f);
    EXPECT_NEAR(body.max.z, 0.33f, 0.003f);
    // The head's width is its scale times 0.56 either side.
    Bounds head = PartBounds(pet, "Hips/Body/Neck/Head");
    EXPECT_NEAR(head.max.x, 0.56f * c.head, 0.004f);
    // The horn starts at 0, 0.42, 0.20 of the head and reaches its length from there.
    const Vec3 start = pet.InverseTransformPoint(pet.Find("Hips/Body/Neck/Head/Horn")->Position());
    EXPECT_NEAR(start.y, headCentre + 0.42f * c.head, 1e-4f);
    EXPECT_NEAR(start.z, 0.20f * c.head, 1e-4f);
    // Its farthest point from there, the tip's rim of radius 0.02, is the horn's length away.
    float reach = 0;
    auto* r = pet.Get<SkinnedMeshRenderer>();
    const std::size_t hornBone = BoneIndex(pet, "Hips/Body/Neck/Head/Horn");
    for (std::size_t i = 0; i < r->mesh->vertices.size(); ++i)
      if (r->mesh->boneIndices[i][0] == hornBone) reach = std::max(reach, glm::length(r->mesh->vertices[i] - start));
    EXPECT_NEAR(reach, std::sqrt(c.horn * c.horn + 0.02f * 0.02f), 0.002f);
  }
}

TEST_F(PetModelTest, TheBonesOfTheReadmeExistInEverySizeAndCarryTheFigure) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(EnumName(c.size));
    GameObject& pet = Pet(c.size);
    auto* r = pet.Get<SkinnedMeshRenderer>();
    ASSERT_NE(r, nullptr);
    for (const char* path : kBones) {
      GameObject* bone = pet.Find(path);
      ASSERT_NE(bone, nullptr) << path;
      // Every named bone but the pure pivots moves some part of the figure.
      std::string p = path;
      if (p == "Hips" || p == "Hips/Body/Neck" || p == "Hips/Body/Tail" || p == "Hips/Body/Neck/Head/Mane") continue;
      EXPECT_TRUE(PartBounds(pet, p).valid) << path << " moves nothing";
    }
    // A modest figure: it is drawn every frame in software.
    EXPECT_LT(r->mesh->TriangleCount(), 16000u);
  }
}

TEST_F(PetModelTest, TheFaceMovesItsLidsBrowsAndMouth) {
  GameObject& pet = Pet(PetSizeType::Baby);
  auto& face = *pet.Get<PetFace>();
  GameObject& lid = *pet.Find("Hips/Body/Neck/Head/LidL");
  const float open = lid.LocalScale().y;
  face.SetLids(1);
  EXPECT_FLOAT_EQ(lid.LocalScale().y, 1);
  EXPECT_LT(open, 0.2f);
  face.SetLids(0);
  face.Blink();
  Draw();
  Draw();
  EXPECT_GT(lid.LocalScale().y, open) << "a blink shuts the lids a moment";
  for (int i = 0; i < 12; ++i) Draw();
  EXPECT_FLOAT_EQ(lid.LocalScale().y, open) << "and opens them again";

  face.SetBrowAngle(15);
  float left = mathf::DeltaAngle(0, pet.Find("Hips/Body/Neck/Head/BrowL")->LocalEuler().z);
  float right = mathf::DeltaAngle(0, pet.Find("Hips/Body/Neck/Head/BrowR")->LocalEuler().z);
  EXPECT_NEAR(left, -right, 0.01f);
  EXPECT_NEAR(std::fabs(left), 15, 0.01f);

  // Exactly the worn mouth shape has its size; the others shrink into the muzzle.
  for (PetMouth m : {PetMouth::Smile, PetMouth::Open, PetMouth::Frown}) {
    face.SetMouth(m);
    for (const char* shape : {"Smile", "Open", "Frown"}) {
      float size = pet.Find(std::string("Hips/Body/Neck/Head/Mouth/") + shape)->LocalScale().x;
      EXPECT_EQ(size > 0.5f, EnumName(m) == shape) << EnumName(m) << " " << shape;
    }
  }
}

TEST_F(PetModelTest, DrawsAnOutlineDarkerThanItsFillAndAShadowUnderItsFeet) {
  const Color lilac = Color::Hex("#DCC6FA");
  Build(
      [] {
        auto& pet = BuildPetModel(nullptr, PetSizeType::Adult);
        pet.SetPosition(Vec3(0, -6, 0));
        pet.SetLocalScale(4);
      },
      lilac);
  Camera& cam = *Camera::Main();
  auto screen = [&](Vec3 world) { return Vec2(cam.WorldToScreen(world)); };
  auto brightness = [](Color c) { return c.r + c.g + c.b; };
  // Walk in from the left at the body's height: lilac, then the outline, then the coat.
  const float y = screen({0, -6 + 4 * MeasuresFor(PetSizeType::Adult).BodyCentreY(), 0}).y;
  Color darkest = lilac, fill = lilac;
  float x = screen({-4, 0, 0}).x;
  for (; x < 540; x += 1) {
    Color c = At(x, y);
    if (brightness(c) < brightness(darkest)) darkest = c;
    if (brightness(c) > 2.7f) {
      fill = At(x + 12, y);
      break;
    }
  }
  EXPECT_LT(x, 540) << "the coat was not found";
  EXPECT_LT(brightness(darkest), brightness(fill) - 0.9f) << "outline";
  EXPECT_GT(darkest.b, darkest.g) << "the outline is a violet tone";
  // Between the hooves, just under the soles, the shadow darkens the lilac.
  Color shadow = At(screen({0, -6, 0}).x, screen({0, -6, 0}).y - 3);
  EXPECT_LT(brightness(shadow), brightness(lilac) - 0.05f);
  EXPECT_TRUE(test::Near(At(screen({0, -6, 0}).x, screen({0, -7.5f, 0}).y), lilac)) << "the shadow is soft and small";
}

}  // namespace
}  // namespace pet
