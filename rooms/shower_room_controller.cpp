/*
 * Runs the bathroom: the washcloth lays foam chunks from a pool on the pet, drops from the
 * watering can rinse them, and a finished rinse updates the record. Once enough chunks are laid
 * canWash is set, and DisableBubbleChank ends the round when the count falls to zero. The can and
 * the controller work on the same pool, and the can reports back when it is let go. The room
 * signal starts and ends a visit through ActiveShower, and the controller's Update does nothing
 * outside one.
 */
#include "rooms/shower_room_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/shell/main_menu_controller.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/platform/clock.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"
#include "rooms/room_taps.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

namespace {

AudioManager* Audio() { return AudioManager::Instance.Get(); }
void Play(int id, AudioManager::SoundType kind) {
  // Without an audio manager the sound is skipped and the game goes on.
  if (AudioManager* a = Audio()) a->PlaySoundById(id, kind);
}
void StopAreaSounds() {
  if (AudioManager* a = Audio()) a->StopAllAreaSoundEffects();
}

}  // namespace

// ------------------------------------------------------------------ watering can

void WatercanMovement::Awake() {
  defPos = Object().Position();
  // The can may move half of moveRange to each side and moveRange less 0.8 up or down: a range of
  // 4 allows 2 sideways and 3.2 vertically. A range under 0.8 would put the lower limit above the
  // upper one.
  moveLimit.min = {defPos.x - moveRange / 2, defPos.y - (moveRange - 0.8f)};
  moveLimit.max = {defPos.x + moveRange / 2, defPos.y + (moveRange - 0.8f)};
}

void WatercanMovement::Update() {
  ShowerRoomController* shower = showerController.Get();
  // Taken before the press is handled, so the frame of the press only starts the water and its
  // sounds; the can follows the finger from the next frame.
  const bool held = canUse && isUse && Input::PointerHeld();
  // Flushing time earns experience in the controller's Update, so the flag drops as soon as the
  // can is not held.
  if (!held && shower) shower->SetIsFlushing(false);
  // Runs whether or not the can is held, so drops still in the air go on rinsing.
  WaterTheChunks();
  if (canUse && Input::PointerDown() && !isUse) {
    isUse = true;
    if (auto* water = waterPartical.Get()) water->Play();
    Play(2, AudioManager::SoundType::Area);
    Play(18, AudioManager::SoundType::Area);
    Play(10, AudioManager::SoundType::Area);
    return;
  }
  if (held) {
    const Vec3 finger = care::TouchAtDepthOf(Object());
    const Vec2 lo = MoveLimitMin(), hi = MoveLimitMax();
    // The offset is added before clamping, so the limits apply to the can and not to the finger.
    Object().SetPosition(Vec3(std::clamp(finger.x, lo.x, hi.x), std::clamp(finger.y + heightAboveFinger, lo.y, hi.y),
                              Object().Position().z));
    return;
  }
  if (isUse && !Input::PointerHeld()) Release();
}

void WatercanMovement::Release() {
  // Has to come first: the closing sound 9 is an area sound too and would be cut off.
  StopAreaSounds();
  Play(9, AudioManager::SoundType::Area);
  house::PetAnimationsHook::Play("SHOWERSHORT", true);
  Play(30, AudioManager::SoundType::Pet);
  PutBack();
  if (ShowerRoomController* shower = showerController.Get()) shower->EndUsingWatersingCan();
}

void WatercanMovement::PutBack() {
  if (auto* water = waterPartical.Get()) water->Stop();
  isUse = false;
  // Another pour needs canUse to be set again; a press alone no longer starts one.
  canUse = false;
  Object().SetPosition(defPos);
}

void WatercanMovement::OnApplicationFocus(bool focused) {
  // A finger lifted while the game was away must not leave the can pouring.
  if (!focused && isUse) {
    // Unlike Release, this plays no closing sound or animation and does not report to the
    // controller.
    StopAreaSounds();
    PutBack();
  }
}

void WatercanMovement::WaterTheChunks() {
  ShowerRoomController* shower = showerController.Get();
  engine::ParticleSystem* water = waterPartical.Get();
  if (shower && water) care::WaterChunks(*water, shower->bubbleChankPool);
}

