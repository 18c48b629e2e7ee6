#pragma once
// The pet's birthday: when a level-up makes it grow, the house shows the living room with the birthday's
// things. The pet grows with a shimmer and a note on what it became, a banner and a table with a cake come,
// the pet celebrates under confetti, and a present drops beside it; tapping the present shows what the
// birthday unlocked. Continue leaves, and the house goes back to the room the player was in.
#include <functional>

#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"

class PetAnimationsManager;

class HappyBirthdayController : public engine::Behaviour {
 public:
  // What the house supplies: leaving the birthday (the room switcher), and the birthday reward of a level
  // in the reward popup (false when the level has none).
  std::function<void(bool)> activeHappyBirthday;
  std::function<bool(int level)> showBirthdayReward;
  std::function<bool(const engine::Collider2D*)> pressHits;  // a press of this frame on a collider, off the UI

  engine::Handle<engine::GameObject> canvasAnim;  // the banner on the birthday canvas ("StripShow")
  engine::Handle<engine::GameObject> roomAnim;    // the table, cake and present in the room
  engine::Handle<engine::GameObject> table, cake, box;
  engine::Handle<engine::GameObject> levelUpRevardPopup, hbObj, petGrowupInfo, confetyEffect, growupEffect, endBtn;
  engine::Handle<engine::Collider2D> boxColl;
  engine::Handle<PetAnimationsManager> petAnimations;  // the pet's, taken at the start
  float tableY = 0, tableHiddenY = -6;                 // world units: the table rises from below the floor
  float boxY = 0, boxDropFrom = 9;                     // world units: the present falls from above

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void ActiveHappyBirthday(bool active);
  void ContinueGameplay();
  void GiftPanelClose();
  void BirthdayStart();
  void BirthdayEnd();
  // The table's event once it has risen.
  void ShowCake();
  bool BoxLanded() const { return boxLanded_; }

 private:
  engine::Sequence GrowUp();
  engine::Sequence TableShow();
  engine::Sequence CakeWait();
  engine::Sequence BoxDrop();
  void ResetRoom();
  void StopAll();
  void PlayAnimation(int anim);
  engine::SequenceHandle growUpDelay, tableMove_, cakeWait_, boxMove_;
  bool boxLanded_ = false;
};

// Relays of the birthday's animated objects: the table's event and the present's sounds.
struct HappyBirthdayAnimationTrigger {
  engine::Handle<HappyBirthdayController> happyBirthdayController;
  void ShowCake() const {
    if (happyBirthdayController) happyBirthdayController->ShowCake();
  }
};
struct HappyBirthdayWorldSoundEvents {
  static void BoxDrop();    // sound 43
  static void BoxWiggle();  // sound 44
};
