#include "minigames/match3/menus.h"

#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "minigames/match3/connect3_game.h"

namespace Match3 {

using engine::GameObject;

bool ClosesOnBack(const std::string& name) {
  for (const char* n : {"MenuPlay", "Settings", "BoostInfo", "GemsShop", "LiveShop", "BoostShop", "Reward"})
    if (name == n) return true;
  return false;
}

namespace {
GameObject* Global(const char* child) {
  GameObject* root = engine::Scene::Current().Find("CanvasGlobal");
  return root ? root->Find(child) : nullptr;
}
}  // namespace

GameObject* AnimationManager::Part(const std::string& path) const {
  // A popup keeps its contents in Panel/Content.
  if (GameObject* o = Object().Find(path)) return o;
  return Object().Find("Panel/Content/" + path);
}

void AnimationManager::OnEnable() {
  if (PlayOnEnable && game) game->PlaySwish(0);
  const std::string& name = Object().Name();
  if (name == "PreFailed") {
    if (game) game->PlayGameOver(0);
    if (GameObject* video = Part("Video")) video->SetActive(false);
  } else if (name == "MenuComplete") {
    for (int n = 1; n <= 3; ++n)
      if (GameObject* star = Part("Image/Star" + std::to_string(n) + "/Star")) star->SetActive(false);
  }
  if (GameObject* video = Part("Image/Video")) video->SetActive(false);
}

void AnimationManager::OnDisable() {
  if (GameObject* video = Part("Image/Video")) video->SetActive(true);
}

void AnimationManager::Play() {
  if (game) game->PlayClick();
  const std::string& name = Object().Name();
  if (name == "MenuFailed" && game) {
    game->rules.SetGameStatus(GameState::Map);
  } else if (name == "MenuPlay" && game) {
    engine::Log::Info("ZOVE OVOOO");
    game->rules.SetGameStatus(GameState::PrepareGame);
    CloseMenu();
  } else if (name == "MenuPause" && game) {
    engine::Log::Info("ZOVE OVOOO");
    CloseMenu();
    game->rules.SetGameStatus(GameState::Playing);
  }
}

void AnimationManager::Next() {
  if (game) game->PlayClick();
  CloseMenu();
}

void AnimationManager::Again() {
  if (!game) return;
  game->PlayClick();
  game->rules.CoinsWon = 0;
  keepGaming = true;
  CloseMenu();
  game->rules.Again();  // the level that "OpenLevel" names: 1 after a loss
}

void AnimationManager::GoOnFailed() {
  keepGaming = true;
  if (game) game->GoOnFailed();
  Object().SetActive(false);
}

void AnimationManager::WaitForGiveUp() {
  if (Object().Name() == "MenuFailed") bannerFailedSpeed = 0;
}

void AnimationManager::Info() {
  if (GameObject* tutorial = Global("Tutorial")) tutorial->SetActive(true);
  CloseMenu();
}

void AnimationManager::ShowInfo() {
  if (GameObject* info = Global("BoostInfo")) info->SetActive(true);
}

void AnimationManager::PlayTutorial() {
  if (!game) return;
  game->PlayClick();
  game->rules.SetGameStatus(GameState::Playing);
}

void AnimationManager::BackToMap() { engine::Log::Info("Ugasi aplikaciju"); }

void AnimationManager::PlaySoundButton() {
  if (game) game->PlayClick();
}

void AnimationManager::SwishSound() {
  if (game) game->PlaySwish(1);
}

void AnimationManager::ShowGameOver() {
  if (game) game->PlayGameOver(1);
  if (GameObject* canvas = engine::Scene::Current().Find("Canvas"))
    if (GameObject* over = canvas->Find("MenuGameOver")) over->SetActive(true);
  Object().SetActive(false);
}

void AnimationManager::CloseMenu() {
  const std::string name = Object().Name();
  engine::Log::Info("gameObject.name = {}", name);
  if (game) game->PlayClick();
  if (name == "MenuComplete" && game) {
    game->rules.SetGameStatus(GameState::PrepareGame);
  } else if (name == "MenuFailed") {
    if (!keepGaming) engine::Log::Info("Ugasi aplikaciju");
    keepGaming = false;
  } else if (name == "MenuPreGameOver") {
    ShowGameOver();
  }
  if (game && engine::SceneManager::ActiveName() == kSceneName && game->rules.GameStatus() == GameState::Pause)
    game->rules.SetGameStatus(GameState::WaitAfterClose);
  if (game) game->PlaySwish(1);
  Object().SetActive(false);
}

void AnimationManager::OnFinished() {
  if (Object().Name() == "MenuComplete") Run(RevealStars());
}

engine::Sequence AnimationManager::RevealStars() {
  const int stars = game ? game->rules.stars : 0;
  for (int n = 1; n <= stars; ++n) {
    if (GameObject* star = Part("Image/Star" + std::to_string(n) + "/Star")) star->SetActive(true);
    if (game) game->PlayStar();
    co_await engine::Seconds(0.5f);
  }
  if (GameObject* score = Part("Image/Score"))
    if (auto* text = score->Get<engine::ui::Text>()) text->SetText(std::to_string(LevelManager::GlobalScore));
}

}  // namespace Match3
