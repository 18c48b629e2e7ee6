// Order of callbacks in a frame and on a scene load; sequences; signals; handles.
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

// Checks the order of engine callbacks by letting behaviours append "id.Callback" entries to one
// list and comparing that list with the expected one. A test registers a scene builder, asks
// SceneManager to load it, then steps FrameLoop by hand, giving the frame's length in seconds and
// whether to draw it. A load takes effect only when a frame runs, so a frame must come before any
// look at the new objects. The list is global: SetUp empties it, and tests clear it again where
// the load's own callbacks should not count.
std::vector<std::string> calls;

// The id is read when a callback runs, not when the object is made, so changing it renames the
// entries that follow.
class Recorder : public Behaviour {
 public:
  explicit Recorder(std::string id) : id(std::move(id)) {}
  std::string id;
  void Awake() override { calls.push_back(id + ".Awake"); }
  void OnEnable() override { calls.push_back(id + ".OnEnable"); }
  void Start() override { calls.push_back(id + ".Start"); }
  void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
  void Update() override { calls.push_back(id + ".Update"); }
  void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

class SceneTest : public ::testing::Test {
 protected:
  // The list is cleared after the reset, so whatever ending an old scene may record is not counted
  // in the new test.
  void SetUp() override {
    FrameLoop::Reset();
    FrameLoop::ClearSystems();
    calls.clear();
    Log::ResetErrorCount();
  }
  void TearDown() override { FrameLoop::Reset(); }
  // The one frame it runs has zero length: the scene is loaded and its first callbacks run, but no
  // game time passes. Those callbacks stay in the list.
  static void LoadScene(const std::string& name, SceneBuilder b) {
    SceneManager::Register(name, std::move(b));
    SceneManager::Load(name);
    FrameLoop::RunFrame(0, false);
  }
};

TEST_F(SceneTest, LoadCreatesAndEnablesAllInBuildOrderBeforeAnyStart) {
  SceneManager::Register("A", [](Scene&) {
    auto& a = GameObject::Create("a");
    a.Add<Recorder>("a");
    auto& hidden = GameObject::Create("hidden");
    hidden.Add<Recorder>("h");
    // Hidden while still being built, the object gets neither Awake nor OnEnable, so no "h" entry
    // is expected at all.
    hidden.SetActive(false);
    a.AddChild("b").Add<Recorder>("b");
  });
  SceneManager::Load("A");
  // A frame of 1/60 s (about 0.0167) is shorter than the fixed step of 1/50 s (0.02), so no
  // FixedUpdate is due and the expected list has none.
  FrameLoop::RunFrame(1.0f / 60, false);
  std::vector<std::string> expect = {"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",   "a.Start",
                                     "b.Start", "a.Update",   "b.Update", "a.LateUpdate", "b.LateUpdate"};
  EXPECT_EQ(calls, expect);
}

TEST_F(SceneTest, ObjectMadeDuringPlayIsStartedLaterAndSeesFieldsSetAfterMaking) {
  struct Maker : Behaviour {
    void Update() override {
      // Without this flag each frame would make one more object and the second half of the test
      // would see extra entries.
      if (made) return;
      made = true;
      auto& o = GameObject::Create("late");
      auto& r = o.Add<Recorder>("x");
      r.id = "late";  // set after making: Awake already sees it
    }
    bool made = false;
  };
  LoadScene("B", [](Scene&) { GameObject::Create("m").Add<Maker>(); });
  // The Update ran in the frame of the load. Awake and OnEnable followed in that same frame, after
  // the id was changed, while Start was left for the next one.
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  calls.clear();
  FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_EQ(calls[0], "late.Start");
}

TEST_F(SceneTest, HiddenObjectIsAwokenWhenFirstShownAndHidingDisablesDownTheTree) {
  GameObject* parent = nullptr;
  LoadScene("C", [&](Scene&) {
    parent = &GameObject::Create("p");
    // Hiding comes before the behaviours are added, so the child is inactive through its parent
    // alone and its own flag stays on. That is why showing the parent wakes both, parent first.
    parent->SetActive(false);
    parent->Add<Recorder>("p");
    parent->AddChild("c").Add<Recorder>("c");
  });
  EXPECT_TRUE(calls.empty());
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  calls.clear();
  parent->SetActive(true);  // showing what is shown does nothing
  EXPECT_TRUE(calls.empty());
  parent->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
}

TEST_F(SceneTest, FixedStepsRunAtFiftyHertzInScaledTime) {
  LoadScene("D", [](Scene&) { GameObject::Create("a").Add<Recorder>("a"); });
  calls.clear();
  // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s; at half scale the same
  // frames give 0.5 s and 25 steps.
  for (int i = 0; i < 60; ++i) FrameLoop::RunFrame(1.0f / 60, false);
  long fixed = std::count(calls.begin(), calls.end(), "a.FixedUpdate");
  EXPECT_EQ(fixed, 50);
  Time::SetScale(0.5f);
  calls.clear();
  for (int i = 0; i < 60; ++i) FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.FixedUpdate"), 25);
}

// A behaviour that leaves a frame call empty is not called for it after the first time; one that fills
// only some of them is still called for those, every frame, in its order among the others.
class UpdateOnly : public Behaviour {
 public:
  void Update() override { calls.push_back("u.Update"); }
};

TEST_F(SceneTest, TheFrameStopsCallingWhatABehaviourLeavesEmpty) {
  Behaviour* plain = nullptr;
  Behaviour* updating = nullptr;
  LoadScene("I", [&](Scene&) {
    plain = &GameObject::Create("plain").Add<Behaviour>();
    updating = &GameObject::Create("u").Add<UpdateOnly>();
    GameObject::Create("a").Add<Recorder>("a");
  });
  calls.clear();
  // Frames of exactly 1/50 s hold one fixed step each, so the same four entries are expected three
  // times over.
  for (int i = 0; i < 3; ++i) FrameLoop::RunFrame(1.0f / 50, false);
  for (auto call : {Behaviour::kIdleFixedUpdate, Behaviour::kIdleUpdate, Behaviour::kIdleLateUpdate})
    EXPECT_TRUE(plain->Idle(call)) << int(call);
  // The override keeps Update from being marked idle, while the untouched LateUpdate of the same
  // object is marked: idleness is kept per call, not per behaviour.
  EXPECT_FALSE(updating->Idle(Behaviour::kIdleUpdate));
  EXPECT_TRUE(updating->Idle(Behaviour::kIdleLateUpdate));
  std::vector<std::string> frame = {"a.FixedUpdate", "u.Update", "a.Update", "a.LateUpdate"}, expect;
  for (int i = 0; i < 3; ++i) expect.insert(expect.end(), frame.begin(), frame.end());
  EXPECT_EQ(calls, expect);
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndEmptiesHandles) {
  GameObject* o = nullptr;
  LoadScene("E", [&](Scene&) {
    o = &GameObject::Create("o");
    o->Add<Recorder>("o");
  });
  Handle<GameObject> h(o);
  Handle<Recorder> r(o->Get<Recorder>());
  o->Destroy();
  // Destroy only marks the object; handles to it stay valid until the end of the frame.
  EXPECT_TRUE(h);
  calls.clear();
  FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_FALSE(h);
  EXPECT_FALSE(r);
  // Going through an emptied handle throws EmptyHandle instead of reaching the freed behaviour.
  EXPECT_THROW(r->id.size(), EmptyHandle);
  EXPECT_EQ(calls.back(), "o.OnDestroy");
}

TEST_F(SceneTest, DestroyingAParentDestroysItsChildrenOnce) {
  GameObject* parent = nullptr;
  LoadScene("Tree", [&](Scene&) {
    parent = &GameObject::Create("p");
    parent->Add<Recorder>("p");
    parent->AddChild("c").Add<Recorder>("c");
    parent->Child(0).AddChild("g").Add<Recorder>("g");
  });
  Handle<GameObject> grandchild(parent->Child(0).Child(0));
  // The grandchild is now reached by two destructions, its parent's and its grandparent's, yet
  // must get OnDestroy once.
  parent->Child(0).Destroy();  // a child first, then its parent, in one frame
  parent->Destroy();
  calls.clear();
  FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_FALSE(grandchild);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "g.OnDestroy"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "p.OnDestroy"), 1);
  EXPECT_EQ(Scene::Current().ObjectCount(), 0u);
}

