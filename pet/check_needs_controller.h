#pragma once
// Points the player to the pet's most urgent need: at most one hint pulses, either the HUD element that
// leads to the room where the need is met or, in that room, the element that meets it.
#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "engine/scene/object.h"
#include "pet/hint_pulse.h"

class CheckNeedsController : public engine::Behaviour {
 public:
  engine::Handle<HintPulse> toiletAnimator;      // toilet room
  engine::Handle<HintPulse> kitchenAnimator;     // the way to the kitchen
  engine::Handle<HintPulse> bedroomAnimator;     // the way to the bedroom
  engine::Handle<HintPulse> livingroomAnimator;  // the way to the living room
  engine::Handle<HintPulse> bathroomAnimator;    // shower, in the toilet room
  engine::Handle<HintPulse> medkitAnimator;      // health care, in the toilet room
  engine::Handle<HintPulse> foodAnimator;        // food, in the kitchen
  engine::Handle<HintPulse> lightAnimator;       // the lamp, in the bedroom
  engine::Handle<HintPulse> minigamesAnimator;   // mini-games, in the living room
  engine::Handle<HintPulse> activeAnamator;      // the hint switched on last

  void Awake() override;
  void OnEnable() override;
  void Initialize();
  void CheckNeeds();
  void OnRoomSwitched(RoomType switchedFrom, RoomType switchedTo);
  void OnSicknessChange(bool value, SicknessType sickness);
  void OnLightChange(bool value);
  // The hint that pulses now, or none.
  HintPulse* Pulsing() const;

 private:
  void On(const engine::Handle<HintPulse>& hint);
  static void Off(const engine::Handle<HintPulse>& hint);
  static void EndNow(const engine::Handle<HintPulse>& hint);
  void NeedMet(const engine::Handle<HintPulse>& hint, float value);
  PlayerDataManager* playerData = nullptr;
};
