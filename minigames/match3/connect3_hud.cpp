// The match-3 scene's level display, dialogs, tutorial hand and sounds: what Connect3Game shows of the
// rules besides the board, and what its buttons do.
#include <algorithm>
#include <cmath>

#include "core/audio/mini_games_sound_button.h"
#include "core/localisation/localisation.h"
#include "core/minigame_host/came_from_minigame.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "minigames/match3/connect3_game.h"

namespace Match3 {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

// Minutes without padding, seconds with two digits: 75 gives "1:15", and a negative count gives
// "0:00".
std::string TimeText(int seconds) {
  seconds = std::max(seconds, 0);
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d:%02d", seconds / 60, seconds % 60);
  return buffer;
}

}  // namespace

// ------------------------------------------------------------------ display

void Connect3Game::SyncHud() {
  const LevelSettings& s = rules.settings;
  if (scoreText) scoreText->SetText(std::to_string(LevelManager::GlobalScore));
  if (coinsText) coinsText->SetText(std::to_string(rules.CoinsWonREAL));
  // The level text is fetched and built only when the number changes; shownLevel_ starts at -1.
  if (levelText && shownLevel_ != rules.currentLevel) {
    shownLevel_ = rules.currentLevel;
    levelText->SetText(Localisation::GetString("Уровень", &levelText->Object()) + " " +
                       std::to_string(rules.currentLevel));
  }
  const bool timed = s.limitType == LIMIT::TIME;
  if (movesLabel) movesLabel->SetActive(!timed);
  if (timeLabel) timeLabel->SetActive(timed);
  if (limitText && !rules.bannerShown) {
    limitText->SetText(timed ? TimeText(s.Limit) : std::to_string(std::max(s.Limit, 0)));
    if (!timed) {
      // alertShownAt_ holds the count seen in the last frame, so the alert sounds on the step to 5
      // or below: 6 to 5 plays it, 5 to 4 does not. Extra moves that lift the count above 5 arm it
      // again.
      if (s.Limit <= 5 && alertShownAt_ > 5 && rules.GameStatus() == GameState::Playing) Play(sounds.alert);
      alertShownAt_ = s.Limit;
    } else if (rules.GameStatus() == GameState::Playing && s.Limit <= 30 && clock_ - lastTimeOut_ > 30) {
      lastTimeOut_ = clock_;
      Play(sounds.timeOut);
    }
  }
  if (bar) bar->fillAmount = rules.BarFill();
  for (int k = 0; k < 3; ++k)
    if (barStars[static_cast<std::size_t>(k)]) barStars[static_cast<std::size_t>(k)]->SetActive(rules.stars > k);

  // Target boxes: one per wanted entry, or one for the blocks, cages, score or bombs.
  const std::vector<TargetBoxInfo> wants = rules.TargetBoxes();
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    TargetBox& box = boxes[k];
    if (!box.root) continue;
    const bool shown = k < wants.size();
    box.root->SetActive(shown);
    // BoxWorld finds a flight's goal by this number, so a hidden box must give it up.
    box.entry = shown ? wants[k].entry : -1;
    if (!shown) continue;
    // Spaces the shown boxes 150 apart around the middle: three stand at -150, 0 and 150, two at
    // -75 and 75.
    ui::RectOf(*box.root).anchoredPosition = {
        (static_cast<float>(k) - (static_cast<float>(wants.size()) - 1) / 2) * 150, 0};
    if (!box.image->GetSprite() || box.image->GetSprite()->name != wants[k].sprite)
      box.image->SetSprite(wants[k].sprite);
    box.count->SetText(wants[k].text);
    box.count->Object().SetActive(!wants[k].done);
    box.check->SetActive(wants[k].done);
  }
  // The countdown happens inside the condition, so the words are hidden once, in the frame in
  // which the time runs out. The no-moves notice below works the same way.
  if (praiseLeft_ > 0 && (praiseLeft_ -= engine::Time::Delta()) <= 0)
    for (auto& w : gratzWords)
      if (w) w->SetActive(false);
  if (noMatchesLeft_ > 0 && (noMatchesLeft_ -= engine::Time::Delta()) <= 0 && noMoreMatches)
    noMoreMatches->SetActive(false);
  // Undoes the happy or sad pose that PlayEvents set, as soon as play goes on.
  if (rules.GameStatus() == GameState::Playing) {
    if (petHappy) petHappy->SetActive(false);
    if (petSad) petSad->SetActive(false);
    if (pet) pet->SetActive(true);
  }
  // Music: the tune that the rules ask for.
  if (musicSource && shownMusic_ != rules.music) {
    shownMusic_ = rules.music;
    if (rules.music < 0 || rules.music >= static_cast<int>(sounds.music.size())) {
      musicSource->Stop();
    } else {
      musicSource->SetClip(sounds.music[static_cast<std::size_t>(rules.music)]);
      musicSource->SetLoop(true);
      musicSource->Play();
    }
  }
}

