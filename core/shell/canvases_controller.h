/*
 * Holds one canvas group handle per feature canvas and sends each show or hide call through the
 * private Set, so the group's own fields are the only record of what is on. The Is queries read
 * that same state back from alpha. The builders assign the handles, and a call for a canvas with
 * an empty handle does nothing.
 */
#pragma once
// Shows and hides the house's feature canvases. A canvas is never deactivated: showing or hiding sets
// its alpha, its touch blocking and whether its controls take input, together.
#include <array>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

class CanvasesController : public engine::Behaviour {
 public:
  // Public because the code that builds a canvas fills in its handle: BuildHud assigns
  // meinMenuCanvas, and BuildMiniGames assigns miniGamesCanvas.
  engine::Handle<engine::ui::CanvasGroup> meinMenuCanvas, wardrobeCanvas, kitchenCanvas, mapCanvas, shopCanvas,
      miniGamesCanvas, rouletteCanvas, livingroomSettingsCanvas, kitchenRoomSettingsCanvas, toiletRoomSettingsCanvas,
      sinkRoomSettingsCanvas, badroomRoomSettingsCanvas, musicRoomCanvas, showerCanvas, sinkRoomCanvas,
      healthCareRoomCanvas, happyBirthdayCanvas;

  void ActiveMainMenuCanvas(bool active) { Set(meinMenuCanvas, active); }
  void ActiveWardrobeCanvas(bool active) { Set(wardrobeCanvas, active); }
  void ActiveKitchenCanvas(bool active) { Set(kitchenCanvas, active); }
  void ActiveMapCanvas(bool active) { Set(mapCanvas, active); }
  void ActiveShopCanvas(bool active) { Set(shopCanvas, active); }
  void ActiveMiniGamesCanvas(bool active) { Set(miniGamesCanvas, active); }
  void ActiveRouletteCanvas(bool active) { Set(rouletteCanvas, active); }
  void ActiveLivingroomSettingsCanvas(bool active) { Set(livingroomSettingsCanvas, active); }
  void ActiveKitchenSettingsCanvas(bool active) { Set(kitchenRoomSettingsCanvas, active); }
  void ActiveToiletSettingsCanvas(bool active) { Set(toiletRoomSettingsCanvas, active); }
  void ActiveSinkroomSettingsCanvas(bool active) { Set(sinkRoomSettingsCanvas, active); }
  void ActiveBadroomSettingsCanvas(bool active) { Set(badroomRoomSettingsCanvas, active); }
  void ActiveMusicRoomCanvas(bool active) { Set(musicRoomCanvas, active); }
  void ActiveShowerCanvas(bool active) { Set(showerCanvas, active); }
  void ActiveSinkRoomCanvas(bool active) { Set(sinkRoomCanvas, active); }
  void ActiveHealthCareRoomCanvas(bool active) { Set(healthCareRoomCanvas, active); }
  void ActiveHappyBirthdayCanvas(bool active) { Set(happyBirthdayCanvas, active); }

  bool IsLivingroomSettingsOn() const { return IsOn(livingroomSettingsCanvas); }
  bool IsToiletRoomSettingsOn() const { return IsOn(toiletRoomSettingsCanvas); }
  // The exact comparison with 1 works because Set writes exactly 1 or 0. A group left at alpha 0.5
  // by other code would count as off, and so does an empty handle.
  static bool IsOn(const engine::Handle<engine::ui::CanvasGroup>& group) { return group && group->alpha == 1; }

  // A canvas with its group, shown or hidden from the start.
  static engine::ui::CanvasGroup& MakeFeatureCanvas(const char* name, int sortOrder, bool shown);

 private:
  // The three fields have to change together: alpha alone would leave an invisible canvas still
  // catching the touches meant for whatever is beneath it.
  static void Set(const engine::Handle<engine::ui::CanvasGroup>& group, bool active) {
    if (!group) return;
    group->alpha = active ? 1.0f : 0.0f;
    group->blocksRaycasts = active;
    group->interactable = active;
  }
};
