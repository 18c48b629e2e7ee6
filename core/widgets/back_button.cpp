#include "core/widgets/back_button.h"

#include <algorithm>

#include "core/widgets/kit.h"
#include "engine/input/input.h"

void BackButtonManager::Awake() {
  if (!Instance) Instance = this;
}

void BackButtonManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
}

void BackButtonManager::Update() {
  if (engine::Input::KeyUp(engine::Key::Escape)) CloseLastMenu();
}

void BackButtonManager::AddState(BackButtonStateSaver& menu) { stateSavers.insert(stateSavers.begin(), menu); }

void BackButtonManager::CloseMenu(BackButtonStateSaver& menu) {
  auto it = std::find_if(stateSavers.begin(), stateSavers.end(), [&](const auto& h) { return h.Get() == &menu; });
  if (it != stateSavers.end()) stateSavers.erase(it);
}

void BackButtonManager::CloseLastMenu() {
  // A saver destroyed without closing (its scene object went at once) has nothing left to close.
  std::erase_if(stateSavers, [](const auto& h) { return !h; });
  if (stateSavers.empty()) {
    PauseOrQuit();
    return;
  }
  BackButtonStateSaver& head = *stateSavers.front();
  if (!head.Object().ActiveInHierarchy()) return;
  stateSavers.erase(stateSavers.begin());
  const bool hudPopup = head.isMainMenuPopup;
  head.CloseMenu();
  if (!hudPopup) return;
  // Every other HUD popup goes too, from the last entry to the first. Closing one may change the stack,
  // so the walk is over a copy and each entry is closed only if it is still there.
  std::vector<engine::Handle<BackButtonStateSaver>> rest(stateSavers.rbegin(), stateSavers.rend());
  for (const auto& h : rest) {
    BackButtonStateSaver* menu = h.Get();
    if (!menu || !menu->isMainMenuPopup) continue;
    auto it = std::find(stateSavers.begin(), stateSavers.end(), h);
    if (it == stateSavers.end()) continue;
    stateSavers.erase(it);
    menu->CloseMenu();
  }
}

void BackButtonStateSaver::Awake() { closeBtn = Get<engine::ui::Button>(); }

bool BackButtonStateSaver::TakeManager() {
  if (!backButtonManager) backButtonManager = BackButtonManager::Instance;
  return static_cast<bool>(backButtonManager);
}

void BackButtonStateSaver::OnEnable() {
  // A scene without a back key (a test board, a loading screen) has no manager: nothing to register with.
  if (!TakeManager() || availableAtStart) return;
  menuClosed = false;
  backButtonManager->AddState(*this);
}

void BackButtonStateSaver::OnDisable() {
  if (availableAtStart || menuClosed) return;
  menuClosed = true;
  if (backButtonManager) backButtonManager->CloseMenu(*this);
}

void BackButtonStateSaver::ActiveMenu(bool active) {
  if (active) {
    menuClosed = false;
    if (TakeManager()) backButtonManager->AddState(*this);
    return;
  }
  if (menuClosed) return;
  menuClosed = true;
  if (backButtonManager) backButtonManager->CloseMenu(*this);
}

void BackButtonStateSaver::CloseMenu() {
  menuClosed = true;
  if (quitOnEsc) {
    if (TakeManager()) backButtonManager->quitPopupRequested();
  } else if (closeBtn) {
    closeBtn->Click();
  }
  if (backButtonManager) backButtonManager->CloseMenu(*this);
}

BackButtonStateSaver& BackKeyClosesPopup(kit::Popup& popup) {
  engine::GameObject& close = popup.Object().Require("Panel/Close");
  return close.GetOrAdd<BackButtonStateSaver>();
}
