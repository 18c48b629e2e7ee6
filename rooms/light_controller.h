#pragma once
// The bedroom light. A tap on the lamp switches it; the state is saved at once and then announced, so
// the pet sleeps or wakes, energy turns from falling to rising, and the hints follow. Leaving the
// bedroom, opening a room-settings panel and starting a mini-game switch it on again.
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

class LightController : public engine::Behaviour {
 public:
  static inline engine::Signal<bool> OnLightChengeEvent;  // the light is now on

  engine::Handle<engine::GameObject> lightBtnOn;    // the lamp switched off: tap to light it
  engine::Handle<engine::GameObject> lightBtnOff;   // the lit lamp: tap to put the pet to bed
  engine::Handle<engine::GameObject> backWall;      // the moonlit room, shown while dark
  engine::Handle<engine::GameObject> directional;   // the room's daylight
  engine::Handle<engine::GameObject> eyesPoint;     // the glow at the pet's eyes in the dark
  engine::Handle<engine::Collider2D> lumpLightBtn;  // the lamp's box: the tap target
  // The room's furniture, tinted towards the night's blue while dark.
  std::vector<engine::Handle<engine::SpriteRenderer>> nightTinted;
  float clickLightDelay = 2;  // seconds during which a new switch is refused

  void OnEnable() override;
  void Update() override;

  void Init();
  void DisableLightFromStart();
  void ChangeLight(bool value);
  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void ActiveRoomSettings(bool active);
  bool IsLightOn() const { return isLightOn; }
  // Ends the refusal period, so that the next switch is taken.
  void ClearLockout() { clickLightTimer = 0; }

 private:
  void ShowState(bool on);
  PlayerDataManager* playerParam = nullptr;
  bool isLightOn = true;
  float clickLightTimer = 0;  // seconds left of the refusal period
};
