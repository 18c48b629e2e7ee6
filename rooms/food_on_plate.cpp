/*
 * Runs the portion on the plate: it can be dragged to the pet's mouth or tapped to fly there, and
 * is then eaten. One of the Init calls sets what lies on the plate and the callbacks; Update then
 * moves the gesture along by four flags, and both ways of eating end in Feed. canUse means the
 * finger holds the portion, isUse that it is away from its plate, flyToMouth and foodScaleAnim
 * that it is on its way to being eaten. Awake must have read the rest position first, since every
 * reset returns to it.
 */
#include "rooms/food_on_plate.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/shell/main_menu_controller.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_taps.h"

using engine::Vec3;
using house::PetAnimationsHook;

void FoodOnPlate::Awake() {
  if (foodTransf) {
    // The rest place is kept twice: locally, for putting the portion back, and in world units, as
    // the start of the flight.
    startPosition = foodTransf->LocalPosition();
    defPos = foodTransf->Position();
    if (!foodCollider) foodCollider = foodTransf->Get<engine::Collider2D>();
    flyToMouthPos = {0, -0.7f, defPos.z};
  }
}

void FoodOnPlate::ShowCount() {
  if (countTxt) countTxt->SetText(std::to_string(isPotion ? potionCount : foodCount));
}

// A new item, or none, ends whatever the old one was doing: nothing carried over is eaten.
void FoodOnPlate::DropGesture() {
  isUse = canUse = flyToMouth = foodScaleAnim = false;
  clickTImer = flyTimer = foodScaleTimer = 0;
  if (foodTransf) {
    foodTransf->SetLocalPosition(startPosition);
    foodTransf->SetLocalScale(1);
  }
}

// A food or a potion: the portion and its count shown, touchable, with no gesture carried over.
void FoodOnPlate::ShowPortion() {
  DropGesture();
  if (foodCollider) foodCollider->SetEnabled(true);
  if (adsCollider) adsCollider->SetEnabled(false);
  if (foodTransf) foodTransf->SetActive(true);
  if (countGo) countGo->SetActive(true);
  if (adsBtn) adsBtn->SetActive(false);
}

void FoodOnPlate::Init(const FoodItemSO& foodParam, int count, engine::GameObject& foodItemTransform,
                       FeedCallback onFeedCullback, std::function<void()> notHungryCullback, Vec3 mouth) {
  // Comes first, so a gesture in progress ends before the new item arrives and can't eat from it.
  ShowPortion();
  isAds = isPotion = false;
  onFeed = std::move(onFeedCullback);
  onNotHungry = std::move(notHungryCullback);
  onUsePotion = nullptr;
  foodItem = foodParam;
  foodCount = count;
  foodItemPos = foodItemTransform;
  ShowCount();
  if (iconSR) iconSR->SetSprite(foodParam.icon);
  mouthPos = mouth;
}

void FoodOnPlate::InitPotion(PotionType potionType, int count, const std::string& icon,
                             engine::GameObject& foodItemTransform, PotionCallback usePotionCullback, Vec3 mouth) {
  ShowPortion();
  isAds = false;
  isPotion = true;
  onUsePotion = std::move(usePotionCullback);
  onFeed = nullptr;
  // Cleared so that Feed and CanStartFeed deal with the potion alone; Init does the reverse by
  // dropping the potion callback.
  foodItem.reset();
  potionItem = potionType;
  potionCount = count;
  foodItemPos = foodItemTransform;
  ShowCount();
  if (iconSR) iconSR->SetSprite(icon);
  mouthPos = mouth;
}

void FoodOnPlate::InitAds(std::function<void()> adsClickCullback) {
  DropGesture();
  onAdsClick = std::move(adsClickCullback);
  isAds = true;
  isPotion = false;
  foodItem.reset();
  if (foodTransf) foodTransf->SetActive(true);
  // With no advert picture set, the plate keeps the one it had.
  if (iconSR && !adsIcon.empty()) iconSR->SetSprite(adsIcon);
  if (countGo) countGo->SetActive(false);
  if (adsBtn) adsBtn->SetActive(true);
  // Just one of the two colliders takes presses: the advert's here, the portion's in ShowPortion.
  if (foodCollider) foodCollider->SetEnabled(false);
  if (adsCollider) adsCollider->SetEnabled(true);
}

