/*
 * Feeds presses, run starts and frame time into the rules object `game`, and turns what comes back
 * into frog poses, the clock, coins, points and sounds. A press goes from FrogView::OnPointerDown
 * through Touch and KlikNaElement to the rules' Tap, while Update advances the rules and acts on
 * the TapEvents they return. No change is pushed to a frog: each FrogView reads its own entry of
 * `game.holder` in LateUpdate. The classes at the end drive the older screens and act on the names
 * of released buttons.
 */
#include "minigames/board_reflex/tap_the_color/tap_the_color_kontroler.h"

#include <cmath>
#include <string>

#include "core/audio/game_fx.h"
#include "core/audio/mini_games_sound_button.h"
#include "core/data/player_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace MiniGames_TapTheColor {

using engine::GameObject;
using engine::Handle;

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

// ------------------------------------------------------------------ frog view

void FrogView::OnPointerDown(const engine::PointerEvent&) {
  // The object's name carries the figure's number, so the name is passed on and Touch reads the
  // index back out of it.
  if (controller) controller->Touch(Object().Name());
}

void FrogView::LateUpdate() {
  if (!controller) return;
  const StanjeElementa& state = controller->game.holder[index];
  for (int i = 0; i < 3; ++i)
    if (parts[i]) parts[i]->color = state.body;
  for (int i = 3; i < 6; ++i)
    if (parts[i]) parts[i]->color = state.spots;
  if (parts[11]) {
    parts[11]->color = state.bow;
    // shownPlavo_ starts at -1, which equals neither 0 nor 1, so the first pass sets the bow;
    // after that the sprite changes just when the state does.
    if (shownPlavo_ != static_cast<int>(state.plavoStanje)) {
      shownPlavo_ = state.plavoStanje;
      parts[11]->SetSprite(state.plavoStanje ? bowPlavo : bowCrveno);
    }
  }
  if (!figure) return;
  // "ZabaIdle" breathes; "KlikNaZabu 1" hops and lands with a squash.
  float lift = 0, sx = 1, sy = 1;
  if (state.clip == Clip::Idle) {
    // One breath lasts 1.6 s. At clipTime 0.4 the sine is 1, which makes the frog 1.025 wide and
    // 0.965 high.
    const float w = std::sin(2 * kPi * state.clipTime / 1.6f);
    sx = 1 + 0.025f * w;
    sy = 1 - 0.035f * w;
  } else if (state.clip == Clip::Tapped) {
    // Clamped to 1, since the state can stay Tapped after the clip's 0.25 s. Halfway, at 0.125 s,
    // t is 0.5 and the lift reaches its full 46 px.
    const float t = std::min(state.clipTime / kTapClipSeconds, 1.0f);
    lift = 46 * std::sin(kPi * t);
    // Height shrinks from 1 to 0.88 over the first fifth, is 1.04 in the air and 0.94 from 85
    // percent on. The width is 2 minus the height, so 0.88 high goes with 1.12 wide.
    const float squash = t < 0.2f ? 1 - t / 0.2f * 0.12f : t > 0.85f ? 0.94f : 1.04f;
    sy = squash;
    sx = 2 - squash;
    // The landing squash of 0.94 would otherwise stay on for as long as the finished clip is still
    // set.
    if (t >= 1) sx = sy = 1;
  }
  // The 10 is the resting height the scene gives the figure. The position is written whole, not
  // added to, so hops cannot pile up.
  engine::ui::RectOf(*figure).anchoredPosition = {0, 10 + lift};
  figure->SetLocalScale({sx, sy, 1});
}

// ------------------------------------------------------------------ controller

void TapTheColorKontroler::Start() {
  HostedGame::Start();
  // Without a player record the mute setting is left as it is.
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get(); record && musicAudioSource)
    musicAudioSource->SetMute(!record->Music());
  game.pauza = true;
  game.radiTimer = false;
  ShowClock();
  ShowCoinHud();
  Run(tunes_.PickAfterFirstFrame(backMusics));
}

