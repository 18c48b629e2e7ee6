#pragma once
// The first-run tutorial's own room pieces. Each is the house's piece with the tutorial's differences: it
// touches no player data and reports its progress to the tutorial's controller. The pet's animation queue
// and caress, one plate of food, the shower's washcloth and foam, its watering can, and the opening's
// gift box and rainbow.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "pet/pet_anim_type.h"
#include "rooms/bubble_chank.h"

class Tutorial;
class PetCastomizationItemsFasad;
class PetEffectsFasad;
class SquashAnim;

// The pet's animation queue, moods and caress, on the baby model alone.
class TutorialPetAnimations : public engine::Behaviour {
 public:
  engine::Handle<Tutorial> tutorial;
  engine::Handle<engine::Animator> levelOneAnim;
  engine::Handle<engine::CapsuleCollider> bodyColl;
  engine::Handle<PetEffectsFasad> effects;  // its heart stream
  float sleepAnimationCooldown = 12;
  std::deque<PetAnimType> animationQueue;
  bool playHungry = false, playToilet = false, playSad = false, playSleepe = false;
  bool canTouch = false, isTouching = false;
  float sleepTimer = 0;

  void PlayAnimation(PetAnimType animType, bool cutPrevAnim);
  void StopCurrentAnimation();
  void ClearQueue() { animationQueue.clear(); }
  void CanTouch(bool active) { canTouch = active; }
  void PlayHungryAnim();
  void PlayToiletAnim();
  void PlaySadAnim();
  void PlaySleepeAnim();
  void StopToiletAnim();
  void StartToSleep();
  // Ends a caress that runs: the hearts and the purr stop.
  void EndCaress();
  // An animation plays: not yet back in a full pass of idle.
  bool AnimatorIsPlaying() const;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void SetMood(bool hungry, bool toilet, bool sad, bool sleepy);
  void Refill();
  void TouchCheck();
  long long triggerFrame_ = -1;
};

// One plate of food: a drag released at the mouth, or a short tap that sends the portion flying there,
// feeds the pet once.
class TutorialFoodOnPlate : public engine::Behaviour {
 public:
  engine::Handle<Tutorial> tutorial;
  engine::Handle<TutorialPetAnimations> tutorialPetAnimations;
  std::function<engine::Vec3()> unicornMauth;  // the drawn mouth, in the world
  engine::Handle<engine::SpriteRenderer> iconSR;
  engine::Handle<engine::TextMesh> countTxt;
  engine::Handle<engine::Collider2D> coll;
  std::string foodIcon;
  int count = 1;
  float minFeedRadius = 0.35f;
  float flyToMouthSpeed = 2;
  float mouthOffset = 0;  // the feeding point lies on the drawn mouth

  bool isUse = false, canUse = false, notHungry = false, flyToMouth = false;
  float clickTImer = 0, flyTimer = 0;

  engine::Vec3 RestPosition() const { return defPos; }
  bool NearMouth() const;
  void Feed();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void Release();
  engine::Vec3 defPos{0}, clickOffset{0};
};

// The washcloth that soaps the pet with a broad brush, the ready-made foam coat and the end of the foam.
class TutorialShowerController : public engine::Behaviour, public IBubbleController {
 public:
  static constexpr int kBubbleMax = 25;  // the whole number nearest to 8 pi
  engine::Handle<Tutorial> tutorial;
  engine::Handle<PetCastomizationItemsFasad> unicornSkin;
  engine::Handle<engine::GameObject> washcloth;
  engine::Handle<engine::Collider2D> washclothColl, duckColl;
  engine::Handle<SquashAnim> duckAnim;
  std::function<engine::GameObject*()> bubbleParent;  // where the pet's soap sticks
  // The ready-made coat: points in the bubble anchor's space.
  std::vector<engine::Vec3> bubblePreset;
  std::vector<engine::Handle<BubbleChank>> bubbleChankPool;
  float washclothBackSpeed = 20;
  float washclothThicknes = 1;
  float bubbleToCoinPercent = 0.6f;
  float bubbleMinDist = 0.8f;

  int bubbleChankCount = 0;
  bool canWash = false, washUsed = false, isSoaping = false, isFlushing = false, isBubbleSoundPlaying = false;
  bool isUse = false, canUse = false;
  float time = 1;

  int SoapingTarget() const;
  void ActiveWashcloth(bool active);
  void AddAllBubbleChanks();
  void ShowerClose();
  void SetIsFlushing(bool value) override { isFlushing = value; }
  void DisableBubbleChank() override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void ReleaseWashcloth();
  void CheckBubble();
  BubbleChank* Place(engine::Vec3 at);
  engine::Vec3 washclothOriginalPos{0}, washclothLastPos{0};
  bool started_ = false;
};

// The watering can: pressed, it pours and rides above the finger inside its box.
class TutorialWatercan : public engine::Behaviour {
 public:
  engine::Handle<Tutorial> tutorial;
  engine::Handle<TutorialShowerController> tutorialShowerController;
  engine::Handle<TutorialPetAnimations> tutorialPetAnimations;
  engine::Handle<engine::Collider2D> coll;
  engine::Handle<engine::ParticleSystem> waterPartical;
  float moveRange = 5;
  float backSpeed = 20;
  float heightAboveFinger = 5;
  bool pourAlways = false;  // the water runs whether the can is held or not (for bench)
  bool isUse = false, canUse = false;
  float time = 1;

  engine::Vec2 MoveLimitMin() const { return limitMin; }
  engine::Vec2 MoveLimitMax() const { return limitMax; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;
  void OnPointerEnter(const engine::PointerEvent&) override;

 private:
  void Release(bool react);
  engine::Vec3 defPos{0}, lastPos{0};
  engine::Vec2 limitMin{0}, limitMax{0};
};

// The dropped gift box: a tap opens it.
class BoxTrigger : public engine::Behaviour {
 public:
  engine::Handle<Tutorial> tutorial;
  engine::Handle<engine::Collider2D> coll;
  engine::Handle<engine::GameObject> boxShadow, boxParticals;
  void Active();
  void Update() override;
};

// The rainbow over the landed box: a tap opens the box as well.
class RainbowTrigger : public engine::Behaviour {
 public:
  engine::Handle<Tutorial> tutorial;
  engine::Handle<engine::Collider2D> coll;
  engine::Handle<BoxTrigger> box;
  void Active();
  void UnicornApear();
  void Update() override;
};

// A pointing hand that acts out a gesture on its target, over and over: a tap, a drag from one point to
// another, a rub round a point, or a sweep to and fro. The fingertip is the hand's origin. A screen hand
// moves in its parent's layout pixels, a scene hand in world units; neither takes a touch.
class TutorialHand : public engine::Behaviour {
 public:
  enum class Gesture { Tap, Drag, Rub, Sweep };
  bool screen = false;
  float reach = 0.8f;  // how far the finger comes from, in its units

  // Shows the hand under `parent` (kept when null) acting out `gesture` between `from` and `to`.
  void Play(engine::GameObject* parent, Gesture gesture, engine::Vec3 from, engine::Vec3 to);
  void Hide();
  Gesture Current() const { return gesture_; }
  engine::Vec3 Target() const { return to_; }
  engine::Vec3 From() const { return from_; }

  void Update() override;

 private:
  void Put(engine::Vec3 at, float press);
  Gesture gesture_ = Gesture::Tap;
  engine::Vec3 from_{0}, to_{0};
  float t_ = 0;
};
