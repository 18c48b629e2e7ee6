#pragma once
// Builds the nine drawn rooms of the house, each hidden, with the places where the pet stands.
#include "core/data/types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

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
// The pet's carrier. Its figure is built in the record's size once the record is loaded, and again
// when a level-up makes the pet grow.
class PetFigure : public engine::Behaviour {
 public:
  void Awake() override;
  void OnEnable() override;
  void Build(PetSizeType size);

 private:
  PetSizeType size_ = PetSizeType::Baby;
};
engine::GameObject& BuildUnicorn();

}  // namespace rooms

class KitchenController;
class HintPulse;
class LightController;

namespace rooms {

// The kitchen's four plates in the world; the kitchen lays them out.
void BuildPlates(KitchenController& kitchen, engine::GameObject& kitchenRoom);
// A hand that points at the middle plate while the food hint is on.
HintPulse& BuildFoodHint(engine::GameObject& kitchenRoom);
// The lamp's tap target and the moonlit pieces of the bedroom, handed to the light.
void WireBedroom(LightController& light, engine::GameObject& bedroom);

}  // namespace rooms