namespace care {

// Water reaches a chunk when one of its drops lies over it this frame.
void WaterChunks(engine::ParticleSystem& water, const std::vector<engine::Handle<BubbleChank>>& pool) {
  if (water.ParticleCount() == 0) return;
  // Particles of a local system are stored relative to it and must be transformed before they are
  // compared with a chunk's world position.
  const bool world = water.simulationSpace == engine::SimulationSpace::World;
  for (const auto& handle : pool) {
    BubbleChank* chunk = handle.Get();
    if (!chunk || !chunk->Object().ActiveInHierarchy()) continue;
    const Vec3 c = chunk->Object().Position();
    // A chunk shrunk nearly to nothing is still found by the water, which then washes it away.
    const float parent = chunk->Object().Parent() ? std::abs(chunk->Object().Parent()->LossyScale().x) : 1.0f;
    // With hitRadius 0.5, parent scale 2, size 0.1 and start size 0.3, the radius is 0.5 * 2 * 0.3
    // = 0.3.
    const float r = chunk->hitRadius * parent * std::max(chunk->GetSize(), chunk->bubbleStartSize);
    for (const engine::Particle& p : water.Particles()) {
      const Vec3 at = world ? p.position : water.Object().TransformPoint(p.position);
      const float dx = at.x - c.x, dy = at.y - c.y;
      if (dx * dx + dy * dy <= r * r) {
        chunk->OnParticleCollision();
        // One hit per chunk and frame, however many drops lie over it, so a denser spray does not
        // rinse a chunk faster.
        break;
      }
    }
  }
}

}  // namespace care

// ------------------------------------------------------------------ the room

int ShowerRoomController::SoapingThreshold() const {
  // Rounds to the nearest whole chunk, by default with halves going to the even number: 0.75 of a
  // maximum of 30 is 22.5 and gives 22.
  return static_cast<int>(std::nearbyint(bubbleToCoinPercent * kBubbleMax));
}

bool ShowerRoomController::ComputeCanDoShower() const {
  if (!playerParam) return false;
  const double minutes = DateBinary::MinutesBetween(playerParam->LastShowerTimeBinary(), engine::WallClock::Now());
  // Only full hours count: 599 minutes are 9 hours and too early, 600 are enough.
  return std::floor(minutes / 60) >= 10;
}

void ShowerRoomController::Start() {
  playerParam = PlayerDataManager::Instance.Get();
  if (engine::GameObject* cloth = washcloth.Get()) washclothOriginalPos = washclothLastPos = cloth->Position();
  canDoShower = ComputeCanDoShower();
}

void ShowerRoomController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) {
    // Comparing both ends means that a switch from the bathroom to itself neither restarts nor
    // ends the visit.
    if (to == RoomType::Bathroom && from != RoomType::Bathroom) ActiveShower(true);
    if (from == RoomType::Bathroom && to != RoomType::Bathroom) ActiveShower(false);
    if (helperHand) helperHand->SetActive(false);
    timeBeforeHelperHand = 0;
  });
}

void ShowerRoomController::ActiveShower(bool active) {
  // Fetched here as well, in case the room opens before Start has run or the record was not there
  // yet.
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  shown_ = active;
  if (showerExitBtn) showerExitBtn->ActiveMenu(active);
  if (active) {
    if (auto* coin = coinRiseAnim.Get()) {
      coin->Rewind();
      coin->Object().SetLocalPosition(Vec3(0, -4, 0));
    }
    care::DressWetRoom(tiles, care::ActivePicture(tileData));
    care::DressWetRoom(wallpapers, care::ActivePicture(wallpaperData));
    bubbleChankCount = 0;
    canWash = false;
    if (PetCastomizationManager* looks = petCastomization.Get()) bubbleParent = looks->GetBubbleParent();
    // Worked out again on entry, since the ten hours may have passed since the last check.
    canDoShower = ComputeCanDoShower();
    return;
  }
  // Leaving: the tools go back to rest and every chunk goes back to the pool, unrinsed.
  if (WatercanMovement* can = watercanMovement.Get(); can && can->IsInUse()) can->PutBack();
  if (isUse) ReleaseWashcloth();
  // Must follow ReleaseWashcloth, which sets time to 0 to start the glide; at 1 there is no glide
  // and the cloth is put back at once.
  time = 1;
  if (engine::GameObject* cloth = washcloth.Get()) cloth->SetPosition(washclothOriginalPos);
  for (auto& chunk : bubbleChankPool)
    if (chunk && chunk->Object().ActiveSelf()) chunk->ReturnToPool();
  isFlushing = isSoaping = false;
  isBubbleSoundPlaying = false;
  startIdleTimer = false;
  // Soaped but not rinsed to the end: the dirt that CheckBubble removed returns and the gathered
  // experience is lost, so a reward has to be earned within one visit.
  if (canDoShower && isSoapingComplete) {
    isSoapingComplete = false;
    expAccumulating = 0;
    if (PetCastomizationManager* looks = petCastomization.Get()) looks->AddDirt();
  }
}

