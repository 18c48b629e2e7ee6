/*
 * Moves the pet between rooms and opens or closes the overlays on top of them. A switch by name
 * checks the request, stores the new location with the player's data and calls LoadRoom, which
 * hides the shown rooms; the three-argument SwitchRoom then closes what the old room had open,
 * shows the new one, parents the pet to its anchor and tells the listeners. Overlays change their
 * canvas, the back-key entry and usually the main menu, then raise their own callback. The
 * wardrobe borrows the room path but leaves the stored location alone, which is how it finds its
 * way back.
 */
#include "rooms/room_switcher.h"

#include "core/audio/audio_manager.h"
#include "core/shell/canvases_controller.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"

namespace {

// The overlays' own clicks are the clicks of the buttons that open and close them: every button plays
// the click as it is pressed (AudioManager), so the switcher plays none of its own, which would sound
// as a second click in the same instant.
AudioManager* Audio() { return AudioManager::Instance.Get(); }
void StopAreaSounds() {
  if (AudioManager* a = Audio()) a->StopAllAreaSoundEffects();
}

}  // namespace

void RoomSwitcher::OnEnable() {
  Listen(PlayerDataManager::PetLevelupCullback, [this](int level) { PetLevelup(level); });
}

void RoomSwitcher::Start() {
  // A screen less than twice as tall as it is wide (a tablet) lifts the health-care corner.
  if (engine::Screen::Height() / engine::Screen::Width() <= 1 && healthCareRoom)
    healthCareRoom->SetPosition(engine::Vec3(0, 2, 0));
}

// Adds or removes a screen's back-key entry. An unset saver is skipped, so a screen built without
// an exit button still opens.
void RoomSwitcher::Register(const engine::Handle<BackButtonStateSaver>& saver, bool active) {
  if (saver) saver->ActiveMenu(active);
}

void RoomSwitcher::Init() {
  // Has to come first: StartLoadRoom returns at once without player data.
  playerParam = PlayerDataManager::Instance.Get();
  StartLoadRoom();
  // Coming back from a mini-game reopens the mini-games over the room just loaded. The flag stays
  // set until they are closed.
  if (cameFromMinigame && canShomMinigamesCanvas) ActiveMiniGames(true);
}

void RoomSwitcher::StartLoadRoom() {
  if (!playerParam) return;
  const RoomType start = StartRoom(playerParam->CurrentLocation());
  // The corrected room is stored, not just shown. With Bathroom saved, the pet starts in the
  // Toilet; if Bathroom stayed stored, a later request for it would be dropped as the current
  // room.
  playerParam->SetCurrentLocation(start);
  // Livingroom as the room being left has nothing to close, so it serves as a neutral origin. The
  // false keeps the start from stopping sounds.
  LoadRoom(RoomType::Livingroom, start, false);
}

RoomType RoomSwitcher::StartRoom(RoomType saved) {
  switch (saved) {
    case RoomType::Bathroom:
    case RoomType::SinkRoom:
    case RoomType::HealthCareRoom:
      return RoomType::Toilet;
    case RoomType::Livingroom:
    case RoomType::Kitchen:
    case RoomType::Toilet:
    case RoomType::Badroom:
      return saved;
    default:
      return RoomType::Livingroom;  // the music room, and the wardrobe or a value no game saves
  }
}

void RoomSwitcher::SwitchRoom(const std::string& roomName) {
  // An unknown name gives no value and changes nothing but the log.
  auto room = engine::EnumFromName<RoomType>(roomName);
  if (!room) {
    engine::Log::Error("RoomSwitcher: \"{}\" is not a room", roomName);
    return;
  }
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  const RoomType current = playerParam->CurrentLocation();
  if (*room == RoomType::MusicRoom) {
    // With no check installed the music room is open. The check runs before the same-room test, so
    // it is asked even when the pet is already there.
    if (canOpenMusicRoom && !canOpenMusicRoom()) return;
    if (current == RoomType::MusicRoom) return;
  } else if (*room == current) {
    return;
  }
  // Stored before loading, so listeners called during the switch already read the new location.
  playerParam->SetCurrentLocation(*room);
  LoadRoom(current, *room, true);
}

void RoomSwitcher::LoadRoom(RoomType roomFrom, RoomType roomTo, bool withNotification) {
  for (auto& room : activeRooms)
    if (room) room->SetActive(false);
  SwitchRoom(roomFrom, roomTo, withNotification);
}

// The list is kept, so the next LoadRoom goes over the same rooms again, which does no harm.
void RoomSwitcher::DisableAllRooms() {
  for (auto& room : activeRooms)
    if (room) room->SetActive(false);
}