// The pause dialog follows the rules' state and not the button presses, so Pause and ResumeButton
// only need to change the rules.
void Connect3Game::SyncDialogs() {
  const GameState state = rules.GameStatus();
  if (pauseDialog) {
    // A menu closed during a pause leaves the game waiting: it is a pause like any other.
    const bool paused = state == GameState::Pause || state == GameState::WaitAfterClose;
    if (paused && !pauseDialog->IsOpen()) pauseDialog->Open();
    if (!paused && pauseDialog->IsOpen()) pauseDialog->Close();
  }
  if (state == GameState::PreFailed)
    if (GameObject* global = engine::Scene::Current().Find("CanvasGlobal"))
      if (GameObject* pre = global->Find("PreFailed"); pre && !pre->ActiveSelf()) pre->SetActive(true);
  if (goOnButton) goOnButton->SetActive(rules.CanGoOn());
  if (failTime) failTime->SetActive(rules.settings.limitType == LIMIT::TIME);
  if (failMoves) failMoves->SetActive(rules.settings.limitType != LIMIT::TIME);
  // endShown_ lets the end screen open once per finish; the next LevelStart clears it.
  if (rules.endScreen && !endShown_) {
    endShown_ = true;
    if (endAllLevels) endAllLevels->SetActive(true);
    ShowEndScreen();
  }
  // The Banner event raises the banner, but the rules' flag takes it down, whatever cleared it.
  if (banner && banner->ActiveSelf() && !rules.bannerShown) banner->SetActive(false);
}

void Connect3Game::SyncTutorial(float dt) {
  // The hinted chain, marked step by step for the hand (and for scripts that follow it).
  engine::Camera* cam = engine::Camera::Main();
  const bool hinted =
      rules.GameStatus() == GameState::Playing && rules.gotTip && rules.nextMoveItems.size() == 3 && !rules.dragBlocked;
  for (std::size_t k = 0; k < hintSteps.size(); ++k) {
    if (!hintSteps[k]) continue;
    // A step is marked only if the rules still hold the item and it has a view with a live object;
    // otherwise its marker is hidden.
    const Item* it = hinted ? rules.FindItem(rules.nextMoveItems[k]) : nullptr;
    auto v = it ? itemViews_.find(it->id) : itemViews_.end();
    const bool shown = cam && v != itemViews_.end() && v->second.object;
    hintSteps[k]->SetActive(shown);
    if (shown) {
      const Vec3 p = cam->WorldToScreen(v->second.object->Position());
      ui::RectOf(*hintSteps[k]).SetAnchor({0, 0}, {60, 60}, {p.x, p.y});
    }
  }
  if (!tutorial) return;
  const bool show = rules.currentLevel == 1 && !rules.tutorialShowed && rules.GameStatus() == GameState::Playing &&
                    rules.nextMoveItems.size() == 3 && rules.gotTip;
  tutorial->SetActive(show);
  if (!show || !hand) return;
  // The hand follows the hinted chain from item to item and starts again.
  std::vector<Vec3> points;
  for (int id : rules.nextMoveItems)
    if (auto v = itemViews_.find(id); v != itemViews_.end() && v->second.object)
      points.push_back(v->second.object->Position());
  engine::Camera* camera = engine::Camera::Main();
  if (points.size() < 2 || !camera) return;
  // Each step takes two thirds of a second. The factor 1.3 below brings the hand to the next item
  // when handT_ is about 0.77, and it rests there until 1. On the last item a and b are equal, so
  // the hand waits one whole step before starting again.
  handT_ += dt * 1.5f;
  if (handT_ >= 1) {
    handT_ = 0;
    handStep_ = (handStep_ + 1) % static_cast<int>(points.size());
  }
  const std::size_t a = static_cast<std::size_t>(handStep_) % points.size();
  const std::size_t b = std::min(a + 1, points.size() - 1);
  const Vec3 p = points[a] + (points[b] - points[a]) * std::min(handT_ * 1.3f, 1.0f);
  const Vec3 screen = camera->WorldToScreen(p);
  ui::RectTransform& rect = ui::RectOf(*hand);
  const Vec2 size = engine::Screen::Size();
  rect.SetAnchor({0, 0}, rect.sizeDelta, {screen.x + 40, screen.y - 60});
  (void)size;
}