void ShowerRoomController::Update() {
  if (!shown_) return;
  const float dt = engine::Time::Delta();
  const bool press = rooms::PressedOnRoom();
  // 1. Press: the duck squeaks; the washcloth is picked up.
  if (press) {
    if (rooms::PressHits(duckColl.Get())) {
      if (SquashAnim* duck = duckAnim.Get()) duck->Play();
      Play(17, AudioManager::SoundType::Click);
    }
    if (rooms::PressHits(washclothColl.Get())) {
      isUse = true;
      canUse = true;
    }
  }
  // 2. Rubbing, then the washcloth under the finger.
  if (canUse && Input::PointerHeld()) {
    // The foam is placed by a ray from the pointer; the cloth itself is only a picture that
    // follows the finger.
    CheckBubble();
    if (engine::GameObject* cloth = washcloth.Get()) {
      const Vec3 p = care::TouchAtDepthOf(*cloth);
      cloth->SetPosition(Vec3(p.x, p.y, cloth->Position().z));
    }
  } else if (isUse && !Input::PointerHeld()) {
    ReleaseWashcloth();
  }
  // 3. The washcloth glides home.
  if (!isUse && time < 1) {
    // Runs from 0 to 1, so a washclothBackSpeed of 2 brings the cloth home in half a second.
    time += dt * washclothBackSpeed;
    if (engine::GameObject* cloth = washcloth.Get())
      cloth->SetPosition(engine::mathf::Lerp(washclothLastPos, washclothOriginalPos, time));
    StopAreaSounds();
  }
  // 4. Experience for the time spent soaping and rinsing a rewarded shower.
  if ((isSoaping || isFlushing) && canDoShower) {
    expTimer += dt;
    if (expTimer >= 1) {
      expTimer = 0;
      // Only gathered here; it reaches the record in DisableBubbleChank.
      expAccumulating += exp;
    }
  }
  // 5. The hint hand, after a while with nothing on the pet.
  if (Input::PointerDown() && timeBeforeHelperHand > 0) {
    if (helperHand) helperHand->SetActive(false);
    timeBeforeHelperHand = 0;
  }
  if (startIdleTimer) {
    timeBeforeHelperHand += dt;
    // The 2.6 seconds are added to the set delay: a delay of 5 shows the hand after 7.6.
    if (timeBeforeHelperHand >= delayBeforeHelperHand + 2.6f) {
      if (helperHand) helperHand->SetActive(true);
      // Stops the count but leaves it above 0, which is what lets the next press hide the hand.
      startIdleTimer = false;
    }
  }
}

void ShowerRoomController::ReleaseWashcloth() {
  isUse = false;
  canUse = false;
  isSoaping = false;
  if (engine::GameObject* cloth = washcloth.Get()) washclothLastPos = cloth->Position();
  time = 0;
}

