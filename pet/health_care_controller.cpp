/*
 * Carries a medicine from the button to the pet and turns a hit into a timed cure. PickMedicine
 * puts one in hand, Update follows the pointer, and Drop tests the release against the target's
 * layer and starts Cure, which tells the record at its end. The medicine in hand and the cures
 * under way are separate state: putting the medicine back does not touch a running cure. The hints
 * follow the record, on entering the room and through the sickness signal.
 */
#include "pet/health_care_controller.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "pet/care_zones.h"
#include "pet/house_signals.h"
#include "pet/pet_animations_manager.h"

using engine::Input;
using engine::Vec3;

namespace {

AudioManager* Audio() { return AudioManager::Instance.Get(); }

}  // namespace

void ForcepsAnimator::SetTrigger(const char* trigger) {
  // Compared as a string, because == on two char pointers would compare addresses and not the
  // text.
  if (std::string(trigger) == "OpenForceps") {
    open = true;
    Object().SetLocalEuler(Vec3(0, 0, -18));  // the tips spring apart and the splinter falls
  }
}

void ForcepsAnimator::Rewind() {
  open = false;
  Object().SetLocalEuler(Vec3(0, 0, 0));
}

void HealthCareController::Awake() { playerData = PlayerDataManager::Instance.Get(); }