TEST_F(SceneTest, SceneLoadDisablesAndDestroysTheOldSceneFirst) {
  SceneManager::Register("Old", [](Scene&) { GameObject::Create("o").Add<Recorder>("old"); });
  SceneManager::Register("New", [](Scene&) { GameObject::Create("n").Add<Recorder>("new"); });
  SceneManager::Load("Old");
  FrameLoop::RunFrame(0, false);
  calls.clear();
  SceneManager::Load("New");
  // Load is only a request: the old scene stays active until the next frame carries it out.
  EXPECT_EQ(SceneManager::ActiveName(), "Old");
  FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_EQ(SceneManager::ActiveName(), "New");
  // Gives an entry's position, or the list's length if it is absent, so a missing OnDisable or
  // OnDestroy of the old scene fails one of the comparisons.
  auto at = [&](const std::string& s) { return std::find(calls.begin(), calls.end(), s) - calls.begin(); };
  EXPECT_LT(at("old.OnDisable"), at("old.OnDestroy"));
  EXPECT_LT(at("old.OnDestroy"), at("new.Awake"));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndChangesNothing) {
  LoadScene("F", [](Scene&) {});
  // The error is expected here, so its text is allowed first; the allowance is global and is taken
  // back at the end.
  Log::Allow("no scene named");
  SceneManager::Load("Nope");
  FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_EQ(SceneManager::ActiveName(), "F");
  Log::ClearAllowed();
}

}  // namespace
