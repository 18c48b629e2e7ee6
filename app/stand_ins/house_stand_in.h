#pragma once
// The house's stand-in: performs the pending level-up when the scene starts, shows the pet's name,
// level, money and needs, keeps the sound and music switches in the record, and starts the mini-games
// whose scenes exist.
#include <array>

#include "core/widgets/kit.h"
#include "engine/scene/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"

class HouseStandIn : public engine::Behaviour {
 public:
  // One need's bar and its value.
  struct NeedRow {
    engine::Handle<engine::ui::Image> fill;
    engine::Handle<engine::ui::Text> value;
  };
  engine::Handle<engine::ui::Text> petName;
  engine::Handle<engine::ui::Text> level;
  engine::Handle<engine::ui::Image> levelProgress;
  engine::Handle<kit::Counter> gold;
  engine::Handle<kit::Counter> crystals;
  std::array<NeedRow, 5> needs;  // hunger, entertainment, toilet, cleanliness, energy
  engine::Handle<engine::ui::Toggle> soundSwitch;
  engine::Handle<engine::ui::Toggle> musicSwitch;
  engine::Handle<engine::ui::Dropdown> language;  // its options are filled when it wakes
  // The pet: the stand-in is its living room, starts both managers and closes the start-up popups.
  engine::Handle<PetAnimationsManager> petAnimations;
  engine::Handle<PetCastomizationManager> petLooks;

  void Awake() override;
  void Start() override;
  void Refresh();
  void SetSound(bool on);
  void SetMusic(bool on);
  // Starts a mini-game as the launcher will: stamps the close time, saves, and loads its scene (a
  // landscape game through the loading scene). The energy and sickness gate comes with the launcher.
  void StartGame(int gameId);
};
