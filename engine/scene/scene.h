#pragma once
// A scene: the objects of one screen of the game, built by a registered function, plus per-scene
// services (the physics world, the draw lists) that modules keep for it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

// Module state that lives and dies with a scene.
class SceneService {
 public:
  virtual ~SceneService() = default;
};

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // The scene being played (or built); throws when there is none.
  static Scene& Current();
  static Scene* CurrentOrNull();
  // The scene that holds objects kept across loads.
  static Scene& Persistent();

  const std::vector<GameObject*>& Roots() const { return roots_; }
  // Active objects only; the current scene first, then kept objects.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindAllWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeHidden = false) {
    for (Scene* s : Searched())
      for (GameObject* o : s->objects_)
        if (!o->IsDestroying() && (includeHidden || o->ActiveInHierarchy()))
          if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeHidden = false) {
    std::vector<T*> out;
    for (Scene* s : Searched())
      for (GameObject* o : s->objects_)
        if (!o->IsDestroying() && (includeHidden || o->ActiveInHierarchy()))
          for (T* t : o->GetAll<T>()) out.push_back(t);
    return out;
  }

  template <class S>
  S& Service() {
    auto& slot = services_[std::type_index(typeid(S))];
    if (!slot) slot = std::make_unique<S>();
    return static_cast<S&>(*slot);
  }
  template <class S>
  S* ServiceIfAny() {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Every behaviour, in creation order (frame loop use).
  const std::vector<Behaviour*>& AllBehaviours() const { return behaviours_; }
  std::size_t ObjectCount() const { return objects_.size(); }
  bool Building() const { return building_; }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class SceneManager;
  friend class FrameLoop;
  friend void Dispatch(const char*, const std::function<void()>&);
  friend void Destroy(Behaviour& b);
  friend struct SceneSwitch;
  friend GameObject& Instantiate(const Template&, GameObject*);
  static std::vector<Scene*> Searched();
  GameObject& NewObject(std::string name, GameObject* parent);
  void Register(Behaviour* b);
  void MoveRoot(GameObject* o, Scene& to);
  void FlushPending();
  void RunStarts();
  void DestroyMarked();
  void DestroyEverything();
  void DestroyNow(GameObject* o);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> objects_;  // creation order
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Behaviour*> pending_;
  std::vector<Behaviour*> starts_;
  std::vector<GameObject*> marked_;
  std::vector<Behaviour*> markedBehaviours_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneService>> services_;
  bool building_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// A background load: progress climbs past 0.5 and waits at 0.9 until activation is allowed.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

class SceneManager {
 public:
  static void Register(std::string name, SceneBuilder builder);
  static bool Has(std::string_view name);
  static std::vector<std::string> Names();
  // Takes over after the current frame; the old scene is disabled and destroyed first.
  static void Load(std::string name);
  static std::shared_ptr<SceneLoad> LoadAsync(std::string name, bool allowActivation = true);
  static std::string ActiveName();
  // Raised after a new scene is built and awoken.
  static inline Signal<const std::string&> sceneLoaded;
  static inline Signal<const std::string&> sceneUnloading;
};

// Remove Behaviour `b` at the end of the frame.
void Destroy(Behaviour& b);
inline void Destroy(GameObject& o) { o.Destroy(); }

}  // namespace engine
