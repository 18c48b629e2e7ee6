#pragma once
// A frame with input and the UI on the silent renderer, a phone-sized screen, fresh preferences and
// texts: for tests that touch the widget kit with real taps and keys.
#include <gtest/gtest.h>

#include "core/localisation/localisation.h"
#include "engine/input/input.h"
#include "engine/modules.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/introspection.h"

class UiSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::Reset();
    engine::FrameLoop::ClearSystems();
    engine::FrameLoop::AddSystem(engine::Phase::Input, "input", [] { engine::Input::BeginFrame(); });
    engine::modules::InitRender(false);
    engine::modules::RegisterUI();
    engine::Screen::Resize({540, 960}, engine::Orientation::Portrait);
    engine::Preferences::DeleteAll();
    Localisation::Reset();
  }
  void TearDown() override {
    engine::FrameLoop::Reset();
    engine::modules::ShutdownRender();
    engine::FrameLoop::ClearSystems();
    engine::Input::Reset();
    Localisation::Reset();
    Localisation::localeOverride.clear();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(1.0f / 60, false);
  }
  static void Tap(engine::Vec2 p) {
    engine::Input::FeedPointer(0, engine::TouchPhase::Began, p);
    engine::Input::FeedPointer(0, engine::TouchPhase::Ended, p);
    Frames(3);
  }
  static void PressBack() {
    engine::Input::FeedKey(engine::Key::Escape, true);
    engine::Input::FeedKey(engine::Key::Escape, false);
    Frames(3);
  }
  static engine::Vec2 CentreOf(const engine::GameObject& o) { return engine::ScreenRectOf(o)->Center(); }
};
