/*
 * Gives each test a freshly loaded scene, pointers to its three objects and a way to step time by
 * hand.
 */
#pragma once
// A scene with a pet ("Pet" with "Body" and "Body/Head") and the animation module running.
#include <gtest/gtest.h>

#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::Reset();
    engine::FrameLoop::ClearSystems();
    engine::Log::ResetErrorCount();
    engine::modules::RegisterAnimation();
    // The builder fills the pointers when Load runs it, so tests may use them once SetUp is done.
    engine::SceneManager::Register("AnimationTest", [this](engine::Scene&) {
      pet = &engine::GameObject::Create("Pet");
      body = &pet->AddChild("Body");
      head = &body->AddChild("Head");
    });
    engine::SceneManager::Load("AnimationTest");
    // A frame of zero length runs the new scene without using up any animation time.
    engine::FrameLoop::RunFrame(0, false);
  }
  void TearDown() override {
    engine::FrameLoop::Reset();
    engine::FrameLoop::ClearSystems();
  }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(dt, false);
  }

  engine::GameObject* pet = nullptr;
  engine::GameObject* body = nullptr;
  engine::GameObject* head = nullptr;
};
