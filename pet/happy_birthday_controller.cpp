/*
 * Runs the birthday as a chain of timed sequences, one starting the next: growth, table with cake,
 * celebration, falling present. The signal heard in OnEnable starts or ends it, and closing the
 * gift panel plays it again. The stages are kept in handles so that StopAll can break the chain
 * wherever it has got to, and ResetRoom then puts the table, cake and present back in their first
 * state. A press on the landed present ends the chain and opens the reward for the pet's level.
 */
#include "pet/happy_birthday_controller.h"

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/log.h"
#include "pet/house_signals.h"
#include "pet/pet_animations_manager.h"

namespace {

void SetY(const engine::Handle<engine::GameObject>& o, float y) {
  if (!o) return;
  engine::Vec3 p = o->LocalPosition();
  p.y = y;
  o->SetLocalPosition(p);
}

}  // namespace

void HappyBirthdayWorldSoundEvents::BoxDrop() { AudioManager::PlayById(43, AudioManager::SoundType::Click); }
void HappyBirthdayWorldSoundEvents::BoxWiggle() { AudioManager::PlayById(44, AudioManager::SoundType::Area); }

void HappyBirthdayController::OnEnable() {
  Listen(RoomSwitcherSignals::OnHappyBirthdayActiveCullback, [this](bool active) { ActiveHappyBirthday(active); });
}

void HappyBirthdayController::Start() {
  if (!petAnimations) petAnimations = PetAnimationsManager::Instance;
}

void HappyBirthdayController::PlayAnimation(int anim) {
  if (PetAnimationsManager* pet = petAnimations.Get()) pet->PlayAnimation(static_cast<PetAnimType>(anim), true);
}

void HappyBirthdayController::ActiveHappyBirthday(bool active) {
  if (active)
    BirthdayStart();
  else
    BirthdayEnd();
}

void HappyBirthdayController::BirthdayStart() {
  // A sequence already running gives way to the new one.
  StopAll();
  // The old stages must be stopped before this, or one of them could move the table or show the
  // cake again after the reset.
  ResetRoom();
  if (roomAnim) roomAnim->SetActive(true);
  growUpDelay = Run(GrowUp());
}

void HappyBirthdayController::GiftPanelClose() { BirthdayStart(); }

// Only asks the house to leave; the cleanup is in BirthdayEnd, which runs when the signal heard in
// OnEnable carries false.
void HappyBirthdayController::ContinueGameplay() {
  if (activeHappyBirthday) activeHappyBirthday(false);
}

void HappyBirthdayController::BirthdayEnd() {
  StopAll();
  ResetRoom();
  if (roomAnim) roomAnim->SetActive(true);
  for (auto* o : {&endBtn, &hbObj, &petGrowupInfo, &growupEffect, &levelUpRevardPopup}) Show(*o, false);
  Show(canvasAnim, false);
}

void HappyBirthdayController::StopAll() {
  growUpDelay.Stop();
  tableMove_.Stop();
  cakeWait_.Stop();
  boxMove_.Stop();
}

void HappyBirthdayController::ResetRoom() {
  // The room's things in their first state: the table below the floor, no cake, no present.
  boxLanded_ = false;
  SetY(table, tableHiddenY);
  Show(cake, false);
  Show(box, false);
  Show(confetyEffect, false);
}

// Counted from the start, growth comes at about 1 s, the note at 2.5 s, and the banner and table
// at 6.5 s; through the later stages the celebration begins near 7.3 s and the present lands near
// 15.8 s. The table runs as a sequence of its own, so this one ends without waiting for it.
engine::Sequence HappyBirthdayController::GrowUp() {
  co_await engine::Seconds(1);
  Show(hbObj, true);
  Show(growupEffect, true);
  PlayAnimation(static_cast<int>(PetAnimType::GROWUP));
  co_await engine::Seconds(1.5);
  Show(petGrowupInfo, true);
  if (petGrowupInfo) Run(engine::tween::SpringOpen(petGrowupInfo));
  co_await engine::Seconds(4);
  AudioManager::PlayById(45, AudioManager::SoundType::Area);
  Show(canvasAnim, true);
  if (canvasAnim) Run(engine::tween::SpringOpen(canvasAnim));
  tableMove_ = Run(TableShow());
  Show(petGrowupInfo, false);
}

engine::Sequence HappyBirthdayController::TableShow() {
  Show(cake, true);
  // Continue comes with the table, and stays.
  Show(endBtn, true);
  if (endBtn) Run(engine::tween::PopIn(endBtn));
  co_await engine::tween::MoveTo(table, engine::Vec3(table ? table->LocalPosition().x : 0, tableY, 0), 0.8f,
                                 engine::Easing::OutBack);
  HappyBirthdayAnimationTrigger trigger;
  trigger.happyBirthdayController = *this;
  trigger.ShowCake();
}

void HappyBirthdayController::ShowCake() {
  PlayAnimation(static_cast<int>(PetAnimType::BIRTHDAY));
  Show(confetyEffect, true);
  // ShowCake is public and may be called while a wait is running; stopping the old wait keeps the
  // present from dropping twice.
  cakeWait_.Stop();
  cakeWait_ = Run(CakeWait());
}

engine::Sequence HappyBirthdayController::CakeWait() {
  co_await engine::Seconds(7.5);
  // "CakeHide": the cake goes, and the present drops in its place beside the pet.
  if (cake) co_await engine::tween::ScaleTo(cake, engine::Vec3(0.01f), 0.3f, engine::Easing::InQuad);
  Show(cake, false);
  // The shrink left the scale at 0.01. It is restored once the cake is hidden, so that the next
  // birthday shows it at full size.
  if (cake) cake->SetLocalScale(1);
  boxMove_ = Run(BoxDrop());
}

engine::Sequence HappyBirthdayController::BoxDrop() {
  Show(box, true);
  SetY(box, boxDropFrom);
  co_await engine::tween::MoveTo(box, engine::Vec3(box ? box->LocalPosition().x : 0, boxY, 0), 0.7f,
                                 engine::Easing::OutBounce);
  HappyBirthdayWorldSoundEvents::BoxDrop();
  boxLanded_ = true;
  // This loop has no end of its own: the present wiggles until StopAll. One round is 2 s of rest
  // and five turns of 0.09 s, about 2.45 s, and the last turn brings it back to 0 degrees.
  while (true) {
    co_await engine::Seconds(2);
    HappyBirthdayWorldSoundEvents::BoxWiggle();
    for (float angle : {8.0f, -8.0f, 5.0f, -5.0f, 0.0f}) {
      if (box)
        co_await engine::tween::Value(
            [h = box](float a) {
              if (h) h->SetLocalEuler({0, 0, a});
            },
            box->LocalEuler().z, angle, 0.09f, engine::Easing::InOutSine);
    }
  }
}

void HappyBirthdayController::Update() {
  // The present takes taps once it has landed.
  if (!boxLanded_ || !pressHits || !pressHits(boxColl.Get())) return;
  StopAll();
  // Clears boxLanded_ as well, so the reward opens once for one landing.
  ResetRoom();
  // The banner goes with the room's things while the presents show; the replay brings both back.
  Show(canvasAnim, false);
  if (roomAnim) roomAnim->SetActive(false);
  AudioManager::StopAreaSounds();
  Show(levelUpRevardPopup, true);
  const PlayerDataManager* record = PlayerDataManager::Instance.Get();
  const int level = record ? record->PetLevel() : 0;
  if (!showBirthdayReward || !showBirthdayReward(level))
    engine::Log::Error("Не найден уровень и день рождения {}", level);
}