// The first board's coins come from StartGame's answer; those of later boards arrive through the
// events in Update.
void TapTheColorKontroler::OnRunStart() {
  const int coins = game.StartGame();
  if (coins > 0) AddCoins(coins);
  currentLevel = game.currentLevel;
  PlayMusic();
  ShowClock();
  ShowCoinHud();
}

// The run-out stopped the music, so it is played again here without choosing another tune. The
// board stays the same, so no coins are added.
void TapTheColorKontroler::OnRunContinue() {
  if (musicAudioSource) musicAudioSource->Play();
  game.ContinueGame();
  ShowClock();
}

void TapTheColorKontroler::Touch(const std::string& name) {
  const std::size_t at = name.find("Zaba");
  if (at == std::string::npos) return;
  const std::string digits = name.size() > 4 ? name.substr(4) : "";
  // These tests keep std::stoi from throwing: it gets one to three digits, at most 999. "Zaba11"
  // gives 11, while "Zaba" or "Zaba1x" goes on as -1, an unknown figure that Tap refuses.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) {
    KlikNaElement(-1);
    return;
  }
  KlikNaElement(std::stoi(digits));
}

// A missing host counts as a paused one, so no tap gets through without it. Sound and point follow
// only a flip, which leaves a refused tap silent.
void TapTheColorKontroler::KlikNaElement(int index) {
  // Refused while the host holds the game; the start and continue delays hold nothing.
  if (!game.Tap(index, !host || !host->CanPlay())) return;
  PlayFx(tapSound);
  AddScore(1);
}

void TapTheColorKontroler::Update() {
  const TapEvents events = game.Advance(engine::Time::Delta(), host && host->IsExitMenuActive());
  if (events.coinsAdded > 0) AddCoins(events.coinsAdded);
  // Tests for at least one board, not for each, so a long frame that clears two still gives one
  // sound and one burst.
  if (events.boardsCleared > 0) {
    PlayFx(clearedClip);
    Run(Sparkle());
    ShowCoinHud();
  }
  currentLevel = game.currentLevel;
  if (events.ranOut) {
    if (musicAudioSource) musicAudioSource->Stop();
    PlayFx(loseClip);
    Lose(endGameDelay);
  }
  // Column places and frog visibility are copied from the rules every frame, so a newly laid out
  // board needs no call of its own. A columnX of 1.62 becomes 324 px at 200 px per unit.
  for (int c = 0; c < kColumns; ++c)
    if (columns[c]) engine::ui::RectOf(*columns[c]).anchoredPosition.x = game.columnX[c] * pxPerUnit;
  for (int i = 0; i < kFigures; ++i)
    if (frogs[i]) Show(frogs[i]->Object(), game.holder[i].aktivanElement);
  ShowClock();
}

void TapTheColorKontroler::ShowClock() {
  Show(tajmerGame, game.tajmerGameShown);
  const std::string digits = std::to_string(game.ShownSeconds());
  if (timerText) timerText->SetText(digits);
  if (timerTextShadow) timerTextShadow->SetText(digits);
  if (timerSkale) timerSkale->Rect().sizeDelta.x = game.barLength * barPx;
}

void TapTheColorKontroler::ShowCoinHud() {
  if (coinHudTXT) coinHudTXT->SetText(std::to_string(game.coinHudTotal));
}

void TapTheColorKontroler::PlayFx(const engine::AudioClipPtr& clip) const { game_fx::Play(fxAudioSource, clip); }

void TapTheColorKontroler::PlayMusic() { tunes_.Play(musicAudioSource.Get(), backMusics); }

