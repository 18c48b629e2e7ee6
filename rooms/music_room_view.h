#pragma once
// Builds the music room's pieces: the drum kit, keyboard and amplifier in the room, the room's canvas
// (the way back, the instrument carousel, the guitar's chords and the piano's keys), the refusal popups,
// and the living room's button into it.
class RoomSwitcher;
class CanvasesController;
class MusicRoomController;

namespace rooms {

struct MusicRoomParts {
  RoomSwitcher* switcher = nullptr;
  CanvasesController* canvases = nullptr;
  MusicRoomController* music = nullptr;
};

// The drums' pads are touched through 3D rays on this layer.
inline constexpr int kDrumLayer = 9;

void BuildMusicRoom(const MusicRoomParts& parts);

}  // namespace rooms
