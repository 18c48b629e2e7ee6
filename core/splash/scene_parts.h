#pragma once
// The pieces that the splash and the early house scenes start with: the camera, the drawn backdrop, the
// record's owner (made first, as every scene's is) and the sound player with the house tune.
#include <string_view>

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace splash {

inline constexpr const char* kAtlas = "splash";

// An orthographic camera that sees the whole logical screen, tagged the main one.
engine::Camera& MakeCamera();
// The splash backdrop, opaque, covering taller screens too.
void MakeBackdrop();
// The scene's PlayerDataManager; the splash's reads the record and never saves it.
PlayerDataManager& MakeRecordOwner(bool neverSaves = false);
// The scene's AudioManager: the click source, the pools and the house tune, looping at `musicVolume`
// (muted while the record's music switch is off).
AudioManager& MakeSoundPlayer(float musicVolume);
// A sprite in the world, its pivot `pixels` (logical) from the screen's centre.
engine::SpriteRenderer& MakePicture(engine::GameObject& parent, const char* name, std::string_view sprite,
                                    engine::Vec2 pixels, int order);
// The splash unicorn, its feet `feet` (logical pixels) from the screen's centre; it breathes, sways and
// blinks.
void MakeUnicorn(engine::Vec2 feet, float scale = 1);
// Stars that drift up the screen and fade.
void MakeSparkles();
// Draws a horizontally filled image as its sliced sprite cut to the filled width, so a stretched bar
// keeps its round ends (a plain fill would stretch them with the bar).
void DrawFillSliced(engine::ui::Image& image);

}  // namespace splash