// No default case, so a compiler that warns about unhandled enum values points here when a room is
// added. An unset room gives null, which SwitchRoom logs.
engine::GameObject* RoomSwitcher::RoomObject(RoomType room) const {
  switch (room) {
    case RoomType::Livingroom:
      return gamingRoom.Get();
    case RoomType::Kitchen:
      return kitchenRoom.Get();
    case RoomType::Toilet:
      return toiletRoom.Get();
    case RoomType::Badroom:
      return badRoom.Get();
    case RoomType::Bathroom:
      return showerRoom.Get();
    case RoomType::Wardrobe:
      return wardrobeRoom.Get();
    case RoomType::SinkRoom:
      return sinkRoom.Get();
    case RoomType::MusicRoom:
      return musicRoom.Get();
    case RoomType::HealthCareRoom:
      return healthCareRoom.Get();
  }
  return nullptr;
}

engine::GameObject* RoomSwitcher::GetBedRoomUnicornParent() const {
  // Without player data the pet counts as a baby and gets the small bed's anchor.
  const PetSizeType size = playerParam ? playerParam->PetSize() : PetSizeType::Baby;
  if (size == PetSizeType::Teenager) return badRoomUnicornParentMedium.Get();
  if (size == PetSizeType::Adult) return badRoomUnicornParentBig.Get();
  return badRoomUnicornParentSmall.Get();
}

engine::GameObject* RoomSwitcher::Anchor(RoomType room) const {
  const PetSizeType size = playerParam ? playerParam->PetSize() : PetSizeType::Baby;
  switch (room) {
    case RoomType::Livingroom:
      return gamingRoomUnicornParent.Get();
    case RoomType::Kitchen:
      return kitchenRoomUnicornParent.Get();
    case RoomType::Toilet:
      return toiletRoomUnicornParent.Get();
    case RoomType::Badroom:
      return GetBedRoomUnicornParent();
    case RoomType::Bathroom:
      return showerUnicornParent.Get();
    case RoomType::Wardrobe:
      return wardrobeUnicornParent.Get();
    case RoomType::SinkRoom:
      return sinkUnicornParent.Get();
    case RoomType::MusicRoom:
      // The music room has one anchor per pet size, as the bedroom does; the other rooms use one
      // for all sizes.
      return size == PetSizeType::Adult      ? musicRoomUnicornParentLevel3.Get()
             : size == PetSizeType::Teenager ? musicRoomUnicornParentLevel2.Get()
                                             : musicRoomUnicornParentLevel1.Get();
    case RoomType::HealthCareRoom:
      return healthCareRoomUnicornParent.Get();
  }
  return nullptr;
}

// A null anchor keeps the current parent and just recentres the pet on it. Zeroing the position
// after parenting drops whatever offset the pet had.
void RoomSwitcher::MovePet(engine::GameObject* anchor) {
  if (!unicorn) return;
  if (anchor) unicorn->SetParent(anchor);
  unicorn->SetLocalPosition(engine::Vec3(0, 0, 0));
}

void RoomSwitcher::SwitchRoom(RoomType switchFrom, RoomType switchTo, bool withNotification) {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (livingroomUIObjects) livingroomUIObjects->SetActive(switchTo == RoomType::Livingroom);
  if (withNotification) StopAreaSounds();
  // Forgets the old rooms without hiding them; LoadRoom has done that first. A direct call for a
  // different room would leave the old one showing.
  activeRooms.clear();
  CanvasesController* canvases = canvasesController.Get();
  // Leaving is handled before entering because both touch the main menu: from the health-care room
  // to the music room it is shown here, then hidden again below, and hidden is what has to remain.
  switch (switchFrom) {
    case RoomType::Kitchen:
      if (canvases) canvases->ActiveKitchenCanvas(false);
      break;
    case RoomType::Bathroom:
      ActiveShower(false);
      break;
    case RoomType::MusicRoom:
      if (canvases) canvases->ActiveMainMenuCanvas(true), canvases->ActiveMusicRoomCanvas(false);
      Register(musicRoomExitBtn, false);  // leaving by its own button must not leave a back-key entry
      break;
    case RoomType::HealthCareRoom:
      if (canvases) canvases->ActiveMainMenuCanvas(true), canvases->ActiveHealthCareRoomCanvas(false);
      Register(healthCareRoomExitBtn, false);
      break;
    default:
      break;
  }
  engine::GameObject* room = RoomObject(switchTo);
  if (!room) {
    engine::Log::Error("{} is not found!", static_cast<int>(switchTo));
  } else {
    if (switchTo == RoomType::Kitchen && canvases) canvases->ActiveKitchenCanvas(true);
    room->SetActive(true);
    activeRooms.emplace_back(room);
    shownRoom_ = switchTo;
    MovePet(Anchor(switchTo));
    if (switchTo == RoomType::Bathroom) ActiveShower(true);
    if (switchTo == RoomType::MusicRoom) {
      Register(musicRoomExitBtn, true);
      if (canvases) canvases->ActiveMainMenuCanvas(false), canvases->ActiveMusicRoomCanvas(true);
    }
    if (switchTo == RoomType::HealthCareRoom) {
      Register(healthCareRoomExitBtn, true);
      if (canvases) canvases->ActiveMainMenuCanvas(false), canvases->ActiveHealthCareRoomCanvas(true);
    }
  }
  // Recentres the pet once more, which also covers the path where the room was not found and no
  // anchor was applied.
  MovePet(nullptr);
  // The kitchen is announced even without notification: a start with the kitchen saved still
  // raises the callback with Livingroom and Kitchen, while a start in the bedroom raises none.
  if (switchTo == RoomType::Kitchen || withNotification) OnRoomSwitchedCullback(switchFrom, switchTo);
}

