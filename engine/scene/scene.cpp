/*
 * Owns the current and the persistent scene and drives both through each frame. Scenes own their
 * objects; the other lists hold plain pointers that must be cleaned before an object is freed. New
 * behaviours pass from pending_ through Awake and OnEnable to starts_, and only started ones get
 * the per-frame calls. Load requests are only recorded, and RunFrame performs the switch at its
 * start or end, when no behaviour is being iterated. Callbacks run through Dispatch or the
 * behaviours' own guards, so a fault is logged and the frame goes on.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/math/random.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {

void ReportCallbackFault(const char* where) {
  try {
    // Rethrows the exception being handled in order to learn its type, so this must be called from
    // inside a catch block; elsewhere a bare throw ends the program.
    throw;
  } catch (const std::exception& e) {
    Log::Error("fault in {}: {}", where, e.what());
  } catch (...) {
    Log::Error("fault in {}: unknown exception", where);
  }
}

namespace {

struct SceneState {
  std::unique_ptr<Scene> current;
  std::unique_ptr<Scene> persistent;
  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::string pendingLoad;
  std::shared_ptr<SceneLoad> background;
  struct System {
    Phase phase;
    std::string name;
    std::function<void()> fn;
  };
  std::vector<System> systems;
  double fixedAccumulator = 0;
  std::uint64_t loads = 0;  // scenes loaded so far: each draws from a stream of its own
};
SceneState& St() {
  static SceneState s;
  return s;
}

void RunPhase(Phase phase) {
  for (auto& sys : St().systems)
    if (sys.phase == phase) Dispatch(sys.name.c_str(), sys.fn);
}

// Calls `call` on every live, started behaviour of both scenes, in creation order, but those whose
// `idle` call was found empty; behaviours made meanwhile wait for the next frame.
template <class F>
void ForEachLive(F&& call, const char* where, std::uint8_t idle = 0) {
  Scene* scenes[2] = {&Scene::Persistent(), Scene::CurrentOrNull()};
  for (Scene* s : scenes) {
    if (!s) continue;
    const auto& list = s->AllBehaviours();
    // The count is fixed up front so that behaviours added by a callback are left out, and the
    // loop goes by index because adding can move the vector's storage.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n && i < list.size(); ++i) {
      Behaviour* b = list[i];
      // MoveRoot leaves null entries behind. With the default idle of 0 the last test never skips
      // anything, so the focus and quit broadcasts reach each live, started behaviour.
      if (!b || !b->IsActiveAndEnabled() || !b->Started() || b->Idle(idle)) continue;
      Dispatch(where, [&] { call(*b); });
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- Scene

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { DestroyEverything(); }

Scene& Scene::Current() {
  if (!St().current) throw std::runtime_error("no scene is loaded");
  return *St().current;
}

Scene* Scene::CurrentOrNull() { return St().current.get(); }

Scene& Scene::Persistent() {
  if (!St().persistent) St().persistent = std::make_unique<Scene>("(kept across scenes)");
  return *St().persistent;
}

std::vector<Scene*> Scene::Searched() {
  std::vector<Scene*> out;
  // The current scene comes first, so its object wins over a persistent one with the same name or
  // tag.
  if (St().current) out.push_back(St().current.get());
  out.push_back(&Persistent());
  return out;
}

GameObject* Scene::Find(std::string_view name) {
  for (Scene* s : Searched())
    for (GameObject* o : s->objects_)
      if (!o->IsDestroying() && o->Name() == name && o->ActiveInHierarchy()) return o;
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) {
  for (Scene* s : Searched())
    for (GameObject* o : s->objects_)
      if (!o->IsDestroying() && o->CompareTag(tag) && o->ActiveInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (Scene* s : Searched())
    for (GameObject* o : s->objects_)
      if (!o->IsDestroying() && o->CompareTag(tag) && o->ActiveInHierarchy()) out.push_back(o);
  return out;
}

GameObject& Scene::NewObject(std::string name, GameObject* parent) {
  // The constructor is private, which rules out make_unique; this class is a friend and can call
  // new itself.
  std::unique_ptr<GameObject> o(new GameObject(*this, std::move(name)));
  GameObject* raw = o.get();
  owned_.push_back(std::move(o));
  objects_.push_back(raw);
  raw->parent_ = parent;
  if (parent)
    parent->children_.push_back(raw);
  else
    roots_.push_back(raw);
  return *raw;
}

void Scene::Register(Behaviour* b) {
  behaviours_.push_back(b);
  // While the flag is set, SetActive and SetEnabled leave the behaviour alone, and FlushPending
  // makes its first calls.
  b->pending_ = true;
  pending_.push_back(b);
}

// The caller must update roots_ in both scenes and the parent link; only ownership and the flat
// lists change here.
void Scene::MoveRoot(GameObject* o, Scene& to) {
  // Moves the object and its subtree, with their behaviours, into another scene's lists.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{o};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    for (GameObject* c : g->children_) stack.push_back(c);
  }
  for (GameObject* g : subtree) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [g](auto& u) { return u.get() == g; });
    if (it != owned_.end()) {
      to.owned_.push_back(std::move(*it));
      owned_.erase(it);
    }
    std::erase(objects_, g);
    to.objects_.push_back(g);
    g->scene_ = &to;
    for (auto& b : g->behaviours_) {
      auto bit = std::find(behaviours_.begin(), behaviours_.end(), b.get());
      // Nulled and not erased, because the move may come from a callback inside ForEachLive;
      // erasing would shift the list and make the loop skip a behaviour.
      if (bit != behaviours_.end()) *bit = nullptr;
      to.behaviours_.push_back(b.get());
      // A behaviour still waiting for Awake or Start must wait in the new scene, since the old one
      // may be destroyed before it flushes its lists.
      if (std::erase(pending_, b.get())) to.pending_.push_back(b.get());
      if (std::erase(starts_, b.get())) to.starts_.push_back(b.get());
    }
  }
}

void Scene::FlushPending() {
  // Awake and OnEnable in creation order; a hidden object waits until it is first shown.
  while (!pending_.empty()) {
    std::vector<Behaviour*> batch;
    // Swapped out so that behaviours made by these callbacks collect in a fresh list, which the
    // outer loop takes next.
    batch.swap(pending_);
    // All flags are cleared before the first callback: an Awake that shows another object of this
    // batch can then awaken it directly, and its later turn does nothing because DoAwake and
    // DoEnable check their own flags.
    for (Behaviour* b : batch) b->pending_ = false;
    for (Behaviour* b : batch) {
      if (b->destroyed_ || !b->object_->ActiveInHierarchy()) continue;
      b->DoAwake();
      // Checked again because Awake may have hidden the object or disabled the behaviour.
      if (b->enabled_ && b->object_->ActiveInHierarchy()) b->DoEnable();
    }
  }
}

void Scene::RunStarts() {
  while (!starts_.empty()) {
    std::vector<Behaviour*> batch;
    batch.swap(starts_);
    for (Behaviour* b : batch) {
      b->DoStart();
      // What a Start creates is awoken before the next Start runs; its own Start joins the
      // following batch of this loop.
      FlushPending();
    }
  }
}

void Scene::DestroyMarked() {
  // OnDisable and OnDestroy may mark more things, so this repeats until both lists stay empty.
  while (!marked_.empty() || !markedBehaviours_.empty()) {
    std::vector<Behaviour*> bs;
    // Single behaviours go before objects, because destroying an object also frees the behaviours
    // on it.
    bs.swap(markedBehaviours_);
    for (Behaviour* b : bs) {
      if (b->destroyed_) continue;
      b->DoDestroy();
      GameObject* o = b->object_;
      std::erase(behaviours_, b);
      std::erase(pending_, b);
      std::erase(starts_, b);
      auto it = std::find_if(o->behaviours_.begin(), o->behaviours_.end(), [b](auto& u) { return u.get() == b; });
      if (it != o->behaviours_.end()) o->behaviours_.erase(it);
    }
    std::vector<GameObject*> os;
    os.swap(marked_);
    // Children were marked with their parent; destroy from the top of each marked subtree. The tops are
    // picked before any is destroyed, since destroying one frees its children, which follow it here.
    std::erase_if(os, [](GameObject* o) { return o->parent_ && o->parent_->destroying_; });
    for (GameObject* o : os) DestroyNow(o);
  }
}

void Scene::DestroyNow(GameObject* o) {
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{o};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    // Pushed in reverse so that the first child is popped first, which gives parents before
    // children and siblings in order.
    stack.insert(stack.end(), g->children_.rbegin(), g->children_.rend());
  }
  // All callbacks run before anything is freed, so an OnDestroy can still reach the rest of its
  // subtree.
  for (GameObject* g : subtree)
    for (auto& b : g->behaviours_) b->DoDestroy();
  if (o->parent_)
    std::erase(o->parent_->children_, o);
  else
    std::erase(roots_, o);
  for (GameObject* g : subtree) {
    // The scene's lists hold plain pointers, so they must forget these behaviours before the
    // objects that own them go.
    for (auto& b : g->behaviours_) {
      std::erase(behaviours_, b.get());
      std::erase(pending_, b.get());
      std::erase(starts_, b.get());
    }
    std::erase(objects_, g);
  }
  // Children are freed before their parents, the reverse of the order in which the callbacks ran.
  for (GameObject* g : std::views::reverse(subtree)) {
    g->behaviours_.clear();
    g->children_.clear();
    auto found = std::find_if(owned_.begin(), owned_.end(), [g](auto& u) { return u.get() == g; });
    if (found != owned_.end()) owned_.erase(found);
  }
}

void Scene::DestroyEverything() {
  // Disabled first, then destroyed, in creation order.
  for (GameObject* o : objects_)
    for (auto& b : o->behaviours_) b->DoDisable();
  for (GameObject* o : objects_)
    for (auto& b : o->behaviours_) b->DoDestroy();
  // Cleared only after the last OnDestroy, so services_ is still filled during those callbacks.
  // Running the whole method a second time, as the destructor does after a scene switch, finds
  // empty lists.
  services_.clear();
  behaviours_.clear();
  pending_.clear();
  starts_.clear();
  marked_.clear();
  roots_.clear();
  objects_.clear();
  owned_.clear();
}

void Destroy(Behaviour& b) {
  if (b.destroyed_) return;
  b.object_->scene_->markedBehaviours_.push_back(&b);
}

// ---------------------------------------------------------------- SceneManager

void SceneManager::Register(std::string name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  St().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::Has(std::string_view name) { return St().builders.find(name) != St().builders.end(); }

std::vector<std::string> SceneManager::Names() {
  std::vector<std::string> out;
  for (auto& [name, _] : St().builders) out.push_back(name);
  return out;
}

void SceneManager::Load(std::string name) {
  if (!Has(name)) {
    Log::Error("SceneManager: no scene named \"{}\"", name);
    return;
  }
  // Only notes the name, so the calling scene lives on until the frame is over; of several loads
  // in one frame the last wins.
  St().pendingLoad = std::move(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(std::string name, bool allowActivation) {
  if (!Has(name)) {
    Log::Error("SceneManager: no scene named \"{}\"", name);
    // This load is never stored as the background one, so the frame loop does not advance it.
    auto dead = std::make_shared<SceneLoad>();
    dead->name = name;
    return dead;
  }
  // The caller gets the load already under way, even when it asked for another name.
  if (St().background) return St().background;  // a second request is harmless
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  load->allowActivation = allowActivation;
  St().background = load;
  return load;
}

std::string SceneManager::ActiveName() { return St().current ? St().current->Name() : std::string(); }

// ---------------------------------------------------------------- FrameLoop

struct SceneSwitch {
  static void To(const std::string& name);
};
namespace {
void SwitchScene(const std::string& name) { SceneSwitch::To(name); }
}  // namespace

void SceneSwitch::To(const std::string& name) {
  auto it = St().builders.find(name);
  if (it == St().builders.end()) return;
  if (St().current) {
    // Raised while the old scene is still whole, so listeners can read its objects.
    SceneManager::sceneUnloading(St().current->Name());
    // Emptied while still current: unique_ptr's reset nulls the pointer before deleting, so
    // callbacks run from the destructor would find no current scene.
    St().current->DestroyEverything();
    St().current.reset();
  }
  // Any switch drops a background load that has not taken over yet.
  St().background.reset();
  St().fixedAccumulator = 0;
  St().current = std::make_unique<Scene>(name);
  Random::Branch(++St().loads);
  Scene& scene = *St().current;
  // Holds back the flushes in Dispatch and Instantiate, so no Awake runs until the builder is
  // done. If the builder throws, the scene stays current with what was made so far.
  scene.building_ = true;
  try {
    it->second(scene);
  } catch (...) {
    ReportCallbackFault("scene build");
  }
  scene.building_ = false;
  scene.FlushPending();
  RunPhase(Phase::SceneChanged);
  SceneManager::sceneLoaded(name);
}

void FrameLoop::AddSystem(Phase phase, std::string name, std::function<void()> fn) {
  St().systems.push_back({phase, std::move(name), std::move(fn)});
}

void FrameLoop::ClearSystems() { St().systems.clear(); }

namespace {
bool drawing = false;
}  // namespace

bool FrameLoop::Drawing() { return drawing; }

void FrameLoop::RunFrame(float unscaledDelta, bool draw) {
  SceneState& st = St();
  drawing = draw;
  // A load asked for before the first frame (or at start-up) takes over now.
  if (!st.pendingLoad.empty()) {
    std::string name = std::move(st.pendingLoad);
    // Cleared before the switch, so that a Load called from the new scene's Awake is kept for the
    // end of this frame.
    st.pendingLoad.clear();
    SwitchScene(name);
  }
  // These pointers hold for the whole frame, since the next switch comes after their last use.
  Scene* scenes[2] = {&Scene::Persistent(), st.current.get()};
  auto startAll = [&] {
    for (Scene* s : scenes)
      if (s) s->RunStarts();
  };

  // After a hitch of 0.3 s the game advances only 0.1 s, which limits the fixed steps one frame
  // has to catch up on.
  unscaledDelta = std::clamp(unscaledDelta, 0.0f, 0.1f);
  ++Time::frame_;
  Time::unscaledDelta_ = unscaledDelta;
  Time::delta_ = unscaledDelta * Time::scale_;
  Time::unscaledNow_ += unscaledDelta;

  // Comes before the fixed steps, so a behaviour has had its Start before its first FixedUpdate.
  startAll();

  // Fixed steps in scaled time, each followed by its contacts.
  st.fixedAccumulator += Time::delta_;
  const double fixedStart = Time::now_;
  double stepped = 0;
  // With nothing left over, a delta of 0.05 runs two steps of 0.02 and leaves 0.01 for the next
  // frame. The small tolerance keeps a rounding error from putting off a step that is due.
  while (st.fixedAccumulator >= Time::FixedDelta() - 1e-9) {
    st.fixedAccumulator -= Time::FixedDelta();
    stepped += Time::FixedDelta();
    Time::now_ = fixedStart + stepped;
    Time::inFixedStep_ = true;
    float saved = Time::delta_;
    // Code that reads the delta in a step sees the step's length; the frame's own value returns
    // before sequences resume.
    Time::delta_ = Time::FixedDelta();
    ForEachLive([](Behaviour& b) { b.FixedUpdate(); }, "FixedUpdate", Behaviour::kIdleFixedUpdate);
    RunPhase(Phase::PhysicsStep);
    RunPhase(Phase::Contacts);
    Time::delta_ = saved;
    Time::inFixedStep_ = false;
    Scheduler::ResumePhysicsStep();
  }
  // Set from the frame's start and not added up, so the clock moves by the scaled delta however
  // many steps ran.
  Time::now_ = fixedStart + Time::delta_;
  // How far the time left over reaches into the next step: 0.01 left of 0.02 gives 0.5.
  Time::fixedAlpha_ = static_cast<float>(std::clamp(st.fixedAccumulator / Time::FixedDelta(), 0.0, 1.0));

  RunPhase(Phase::Input);
  RunPhase(Phase::UI);
  // Contacts, input and UI may have made new behaviours, which must start before their first
  // Update.
  startAll();
  ForEachLive([](Behaviour& b) { b.Update(); }, "Update", Behaviour::kIdleUpdate);
  Scheduler::ResumeFrame();
  Scheduler::RunDelayedCalls();
  for (Scene* s : scenes)
    if (s) s->FlushPending();
  RunPhase(Phase::Animate);
  ForEachLive([](Behaviour& b) { b.LateUpdate(); }, "LateUpdate", Behaviour::kIdleLateUpdate);
  if (draw) RunPhase(Phase::Draw);
  RunPhase(Phase::Present);
  Scheduler::ResumeEndOfFrame();
  for (Scene* s : scenes)
    if (s) {
      // What was made late in the frame is awoken before marked objects are destroyed.
      s->FlushPending();
      s->DestroyMarked();
    }

  // Background loads climb past 0.5, wait at 0.9, and take over once allowed.
  if (st.background) {
    SceneLoad& load = *st.background;
    // A new load reaches 0.55 in one frame and 0.9 in the next, so it takes over in its second
    // frame at the earliest.
    load.progress = load.progress < 0.5f ? 0.55f : 0.9f;
    // A plain Load already waiting goes first, and the switch it causes discards this background
    // load.
    if (load.progress >= 0.9f && load.allowActivation && st.pendingLoad.empty()) {
      load.progress = 1;
      load.done = true;
      st.pendingLoad = load.name;
      st.background.reset();
    }
  }
  // Runs before the switch, so these systems still see the old scene.
  RunPhase(Phase::EndOfFrame);
  if (!st.pendingLoad.empty()) {
    std::string name = std::move(st.pendingLoad);
    st.pendingLoad.clear();
    SwitchScene(name);
  }
  drawing = false;  // what runs between frames (focus, quit) is in no drawn frame
}

void FrameLoop::BroadcastFocus(bool focused) {
  ForEachLive([focused](Behaviour& b) { b.OnApplicationFocus(focused); }, "OnApplicationFocus");
}

void FrameLoop::BroadcastQuit() {
  ForEachLive([](Behaviour& b) { b.OnApplicationQuit(); }, "OnApplicationQuit");
}

void FrameLoop::Reset() {
  SceneState& st = St();
  // Scenes go before the scheduler is cleared, because their behaviours still call it while being
  // destroyed. Builders and systems are kept, so a test can load a scene again without registering
  // it.
  st.current.reset();
  st.persistent.reset();
  st.pendingLoad.clear();
  st.background.reset();
  st.fixedAccumulator = 0;
  st.loads = 0;
  Scheduler::Clear();
  Time::frame_ = 0;
  Time::now_ = Time::unscaledNow_ = 0;
  Time::delta_ = Time::unscaledDelta_ = 0;
  Time::scale_ = 1;
}

}  // namespace engine
