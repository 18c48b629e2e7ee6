#pragma once
// The back key (Escape on the desktop) closes the menu opened last. Each menu that it may close carries a
// BackButtonStateSaver on its close button, which registers the menu with the scene's BackButtonManager
// while it is open. With nothing open the manager asks to quit: the house attaches its quit popup to
// `quitPopupRequested`, and a mini-game's manager turns the key into its exit button instead.
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"

namespace kit {
class Popup;
}

class BackButtonStateSaver;

// The scene's stack of open menus, most recently opened first. Build it before the menus it serves.
class BackButtonManager : public engine::Behaviour {
 public:
  static inline engine::Handle<BackButtonManager> Instance;

  std::vector<engine::Handle<BackButtonStateSaver>> stateSavers;  // head first
  // Raised to show the quit popup: by the back key with nothing open, and by a menu that quits on it.
  engine::Signal<> quitPopupRequested;

  // Puts the menu at the head; a menu already on the stack is not looked for, so it can stand twice.
  void AddState(BackButtonStateSaver& menu);
  // Removes the menu's first entry, if it has one.
  void CloseMenu(BackButtonStateSaver& menu);
  // The back key: closes the head menu, or with nothing open runs PauseOrQuit. A head menu whose object
  // is hidden keeps its place and the key does nothing.
  void CloseLastMenu();
  // With nothing open: asks for the quit popup.
  virtual void PauseOrQuit() { quitPopupRequested(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

// Registers its menu with the back key's stack while the menu is open; sits on the menu's close button.
class BackButtonStateSaver : public engine::Behaviour {
 public:
  bool availableAtStart = false;  // registered only through ActiveMenu, not by being shown
  bool quitOnEsc = false;         // the back key shows the quit popup instead of pressing the close button
  bool isMainMenuPopup = false;   // a popup of the house HUD: closing one by the key closes all of them
  bool menuClosed = false;
  engine::Handle<engine::ui::Button> closeBtn;  // the button on the same object
  engine::Handle<BackButtonManager> backButtonManager;

  // Registers the menu when it opens and unregisters it when it closes.
  void ActiveMenu(bool active);
  // Closes the menu as the back key does.
  void CloseMenu();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool TakeManager();
};

// Lets the back key close a kit popup: a saver on its close button, registered whenever it is open.
BackButtonStateSaver& BackKeyClosesPopup(kit::Popup& popup);
