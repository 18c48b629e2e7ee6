// The physics module's place in the frame: fixed steps of the 2D worlds, their contacts after each
// step, and bodies drawn between steps once the frame's steps are done.
#include <algorithm>

#include "engine/modules.h"
#include "engine/physics/world_2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/time.h"

namespace engine::modules {

void RegisterPhysics() {
  FrameLoop::AddSystem(Phase::PhysicsStep, "physics step", [] {
    for (auto* w : detail::World2D::All()) w->Step(Time::FixedDelta());
  });
  FrameLoop::AddSystem(Phase::Contacts, "physics contacts", [] {
    for (auto* w : detail::World2D::All()) w->DispatchContacts();
  });
  // Runs before input and Update: behaviours see the drawn pose; moving it by code still teleports.
  FrameLoop::AddSystem(Phase::Input, "physics interpolation", [] {
    // The time left over after the frame's steps: the step clock may run ahead of the frame's.
    for (auto* w : detail::World2D::All()) w->Interpolate(Time::FixedAlpha());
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
