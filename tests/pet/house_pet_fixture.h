#pragma once
// A house scene with the record, a camera as the house has it and the pet, driven frame by frame, with
// touches fed as a finger would.
#include <functional>
#include <string>

#include "core/data/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/modules.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "pet/house_pet.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "pet/pet_clips.h"
#include "pet/pet_effects_fasad.h"
#include "pet/pet_looks.h"
#include "record_fixture.h"

class HousePetTest : public RecordFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    RecordFixture::SetUp();
    engine::FrameLoop::ClearSystems();
    engine::Log::ResetErrorCount();
    engine::modules::RegisterAnimation();
    engine::modules::RegisterParticles();
    engine::modules::RegisterPhysics();
    engine::FrameLoop::AddSystem(engine::Phase::Input, "input", [] { engine::Input::BeginFrame(); });
    engine::Input::Reset();
  }
  void TearDown() override {
    engine::Input::Reset();
    engine::FrameLoop::ClearSystems();
    RecordFixture::TearDown();
  }

  // Starts the house with the record tuned, both managers started and the start-up popups closed
  // (unless `popups` is false).
  void StartHouse(std::function<void(PlayerDataManager&)> tune = {}, bool popups = true) {
    std::string name = "PetHouse" + std::to_string(scenes++);
    engine::SceneManager::Register(name, [this, tune](engine::Scene&) {
      auto& cam = engine::GameObject::Create("Main Camera");
      cam.SetTag("MainCamera");
      cam.SetPosition({0, 0, -10});
      cam.Add<engine::Camera>().orthographic = true;
      auto& m = engine::GameObject::Create("PlayerDataManager").Add<PlayerDataManager>();
      if (tune) tune(m);
      pet = pet::BuildHousePet(nullptr);
      pet.root->SetLocalPosition({0, -2.25f, 0});
      pet.root->SetLocalScale(2.2f);
    });
    engine::SceneManager::Load(name);
    engine::FrameLoop::RunFrame(kFrame, false);
    record = PlayerDataManager::Instance.Get();
    if (tune) tune(*record);
    Animations().Init();
    Looks().Init();
    if (popups) Animations().StartPopupsClose();
  }

  PetAnimationsManager& Animations() { return *pet.animations; }
  PetCastomizationManager& Looks() { return *pet.looks; }
  engine::Animator& Anim() { return *Animations().currentAnimator; }
  PetEffectsFasad& Effects() { return *Looks().currentEffectFasad; }
  PetCastomizationItemsFasad& ModelLooks() { return *Looks().currentCastomisationFasad; }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(kFrame, false);
  }
  static void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
  // Runs until the pet is free, at most `limit` seconds; false if it never is.
  bool UntilFree(float limit = 30) {
    for (float t = 0; t < limit; t += kFrame) {
      if (!Animations().AnimatorIsPlaying()) return true;
      Frames(1);
    }
    return false;
  }

  // Where a touch zone is on the screen.
  engine::Vec2 ScreenOf(engine::CapsuleCollider& zone) {
    engine::Camera* cam = engine::Camera::Main();
    const engine::Vec3 world = zone.Object().TransformPoint(zone.Center());
    return engine::Vec2(cam->WorldToScreen(world));
  }
  void Press(engine::Vec2 at) {
    engine::Input::FeedPointer(0, engine::TouchPhase::Began, at);
    Frames(1);
  }
  void Release(engine::Vec2 at) {
    engine::Input::FeedPointer(0, engine::TouchPhase::Ended, at);
    Frames(1);
  }
  // Strokes the body for `seconds`, holding the finger still.
  void Stroke(float seconds) {
    const engine::Vec2 at = ScreenOf(*Animations().bodyColl);
    Press(at);
    for (float t = kFrame; t < seconds; t += kFrame) {
      engine::Input::FeedPointer(0, engine::TouchPhase::Stationary, at);
      Frames(1);
    }
    Release(at);
  }
  void TapLeg(bool left) {
    const engine::Vec2 at = ScreenOf(left ? *Animations().leftLegColl : *Animations().rightLegColl);
    Press(at);
    Release(at);
  }

  pet::HousePet pet;
  PlayerDataManager* record = nullptr;
};