// Stars pop over the pond and fade.
engine::Sequence TapTheColorKontroler::Sparkle() {
  // Ending here without sparkles keeps the rest free to use the handle; the cleared board counts
  // all the same.
  if (!sparkles) co_return;
  Handle<GameObject> burst = sparkles;
  burst->SetActive(true);
  for (GameObject* star : burst->Children()) {
    // The last burst left the stars at alpha 0, so scale and alpha are put back before they pop in
    // again.
    star->SetLocalScale(1);
    if (auto* image = star->Get<engine::ui::Image>()) image->color.a = 1;
    Run(engine::tween::PopIn(Handle<GameObject>(star), 0.3f));
  }
  // Longer than the 0.3 s pop, so the stars stand whole for a moment before the 0.35 s fade.
  co_await engine::Seconds(0.45f);
  co_await engine::tween::Value(
      [burst](float a) {
        // The burst can be destroyed while the fade is running, so the captured handle is tested
        // at each step and again at the end.
        if (!burst) return;
        for (GameObject* star : burst->Children())
          if (auto* image = star->Get<engine::ui::Image>()) image->color.a = a;
      },
      1, 0, 0.35f);
  if (burst) burst->SetActive(false);
}

// ------------------------------------------------------------------ older screens

void PodesiNaPocetkuTapTheColor::Start() {
  // prikazaoTut is static and outlives a reload of the scene, so a restart skips the wait.
  if (prikazaoTut) {
    GiveWay();
    return;
  }
  prikazaoTut = true;
  waiting_ = true;
  for (const auto& object : UIObjects) Show(object, false);
}

void PodesiNaPocetkuTapTheColor::Release() {
  // Only the first release after a waiting start counts; GiveWay clears the flag.
  if (waiting_) GiveWay();
}

void PodesiNaPocetkuTapTheColor::GiveWay() {
  waiting_ = false;
  Show(glavniEkran, true);
  for (const auto& object : UIObjects) Show(object, true);
  Object().SetActive(false);
}

void PauseScript::OnEnable() { game_fx::Play(fx, mraz); }

void PauseScript::Released(const std::string& name) {
  if (name == "Escape" || name == "ResumeButton" || name == "CloseDialogButton") {
    game_fx::Play(fx, KlikZvuk);
    engine::Time::SetScale(1);
    Show(HUD, true);
    Object().SetActive(false);
    // The controller is looked up by its object's name at the moment of release, so this screen
    // needs no handle to it; if none is found, that is logged and the clock is not started.
    GameObject* holder = engine::Scene::Find(TapTheColorKontroler::kName);
    TapTheColorKontroler* controller = holder ? holder->Get<TapTheColorKontroler>() : nullptr;
    if (controller)
      controller->Odpauziraj();
    else
      engine::Log::Error("Odpauziraj has no receiver {}", TapTheColorKontroler::kName);
  } else if (name == "RestartButton") {
    game_fx::Play(fx, KlikZvuk);
    engine::SceneManager::LoadAsync(engine::SceneManager::ActiveName());
  } else if (name == "ExitButton") {
    game_fx::Play(fx, KlikZvuk);
    engine::Time::SetScale(1);
  } else if (name == "HowToDugme") {
    game_fx::Play(fx, KlikZvuk);
    Show(sveMasterTut, true);
    Show(sveMaster, false);
  } else if (name == "SoundButton") {
    if (GameObject* button = MiniGamesSoundButton::soundButtonInstance.Get())
      if (auto* sound = button->Get<MiniGamesSoundButton>()) sound->SoundButtonClicked();
    game_fx::Play(fx, KlikZvuk);
  }
}

void KrajIgrice::OnEnable() {
  // The music is stopped only the first time the screen is enabled, even if it is later hidden and
  // shown again.
  if (shown_) return;
  shown_ = true;
  if (pozadinskiZvuk) pozadinskiZvuk->Stop();
}

void KrajIgrice::Released(const std::string& name) {
  // Both buttons load the active scene afresh.
  if (name == "RestartButton" || name == "QuitDugme") {
    game_fx::Play(fx, KlikZvuk);
    engine::SceneManager::LoadAsync(engine::SceneManager::ActiveName());
  } else if (name == "CloseDialogButton") {
    game_fx::Play(fx, KlikZvuk);
  }
}

}  // namespace MiniGames_TapTheColor