void RoomSwitcher::ActiveMiniGames(bool active) {
  // When the mini-games reopen after a game, the sounds of the room just loaded are left playing.
  if (!cameFromMinigame) StopAreaSounds();
  if (CanvasesController* c = canvasesController.Get()) {
    c->ActiveMiniGamesCanvas(active);
    c->ActiveMainMenuCanvas(!active);
  }
  Register(miniGamesExitBtn, active);
  OnMiniGamesActiveCullback(active);
  // Cleared after the callback, so listeners can still see that the player came from a game.
  if (!active) cameFromMinigame = false;
}

void RoomSwitcher::ActiveMap(bool active) {
  StopAreaSounds();
  if (CanvasesController* c = canvasesController.Get()) {
    c->ActiveMapCanvas(active);
    c->ActiveMainMenuCanvas(!active);
  }
  Register(mapExitBtn, active);
  OnMapActiveCullback(active);
}

void RoomSwitcher::ActiveRoulette(bool active) {
  StopAreaSounds();
  if (CanvasesController* c = canvasesController.Get()) {
    c->ActiveRouletteCanvas(active);
    c->ActiveMainMenuCanvas(!active);
    // The kitchen and shower have canvases of their own besides the main menu. They step aside for
    // the roulette and return with its closing, but only in their own room.
    if (playerParam && playerParam->CurrentLocation() == RoomType::Kitchen) c->ActiveKitchenCanvas(!active);
    if (playerParam && playerParam->CurrentLocation() == RoomType::Bathroom) c->ActiveShowerCanvas(!active);
  }
  Register(rouletteExitBtn, active);
  OnRouletteActiveCullback(active);
}

void RoomSwitcher::ActiveShop(bool active) {
  StopAreaSounds();
  // Unlike the map or the roulette, the shop leaves the main menu's state alone.
  if (CanvasesController* c = canvasesController.Get()) c->ActiveShopCanvas(active);
  Register(shopExitBtn, active);
  OnShopActiveCullback(active);
}

void RoomSwitcher::OpenCheats(bool active) {
  Register(purchaseExitBtn, active);
  OnIAPActiveCullback(active);
}

void RoomSwitcher::ActiveWardrobe(bool active) {
  if (AudioManager* a = Audio()) a->StopAllPetSoundEffects();
  if (CanvasesController* c = canvasesController.Get()) {
    c->ActiveWardrobeCanvas(active);
    c->ActiveMainMenuCanvas(!active);
  }
  Register(wardrobeExitBtn, active);
  // The stored location is still the real room, since opening the wardrobe never changes it.
  // Opened from the kitchen, it loads Kitchen to Wardrobe and on closing Wardrobe to Kitchen,
  // which also brings the kitchen canvas back.
  const RoomType current = playerParam ? playerParam->CurrentLocation() : RoomType::Livingroom;
  if (active)
    LoadRoom(current, RoomType::Wardrobe, true);
  else
    LoadRoom(RoomType::Wardrobe, current, true);
}

