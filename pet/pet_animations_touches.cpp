// Touches on the pet: a press on the body strokes it until the finger lifts, a press on a leg taps it.
#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "pet/talk_back_link.h"

using namespace engine;

namespace {

// The ray starts on the near clip plane and covers this much depth beyond it, so a collider
// farther off is not hit.
constexpr float kRayLength = 30;
constexpr int kStrokeSound = 33;

}  // namespace

// HandleTouches calls this on release. The CARESS state has no timed exit and goes back to an idle
// only once "isTouching" is false, so that call must stay. touchingTimer is left as it is, and its
// remainder counts towards the next stroke.
void PetAnimationsManager::EndStroke() {
  if (talkBackManager) talkBackManager->ActiveRecord(true);
  PlayAnimation(std::string("isTouching"), false);
  if (auto* looks = petCastomizationManager.Get()) looks->PetTouching(false, 0.5f);
  if (auto* audio = AudioManager::Instance.Get()) audio->StopAllPetSoundEffectsWithDelayOnClip(kStrokeSound);
  isTouching = false;
}

void PetAnimationsManager::HandleTouches() {
  PlayerDataManager* record = Record();
  if (!cam) cam = Camera::Main();
  Camera* camera = cam.Get();
  bool pressed = false;
  if (Input::PointerDown() && !ui::EventSystem::IsPointerOverUI(0) && !isShowerActive && camera) {
    const Vec2 at = Input::PointerPosition();
    const Vec3 from = camera->ScreenToWorld(Vec3(at, camera->nearClip));
    const Vec3 to = camera->ScreenToWorld(Vec3(at, camera->nearClip + kRayLength));
    if (auto hit = Physics::Raycast(from, to - from, kRayLength, playerLayerMask)) {
      // Without a record the room counts as the living room, so the legs can still be tapped;
      // stroking the body needs a record.
      const RoomType room = record ? record->CurrentLocation() : RoomType::Livingroom;
      const bool tapRoom = room == RoomType::Livingroom || room == RoomType::Toilet;
      Collider3D* c = hit->collider;
      if (c == bodyColl.Get() && !isWardrobeActive) {
        if (tapRoom && record && !record->IsPetSick()) {
          pressed = true;
          if (talkBackManager) talkBackManager->ActiveRecord(false);
          PlayPetSound(kStrokeSound);
          PlayAnimation(PetAnimType::CARESS, true);
          if (auto* looks = petCastomizationManager.Get()) looks->PetTouching(true);
          isTouching = true;
          PlayAnimation(std::string("isTouching"), true);
        }
      } else if ((c == leftLegColl.Get() || c == rightLegColl.Get()) && c && tapRoom) {
        pressed = true;
        if (talkBackManager) talkBackManager->DisableRecordForTime(0.5f);
        PlayPetSound(38);
        PlayAnimation(c == leftLegColl.Get() ? PetAnimType::KNOCKLEFTFOOT : PetAnimType::KNOCKRIGHTFOOT, true);
      }
    }
  }
  // A release after a leg tap does nothing here, since only a body press sets isTouching.
  if (!pressed && Input::PointerUp() && isTouching) EndStroke();
  if (isTouching && record) {
    touchingTimer += Time::Delta();
    if (touchingTimer >= caressCooldown) {
      // Subtracting keeps the overshoot: with a cooldown of 1, a timer at 1.25 pays out once and
      // carries on from 0.25. A call pays out at most once, however long the frame was.
      touchingTimer -= caressCooldown;
      record->SetMinigameEntertainmentCurrent(record->MinigameEntertainmentCurrent() +
                                              record->MinigameEntertainmentMax() * caressPercent);
    }
  }
}
