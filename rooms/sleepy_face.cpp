/*
 * Passes the light's state on to the pet, once at start from the player's data and then on each
 * light event.
 */
#include "rooms/sleepy_face.h"

#include "core/data/player_data_manager.h"
#include "pet/pet_face.h"
#include "rooms/light_controller.h"
#include "rooms/pet_animations_hook.h"

void SleepyFace::OnEnable() {
  Listen(LightController::OnLightChengeEvent, [this](bool on) { Show(on); });
}

void SleepyFace::Start() {
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get()) Show(p->IsLightOn());
}

void SleepyFace::Show(bool lightOn) {
  // An installed hook replaces the lids entirely and gets the opposite sense: true means dark.
  if (house::PetAnimationsHook::LightChanged) {
    house::PetAnimationsHook::LightChanged(!lightOn);
    return;
  }
  if (auto* face = Object().GetInChildren<pet::PetFace>(true)) face->SetLids(lightOn ? 0.0f : 1.0f);
}