// ------------------------------------------------------------------ dialog actions

void Connect3Game::Play(const engine::AudioClipPtr& clip) {
  if (!clip || !soundSource) return;
  // The same clip at most once in 0.05 s: a big move pops many items in one frame.
  double& last = lastPlayed_[clip.get()];
  // A clip not played before has 0 in the map, and the second test lets it through even while
  // clock_ is still below 0.05.
  if (clock_ - last < 0.05 && last > 0) return;
  last = clock_;
  soundSource->PlayOneShot(clip);
}

void Connect3Game::PlayAny(const std::vector<engine::AudioClipPtr>& clips) {
  if (!clips.empty()) Play(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

// Only the rules are told; SyncDialogs opens the dialog from their state.
void Connect3Game::Pause() {
  Play(sounds.click);
  rules.OpenPause();
}

void Connect3Game::ResumeButton() {
  Play(sounds.click);
  engine::Time::SetScale(1);
  rules.Resume();
}

void Connect3Game::RestartButton() {
  Play(sounds.click);
  engine::Time::SetScale(1);
  // The score is static and outlives the scene, so it is cleared before the reload.
  LevelManager::GlobalScore = 0;
  engine::SceneManager::Load(kSceneName);
}

void Connect3Game::EndRestartButton() {
  engine::Log::Info("Klik na restart");
  LevelManager::GlobalScore = 0;
  Play(sounds.click);
  engine::Time::SetScale(1);
  engine::SceneManager::Load(kSceneName);
}

void Connect3Game::ExitButton() {
  Play(sounds.click);
  engine::Time::SetScale(1);
  Leave();
}

void Connect3Game::SoundButton() {
  // Passes the press to the display's own mute button, so that both controls change the same
  // setting.
  if (soundButton)
    if (auto* button = soundButton->Get<MiniGamesSoundButton>()) button->SoundButtonClicked();
  Play(sounds.click);
}

void Connect3Game::GoOnFailed() {
  Play(sounds.click);
  if (failDialog) failDialog->Close();
  // Makes SyncHud start the tune afresh even when the rules ask for the same index as before.
  shownMusic_ = -2;
  rules.GoOnFailed();
}

void Connect3Game::GiveUp() {
  Play(sounds.click);
  ShowEndScreen();
}

void Connect3Game::TapBanner() {
  Play(sounds.click);
  rules.TapBanner();
}

// Reached from GiveUp and from SyncDialogs, hence the IsOpen tests around both dialogs. The record
// is saved before it is read back for the text: with 900 stored and a score of 1200, both lines
// show 1200.
void Connect3Game::ShowEndScreen() {
  if (failDialog && failDialog->IsOpen()) failDialog->Close();
  const int best = engine::Preferences::GetInt("ConnectHighScore", 0);
  if (best < LevelManager::GlobalScore) engine::Preferences::SetInt("ConnectHighScore", LevelManager::GlobalScore);
  if (endScore) endScore->SetText(std::to_string(LevelManager::GlobalScore));
  if (endBest) endBest->SetText(std::to_string(engine::Preferences::GetInt("ConnectHighScore", 0)));
  if (endCoins) endCoins->SetText("+ " + std::to_string(rules.CoinsWonREAL));
  rules.music = -1;
  if (endScreen && !endScreen->IsOpen()) endScreen->Open();
}

void Connect3Game::Leave() {
  // Back to the house, which reopens its list of games.
  rules.music = -1;
  if (musicSource) musicSource->Stop();
  // Must be set before the load, since the next scene is the one that reads it.
  minigame_return::cameFromMinigame = true;
  engine::SceneManager::Load("MainMenuScene");
}

}  // namespace Match3
