#pragma once
// Builds the care rooms' pieces into the house: the toilet room's seat, door and the ways into the shower,
// the sink and the health-care corner; the shower's washcloth, duck, watering can and soap; the sink's
// close-up pet, toothbrush and foam; the health-care corner's medicines; their canvases and the screen
// transition; and the controllers that run them.

class RoomSwitcher;
class CanvasesController;
class MainMenuController;
class BehavioursInitialisator;
class CheckNeedsController;

#include <functional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "engine/ui/canvas.h"

class BubbleChank;
class SquashAnim;

namespace rooms {

struct CareParts {
  RoomSwitcher* switcher = nullptr;
  CanvasesController* canvases = nullptr;
  MainMenuController* menu = nullptr;
  BehavioursInitialisator* start = nullptr;
  engine::GameObject* controllers = nullptr;  // holds the rooms' interiors too
  CheckNeedsController* hints = nullptr;
};

void BuildCare(const CareParts& parts);

// Fades the screen to lilac and back; the action runs when it is fully covered.
class ScreenTransition : public engine::Behaviour {
 public:
  float fade = 0.3f;          // seconds each way
  bool blocksTouches = true;  // the cover takes the touches while it shows
  engine::Handle<engine::ui::CanvasGroup> group;
  void Play(std::function<void()> action);
  // Ends a transition at once, its action dropped, the screen uncovered.
  void Clear();
  bool Running() const { return running_.Running(); }

 private:
  engine::Sequence Fade();
  std::function<void()> pending_;
  engine::SequenceHandle running_;
};
// The lilac cover with its star on `group`, and the transition that fades it.
ScreenTransition& MakeTransitionCover(engine::ui::CanvasGroup& group);

// The toilet room's pieces: the bath, the sink, the first-aid kit (each with its tap box), the seat the
// pet sits on and the stall's door.
struct ToiletProps {
  engine::GameObject* bath = nullptr;
  engine::BoxCollider2D* bathColl = nullptr;
  engine::BoxCollider2D* sinkColl = nullptr;
  engine::BoxCollider2D* kitColl = nullptr;
  engine::GameObject* seat = nullptr;
  engine::GameObject* door = nullptr;
};
ToiletProps BuildToiletProps(engine::GameObject& toiletRoom);

// The shower's pieces: the washcloth and the duck with their tap boxes, the watering can (its box takes
// the pointer) with its water, and the pool of soap chunks.
struct ShowerProps {
  engine::GameObject* washcloth = nullptr;
  engine::BoxCollider2D* washclothColl = nullptr;
  SquashAnim* duckAnim = nullptr;
  engine::BoxCollider2D* duckColl = nullptr;
  engine::GameObject* can = nullptr;
  engine::ParticleSystem* water = nullptr;
  std::vector<engine::Handle<BubbleChank>> pool;
};
ShowerProps BuildShowerProps(engine::GameObject& showerRoom, int soapChunks = 25);

}  // namespace rooms
