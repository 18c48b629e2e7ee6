/*
 * Runs the splash from first frame to hand-over. Awake sets the language-dependent logo and the
 * starting visibility, Start picks a tip and launches Loading, and Loading fills the bar until the
 * held scene is ready and Continue can release it.
 */
#include "core/splash/splash_scene_ui.h"

#include <algorithm>

#include "core/data/player_data_manager.h"
#include "core/localisation/localisation.h"
#include "engine/math/random.h"

namespace splash {

std::string NextSceneName(bool tutorialComplete) { return tutorialComplete ? "MainMenuScene" : "Tutorial"; }

// Rescales so that a held load fills the whole bar: 0.45 gives 0.5, and 0.9 or more gives 1.
float FillOf(float progress) { return std::clamp(progress / 0.9f, 0.0f, 1.0f); }

}  // namespace splash

void SplashSceneUI::Awake() {
  // The logo follows the language, so the language is loaded first.
  Localisation::EnsureLoaded();
  if (Localisation::CurrentLanguage() == SystemLanguage::French && logo && !logoFR.empty()) logo->SetSprite(logoFR);
  if (continueButton) continueButton->SetActive(false);
  if (loadingBar) loadingBar->SetActive(true);
}

void SplashSceneUI::Start() {
  if (!tips.empty() && tipTxt) {
    const std::string& tip = tips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(tips.size())))];
    tipTxt->SetText(Localisation::GetString(tip, &Object()));
  }
  Run(Loading());
}

engine::Sequence SplashSceneUI::Loading() {
  if (loadingMask) loadingMask->fillAmount = 0;
  co_await engine::Seconds(logoDelayTime);
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  // With no record the tutorial counts as not done. The false holds the loaded scene back until
  // Continue allows activation.
  async = engine::SceneManager::LoadAsync(splash::NextSceneName(record && record->IsCompleteTutorial()), false);
  while (true) {
    // A held load stops at 0.9 and isn't done until released, so waiting for done here would never
    // show the button.
    if (async->progress >= 0.9f) {
      if (continueButton) continueButton->SetActive(true);
      if (loadingBar) loadingBar->SetActive(false);
      co_return;
    }
    if (async->done) co_return;
    if (loadingMask) loadingMask->fillAmount = splash::FillOf(async->progress);
    co_await engine::NextFrame();
  }
}

void SplashSceneUI::Continue() {
  if (async) async->allowActivation = true;
  if (continueButton) continueButton->SetActive(false);
}