void RoomSwitcher::ActiveHappyBirthday(bool active) {
  CanvasesController* c = canvasesController.Get();
  if (active) {
    // Closing the map shows the main menu, so this has to come before the next line hides it.
    ActiveMap(false);
    if (c) c->ActiveMainMenuCanvas(false), c->ActiveHappyBirthdayCanvas(true);
    // Remembered before the switch below overwrites the location.
    if (playerParam) roomTypeBeforeBirthday = playerParam->CurrentLocation();
    SwitchRoom(std::string("Livingroom"));
  } else {
    if (c) c->ActiveMainMenuCanvas(true), c->ActiveHappyBirthdayCanvas(false);
    // Goes by name to reuse the full checks: a pet that was in the living room stays put, and a
    // return to the music room has to pass its entry check again.
    SwitchRoom(std::string(engine::EnumName(roomTypeBeforeBirthday)));
  }
  OnHappyBirthdayActiveCullback(active);
}

void RoomSwitcher::ActiveShower(bool active) {
  // Runs on every entry to and exit from the bathroom, even when the switch itself asked for no
  // notification.
  StopAreaSounds();
  if (active)
    if (AudioManager* a = Audio()) a->StopSoundPetEffectById(4);
  if (CanvasesController* c = canvasesController.Get()) c->ActiveShowerCanvas(active);
}

// Raises no callback and leaves the main menu hidden; PetLevelup opens the map right after, which
// hides that menu anyway.
void RoomSwitcher::DisableMinigamesWithoutNotification() {
  if (CanvasesController* c = canvasesController.Get()) c->ActiveMiniGamesCanvas(false);
  Register(miniGamesExitBtn, false);
}

void RoomSwitcher::PetLevelup(int) {
  DisableMinigamesWithoutNotification();
  ActiveMap(true);
}

void RoomSwitcher::ActiveRoomSettings(bool active) {
  if (!playerParam) return;
  const RoomType current = playerParam->CurrentLocation();
  if (current == RoomType::Bathroom || current == RoomType::SinkRoom) {
    // The bathroom and sink room use the toilet's settings, so the pet is moved first. The stored
    // location is then Toilet, which the call below relies on.
    SwitchRoom(std::string("Toilet"));
    ActiveRoomSettings(active, RoomType::Toilet);
    return;
  }
  ActiveRoomSettings(active, current);
}

void RoomSwitcher::ActiveRoomSettings(bool active, RoomType roomType) {
  StopAreaSounds();
  // The pet is hidden while the settings are open. The moves below still place it, so it reappears
  // on its anchor when they close.
  if (unicorn) unicorn->SetActive(!active);
  CanvasesController* c = canvasesController.Get();
  switch (roomType) {
    case RoomType::Livingroom:
      if (c) c->ActiveLivingroomSettingsCanvas(active);
      Register(gamesRoomSettingsExitBtn, active);
      if (active) MovePet(gamingRoomUnicornParent.Get());
      break;
    case RoomType::Kitchen:
      if (c) c->ActiveKitchenSettingsCanvas(active), c->ActiveKitchenCanvas(!active);
      Register(kitchenRoomSettingsExitBtn, active);
      if (active) MovePet(kitchenRoomUnicornParent.Get());
      break;
    case RoomType::Toilet:
      if (active) {
        // Calls the inner switch directly, skipping LoadRoom's hiding. Coming through the
        // one-argument form this is Toilet to Toilet: it shows the room again and notifies the
        // listeners.
        SwitchRoom(playerParam ? playerParam->CurrentLocation() : RoomType::Toilet, RoomType::Toilet, true);
        if (c) c->ActiveToiletSettingsCanvas(true);
        Register(toiletRoomSettingsExitBtn, true);
        MovePet(toiletRoomUnicornParent.Get());
      } else {
        if (c) c->ActiveToiletSettingsCanvas(false);
        Register(toiletRoomSettingsExitBtn, false);
      }
      break;
    case RoomType::Badroom:
      if (c) c->ActiveBadroomSettingsCanvas(active);
      Register(badroomRoomSettingsExitBtn, active);
      if (active) MovePet(GetBedRoomUnicornParent());
      break;
    case RoomType::SinkRoom:  // its own panel, over the sink room with its pet
      // Reached by passing SinkRoom explicitly; the one-argument form turns the sink room into the
      // toilet before it gets here.
      if (c) c->ActiveSinkroomSettingsCanvas(active);
      if (active) MovePet(sinkUnicornParent.Get());
      break;
    default:
      engine::Log::Error("{} is not found", engine::EnumName(roomType));
      break;
  }
  MovePet(nullptr);
  if (c) c->ActiveMainMenuCanvas(!active);
  // Raised last, so listeners find the canvases, the back key and the pet already in their new
  // state.
  OnRoomSettingsActiveCullback(active);
}
