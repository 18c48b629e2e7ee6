#pragma once
// What the care rooms' builders share: the drawing order in front of the pet, the care atlas's pieces,
// the swell that invites a tap, the way back to the toilet room, the house pet's models and the toilet
// room's slots that the wet rooms wear; and the sink's builder, which has a file of its own.
#include <vector>

#include "core/data/types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "rooms/care_view.h"

class BackButtonStateSaver;
class CoinRiseAnim;
class SinkRoomController;
struct InteriorItemSO;

namespace rooms::care_parts {

// Sorting within a room: the pet is drawn at order 1.
inline constexpr int kFrontOfPet = 6;

// A picture "care/<name>" on a child of that name.
engine::SpriteRenderer& CareSprite(engine::GameObject& parent, const char* name, engine::Vec3 at, int order,
                                   float scale = 1);
// The coin that rises from a care room when a care is done, hidden until then, at `at` in the room.
CoinRiseAnim& RisingCoin(engine::GameObject& room, engine::Vec3 at);
// A gentle swell that says "tap me".
void Invite(engine::GameObject& o, float amplitude = 0.05f);
// A violet back button at the top left that leads back to the toilet room; the back key presses it.
BackButtonStateSaver& ExitButton(engine::ui::CanvasGroup& canvas, RoomSwitcher* s, const char* name);
// The house pet's models, by size.
engine::GameObject* Model(RoomSwitcher& s, PetSizeType size);
// The toilet room's slot of this name (the wet rooms wear the toilet room's tiles and walls).
const InteriorItemSO* ToiletSlot(const CareParts& p, const char* name);
// The room's picture of this name, as the list its controller recolours (empty when there is none).
std::vector<engine::Handle<engine::SpriteRenderer>> Pieces(engine::GameObject& room, const char* name);

// The sink: its controller, the toothbrush, the paste, the foam, the glare, the close-up pet that is made
// when the room is first entered, and its canvas with the way back and the paste's gauge.
SinkRoomController& BuildSink(const CareParts& p);

}  // namespace rooms::care_parts
