#pragma once
// Builds the nine drawn rooms of the house, each hidden, with the places where the pet stands.
#include <string>

#include "core/data/types.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "pet/house_pet.h"

class RoomSwitcher;

namespace rooms {

inline constexpr const char* kAtlas = "rooms";
inline constexpr float kPetScale = 3.1f;  // the figure's units to world units

// A point in a room's drawing (x from the left, y from the top, 1080 x 1920) in world units.
engine::Vec3 RoomPoint(float x, float y, float z = 0);
// A sprite of the rooms atlas with its pivot at (x, y) of the room's drawing.
engine::SpriteRenderer& RoomSprite(engine::GameObject& room, const char* sprite, float x, float y, int order);

// Every room, hidden; fills the switcher's rooms and anchors.
void BuildRooms(RoomSwitcher& switcher);
// The rooms are drawn 1920 high, the ceiling above them kCeilingHeight more. A taller screen shows the
// ceiling over each room, with the camera raised so that the floor stays at the screen's foot and the
// whole width stays in view; one taller still than the ceiling allows shows the rooms larger.
inline constexpr float kCeilingHeight = 700;
void FitRooms(RoomSwitcher& switcher, engine::Camera& camera);
// How much larger than drawn the rooms are shown on this screen (1 up to 1920 + kCeilingHeight high).
float RoomScale();
// Where the screen's top edge lies in a room's drawing (y from the drawing's top, down): 0 on a 540 x 960
// screen, negative on a taller one, over the ceiling. What falls from the top of the screen starts there.
float ScreenTopInRoom();
// The pet's carrier: the house's pet (three models, its controller and looks) once the record is loaded,
// and the rooms' calls to its controller.
class PetFigure : public engine::Behaviour {
 public:
  const pet::HousePet& Pet() const { return pet_; }
  void Awake() override;
  void OnDestroy() override;

 private:
  pet::HousePet pet_;
};
engine::GameObject& BuildUnicorn();

}  // namespace rooms

class KitchenController;
class HintPulse;
class LightController;

namespace rooms {

// One plate in the world: the dish, the portion on it (its picture and tap box) and its count.
struct PlatePieces {
  engine::GameObject* plate = nullptr;
  engine::GameObject* portion = nullptr;
  engine::SpriteRenderer* icon = nullptr;
  engine::TextMesh* count = nullptr;
  engine::BoxCollider2D* box = nullptr;
};
PlatePieces BuildPlatePieces(engine::GameObject& parent, const std::string& name);
// The kitchen's four plates in the world; the kitchen lays them out.
void BuildPlates(KitchenController& kitchen, engine::GameObject& kitchenRoom);
// A hand that points at the middle plate while the food hint is on.
HintPulse& BuildFoodHint(engine::GameObject& kitchenRoom);
// The lamp's tap target and the moonlit pieces of the bedroom, handed to the light.
void WireBedroom(LightController& light, engine::GameObject& bedroom);

}  // namespace rooms
