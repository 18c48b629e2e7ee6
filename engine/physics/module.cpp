// The physics module's place in the frame: fixed steps of the 2D worlds, their contacts after each
// step, and bodies drawn between steps once the frame's steps are done.
#include <algorithm>

#include "engine/modules.h"
#include "engine/physics/world_2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine::modules {
namespace {
double lastStep = 0;  // scaled time of the last step
}  // namespace

void RegisterPhysics() {
  lastStep = 0;
  FrameLoop::AddSystem(Phase::PhysicsStep, "physics step", [] {
    lastStep = Time::Now();
    for (auto* w : detail::World2D::All()) w->Step(Time::FixedDelta());
  });
  FrameLoop::AddSystem(Phase::Contacts, "physics contacts", [] {
    for (auto* w : detail::World2D::All()) w->DispatchContacts();
  });
  // Runs before input and Update: behaviours see the drawn pose; moving it by code still teleports.
  FrameLoop::AddSystem(Phase::Input, "physics interpolation", [] {
    if (Time::Now() < lastStep) lastStep = 0;  // time was reset
    float alpha = std::clamp(static_cast<float>((Time::Now() - lastStep) / Time::FixedDelta()), 0.0f, 1.0f);
    for (auto* w : detail::World2D::All()) w->Interpolate(alpha);
  });
  static bool connected = false;
  if (!connected) {
    connected = true;
    // A scene that is going hears no exits from its own teardown.
    SceneManager::sceneUnloading.Connect([](const std::string&) {
      if (Scene* s = Scene::CurrentOrNull())
        if (auto* w = s->ServiceIfAny<detail::World2D>()) w->SetClosing();
    });
  }
}

}  // namespace engine::modules
