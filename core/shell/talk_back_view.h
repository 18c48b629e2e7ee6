#pragma once
// Talk-back in the house: the manager and its microphone consent popup, the shake reaction and the
// wardrobe's turning of the pet, joined to the pet and the HUD.
#include "core/shell/house_hud_view.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

class TalkBackManager;
class BehavioursInitialisator;

namespace house_view {

// Asks for the microphone a second after the pet's start step, if it was never answered and there is a
// microphone. Yes grants, No denies for good; the back key decides nothing. It closes at once.
class MicrophoneConsent : public engine::Behaviour {
 public:
  engine::Handle<TalkBackManager> talkBackManager;
  engine::Handle<MainMenuUI> mainMenuUI;
  engine::Handle<engine::GameObject> popup;
  float delay = 1;  // seconds after the start step

  // The start step: the pet starts its day, and the question follows.
  void StartStep();
  void CheckMicPopupActive();
  void Answer(bool yes);
  void OnEnable() override;

 private:
  engine::Sequence OpenWhenFree();
};

struct TalkBackParts {
  TalkBackManager* talkBack = nullptr;
  MicrophoneConsent* consent = nullptr;
};

// The pet is made as the scene starts; talk-back, the shake and the turning take it then.
TalkBackParts BuildTalkBack(HouseParts& parts, engine::GameObject& unicorn, BehavioursInitialisator& start);

}  // namespace house_view