void FoodOnPlate::InitEmpty() {
  DropGesture();
  isAds = isPotion = false;
  onFeed = nullptr;
  onUsePotion = nullptr;
  onNotHungry = nullptr;
  onAdsClick = nullptr;
  foodItem.reset();
  foodCount = potionCount = 0;
  if (adsCollider) adsCollider->SetEnabled(false);
  if (foodTransf) foodTransf->SetActive(false);
  if (countGo) countGo->SetActive(false);
  if (adsBtn) adsBtn->SetActive(false);
}

void FoodOnPlate::UpdatePos() {
  // Must be called with the portion at rest: a position read in the middle of a drag would become
  // the start of the next flight.
  if (foodTransf) defPos = foodTransf->Position();
}

void FoodOnPlate::ResetPosition() {
  if (!foodTransf) return;
  foodTransf->SetLocalPosition(startPosition);
  UpdatePos();
}

void FoodOnPlate::ChangeMovement(bool active) {
  // Mind the sense: true freezes the portion and false lets it move again. A flight under way is
  // called off without eating, and the pet's waiting animation stops with it.
  disableMovement = active;
  if (flyToMouth && foodTransf) {
    foodTransf->SetPosition(defPos);
    PetAnimationsHook::Call(PetAnimationsHook::StopCurrentAnimation);
  }
  isUse = canUse = flyToMouth = false;
  flyTimer = foodScaleTimer = 0;
  if (foodTransf) foodTransf->SetLocalScale(1);
  if (!active) {
    // The portion is back on its plate before the rest position is read again.
    if (foodTransf && !foodScaleAnim) foodTransf->SetLocalPosition(startPosition);
    UpdatePos();
  }
}

bool FoodOnPlate::CanStartFeed() const {
  PlayerDataManager* p = PlayerDataManager::Instance.Get();
  // Without player data nothing can be eaten.
  if (!p) return false;
  if (isPotion) {
    switch (potionItem) {
      case PotionType::Energy:
        if (p->SleepCurrent() >= p->SleepMax) return false;
        break;
      case PotionType::Hungry:
        if (p->HungryCurrent() <= 0) return false;
        break;
      case PotionType::AllStat:
        // Refused only when all four needs are full; a single one below its maximum is enough to
        // let it be drunk.
        if (p->SleepCurrent() >= p->SleepMax && p->HungryCurrent() >= p->HungryMax &&
            p->MinigameEntertainmentCurrent() >= p->MinigameEntertainmentMax() && p->ToiletCurrent() >= p->ToiletMax)
          return false;
        break;
    }
    return !p->IsPetSick(HealthReduceReason::Food);
  }
  // Food needs room below the maximum and a pet that isn't sick in the way that rules out food;
  // potions end with the same sickness check.
  return p->HungryCurrent() < p->HungryMax && !p->IsPetSick(HealthReduceReason::Food);
}

bool FoodOnPlate::NearMouth() const {
  if (!foodTransf) return false;
  const Vec3 at = foodTransf->Position();
  // A square and not a circle, around a point mouthOffset above the mouth. With a radius of 1, a
  // portion 0.9 off on both axes counts, though it is about 1.27 away. Depth is ignored.
  return std::abs(at.x - mouthPos.x) <= minFeedRadius && std::abs(at.y - (mouthPos.y + mouthOffset)) <= minFeedRadius;
}

