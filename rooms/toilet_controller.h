#pragma once
// The toilet room: a pet brought in while it needs to go sits on the seat behind the little door and the
// need fills by a point every 0.1 s, with a point of experience a second, until it is full; then the
// toilet flushes and a screen transition takes the pet off the seat. It is also the hub of the care
// rooms: the bath, the sink and the first-aid kit drawn in the room open the shower, the sink and the
// health-care corner.
#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"

class RoomSwitcher;
class PetCastomizationManager;
class MainMenuController;

class ToiletController : public engine::Behaviour {
 public:
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<PetCastomizationManager> petCastomizationManager;
  engine::Handle<engine::Collider2D> bathColl, sinkCollider, firstAidKitCollider;
  engine::Handle<engine::GameObject> unicorn;           // the pet's carrier
  engine::Handle<engine::GameObject> unicornToiletPos;  // on the seat
  engine::Handle<engine::GameObject> unicornNormalPos;  // the room's usual place
  engine::Handle<engine::GameObject> toiletDoor;        // the little door in front of the seated pet

  float toiletAnimThreshold = 65;
  float hygieneTimerSpeed = 0.1f;  // seconds per toilet point
  float expTimerSpeed = 1;         // seconds per experience point

  bool doToiletStaff = false;  // counting
  bool seated = false;         // the pet is on the seat (counting or paused)
  float hygieneTimer = 0, expTimer = 0;

  void Init();
  void OpenBathScreen();
  void OpenSinkScreen();
  void OpenHealthCareScreen();
  void ActiveToilet(bool active, bool showAnimation);
  void DoToiletStaf();
  void PauseToiletStaff(bool pause);
  void TeleportUnicorn();

  void OnEnable() override;
  void Update() override;

 private:
  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void OnOverlay(bool active);
  void EndBusiness();
  bool ToiletShown() const;
  PlayerDataManager* playerParam = nullptr;
};
