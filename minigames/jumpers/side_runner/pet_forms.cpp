// The pet's three forms on the track: the galloping runner, the winged flyer and the umbrella.
#include <algorithm>
#include <string>

#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/time.h"
#include "minigames/jumpers/side_runner/dash_game_manager.h"
#include "minigames/jumpers/side_runner/scene_build.h"

namespace MiniGames_SideRunner::build {
namespace {

// Steps through the gallop while the runner is on the ground.
class Gallop : public engine::Behaviour {
 public:
  engine::Handle<SpriteRenderer> picture;
  engine::Handle<PlayerCube> runner;
  void Update() override {
    if (!picture || !runner || runner->pause) return;
    t_ += engine::Time::Delta();
    // Twelve pictures a second, looping over four: at t_ = 0.3 the product 3.6 truncates to 3,
    // which shows unicorn_run_4. In the air the frame is -1 and the picture holds one leaping
    // pose.
    int frame = runner->isGrounded ? static_cast<int>(t_ * 12) % 4 : -1;
    if (frame == shown_) return;
    shown_ = frame;
    picture->SetSprite(frame < 0 ? std::string("unicorn/unicorn_run_2")
                                 : "unicorn/unicorn_run_" + std::to_string(frame + 1));
  }

 private:
  float t_ = 0;
  // Matches neither -1 nor 0 to 3, so the first Update sets a picture whichever state the runner
  // starts in.
  int shown_ = -2;
};

// A soft shadow on the surface under the running form (the roof after a flip), smaller and fainter
// as the form rises from it.
class GroundShadow : public engine::Behaviour {
 public:
  engine::Handle<DashGameManager> manager;
  engine::Handle<SpriteRenderer> picture;
  void LateUpdate() override {
    if (!picture) return;
    BasePlayer* form = manager ? manager->currentPlayer.Get() : nullptr;
    engine::RaycastHit2D hit;
    Vec3 p{0, 0, 0};
    if (form && form->Object().ActiveInHierarchy() && !form->isDead) {
      p = form->Object().Position();
      // Cast the way gravity pulls, so after a flip it finds the roof. With no living form the hit
      // stays empty and the picture is switched off; this object stays active and keeps checking.
      hit = engine::Physics2D::Raycast({p.x, p.y}, -BasePlayer::Up(), kTrackHeight, engine::LayerBit(kGroundLayer));
    }
    picture->SetEnabled(static_cast<bool>(hit));
    if (!hit) return;
    // Full strength at standing height: 2 units higher gives k = 0.5, so scale 0.75 and alpha 0.5.
    // From 2.8 units up k stays at 0.3.
    const float k = std::clamp(1 - (hit.distance - kJointHeight) / 4, 0.3f, 1.0f);
    Object().SetPosition(Vec3(p.x, hit.point.y - hit.normal.y * 0.1f, 0));  // on the grass band
    Object().SetLocalScale(0.5f + 0.5f * k);
    picture->color.a = k;
  }
};

// Builds what the forms share. The body and its gravity scale must come before the form, whose
// Awake reads and stores that scale. The picture is a child so that mirroring and tilting it leave
// the body alone.
template <class T>
T& Form(GameObject& pet, const char* name, float gravityScale) {
  GameObject& o = pet.AddChild(name);
  o.SetLayer(kPetLayer);
  auto& rb = o.Add<engine::Rigidbody2D>();
  rb.SetGravityScale(gravityScale);
  rb.SetFreezeRotation(true);
  auto& box = o.Add<engine::BoxCollider2D>();
  box.SetSize({0.9f, 0.98f});
  box.SetFriction(0);
  auto& form = o.Add<T>();
  GameObject& picture = o.AddChild("Picture");
  form.picture = picture;
  return form;
}

// Gravity scales: a jump (14) or a flap (15) rises about 2.5 units.
constexpr float kRunnerGravity = 14.0f * 14.0f / (2 * 2.5f * 9.81f);
// Height is speed² / (2 · scale · 9.81), solved for the scale: 196 / 49.05 is about 4.0 for the
// runner, 225 / 49.05 about 4.59 here. The speeds repeat each form's jumpMultiplayer, so change
// both together.
constexpr float kUmbrellaGravity = 15.0f * 15.0f / (2 * 2.5f * 9.81f);
// PlayerShip::Fly scales this by 0.7, giving 2.1 either way once the touch has been used.
constexpr float kFlyerGravity = 3.0f;

}  // namespace

void MakePet(DashGameManager& manager) {
  GameObject& pet = GameObject::Create("Pet");
  auto& runner = Form<PlayerCube>(pet, "Runner", kRunnerGravity);
  SpriteRenderer& gallop =
      Sprite(*runner.picture, "Unicorn", "unicorn/unicorn_run_1", {1.7f, 1.53f}, kPet, Vec3(-0.05f, -0.5f, 0));
  auto& g = runner.Object().Add<Gallop>();
  g.picture = gallop;
  g.runner = runner;

  auto& flyer = Form<PlayerShip>(pet, "Flyer", kFlyerGravity);
  Sprite(*flyer.picture, "Wing", "runner/wings", {1.2f, 0.83f}, kPet - 1, Vec3(-0.25f, 0.15f, 0));
  Sprite(*flyer.picture, "Unicorn", "unicorn/unicorn_run_2", {1.7f, 1.53f}, kPet, Vec3(-0.05f, -0.5f, 0));
  flyer.Object().SetActive(false);

  auto& umbrella = Form<PlayerUmbrella>(pet, "Umbrella", kUmbrellaGravity);
  umbrella.wingAnim =
      Sprite(*umbrella.picture, "Canopy", "runner/umbrella_open", {1.5f, 1.0f}, kPet + 1, Vec3(0.05f, 0.35f, 0));
  Sprite(*umbrella.picture, "Unicorn", "unicorn/unicorn_run_3", {1.7f, 1.53f}, kPet, Vec3(-0.05f, -0.5f, 0));
  umbrella.Object().SetActive(false);

  manager.playerNormalForm = runner;
  manager.playerPegasForm = flyer;
  manager.playerUmbrellaForm = umbrella;

  // A root object rather than a child of the pet, so it outlasts the switching of forms and looks
  // up the current one each frame.
  GameObject& shadow = GameObject::Create("PetShadow");
  auto& ground = shadow.Add<GroundShadow>();
  ground.manager = manager;
  ground.picture = Sprite(shadow, "Picture", "runner/shadow", {1.4f, 0.36f}, kObject + 1);
}

}  // namespace MiniGames_SideRunner::build
