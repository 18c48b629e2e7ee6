#pragma once
// A fresh scene with the physics module in the frame, and a behaviour that notes its contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/modules.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace physics_test {

using namespace engine;

// Notes "Enter:other", "Stay:other", "Exit:other" (T for triggers) and the last collision.
class ContactLog : public Behaviour {
 public:
  std::vector<std::string> events;
  Collision2D lastEnter;
  int stays = 0;
  void OnCollisionEnter2D(const Collision2D& c) override {
    events.push_back("Enter:" + c.Object().Name());
    lastEnter = c;
  }
  void OnCollisionStay2D(const Collision2D&) override { ++stays; }
  void OnCollisionExit2D(const Collision2D& c) override { events.push_back("Exit:" + c.Object().Name()); }
  void OnTriggerEnter2D(Collider2D& c) override { events.push_back("TEnter:" + c.Object().Name()); }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  void OnTriggerExit2D(Collider2D& c) override { events.push_back("TExit:" + c.Object().Name()); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::Reset();
    FrameLoop::ClearSystems();
    modules::RegisterPhysics();
    Physics2D::ResetSettings();
    Log::ResetErrorCount();
  }
  void TearDown() override {
    FrameLoop::Reset();
    Physics2D::ResetSettings();
  }
  // Loads an empty scene; the test builds into it.
  static void Load(const std::string& name = "Physics") {
    SceneManager::Register(name, [](Scene&) {});
    SceneManager::Load(name);
    FrameLoop::RunFrame(0, false);
  }
  // Objects made by the test body are awoken as if a callback had made them.
  static void Flush() {
    Dispatch("test", [] {});
  }
  static void Frames(int n) {
    Flush();
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60, false);
  }
  // Exactly n fixed steps (frames of 0.02 s).
  static void Steps(int n) {
    Flush();
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(0.02f, false);
  }
  static GameObject& Ball(const std::string& name, Vec2 at, float radius = 0.5f) {
    auto& o = GameObject::Create(name);
    o.SetPosition(at);
    o.Add<Rigidbody2D>();
    o.Add<CircleCollider2D>().SetRadius(radius);
    return o;
  }
  static GameObject& Box(const std::string& name, Vec2 at, Vec2 size) {
    auto& o = GameObject::Create(name);
    o.SetPosition(at);
    o.Add<BoxCollider2D>().SetSize(size);
    return o;
  }
};

}  // namespace physics_test
