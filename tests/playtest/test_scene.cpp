/*
 * Builds two small scenes whose objects read the input directly, and points the playtest hooks at
 * their buttons. TapCounter turns pointer input into taps, which QuitOnTap reads from the same
 * object, while Recorder writes what it sees into the global seen. RegisterTestScenes has to run
 * before a scene is started by name. It replaces the hooks but leaves seen alone, so counts carry
 * over until a caller clears them.
 */
#include "tests/playtest/test_scene.h"

#include <cstring>

#include "engine/math/random.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "tools/playtest/hooks.h"

namespace playtest::testing {

using engine::GameObject;
using engine::Input;

// The press is tested before the release, so both in one frame still make a tap. Sliding out of
// the box keeps recording positions, but letting go there clears the press without counting.
void TapCounter::Update() {
  if (Input::PointerDown() && box.Contains(Input::PointerPosition())) pressed_ = true;
  if (pressed_ && Input::PointerHeld()) held.push_back(Input::PointerPosition());
  if (Input::PointerUp()) {
    if (pressed_ && box.Contains(Input::PointerPosition())) ++taps;
    pressed_ = false;
  }
}

namespace {

// The multiplication after the xor makes order matter: the same values mixed in another order give
// a different hash.
void Mix(std::uint64_t value) { seen.hash = (seen.hash ^ value) * 1099511628211ull; }

// Copies the exact bit pattern, so even the smallest difference in a position changes the hash.
std::uint64_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

// Counts frames and notices, and folds random draws and input into a hash.
class Recorder : public engine::Behaviour {
  void Start() override { ++seen.starts; }
  void Update() override {
    ++seen.updates;
    // One draw per frame ties the hash to the number of frames as well as to the random sequence.
    Mix(engine::Random::Next());
    if (Input::PointerDown() || Input::PointerUp()) {
      Mix(Bits(Input::PointerPosition().x));
      Mix(Bits(Input::PointerPosition().y));
    }
    if (Input::KeyHeld(engine::Key::Space)) ++seen.spaceHeldFrames;
    // Stores changes, not frames: readings 0, 0, 0.5, 0.5, 0 are kept as 0, 0.5, 0.
    if (seen.tilts.empty() || seen.tilts.back() != Input::Acceleration().x)
      seen.tilts.push_back(Input::Acceleration().x);
    if (Input::Shaken()) ++seen.shakes;
    seen.typed += Input::Typed();
  }
  void OnApplicationFocus(bool focused) override { seen.focus.push_back(focused); }
  void OnApplicationQuit() override { ++seen.quits; }
};

// Quits the game when its button is tapped.
class QuitOnTap : public engine::Behaviour {
  void Update() override {
    // The object must also carry a TapCounter, as the pointer is used unchecked, and the cast
    // needs the headless platform to be the one running.
    if (Object().Get<TapCounter>()->taps > 0)
      static_cast<engine::HeadlessPlatform&>(engine::Platform::Get()).RequestQuit();
  }
};

// Shows its target a second after the scene starts.
class ShowLater : public engine::Behaviour {
 public:
  explicit ShowLater(GameObject* target) : target_(target) {}
  void Start() override {
    Invoke("show", 1.0f, [this] { target_->SetActive(true); });
  }

 private:
  GameObject* target_;
};

GameObject& Button(const char* name, engine::Rect box, GameObject* parent = nullptr) {
  GameObject& o = GameObject::Create(name, parent);
  o.Add<TapCounter>(box);
  return o;
}

void BuildTapTest(engine::Scene&) {
  GameObject::Create("Camera").Add<engine::Camera>();
  GameObject::Create("Recorder").Add<Recorder>();
  GameObject& panel = GameObject::Create("Panel");
  Button("Button", {440, 860, 200, 200}, &panel);
  Button("Hidden", {0, 0, 200, 200}).SetActive(false);
  // Lies beyond the right edge of a screen 1080 wide, the width Quitter's button covers.
  Button("Far", {2000, 100, 200, 200});
  GameObject& late = Button("Late", {0, 1700, 100, 100});
  late.SetActive(false);
  GameObject::Create("Timer").Add<ShowLater>(&late);
}

void BuildQuitter(engine::Scene&) {
  GameObject::Create("Recorder").Add<Recorder>();
  Button("Exit", {0, 0, 1080, 1920}).Add<QuitOnTap>();
}

}  // namespace

void RegisterTestScenes() {
  engine::SceneManager::Register("TapTest", BuildTapTest);
  engine::SceneManager::Register("Quitter", BuildQuitter);
  Hooks::Reset();
  Hooks::Get().rectOf = [](const GameObject& o) -> std::optional<engine::Rect> {
    // Objects without a TapCounter have no rectangle to offer, such as Panel or Camera.
    if (auto* t = o.Get<TapCounter>()) return t->box;
    return std::nullopt;
  };
  Hooks::Get().describe = [] {
    std::vector<engine::ScreenNode> nodes;
    for (TapCounter* t : engine::Scene::FindObjectsOfType<TapCounter>())
      nodes.push_back({&t->Object(), t->Object().Path(), t->Object().Name(), t->box, true, true});
    return nodes;
  };
}

}  // namespace playtest::testing
