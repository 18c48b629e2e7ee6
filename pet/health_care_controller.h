#pragma once
// The health-care corner: the player picks one of four medicines and drags it onto the part of the pet
// that it cures: the patch onto the scratch, the forceps onto the splinter, the pill into the mouth, the
// syringe into the rear. A hit plays the cure, shows the medicine at work and then cures. A medicine for
// a sickness the pet does not have makes it shake its head. Each sickness's hint pulses while the pet
// has it.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "pet/hint_pulse.h"
#include "pet/pet_anim_type.h"

class PetAnimationsManager;

// The forceps' state machine: "OpenForceps" lets the splinter go.
class ForcepsAnimator : public engine::Behaviour {
 public:
  bool open = false;
  void SetTrigger(const char* trigger);
  void Rewind();
};

class HealthCareController : public engine::Behaviour {
 public:
  engine::Handle<PetAnimationsManager> petAnimationsManager;
  // The walls and tiles, dressed on entering with the pictures of the variants in use of two slots.
  std::vector<engine::Handle<engine::SpriteRenderer>> wallpapers, tiles;
  std::function<std::string()> wallpaperData, tileData;
  engine::Handle<HintPulse> splinterAnimator, scratchAnimator, coldAnimator, nauseaAnimator;
  int splinterLayerMask = 0, scratchLayerMask = 0, buttLayerMask = 0, mouthLayerMask = 0;
  engine::Handle<engine::GameObject> forceps;
  float forcepsTime = 1.5f;
  engine::Handle<ForcepsAnimator> forcepsAnimator;
  float forcepsMoveSpeed = 20;
  engine::Handle<engine::GameObject> syringe;
  float syringeTime = 0.75f;
  engine::Handle<engine::GameObject> patch;
  float patchTime = 0.75f;
  engine::Handle<engine::GameObject> pill;
  float pillTime = 0.75f;
  float distance = 200;
  engine::Handle<engine::ui::Image> medicineImage;
  const char* syringeSprite = "care/med_syringe";
  const char* patchSprite = "care/med_patch";
  const char* forcepsSprite = "care/med_forceps";
  const char* pillSprite = "care/med_pill";
  // Where each medicine works on the pet now (its target's centre, in the world).
  std::function<engine::Vec3(SicknessType)> targetOf;

  bool chooseMedicine = false;
  SicknessType sicknessToCureChoosen = SicknessType::Scratch;
  float clickTimer = 0;

  // The four medicine buttons: 2 patch, 3 forceps, 4 pill, any other the syringe.
  void PickMedicine(int id);
  void AddSickness(int id);
  // A cure under way for this sickness.
  bool Curing(SicknessType sickness) const { return curing_[static_cast<int>(sickness)]; }
  // Puts the medicine in hand back, as leaving the room does.
  void PutBackMedicine();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  struct Medicine {
    SicknessType sickness;
    PetAnimType start, cure;
    float cureDelay, time;
    engine::GameObject* shown;
    int mask;
    const char* sprite;
  };
  Medicine MedicineFor(SicknessType sickness) const;
  static SicknessType SicknessOf(int id);
  HintPulse* HintOf(SicknessType sickness) const;
  void RoomSwitched(RoomType from, RoomType to);
  void OnAddSicknessChange(bool value, SicknessType sickness);
  void Drop();
  engine::Sequence Cure(SicknessType sickness, float seconds);
  engine::Sequence PullForceps(float wait, float pull);
  PlayerDataManager* playerData = nullptr;
  std::array<bool, 4> curing_{};
  bool shown_ = false;
};
