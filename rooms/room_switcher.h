#pragma once
// Shows one room of the house at a time, moves the pet into it, and opens and closes the overlays that
// cover the rooms (the mini-game list, and later the map, the wheel, the shop and the wardrobe). The
// saved room is the record's CurrentLocation. Rooms start hidden; everything that must hear a room
// being hidden lives outside the rooms.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "core/minigame_host/came_from_minigame.h"
#include "core/widgets/back_button.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

class CanvasesController;

class RoomSwitcher : public engine::Behaviour {
 public:
  // Shared by every scene of one run.
  static inline bool canShomMinigamesCanvas = true;  // the list may reopen after a mini-game
  static inline engine::Signal<RoomType, RoomType> OnRoomSwitchedCullback;
  static inline engine::Signal<bool> OnMapActiveCullback;
  static inline engine::Signal<bool> OnRouletteActiveCullback;
  static inline engine::Signal<bool> OnShopActiveCullback;
  static inline engine::Signal<bool> OnMiniGamesActiveCullback;
  static inline engine::Signal<bool> OnHappyBirthdayActiveCullback;
  static inline engine::Signal<bool> OnIAPActiveCullback;
  static inline engine::Signal<bool> OnRoomSettingsActiveCullback;
  // The house was entered by leaving a mini-game (set by the host; cleared when the list closes).
  static inline bool& cameFromMinigame = minigame_return::cameFromMinigame;

  engine::Handle<CanvasesController> canvasesController;
  // Back-key entries of the closable screens.
  engine::Handle<BackButtonStateSaver> wardrobeExitBtn, mapExitBtn, shopExitBtn, miniGamesExitBtn, rouletteExitBtn,
      gamesRoomSettingsExitBtn, kitchenRoomSettingsExitBtn, toiletRoomSettingsExitBtn, badroomRoomSettingsExitBtn,
      purchaseExitBtn, musicRoomExitBtn, healthCareRoomExitBtn;
  // The rooms.
  engine::Handle<engine::GameObject> gamingRoom, toiletRoom, kitchenRoom, badRoom, wardrobeRoom, showerRoom, sinkRoom,
      musicRoom, healthCareRoom;
  // Where the pet stands in each room.
  engine::Handle<engine::GameObject> gamingRoomUnicornParent, toiletRoomUnicornParent, kitchenRoomUnicornParent,
      badRoomUnicornParentSmall, badRoomUnicornParentMedium, badRoomUnicornParentBig, wardrobeUnicornParent,
      showerUnicornParent, sinkUnicornParent, healthCareRoomUnicornParent, musicRoomUnicornParentLevel1,
      musicRoomUnicornParentLevel2, musicRoomUnicornParentLevel3;
  engine::Handle<engine::GameObject> unicorn;              // carries the pet's figure
  engine::Handle<engine::GameObject> livingroomUIObjects;  // the living room's own controls
  // Asked before the music room opens; none: it may always open.
  std::function<bool()> canOpenMusicRoom;

  std::vector<engine::Handle<engine::GameObject>> activeRooms;
  RoomType roomTypeBeforeBirthday = RoomType::Livingroom;

  void OnEnable() override;
  void Start() override;

  void Init();
  void StartLoadRoom();
  // The room that a saved room opens as: the side rooms open in the toilet room, the music room in the
  // living room.
  static RoomType StartRoom(RoomType saved);
  // The room buttons: a RoomType name ("Kitchen"). An unknown name is logged and changes nothing.
  void SwitchRoom(const std::string& roomName);
  void SwitchRoom(RoomType switchFrom, RoomType switchTo, bool withNotification);
  void LoadRoom(RoomType roomFrom, RoomType roomTo, bool withNotification);
  void DisableAllRooms();
  engine::GameObject* GetBedRoomUnicornParent() const;
  engine::GameObject* RoomObject(RoomType room) const;
  engine::GameObject* Anchor(RoomType room) const;
  // The room shown now (the wardrobe included), or none.
  RoomType ShownRoom() const { return shownRoom_; }

  void ActiveMiniGames(bool active);
  void ActiveMap(bool active);
  void ActiveRoulette(bool active);
  void ActiveShop(bool active);
  void OpenCheats(bool active);
  void ActiveWardrobe(bool active);
  void ActiveHappyBirthday(bool active);
  void ActiveShower(bool active);
  void ActiveIAP(bool) {}  // a crystal shortfall opens nothing
  void DisableMinigamesWithoutNotification();
  void PetLevelup(int level);
  void ActiveRoomSettings(bool active);
  void ActiveRoomSettings(bool active, RoomType roomType);

 private:
  void MovePet(engine::GameObject* anchor);
  static void Register(const engine::Handle<BackButtonStateSaver>& saver, bool active);
  PlayerDataManager* playerParam = nullptr;
  RoomType shownRoom_ = RoomType::Livingroom;
};
