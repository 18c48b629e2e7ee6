#pragma once
// Scene objects and the behaviours attached to them.
//
// A GameObject has a name, tag, layer, transform, children (in creation order) and behaviours. It is
// active when it and all its parents are. A behaviour is created (Awake), enabled (OnEnable) and
// started (Start) before its first frame; an object that is hidden gets none of these until it is
// first shown. Destruction waits for the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/events.h"
#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"
#include "engine/scene/signal.h"

namespace engine {

class Behaviour;
class Scene;

class GameObject final : public Alive {
 public:
  // Makes an object in the current scene, as a root or under `parent`.
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  GameObject& AddChild(std::string name) { return Create(std::move(name), this); }
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Showing calls Awake/OnEnable down the tree at once, hiding calls OnDisable; showing what is shown
  // does nothing.
  void SetActive(bool active);

  GameObject* Parent() const { return parent_; }
  // Re-parenting keeps the world pose unless keepWorldPose is false.
  void SetParent(GameObject* parent, bool keepWorldPose = true);
  const std::vector<GameObject*>& Children() const { return children_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject& Child(std::size_t index) const;
  // A descendant by path ("Panel/Ok"), hidden ones too; null if there is none.
  GameObject* Find(std::string_view path) const;
  // Like Find, but a missing child is an error (thrown, so the calling callback logs it).
  GameObject& Require(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const GameObject& ancestor) const;  // true for the object itself too
  std::string Path() const;

  // Transform. Local values are relative to the parent; world values account for every parent.
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  void SetLocalPosition(Vec2 p) { localPosition_ = {p.x, p.y, localPosition_.z}; }
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q) { localRotation_ = q; }
  Vec3 LocalEuler() const { return EulerAngles(localRotation_); }
  void SetLocalEuler(Vec3 degrees) { localRotation_ = Euler(degrees); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  void SetLocalScale(float s) { localScale_ = {s, s, s}; }
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  void SetPosition(Vec2 p) { SetPosition(Vec3(p, Position().z)); }
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 LossyScale() const;
  Mat4 LocalMatrix() const;
  Mat4 LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;
  Vec3 Right() const { return TransformDirection({1, 0, 0}); }
  Vec3 Up() const { return TransformDirection({0, 1, 0}); }
  Vec3 Forward() const { return TransformDirection({0, 0, 1}); }
  void Translate(Vec3 d) { localPosition_ += d; }
  void Rotate(Vec3 degrees) { localRotation_ = localRotation_ * Euler(degrees); }

  // Behaviours. Add<T> constructs it with the arguments; it gets Awake/OnEnable when the current
  // callback (or scene build) is over, if the object is shown.
  template <class T, class... A>
  T& Add(A&&... args) {
    auto b = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *b;
    Attach(std::move(b));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    if (T* t = Get<T>()) return *t;
    return Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; hidden objects only when asked.
  template <class T>
  T* GetInChildren(bool includeHidden = false) const {
    if (!includeHidden && !ActiveInHierarchy()) return nullptr;
    if (T* t = Get<T>()) return t;
    for (GameObject* c : children_)
      if (T* t = c->GetInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeHidden = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeHidden);
    return out;
  }
  template <class T>
  T* GetInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

  // Destroyed at the end of the frame, with its children; handles read as empty from then on.
  void Destroy();
  bool IsDestroying() const { return destroying_; }
  // Kept across scene loads, with its children, sounds and sequences (a root object only).
  void KeepAcrossScenes();
  Scene& OwnerScene() const { return *scene_; }

 private:
  friend class Scene;
  friend class Behaviour;
  friend void Destroy(Behaviour& b);
  GameObject(Scene& scene, std::string name);
  void Attach(std::unique_ptr<Behaviour> b);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeHidden) const {
    if (!includeHidden && !ActiveInHierarchy()) return;
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    for (GameObject* c : children_) c->CollectInChildren<T>(out, includeHidden);
  }
  void PropagateActivation(bool nowActive);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;  // owned by the scene
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

// Base of every behaviour. Override the callbacks that you need; each fault in one is logged and the
// game goes on.
class Behaviour : public Alive {
 public:
  Behaviour() = default;
  ~Behaviour() override;

  GameObject& Object() const { return *object_; }
  bool Enabled() const { return enabled_; }
  // Disabling calls OnDisable and stops Update; enabling calls OnEnable when the object is shown.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return live_; }
  bool Started() const { return started_; }
  // Which of the frame's calls the behaviour leaves empty, as its first call of each showed.
  static constexpr std::uint8_t kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
  bool Idle(std::uint8_t call) const { return (idle_ & call) != 0; }
  template <class T>
  T* Get() const {
    return object_->Get<T>();
  }

  // Sequences owned by this behaviour; they end when it is hidden, disabled or destroyed.
  SequenceHandle Run(Sequence s);
  void Stop(SequenceHandle& h) { h.Stop(); }
  void StopAllSequences() { Scheduler::StopAll(this); }

  // Delayed calls in scaled time; they survive hiding and can be cancelled by name.
  void Invoke(std::string name, float seconds, std::function<void()> fn) {
    Scheduler::Invoke(this, std::move(name), seconds, 0, std::move(fn));
  }
  void InvokeRepeating(std::string name, float seconds, float rate, std::function<void()> fn) {
    Scheduler::Invoke(this, std::move(name), seconds, rate, std::move(fn));
  }
  void CancelInvoke(const std::string& name) { Scheduler::CancelInvoke(this, &name); }
  void CancelInvoke() { Scheduler::CancelInvoke(this, nullptr); }
  bool IsInvoking(const std::string& name) const { return Scheduler::IsInvoking(this, &name); }
  bool IsInvoking() const { return Scheduler::IsInvoking(this, nullptr); }

  // Attaches to a signal until this behaviour is disabled (call it from OnEnable).
  template <class... A, class F>
  void Listen(Signal<A...>& signal, F&& fn) {
    signal.Connect(this, std::function<void(A...)>(std::forward<F>(fn)));
    listening_.push_back([&signal, this] { signal.Disconnect(this); });
  }

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The frame's three calls. The empty ones mark the behaviour, so that the frame loop stops calling a
  // behaviour that does not override them (an override never calls these).
  virtual void FixedUpdate() { idle_ |= kIdleFixedUpdate; }
  virtual void Update() { idle_ |= kIdleUpdate; }
  virtual void LateUpdate() { idle_ |= kIdleLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // The object's renderer entered or left a camera's view.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

  // Touches on UI elements (this object's rectangle) and on 2D colliders.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  // Contacts and triggers, after the physics step.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Stable name for logs: the behaviour's type and its object's path.
  std::string Describe() const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class FrameLoop;
  friend void Destroy(Behaviour& b);
  void DoAwake();
  void DoEnable();
  void DoDisable();
  void DoStart();
  void DoDestroy();

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable called and OnDisable not yet
  bool started_ = false;
  std::uint8_t idle_ = 0;
  bool startQueued_ = false;
  bool pending_ = false;  // created during a callback; awoken when it is over
  bool destroyed_ = false;
  std::vector<std::function<void()>> listening_;
};

// Shows or hides an object that may be gone; a gone one is left alone.
inline void Show(const Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Makes an object from a template function and awakens it at once.
using Template = std::function<GameObject&(GameObject* parent)>;
GameObject& Instantiate(const Template& t, GameObject* parent = nullptr);

// Runs `fn` as an engine callback: a fault is logged with `where`, and objects made in it are
// awoken when it returns.
void Dispatch(const char* where, const std::function<void()>& fn);

}  // namespace engine
