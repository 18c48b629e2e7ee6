/*
 * Shows tutorial steps one at a time: a LevelTutorial zone entered by the pet calls
 * ShowTutorialById on the shared instance, which lays out text and hand, pauses the game and opens
 * the panel. Update animates the hand while the panel is open, and CompleteTutorialStep closes it,
 * saves the step as done and resumes play. The panel's active state is what tells whether a step
 * is open.
 */
#include "minigames/jumpers/vertical/jump_tutorial.h"

#include <cmath>

#include "core/localisation/localisation.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "minigames/jumpers/vertical/player.h"

namespace MiniGames_EndlessJumper {

using engine::Vec2;
using engine::Vec3;

void JumpTutorialManager::Awake() {
  // A second instance removes itself before touching the shared handle, and OnDestroy clears the
  // handle only for its owner, so the first one stays registered.
  if (_instace && _instace.Get() != this) {
    Object().Destroy();
    return;
  }
  _instace = *this;
  if (tutorialTextBackground) {
    tutorialTextBackgroundHeight = tutorialTextBackground->sizeDelta.y;
    topTextPosition_ = tutorialTextBackground->anchoredPosition;
  }
  if (handImage) startHandPosirtion = Vec3(handImage->Rect().anchoredPosition, 0);
}

void JumpTutorialManager::OnDestroy() {
  if (_instace.Get() == this) _instace = {};
}

void JumpTutorialManager::ShowTutorialById(int t, engine::GameObject* hand, bool animate) {
  if (engine::Preferences::GetInt("EndlessJumpTutorial" + std::to_string(t), 0) == 1) return;
  if (IsOpen()) return;  // one step at a time
  if (tutorialTextBackground) {
    if (t >= 2 && tutorialTextPositionBottom)
      tutorialTextBackground->anchoredPosition = tutorialTextPositionBottom->anchoredPosition;
    else
      tutorialTextBackground->anchoredPosition = topTextPosition_;
  }
  if (handImage) handImage->SetSprite(t >= 2 ? handSprite : handClickSprite);
  openedTutorialId = t;
  if (handImage) {
    handImage->Rect().anchoredPosition = Vec2(startHandPosirtion.x, startHandPosirtion.y);
    if (auto* camera = engine::Camera::Main(); hand && camera) {
      // A canvas's objects stand at their screen point, in logical pixels.
      Vec3 screen = camera->WorldToScreen(hand->Position());
      handImage->Object().SetPosition(Vec3(screen.x, screen.y, 0));
    }
    animateHand_ = animate;
    // Latched on opening, so a change of scheme does not switch the hand's motion midway.
    handGyroscope_ = controlByGyroscope;
    handTime_ = 0;
    // Read after the hand is placed, since the sway in Update swings around this point.
    handRest_ = handImage->Rect().anchoredPosition;
  }
  std::string text = Localisation::GetString("EndlessJumperTutorial" + std::to_string(t));
  if (controlByGyroscope && t == 1) text = Localisation::GetString("EndlessJumperTutorialGyro1");
  if (tutorialText) tutorialText->SetText(text);
  if (tutorialTextBackground) {
    // One line more per `textWidth` characters (letters, not bytes).
    std::size_t letters = 0;
    // Skips UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter counts once.
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80;
    // Scales the height saved in Awake, so sizes do not build up from step to step. With a
    // textWidth of 40, 39 letters give one line, 40 give two and 95 give three.
    tutorialTextBackground->sizeDelta.y =
        tutorialTextBackgroundHeight * static_cast<float>(letters / static_cast<std::size_t>(textWidth) + 1);
  }
  if (miniGameUI) miniGameUI->TutorialPauseGame(true);
  if (tutorialPanel) tutorialPanel->SetActive(true);
}

void JumpTutorialManager::CompleteTutorialStep() {
  if (!IsOpen()) return;
  tutorialPanel->SetActive(false);
  // Saved only on completion, so a step that was opened but not finished can show again.
  engine::Preferences::SetInt("EndlessJumpTutorial" + std::to_string(openedTutorialId), 1);
  if (miniGameUI) miniGameUI->TutorialPauseGame(false);
}

void JumpTutorialManager::Update() {
  if (!IsOpen() || !handImage) return;
  // The hand taps (steps below 2) or swings from side to side, as the step shows.
  handTime_ += engine::Time::UnscaledDelta();
  auto& rect = handImage->Rect();
  engine::GameObject& object = handImage->Object();
  if (openedTutorialId < 2 && handGyroscope_) {
    // Under tilt the hand rocks from side to side, as the phone is to be tilted; it taps nothing.
    object.SetLocalScale(1);
    object.SetLocalEuler({0, 0, 22 * std::sin(handTime_ * 3.2f)});
  } else if (openedTutorialId < 2) {
    // Pulses between 0.88 and 1.12 of full size.
    float k = 1 + 0.12f * std::sin(handTime_ * 7);
    object.SetLocalScale(Vec3(k, k, 1));
    object.SetLocalEuler({0, 0, 0});
    if (animateHand_) rect.anchoredPosition.x = handRest_.x + 220 * std::sin(handTime_ * 2.2f);
  } else {
    // Clears a scale or tilt left by an earlier step.
    object.SetLocalScale(1);
    object.SetLocalEuler({0, 0, 0});
  }
}

void LevelTutorial::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!PetOf(other) || !JumpTutorialManager::_instace) return;
  JumpTutorialManager::_instace->ShowTutorialById(tutorialType, handPosition.Get(), animateHand);
}

}  // namespace MiniGames_EndlessJumper
