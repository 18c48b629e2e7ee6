/*
 * Implements the object tree, its transforms and the life of behaviours. Each object keeps local
 * values and a parent pointer, and world values are worked out by walking up the parents on
 * demand. Showing, hiding and enabling all end in the Do... methods, whose flags keep a callback
 * from running twice and which log faults instead of passing them on. New behaviours wait in the
 * scene's pending list until Dispatch, Instantiate or the frame loop flushes it. Destroy only
 * marks objects, and the scene frees them later.
 */
#include "engine/scene/object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace engine {

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  Scene& scene = parent ? *parent->scene_ : Scene::Current();
  return scene.NewObject(std::move(name), parent);
}

void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (GameObject* c : children_) c->SetLayerRecursively(layer);
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under a hidden parent only the flag changes and no callback runs; the parent's own
  // PropagateActivation reads the flag when it is shown later.
  bool parentActive = !parent_ || parent_->ActiveInHierarchy();
  activeSelf_ = active;
  if (parentActive) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
  // Enable top-down; disable top-down too (a parent's OnDisable sees its children still shown).
  // By index: Awake and OnEnable may add behaviours or children, which moves the vectors.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Behaviour* b = behaviours_[i].get();
    if (b->destroyed_) continue;
    if (nowActive) {
      if (b->pending_) continue;  // awoken when the callback that made it is over
      b->DoAwake();
      if (b->enabled_) b->DoEnable();
    } else {
      b->DoDisable();
    }
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    GameObject* c = children_[i];
    // A child hidden by its own flag was not active before and is not now, so its whole subtree is
    // skipped.
    if (c->activeSelf_) c->PropagateActivation(nowActive);
  }
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("SetParent: {} cannot become a child of its own descendant {}", Path(), parent->Path());
    return;
  }
  // World values are read before relinking, because they are computed through the old parent.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  bool wasActive = ActiveInHierarchy();
  Scene* target = parent ? parent->scene_ : scene_;
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    std::erase(scene_->roots_, this);
  }
  // MoveRoot changes neither the root lists nor the parent's child list, so the object is taken
  // out of its old list above and put into the new one below.
  if (target != scene_) scene_->MoveRoot(this, *target);
  parent_ = parent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    scene_->roots_.push_back(this);
  if (keepWorldPose) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent_ ? parent_->LossyScale() : Vec3(1);
    // A world scale of 6 under a parent scale of 2 becomes a local scale of 3. An axis where the
    // parent's scale is 0 takes the world value undivided.
    localScale_ = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                   ps.z != 0 ? scale.z / ps.z : scale.z};
  }
  bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive) PropagateActivation(nowActive);
}

GameObject& GameObject::Child(std::size_t index) const {
  if (index >= children_.size())
    throw std::out_of_range(fmt::format("{} has no child {} (it has {})", Path(), index, children_.size()));
  return *children_[index];
}

// Takes one name per round: "Panel/Ok" looks for "Panel" among the children, then for "Ok" among
// that child's children. The first match in sibling order wins, objects marked for destruction are
// passed over, and an empty path gives the object itself.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (GameObject* c : at->children_)
      if (!c->destroying_ && c->name_ == part) {
        next = c;
        break;
      }
    at = next;
  }
  return const_cast<GameObject*>(at);
}

