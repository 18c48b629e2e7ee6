/*
 * Shows each tutorial step until it is completed, pausing the game meanwhile. CheckTutorial opens
 * a step and places the hand, Update animates the hand, and CompleteTutorial stores the step as
 * done and resumes. `tutOpen` holds the open step, with 0 for none.
 */
#include "minigames/jumpers/side_runner/tutorial.h"

#include <cmath>
#include <string>

#include "core/localisation/localisation.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"

namespace MiniGames_SideRunner {

bool DashTutorialManager::Done(int id) {
  return engine::Preferences::GetInt("DashTutorial" + std::to_string(id), 0) != 0;
}

void DashTutorialManager::CheckTutorial(int type, engine::GameObject* trigger) {
  // An already open step is left alone, so a repeated trigger does not restart the hand.
  if (Done(type) || tutOpen == type) return;
  OpenTutId(type);
  if (!hand) return;
  auto& rect = engine::ui::RectOf(*hand);
  auto* camera = engine::Camera::Main();
  if (trigger && camera) {
    engine::Vec3 at = camera->WorldToScreen(trigger->Position() + engine::Vec3(0.6f, -0.8f, 0));
    // Screen points are logical pixels from the lower left; the hand hangs from the lower left too.
    rect.anchorMin = rect.anchorMax = {0, 0};
    engine::Vec2 view = camera->ViewSize();
    engine::Vec2 canvas = hand->Parent() ? engine::ui::RectOf(*hand->Parent()).Size() : view;
    // Rescales from view to canvas: x 200 in a view 800 wide becomes 400 on a canvas 1600 wide.
    rect.anchoredPosition = {at.x * canvas.x / view.x, at.y * canvas.y / view.y};
  } else {
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = {264, 215};
  }
  hand->SetLocalEuler({0, 0, 30});
  handTime_ = 0;
}

void DashTutorialManager::OpenTutId(int id) {
  tutOpen = id;
  if (tutorialBack) tutorialBack->SetActive(true);
  if (infoTxt) infoTxt->SetText(Localisation::GetString("DashTut" + std::to_string(id)));
  if (mniGameUI) mniGameUI->TutorialPauseGame(true);
}

void DashTutorialManager::CompleteTutorial() {
  CompleteTutId(tutOpen);
  // Cleared last, because the call above needs the id.
  tutOpen = 0;
}

void DashTutorialManager::CompleteTutId(int id) {
  if (tutorialBack) tutorialBack->SetActive(false);
  engine::Preferences::SetInt("DashTutorial" + std::to_string(id), 1);
  if (mniGameUI) mniGameUI->TutorialPauseGame(false);
}

void DashTutorialManager::Update() {
  // The hand taps in place while a step is open.
  if (!tutOpen || !hand) return;
  // Unscaled time keeps the hand moving whatever the time scale.
  handTime_ += engine::Time::UnscaledDelta();
  // The scale swings between 1 and 0.88, one tap about every 0.79 seconds.
  hand->SetLocalScale(1.0f - 0.12f * std::abs(std::sin(handTime_ * 4)));
}

}  // namespace MiniGames_SideRunner
