#pragma once
// The one controller that makes the house's pet move: it drives the state machine of the model of the
// current size by triggers and bools, plays a queue of animations whenever the pet is back in idle,
// refills it from the needs, and turns touches into strokes and leg taps. It sleeps and wakes with the
// bedroom light, shows sickness, greets, and pauses while an overlay covers the room.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/types.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics_3d.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "pet/pet_anim_type.h"

class PlayerDataManager;
class PetCastomizationManager;
class TalkBackRecorder;

// The animation by which the pet shows a sickness.
PetAnimType SicknessShow(SicknessType sickness);

class PetAnimationsManager : public engine::Behaviour {
 public:
  // The scene's controller; a second one destroys itself.
  static inline engine::Handle<PetAnimationsManager> Instance;

  engine::Handle<PetCastomizationManager> petCastomizationManager;
  TalkBackRecorder* talkBackManager = nullptr;  // may be absent: then recording is simply not steered
  // The models of Baby, Teenager and Adult.
  engine::Handle<engine::Animator> levelOneAnim, levelTwoAnim, levelThreeAnim;
  // Touch zones of the active model; UpdatePetSize moves them onto it.
  engine::Handle<engine::CapsuleCollider> bodyColl, leftLegColl, rightLegColl;

  int sleepListenThreshold = 35;
  int intertainmentListenThreshold = 35;
  float intertainmentHelloThreshold = 0.35f;
  float toiletAnimThreshold = 0.35f;
  float hungryAnimThreshold = 0.35f;
  float sleepAnimThreshold = 0.35f;
  float sleepAnimationCooldown = 15;
  int sleepFastThreshold = 35;
  float caressPercent = 0.01f;
  float caressCooldown = 1;

  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::Animator> currentAnimator;
  engine::Handle<PlayerDataManager> playerParam;
  std::deque<PetAnimType> animationQueue;
  bool isListen = false;
  bool isTouching = false;
  bool isShowerActive = false;
  bool isWardrobeActive = false;
  bool happyBirthdayActive = false;
  bool isPetSleep = false;
  bool isPetRotate = false;
  bool isAnimationsActive = true;
  float touchingTimer = 0;
  float sleepTimer = 0;
  float playVoiceAudioTimer = 0;
  int playerLayerMask = 0;  // the touch zones' layer, taken when created
  // What may be queued while the pet is sick.
  std::vector<PetAnimType> sickAnimationTypes = {
      PetAnimType::SHOWSCRATCH, PetAnimType::SHOWSPLINTER, PetAnimType::NAUSEA,  PetAnimType::DIZZY,
      PetAnimType::WCWANT,      PetAnimType::IDLE,         PetAnimType::IDLESAD, PetAnimType::SADHELLO};

  // Start-up: the model of the current size, asleep or awake by the bedroom light.
  void Init();
  // The start-up popups closed: the pet greets and shows its sickness.
  void StartPopupsClose();

  // Through the play gate: sets the trigger now.
  void PlayAnimation(PetAnimType animType, bool cutPrevAnim);
  // Through the play gate: sets the trigger now and stops the animation after `time` seconds.
  void PlayAnimation(PetAnimType animType, float time, bool cutPrevAnim);
  // Through the play gate (tested now): sets the trigger after `delayTime` seconds.
  void PlayAnimation(PetAnimType animType, bool cutPrevAnim, float delayTime);
  // No gate: a bool parameter, a trigger, or a bool by its parameter's hash.
  void PlayAnimation(const std::string& animType, bool boolValue);
  void PlayAnimation(const std::string& animType);
  void PlayAnimation(int animType, bool boolValue);

  void AddAnimationToQueue(std::initializer_list<PetAnimType> animTypes);
  void AddAnimationToQueue(const std::vector<PetAnimType>& animTypes);
  void ClearQueue() { animationQueue.clear(); }
  // Resets the state machine to idle (sad idle while sick) and stops the pet's sounds.
  void StopCurrentAnimation();
  // Pauses (false) or resumes (true).
  void ActiveAnimations(bool active);
  void WakeUp();
  void SwallowFoodState(bool hard);
  void PetRotarionActive(bool active);
  void StopListen();
  void StopTalking() { playVoiceAudioTimer = 0; }
  void ShowerActive(bool active) { isShowerActive = active; }
  bool IsPetSleep() const { return isPetSleep; }
  void UpdatePetSize();

  // Talk-back's recording started / completed (the clip's length in seconds).
  void StartListening();
  void StopListening(float audioLeight);
  // The handlers of the record's, the room switcher's and the light's callbacks.
  void PetLevelup(int level);
  void OnAddSickness(bool value, SicknessType sickness);
  void LightIsChange(bool active);
  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void ActiveHappyBirthday(bool active);

  // Busy: not in a full pass of "Idle" or "Idle Sad".
  bool AnimatorIsPlaying() const;
  // The hash that PlayAnimation(int, bool) takes for a parameter's name.
  static int ParameterHash(std::string_view name);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  void MainCycle();
  void HandleTouches();
  void PlayDequeued(PetAnimType anim);
  bool Gate(bool cutPrevAnim) const;
  void SetTrigger(PetAnimType anim);
  void EndStroke();
  void StartInSleep();
  void PlayPetSound(int id);
  PlayerDataManager* Record() const;
  bool InOpenRoom() const;
  void SetSick(bool sick);

  std::int64_t triggerFrame_ = -1;  // the frame of the last trigger set
};
