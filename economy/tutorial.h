#pragma once
// The first-run tutorial: fifteen fixed steps (0 to 14) through the house's rooms, from the gift box to
// the sleeping pet, and then the pet's name. Its room pieces report back here; the player record changes
// only when the name is confirmed.
#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

class TutorialPetAnimations;
class TutorialShowerController;
class RainbowTrigger;
class PetCastomizationItemsFasad;
namespace rooms {
class ScreenTransition;
}
class TutorialHand;

class Tutorial : public engine::Behaviour {
 public:
  static constexpr int kLastStep = 14;
  static constexpr int kMaxNameLength = 16;  // characters

  engine::Handle<TutorialPetAnimations> tutorialPetAnimations;
  engine::Handle<TutorialShowerController> tutorialShowerController;
  engine::Handle<RainbowTrigger> rainbowTrigger;
  engine::Handle<PetCastomizationItemsFasad> unicornSkin;

  engine::Handle<engine::GameObject> unicorn;    // the pet's carrier, put at the anchors
  engine::Handle<engine::GameObject> petFigure;  // the figure inside it, scaled to the room
  engine::Handle<engine::GameObject> unicornLivingroomPos, unicornKitchenPos, unicornToiletPos, unicornToiletRoomPos,
      unicornBadroomPos, unicornShowerPos;
  // The pet's scale in the shower (framed close) and elsewhere.
  float showerScale = 1, usualScale = 1;
  engine::Handle<engine::GameObject> livingroom, kitchen, toilet, shower, badroom;
  engine::Handle<engine::GameObject> toiletDoor;  // in front of the pet on the seat
  engine::Handle<engine::GameObject> livingroomButton, kitchenButton, toiletButton, badroomButton;
  engine::Handle<engine::ui::Button> lightOnBtn;
  engine::Handle<engine::GameObject> lightOffBtn;
  engine::Handle<engine::ui::Image> livingroomButtonMask, kitchenButtonMask, toiletButtonMask;
  engine::Handle<engine::ui::Text> livingroomButtonText, kitchenButtonText, toiletButtonText;
  engine::Handle<engine::GameObject> dialogPopup;
  engine::Handle<engine::GameObject> dialogPicture;  // the bubble's picture, mirrored with it
  engine::Handle<engine::ui::Text> dialogTxt, helpTxt;
  engine::Handle<engine::GameObject> helpLine;  // the help text's pill
  engine::Handle<TutorialHand> hand, wordSpaceHand, rainbowClickHand;
  engine::Handle<engine::GameObject> rainbowEffect, confetyEffect, heartStreamEffect, blackWall, skipPanel,
      changeNamePopup;
  engine::Handle<engine::ui::InputField> nameInputField;
  engine::Handle<engine::GameObject> emptyInputWarning;
  engine::Handle<rooms::ScreenTransition> transition;
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<engine::Collider2D> bathTrigger, lightColl, waretingcanColl;
  // The pet's head on the screen, in layout pixels from the screen's middle: the bubble stands beside it.
  std::function<engine::Vec2()> headOnScreen;
  // The dark bedroom: the light shown off.
  std::function<void(bool)> showLight;
  // Where the hands point, per gesture; each returns the world or screen points of its target.
  std::function<void(TutorialHand&, const std::string&)> playGesture;

  // Starts in the shower under the water with the ready-made foam on (the heaviest state, for bench).
  bool startInShower = false;

  // Where the bubble stands from the pet's head, in layout pixels: above it, beside the horn, its tail
  // pointing down at the pet; in the toilet room and the bedroom it is mirrored to the other side.
  engine::Vec2 dialogNormalPos{170, 400}, dialogKitchenRoomPos{170, 400}, dialogToiletRoomPos{-170, 400},
      dialogBadRoomPos{-170, 400};

  int currentTutorialStep = 0;
  bool showHandInKitchen = true;

  int CurrentStep() const { return currentTutorialStep; }
  bool NameAccepted() const { return nameAccepted_; }

  void DropBox();
  void OpenBox();
  void ScreenTransitionAction();
  void SkipStep();
  void SkipRoom();
  void ShowerActive();
  void ExitShower();
  void ShowHandInKitchen(bool show);
  void FeedPet();
  void StartToilet();
  void PlayWithPet();
  void EnterName(const std::string& name);

  void Start() override;
  void Update() override;

 private:
  void EnterStep();
  void Switch();
  void HideHints();
  void PetMood(bool hungry, bool toilet, bool sad, bool sleepy);
  void PlacePet(engine::GameObject* anchor, bool inShower = false);
  void Pop(engine::GameObject* o, float seconds);
  engine::Sequence Shake(engine::Handle<engine::GameObject> o);
  void ShowRoom(engine::GameObject* room);
  void PlaceDialog(engine::Vec2 at, bool mirrored);
  void HideBadge(engine::ui::Text* text);
  void SetMeter(engine::ui::Image* mask, engine::ui::Text* text, float fill);
  void StopSounds();
  void ShowButton(engine::GameObject* button, bool interactable);
  void ShowDialog(const char* key);
  void ShowHelp(const char* key);
  void Hand(TutorialHand* hand, const char* gesture);
  void TapsOnScene();

  engine::Sequence DialogAfter(float t, std::string key);
  engine::Sequence HelpAfter(float t, std::string key);
  engine::Sequence ButtonAfter(float t, engine::Handle<engine::GameObject> button);
  engine::Sequence ScreenHandAfter(float t, std::string gesture);
  engine::Sequence SceneHandAfter(float t, std::string gesture);
  engine::Sequence NeedFill(engine::Handle<engine::ui::Image> mask, engine::Handle<engine::ui::Text> text,
                            float maxValue);
  engine::Sequence Greeting();
  engine::Sequence ShowerExit();
  engine::Sequence NamePopupAfter(float t);

  engine::Vec2 dialogOffset_{170, 400};
  bool dialogMirrored_ = false;
  bool boxOpened_ = false;
  bool nameAccepted_ = false;
  bool stroked_ = false;
};