void FoodOnPlate::Update() {
  if (disableMovement || !foodTransf) return;
  // 1. A press on the portion (ignored while one is flying or shrinking away: it is eaten once).
  if (!flyToMouth && !foodScaleAnim && !canUse &&
      (rooms::PressHits(foodCollider.Get()) || rooms::PressHits(adsCollider.Get()))) {
    if (isAds) {
      if (onAdsClick) onAdsClick();
    } else if (!IsEmpty() && CanStartFeed()) {
      // Set before step 3 of the same frame, which is where the press is still seen as new and the
      // grip is recorded.
      isUse = canUse = true;
      PetAnimationsHook::Call(PetAnimationsHook::ClearQueue);
      PetAnimationsHook::Play("FOODNEARMOUTH");
    } else if (!IsEmpty()) {
      PlayerDataManager* p = PlayerDataManager::Instance.Get();
      AudioManager* audio = AudioManager::Instance.Get();
      if (audio) audio->StopAllAreaSoundEffects(), audio->PlaySoundById(12);
      // Any sickness counts here, while CanStartFeed asks only about the kind that rules out food.
      const bool sick = p && p->IsPetSick();
      PetAnimationsHook::Play(p && p->IsSad() && !sick ? "SHAKESHEADFUN" : "SHAKESHEADSAD");
      if (sick)
        if (MainMenuController* menu = MainMenuController::Instance.Get()) menu->ActiveSickDialogPopup(true);
      // Runs for every refusal, a sick pet's too, not just for a full one.
      if (onNotHungry) onNotHungry();
    }
  }
  // 2.
  if (clickTImer > 0) clickTImer -= engine::Time::Delta();
  // 3. Carried by the finger.
  if (canUse) {
    if (engine::Input::PointerHeld()) {
      const engine::Vec2 p = rooms::TouchPoint(*foodTransf);
      const Vec3 finger{p.x, p.y, foodTransf->Position().z};
      if (engine::Input::PointerDown()) {
        // Keeps the portion from jumping its centre to the finger: it stays as far from it as when
        // it was gripped.
        clickOffset = foodTransf->Position() - finger;
        clickOffset.z = 0;
        // A release within this 0.1 s counts as a tap and sends the portion flying; a later one
        // away from the mouth sends it back.
        clickTImer = 0.1f;
      }
      // Covers 40% of the remaining gap each frame, so a gap of 10 becomes 6, then 3.6, and the
      // portion trails softly behind the finger.
      foodTransf->SetPosition((finger + clickOffset) * 0.4f + foodTransf->Position() * 0.6f);
    } else {
      // Checked before the tap, so a quick release already at the mouth shrinks on the spot
      // instead of flying. In both cases isUse stays true, which keeps step 4 from pulling the
      // portion home.
      if (NearMouth()) {
        foodScaleAnim = true;
        foodScaleTimer = 0;
      } else if (clickTImer > 0) {
        flyToMouth = true;
        flyTimer = 0;
      } else {
        PetAnimationsHook::Call(PetAnimationsHook::StopCurrentAnimation);
        isUse = false;
      }
      canUse = false;
    }
  }
  // 4. Back to the plate.
  if (!isUse && !flyToMouth && !foodScaleAnim && foodTransf->LocalPosition() != startPosition)
    foodTransf->SetLocalPosition(startPosition * 0.4f + foodTransf->LocalPosition() * 0.6f);
  // 5. The tapped portion's flight.
  if (flyToMouth) {
    // The timer counts in flights and not in seconds: at a speed of 2 the trip takes half a
    // second. The portion shrinks as it goes and has no size left on arrival.
    flyTimer += engine::Time::Delta() * flyToMouthSpeed;
    const float t = std::clamp(flyTimer, 0.0f, 1.0f);
    foodTransf->SetPosition(defPos + (flyToMouthPos - defPos) * t);
    foodTransf->SetLocalScale(1 - t);
    if (flyTimer >= 1) {
      flyToMouth = false;
      Feed();
    }
  }
  // 6. Shrinking away at the mouth.
  if (foodScaleAnim) {
    foodScaleTimer += engine::Time::Delta() * foodScaleAnimSpeed;
    foodTransf->SetLocalScale(1 - std::clamp(foodScaleTimer, 0.0f, 1.0f));
    if (foodScaleTimer >= 1) {
      // Cleared before Feed, whose callback may put a new item on the plate; the same holds for
      // the flight above.
      foodScaleAnim = false;
      Feed();
    }
  }
}

void FoodOnPlate::Feed() {
  flyTimer = foodScaleTimer = 0;
  canUse = false;
  isUse = false;
  PetAnimationsHook::Play("DRINK");
  AudioManager* audio = AudioManager::Instance.Get();
  if (audio && (isPotion || (foodItem && foodItem->isDrink))) audio->StartDrinking();
  if (audio) audio->StopAllAreaSoundEffects(), audio->PlaySoundById(32, AudioManager::SoundType::Area);
  if (foodTransf) foodTransf->SetLocalPosition(startPosition);
  // What remains of this portion's stock, kept apart from the fields because the callback may
  // refill the plate and overwrite them.
  int left = 0;
  if (isPotion) {
    engine::Log::Info("Выпили {}", engine::EnumName(potionItem));
    left = --potionCount;
    ShowCount();
    if (onUsePotion && foodItemPos) onUsePotion(potionItem, *foodItemPos);
  } else if (foodItem) {
    // The count drops and is shown before the callback, so a refill from there has the last word
    // on the number.
    left = --foodCount;
    ShowCount();
    const FoodItemSO eaten = *foodItem;  // the callback may refill this plate
    if (onFeed && foodItemPos) onFeed(eaten, *foodItemPos);
  }
  // The portion arrives here at size zero. With some left the next one appears at full size; with
  // a count of 1, left is 0 and the plate stays bare until an Init call restores the scale.
  if (foodTransf && left > 0) foodTransf->SetLocalScale(1);
}
