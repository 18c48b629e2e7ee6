#include "engine/runtime.h"

#include <chrono>
#include <limits>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/modules.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/picking.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"

namespace engine {
namespace {
Platform* platform = nullptr;
bool running = false;
bool developer = false;
bool wasFocused = true;
bool quitBroadcast = false;
// The screen box of an object that draws nothing but takes touches: a 2D collider's shape as the main
// camera sees it, at least finger-sized; otherwise a finger-sized box round its place.
std::optional<Rect> TouchBox(const GameObject& o) {
  Camera* c = Camera::Main();
  if (!c) return std::nullopt;
  constexpr float kFinger = 130;
  Vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  if (const Collider2D* collider = o.Get<Collider2D>()) {
    for (const ShapePiece& piece : collider->Pieces())
      for (Vec2 p : piece.points)
        for (Vec2 d : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
          Vec2 s(c->WorldToScreen(o.TransformPoint(Vec3(p + d * piece.radius, 0))));
          lo = glm::min(lo, s), hi = glm::max(hi, s);
        }
  }
  if (lo.x > hi.x) lo = hi = Vec2(c->WorldToScreen(o.Position()));
  const Vec2 centre = (lo + hi) * 0.5f, size = glm::max(hi - lo, Vec2(kFinger));
  return Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Connects the modules' hooks: touches in the world go through the main camera.
void ConnectModules() {
  WorldPicker::screenToWorld = [](Vec2 p) {
    Camera* c = Camera::Main();
    return c ? Vec2(c->ScreenToWorld(p)) : Vec2(std::numeric_limits<float>::max());
  };
  WorldPicker::screenToRay = [](Vec2 p) {
    Camera* c = Camera::Main();
    if (!c) return Ray{{0, 0, 0}, {0, 0, 1}};
    Vec3 nearPoint = c->ScreenToWorld(Vec3(p, 0.01f));
    Vec3 farPoint = c->ScreenToWorld(Vec3(p, 100.0f));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
  };
  ui::EventSystem::worldPicker = [](Vec2 p) { return PickAtScreenPoint(p); };
  // A picture's box; an object that only takes touches (a collider, 2D or 3D) gets its touch box.
  ui::EventSystem::worldBounds = [](const GameObject& o) -> std::optional<Rect> {
    if (std::optional<Rect> box = RendererScreenBounds(o)) return box;
    if (!o.Get<Collider2D>() && !o.Get<Collider3D>()) return std::nullopt;
    return TouchBox(o);
  };
  ui::EventSystem::worldNodes = [] {
    // Objects with colliders are what a touch can reach in the world; their box is their picture's,
    // or a finger-sized box round their place when they draw nothing themselves.
    std::vector<ScreenNode> nodes;
    auto add = [&](GameObject& o) {
      std::optional<Rect> box = RendererScreenBounds(o);
      if (!box) box = TouchBox(o);
      if (!box) return;
      nodes.push_back(ScreenNode{&o, o.Path(), "", *box, true, false});
    };
    for (Collider2D* c : Scene::FindObjectsOfType<Collider2D>()) add(c->Object());
    for (Collider3D* c : Scene::FindObjectsOfType<Collider3D>()) add(c->Object());
    return nodes;
  };
}
}  // namespace

static Platform* current = nullptr;
Platform& Platform::Get() {
  if (!current) throw std::runtime_error("no platform");
  return *current;
}
Platform* Platform::GetOrNull() { return current; }
void Platform::Set(Platform* p) { current = p; }

namespace {

// Large blocks (decoded pictures and sounds, the driver's texture storage) get pages of their own, which
// go back to the system when freed. Left to itself glibc raises this threshold after the first such
// free, and later pictures and sounds then come from the main heap, whose holes it never gives back:
// every scene change would leave the previous scene's pixels resident.
void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

std::string Runtime::Start(Platform& p, const RuntimeOptions& options) {
  KeepLargeBlocksApart();
  std::string error = p.Open(options.platform);
  if (!error.empty()) return error;
  platform = &p;
  Platform::Set(&p);
  developer = options.developer;
  Screen::orientationRequest = [](Orientation o) { platform->SetOrientation(o); };
  Random::Seed(options.seed ? options.seed
                            : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  Files::SetDataFolder(p.DataFolder());
  Preferences::Load();
  FrameLoop::ClearSystems();
  FrameLoop::AddSystem(Phase::Input, "input", [] { Input::BeginFrame(); });
  modules::InitRender(p.HasGraphics());
  modules::InitAudio(!options.platform.headless);
  modules::RegisterPhysics();
  modules::RegisterAnimation();
  modules::RegisterParticles();
  modules::RegisterUI();
  modules::RegisterStorage();
  ConnectModules();
  wasFocused = true;
  quitBroadcast = false;
  running = true;
  if (!options.firstScene.empty()) {
    if (!SceneManager::Has(options.firstScene)) return "no scene named \"" + options.firstScene + "\"";
    SceneManager::Load(options.firstScene);
  }
  return {};
}

void Runtime::Frame(float delta, bool draw) {
  if (!running) return;
  platform->PumpEvents();
  bool focused = platform->Focused();
  if (focused != wasFocused) {
    wasFocused = focused;
    FrameLoop::BroadcastFocus(focused);
  }
  // Without focus the game's clock stands still: no frame runs.
  if (!focused) return;
  FrameLoop::RunFrame(delta, draw && platform->HasGraphics());
  if (draw && platform->HasGraphics()) platform->SwapBuffers();
}

int Runtime::Run() {
  const double frame = 1.0 / 60.0;
  double last = platform->MonotonicSeconds();
  double next = last + frame;
  while (running && !platform->QuitRequested()) {
    if (!platform->Focused()) {
      // Without focus the process sleeps, waking only to look for events.
      Frame(0, false);
      if (!platform->Focused()) platform->Sleep(0.1);
      last = platform->MonotonicSeconds();
      next = last + frame;
      continue;
    }
    double now = platform->MonotonicSeconds();
    if (now < next) {
      platform->Sleep(next - now);
      continue;
    }
    // Keep a steady 60 a second; after a stall, start counting again rather than rush to catch up.
    next += frame;
    if (now - next > 0.1) next = now + frame;
    double delta = now - last;
    last = now;
    Frame(static_cast<float>(delta), true);
  }
  Stop();
  return 0;
}

void Runtime::Stop(bool quitNotice) {
  if (!running) return;
  if (quitNotice) {
    if (!quitBroadcast) {
      quitBroadcast = true;
      FrameLoop::BroadcastQuit();
    }
    Preferences::Save();
  }
  FrameLoop::Reset();
  modules::ShutdownAudio();
  modules::ShutdownRender();
  FrameLoop::ClearSystems();
  Input::Reset();
  running = false;
  Platform::Set(nullptr);
  platform = nullptr;
}

bool Runtime::Developer() { return developer; }
bool Runtime::Running() { return running; }

}  // namespace engine