GameObject& GameObject::Require(std::string_view path) const {
  if (GameObject* o = Find(path)) return *o;
  throw std::runtime_error(fmt::format("{} has no child \"{}\"", Path(), path));
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  std::erase(list, this);
  // The index counts places in the list without this object. With three siblings in all, 1 << 30
  // is clamped to 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

std::string GameObject::Path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

Mat4 GameObject::LocalMatrix() const {
  // A point is scaled first, then rotated, then moved; LocalToWorld puts each parent's matrix on
  // the left for the same reason.
  Mat4 m = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 GameObject::LocalToWorld() const {
  Mat4 m = LocalMatrix();
  for (const GameObject* o = parent_; o; o = o->parent_) m = o->LocalMatrix() * m;
  return m;
}

Mat4 GameObject::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 GameObject::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void GameObject::SetPosition(Vec3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quat GameObject::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void GameObject::SetRotation(Quat q) { localRotation_ = parent_ ? glm::inverse(parent_->Rotation()) * q : q; }

// A product per axis that leaves rotation out, so under a rotated parent with uneven scale it only
// approximates what LocalToWorld does.
Vec3 GameObject::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

// The w of 1 lets translation act on the point; TransformDirection uses the rotation alone, so a
// direction keeps its length.
Vec3 GameObject::TransformPoint(Vec3 p) const { return Vec3(LocalToWorld() * Vec4(p, 1)); }
Vec3 GameObject::InverseTransformPoint(Vec3 p) const { return Vec3(WorldToLocal() * Vec4(p, 1)); }
Vec3 GameObject::TransformDirection(Vec3 d) const { return Rotation() * d; }

void GameObject::Attach(std::unique_ptr<Behaviour> b) {
  b->object_ = this;
  Behaviour* raw = b.get();
  behaviours_.push_back(std::move(b));
  scene_->Register(raw);
}

void GameObject::Destroy() {
  if (destroying_) return;
  destroying_ = true;
  scene_->marked_.push_back(this);
  // Descendants are marked too, so that Find and the scene searches stop returning them at once,
  // though they stay allocated until the scene destroys its marked objects.
  for (GameObject* c : children_) c->Destroy();
}

void GameObject::KeepAcrossScenes() {
  // A child is detached first, with its world pose kept, because only a root can move to the other
  // scene's root list.
  if (parent_) SetParent(nullptr);
  if (scene_ != &Scene::Persistent()) {
    std::erase(scene_->roots_, this);
    scene_->MoveRoot(this, Scene::Persistent());
    scene_->roots_.push_back(this);
  }
}

// ---------------------------------------------------------------- Behaviour

Behaviour::~Behaviour() { Scheduler::StopAll(this); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A pending behaviour only records the flag; FlushPending reads it when the behaviour's turn
  // comes.
  if (!object_ || pending_) return;
  if (enabled && object_->ActiveInHierarchy()) {
    DoAwake();
    DoEnable();
  } else if (!enabled) {
    DoDisable();
  }
}

SequenceHandle Behaviour::Run(Sequence s) {
  // DoEnable sets live_ before OnEnable and DoDisable clears it before OnDisable, so a sequence
  // can be started in OnEnable but not in OnDisable.
  if (!live_) {
    Log::Warning("{}: a sequence was not started because the behaviour is not active", Describe());
    return {};
  }
  return Scheduler::Start(this, std::move(s));
}

std::string Behaviour::Describe() const {
  const char* raw = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string type = status == 0 && demangled ? demangled : raw;
  // The demangled name is allocated with malloc, so it is freed here; free accepts the null left
  // by a failure.
  std::free(demangled);
  return fmt::format("{} on {}", type, object_ ? object_->Path() : std::string("(no object)"));
}

void Behaviour::DoAwake() {
  if (awoken_ || destroyed_) return;
  // Set before the call, so an Awake that throws or leads back here is not run again.
  awoken_ = true;
  try {
    Awake();
  } catch (...) {
    ReportCallbackFault("Awake");
  }
}

void Behaviour::DoEnable() {
  if (live_ || destroyed_ || !awoken_) return;
  live_ = true;
  try {
    OnEnable();
  } catch (...) {
    ReportCallbackFault("OnEnable");
  }
  // live_ is tested again because OnEnable may have disabled the behaviour, and startQueued_
  // prevents a second entry when it is toggled before its Start.
  if (!started_ && !startQueued_ && live_) {
    startQueued_ = true;
    object_->scene_->starts_.push_back(this);
  }
}

void Behaviour::DoDisable() {
  if (!live_) return;
  live_ = false;
  Scheduler::StopAll(this);
  try {
    OnDisable();
  } catch (...) {
    ReportCallbackFault("OnDisable");
  }
  // The list is moved out before the detachers run, so each signal is left once and the next
  // OnEnable starts with an empty list.
  auto listening = std::move(listening_);
  listening_.clear();
  for (auto& detach : listening) detach();
}

void Behaviour::DoStart() {
  // Cleared even when Start is skipped, so a behaviour hidden before its turn is queued again by
  // the next DoEnable.
  startQueued_ = false;
  if (started_ || !live_ || destroyed_) return;
  started_ = true;
  try {
    Start();
  } catch (...) {
    ReportCallbackFault("Start");
  }
}

void Behaviour::DoDestroy() {
  if (destroyed_) return;
  DoDisable();
  destroyed_ = true;
  // A behaviour whose object was never shown had no Awake, so it gets no OnDestroy either.
  if (awoken_) {
    try {
      OnDestroy();
    } catch (...) {
      ReportCallbackFault("OnDestroy");
    }
  }
  Scheduler::StopAll(this);
  // Comes after OnDestroy, so that delayed calls made in that callback are dropped as well.
  Scheduler::CancelInvoke(this, nullptr);
}

// ---------------------------------------------------------------- helpers

GameObject& Instantiate(const Template& t, GameObject* parent) {
  Scene& scene = parent ? parent->OwnerScene() : Scene::Current();
  GameObject& made = t(parent);
  // During a scene build the flush is left to the end of the build, so Awake finds the whole scene
  // in place.
  if (!scene.building_) scene.FlushPending();
  return made;
}

void Dispatch(const char* where, const std::function<void()>& fn) {
  try {
    fn();
  } catch (...) {
    ReportCallbackFault(where);
  }
  // Flushed even after a fault, so objects made before the throw still get their Awake.
  if (Scene* s = Scene::CurrentOrNull(); s && !s->building_) s->FlushPending();
  Scene::Persistent().FlushPending();
}

}  // namespace engine