void ShowerRoomController::CheckBubble() {
  if (bubbleChankCount >= kBubbleMax) {
    isSoaping = false;
    return;
  }
  // canWash lets this happen once a round. The dirt goes and the coin rises as soon as the
  // threshold is reached, while gold and experience wait for the rinse.
  if (bubbleChankCount >= SoapingThreshold() && !canWash) {
    if (canDoShower) {
      isSoapingComplete = true;
      if (PetCastomizationManager* looks = petCastomization.Get()) looks->RemoveDirt();
      if (CoinRiseAnim* coin = coinRiseAnim.Get()) coin->Play();
    }
    // Set without a reward too, so that a shower taken too early still refills the shower value
    // when rinsed.
    canWash = true;
  }
  const auto hit = care::CameraRayHit(Input::PointerPosition(), 30, care::Mask(care::kBubbleParentLayer));
  if (!hit) {
    isSoaping = false;
    if (isBubbleSoundPlaying) {
      isBubbleSoundPlaying = false;
      StopAreaSounds();
    }
    return;
  }
  if (!isBubbleSoundPlaying) {
    isBubbleSoundPlaying = true;
    Play(1, AudioManager::SoundType::Area);
  }
  float best = 0;
  BubbleChank* nearest = NearestShownChunk(bubbleChankPool, hit->point, best);
  // Rubbing close to a shown chunk makes that one grow instead of laying another, which spreads
  // the foam over the pet. With no chunk shown yet, a new one is laid.
  if (nearest && best <= bubbleMinDist) {
    isSoaping = nearest->IncreaseSize(engine::Time::Delta() * 0.5f);
    return;
  }
  for (auto& handle : bubbleChankPool) {
    BubbleChank* chunk = handle.Get();
    if (!chunk || chunk->Object().ActiveSelf()) continue;
    chunk->Object().SetActive(true);
    chunk->Init(this);
    if (engine::GameObject* parent = bubbleParent.Get()) chunk->Object().SetParent(parent, false);
    // Set after the change of parent, so the chunk ends up at the hit point in the world whatever
    // the parent's place and scale.
    chunk->Object().SetPosition(hit->point);
    isSoaping = true;
    ++bubbleChankCount;
    return;
  }
}

void ShowerRoomController::DisableBubbleChank() {
  isFlushing = false;
  --bubbleChankCount;
  // If fewer chunks than the threshold were laid, canWash is false, and rinsing them all changes
  // nothing in the record.
  if (canWash && bubbleChankCount <= 0) {
    if (playerParam) {
      if (isSoapingComplete) {
        playerParam->AddExpirience(expAccumulating);
        expAccumulating = 0;
        // Adds a fifth of the maximum: 20 when the maximum is 100.
        playerParam->SetMinigameEntertainmentCurrent(playerParam->MinigameEntertainmentCurrent() +
                                                     0.2f * playerParam->MinigameEntertainmentMax());
        playerParam->SetPlayerGold(playerParam->PlayerGold() + goldReward);
        if (CoinRiseAnim* coin = coinRiseAnim.Get()) coin->Play();
        // Eligibility is worked out again only on the next entry, so without this a second round
        // in the same visit would pay again.
        canDoShower = false;
        isSoapingComplete = false;
      }
      playerParam->SetShowerCurrent(playerParam->ShowerMax);
      if (MainMenuController* menu = MainMenuController::Instance.Get()) menu->UpdateToiletMaskEveryFrame();
      // Stamped after an unrewarded rinse as well, so each finished shower starts the ten hours
      // anew.
      playerParam->SetLastShowerTimeBinary(DateBinary::ToBinary(engine::WallClock::Now()));
    }
    canWash = false;
  }
  // While the can is in use the wait for the hint is put off; EndUsingWatersingCan starts it once
  // the can is let go.
  if (bubbleChankCount <= 0 && !(watercanMovement && watercanMovement->IsInUse())) StartIdleTimer();
}

void ShowerRoomController::EndUsingWatersingCan() {
  if (bubbleChankCount <= 0) StartIdleTimer();
}

void ShowerRoomController::StartIdleTimer() {
  startIdleTimer = true;
  if (helperHand) helperHand->SetActive(false);
  timeBeforeHelperHand = 0;
}

void ShowerRoomController::OnApplicationFocus(bool focused) {
  if (!focused && isUse) {
    ReleaseWashcloth();
    // Cleared so that the next rub starts the foam sound again.
    isBubbleSoundPlaying = false;
    StopAreaSounds();
  }
}