void HealthCareController::OnEnable() {
  Listen(RoomSwitcherSignals::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  Listen(PlayerDataManager::AddSicknessChangeCallback,
         [this](bool value, SicknessType sickness) { OnAddSicknessChange(value, sickness); });
}

// The button ids are not the enum's values, which AddSickness takes: 2, 3 and 4 are matched here
// and the rest fall to Cold.
SicknessType HealthCareController::SicknessOf(int id) {
  switch (id) {
    case 2:
      return SicknessType::Scratch;
    case 3:
      return SicknessType::Splinter;
    case 4:
      return SicknessType::Nausea;
    default:
      return SicknessType::Cold;
  }
}

HealthCareController::Medicine HealthCareController::MedicineFor(SicknessType sickness) const {
  switch (sickness) {
    // The patch's animation is delayed by half its time on show, 0.375 s of 0.75 s by default; the
    // other medicines use one time for both.
    case SicknessType::Scratch:
      return {sickness,
              PetAnimType::STARTCURESCRATCH,
              PetAnimType::CURESCRATCH,
              patchTime * 0.5f,
              patchTime,
              patch.Get(),
              scratchLayerMask,
              patchSprite};
    case SicknessType::Splinter:
      return {sickness,
              PetAnimType::STARTCURESPLINTER,
              PetAnimType::CURESPLINTER,
              forcepsTime,
              forcepsTime,
              forceps.Get(),
              splinterLayerMask,
              forcepsSprite};
    case SicknessType::Nausea:
      return {sickness,
              PetAnimType::STARTCURENAUSEA,
              PetAnimType::CURENAUSEA,
              pillTime,
              pillTime,
              pill.Get(),
              mouthLayerMask,
              pillSprite};
    case SicknessType::Cold:
      // Cold leaves the switch, so the return below serves it and also a value outside the enum.
      break;
  }
  return {SicknessType::Cold,    PetAnimType::STARTCURECOLD,
          PetAnimType::CURECOLD, syringeTime,
          syringeTime,           syringe.Get(),
          buttLayerMask,         syringeSprite};
}

HintPulse* HealthCareController::HintOf(SicknessType sickness) const {
  switch (sickness) {
    case SicknessType::Scratch:
      return scratchAnimator.Get();
    case SicknessType::Splinter:
      return splinterAnimator.Get();
    case SicknessType::Nausea:
      return nauseaAnimator.Get();
    case SicknessType::Cold:
      return coldAnimator.Get();
  }
  return nullptr;
}

void HealthCareController::RoomSwitched(RoomType from, RoomType to) {
  // A switch from this room to itself is ignored, so it resets neither the hints nor the medicine
  // in hand.
  if (to == RoomType::HealthCareRoom && from != RoomType::HealthCareRoom) {
    shown_ = true;
    if (!playerData) playerData = PlayerDataManager::Instance.Get();
    auto dress = [](const std::vector<engine::Handle<engine::SpriteRenderer>>& renderers,
                    const std::function<std::string()>& picture) {
      const std::string name = picture ? picture() : std::string();
      // With no supplier or an empty name, the sprites keep the picture they have.
      if (name.empty()) return;
      for (const auto& r : renderers)
        if (engine::SpriteRenderer* sprite = r.Get()) sprite->SetSprite(name);
    };
    dress(tiles, tileData);
    dress(wallpapers, wallpaperData);
    for (SicknessType s : {SicknessType::Scratch, SicknessType::Splinter, SicknessType::Nausea, SicknessType::Cold})
      if (HintPulse* hint = HintOf(s)) {
        // The hints are set from the record, and those that are off end at once, so that none is
        // seen finishing a swell as the room opens.
        if (playerData && playerData->IsPetSick(s))
          hint->ResetToDefault();
        else
          hint->SetTrigger("NoAnimationNoDelay");
      }
    chooseMedicine = false;
  } else if (from == RoomType::HealthCareRoom && to != RoomType::HealthCareRoom) {
    shown_ = false;
    PutBackMedicine();  // a cure under way still completes
  }
}

void HealthCareController::PutBackMedicine() {
  chooseMedicine = false;
  clickTimer = 0;
  if (auto* image = medicineImage.Get()) image->Object().SetActive(false);
}

void HealthCareController::OnApplicationFocus(bool focused) {
  // A release made while the game is out of focus then finds no medicine in hand, and Update drops
  // nothing.
  if (!focused) PutBackMedicine();
}

void HealthCareController::AddSickness(int id) {
  if (playerData && id >= 0 && id < 4) playerData->AddSickness(static_cast<SicknessType>(id));
}

void HealthCareController::PickMedicine(int id) {
  if (!shown_) return;
  if (!playerData) playerData = PlayerDataManager::Instance.Get();
  if (!playerData) return;
  const SicknessType sickness = SicknessOf(id);
  if (chooseMedicine && sicknessToCureChoosen == sickness) return;
  PetAnimationsManager* pet = petAnimationsManager.Get();
  // The sickness stays in the record until Cure ends, so it is the Curing test that refuses a
  // second dose in the meantime.
  if (!playerData->IsPetSick(sickness) || Curing(sickness)) {
    if (pet) pet->PlayAnimation(playerData->IsSad() ? PetAnimType::SHAKESHEADFUN : PetAnimType::SHAKESHEADSAD, true);
    if (AudioManager* a = Audio()) {
      a->StopAllAreaSoundEffects();
      a->PlaySoundById(12, AudioManager::SoundType::Click);
    }
    return;
  }
  const Medicine m = MedicineFor(sickness);
  if (pet) pet->PlayAnimation(m.start, true);
  sicknessToCureChoosen = sickness;
  if (auto* image = medicineImage.Get()) image->SetSprite(m.sprite);
  chooseMedicine = true;
  clickTimer = 0;
}

void HealthCareController::Update() {
  if (!chooseMedicine) return;
  auto* image = medicineImage.Get();
  if (Input::PointerDown()) {
    clickTimer = 0;
    return;
  }
  if (Input::PointerHeld()) {
    // The timer only delays the picture: a press shorter than 0.15 s does not show it, but its
    // release still goes to Drop.
    clickTimer += engine::Time::Delta();
    if (image) {
      if (clickTimer >= 0.15f) image->Object().SetActive(true);
      engine::ui::RectOf(image->Object()).anchoredPosition = Input::PointerPosition();  // anchored bottom left
    }
    return;
  }
  if (Input::PointerUp()) {
    if (image) image->Object().SetActive(false);
    Drop();
  }
}

void HealthCareController::Drop() {
  const Medicine m = MedicineFor(sicknessToCureChoosen);
  if (!care::CameraRayHit(Input::PointerPosition(), distance, m.mask)) return;  // missed: still in hand
  if (PetAnimationsManager* pet = petAnimationsManager.Get()) pet->PlayAnimation(m.cure, true, m.cureDelay);
  if (m.shown) {
    if (targetOf) m.shown->SetPosition(targetOf(m.sickness));
    m.shown->SetActive(true);
  }
  if (m.sickness == SicknessType::Splinter) {
    if (ForcepsAnimator* f = forcepsAnimator.Get()) f->Rewind();
    // With forcepsTime at 1.5 s the forceps hold for 0.5 s, pull for 0.5 s and open at about 1 s,
    // which leaves 0.5 s before Cure hides them.
    Run(PullForceps(forcepsTime / 3, forcepsTime / 3));
  }
  // There is one flag for each sickness: cures of different sicknesses may overlap, while the same
  // one is refused until Cure clears its flag.
  curing_[static_cast<int>(m.sickness)] = true;
  Run(Cure(m.sickness, m.time));
  chooseMedicine = false;
}

engine::Sequence HealthCareController::PullForceps(float wait, float pull) {
  co_await engine::Seconds(wait);
  float left = pull;
  while (left > 0) {
    co_await engine::NextFrame();
    const float step = forcepsMoveSpeed * engine::Time::Delta();
    // Moves up and along negative z by the same amount: at speed 20 for 0.5 s, about 10 units on
    // both axes, whatever the frame rate.
    if (engine::GameObject* f = forceps.Get()) f->SetPosition(f->Position() + Vec3(0, step, -step));
    left -= engine::Time::Delta();
  }
  if (ForcepsAnimator* f = forcepsAnimator.Get()) f->SetTrigger("OpenForceps");
}

engine::Sequence HealthCareController::Cure(SicknessType sickness, float seconds) {
  co_await engine::Seconds(seconds);
  // Looked up again after the wait, so that no raw pointer from a Medicine is held across it.
  const Medicine m = MedicineFor(sickness);
  if (m.shown) m.shown->SetActive(false);
  curing_[static_cast<int>(sickness)] = false;
  if (playerData) playerData->CureSickness(sickness);
  if (AudioManager* a = Audio()) a->PlaySoundById(52, AudioManager::SoundType::Click);
}

// Unlike on entering the room, the hint of a sickness that has just gone finishes the swell under
// way.
void HealthCareController::OnAddSicknessChange(bool value, SicknessType sickness) {
  HintPulse* hint = HintOf(sickness);
  if (!hint) return;
  if (value)
    hint->ResetToDefault();
  else
    hint->SetTrigger("NoAnimation");
}
