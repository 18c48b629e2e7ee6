/*
 * Runs the host's popup and button animations and fills in the final panel. The animations are
 * sequences that advance one step a frame: KeyInfoPopup restarts its own when triggered again,
 * while Shaker ignores a call until the current shake ends. Widgets are null-checked before use,
 * so a scene may leave some unset. ShowFinalStats finishes with RefreshBackdrop, which works out
 * the dimming afresh from the popups open at that moment.
 */
#include "core/minigame_host/minigame_ui.h"

#include <cmath>

#include "core/localisation/localisation.h"
#include "core/localisation/localised_text.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

void KeyInfoPopup::SetTrigger(const std::string& trigger) {
  if (trigger != "Show" && trigger != "ShowWithAds") return;
  Object().SetActive(true);
  Object().SetAsLastSibling();
  // A Pop still running would fight the new one over the panel's scale and hide the popup too
  // early.
  StopAllSequences();
  Run(Pop());
}

engine::Sequence KeyInfoPopup::Pop() {
  // Springs in, waits, and shrinks away.
  for (float t = 0; t < 0.35f; t += engine::Time::UnscaledDelta()) {
    float k = t / 0.35f;
    // Full size is reached halfway, with an overshoot that fades by the end: k = 0.25 gives 0.5 *
    // 1.13 = 0.57, k = 0.5 gives 1.125, and k = 1 would give 1.
    float s = 1 + 0.25f * std::sin(k * 3.14159f) * (1 - k);
    if (panel) panel->SetLocalScale(std::min(1.0f, k * 2) * s);
    co_await engine::NextFrame();
  }
  if (panel) panel->SetLocalScale(1.0f);
  co_await engine::SecondsRealtime(showSeconds);
  for (float t = 0; t < 0.2f; t += engine::Time::UnscaledDelta()) {
    if (panel) panel->SetLocalScale(1 - t / 0.2f);
    co_await engine::NextFrame();
  }
  Object().SetActive(false);
}

void Shaker::Shake() {
  // home_ must be read at rest; taken in mid-shake, it would be an offset position and the object
  // would stay displaced afterwards.
  if (shaking_) return;
  home_ = engine::ui::RectOf(Object()).anchoredPosition;
  shaking_ = true;
  Run(Run_());
}

engine::Sequence Shaker::Run_() {
  auto& rect = engine::ui::RectOf(Object());
  for (float t = 0; t < 0.45f; t += engine::Time::UnscaledDelta()) {
    rect.anchoredPosition = home_ + engine::Vec2(24 * std::sin(t * 60) * (1 - t / 0.45f), 0);
    co_await engine::NextFrame();
  }
  rect.anchoredPosition = home_;
  shaking_ = false;
}

void MiniGameUI::ShowFinalStats(int score, bool newRecord, int coins, int level) {
  if (continuePopup) continuePopup->Close();
  if (watchVideo) watchVideo->SetActive(false);
  if (newScore) newScore->SetActive(newRecord);
  if (plainResult) plainResult->SetActive(!newRecord);
  if (newRecord && newMaxScoreTxt) newMaxScoreTxt->SetText(std::to_string(score));
  if (finalScoreTxt) finalScoreTxt->SetText(std::to_string(score));
  if (coinsRevardTxt) coinsRevardTxt->SetText("+" + std::to_string(coins));
  if (levelTextGo) levelTextGo->SetActive(level > 0);
  if (levelTxt && level > 0) levelTxt->SetText(Localisation::GetString("Уровень") + " " + std::to_string(level));
  if (finalStatsMenu && !finalStatsMenu->IsOpen()) finalStatsMenu->Open();
  RefreshBackdrop();
}

void MiniGameUI::RefreshBackdrop() {
  if (!popupBack) return;
  bool any = false;
  engine::GameObject* top = nullptr;
  for (kit::Popup* p :
       {finalStatsMenu.Get(), continuePopup.Get(), noEnergyPopup.Get(), pausePopup.Get(), exitPopup.Get()})
    if (p && p->IsOpen()) {
      any = true;
      if (!top || p->Object().SiblingIndex() > top->SiblingIndex()) top = &p->Object();
    }
  popupBack->SetActive(any);
  // The backdrop lies just under the top popup, so the popups below it are dimmed too.
  if (any && top) {
    // This order leaves the backdrop second from last; swapped, it would cover the top popup as
    // well.
    popupBack->SetAsLastSibling();
    top->SetAsLastSibling();
  }
}

void MiniGameUI::RefusePrice(engine::GameObject* button, engine::ui::Text* price) {
  if (button)
    if (auto* shaker = button->Get<Shaker>()) shaker->Shake();
  if (price) price->color = engine::Color::Hex("#F04F62");
}

void MiniGameUI::ShowEndgameSplash() {
  if (!endgameSplash) return;
  if (endgameSplashImage && !endgameSplashImage->GetSprite()) endgameSplashImage->SetSprite(endgameSplashSprite);
  endgameSplash->SetActive(true);
  endgameSplash->SetAsLastSibling();
}
