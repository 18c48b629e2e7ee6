/*
 * Requests a numbered screenshot when P goes down in developer mode, with the counter read from
 * the preferences at the start and written back after each request.
 */
#include "core/widgets/screen_shots.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

using namespace engine;

namespace {
constexpr char kIdKey[] = "ScreenshotId";
}

ScreenShots::ScreenShots() : capture(&Renderer::RequestScreenshot) {}

void ScreenShots::Start() { id = Preferences::GetInt(kIdKey, 0); }

void ScreenShots::Update() {
  if (!Runtime::Developer() || !Input::KeyDown(Key::P)) return;
  if (superSize != 1) Log::Warning("screenshots are taken at the window's size, not {} times it", superSize);
  capture(Files::InData(fmt::format("Screenshot {}.png", id)).string());
  Log::Info("Screenshot done {}", id);
  // The next free number is what gets stored: after "Screenshot 4.png" the key holds 5.
  ++id;
  Preferences::SetInt(kIdKey, id);
}
