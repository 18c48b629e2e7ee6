#include "tests/scenes/pet_showcase_scene.h"

#include "engine/render/camera.h"
#include "pet/pet_face.h"
#include "pet/pet_model.h"

using namespace engine;

namespace pet_showcase {

void Build(Scene&) {
  auto& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.SetPosition(Vec3(0, 0, -10));
  auto& camera = cam.Add<Camera>();
  camera.orthographic = true;
  camera.clearColor = Color::Hex("#E9DCFC");

  // Baby, teenager and adult, each turned a little, as a child would line up toys.
  struct Stand {
    PetSizeType size;
    float x, turn;
  };
  const Stand stands[] = {
      {PetSizeType::Baby, -3.6f, -8}, {PetSizeType::Teenager, 0.0f, 10}, {PetSizeType::Adult, 3.6f, -12}};
  auto& row = GameObject::Create("Pets");
  for (const Stand& s : stands) {
    auto& pet = pet::BuildPetModel(&row, s.size);
    pet.SetName(std::string("Pet") + EnumName(s.size));
    pet.SetLocalPosition({s.x, -3.2f, 0});
    pet.SetLocalScale(2.05f);
    pet.Rotate({0, s.turn, 0});
    // The baby and the teenager laugh; the adult smiles.
    if (s.size != PetSizeType::Adult) pet.Get<pet::PetFace>()->SetMouth(pet::PetMouth::Open);
  }
}

}  // namespace pet_showcase
