#pragma once
// A UI test bench: a scene with the UI's frame systems, touches fed through engine::Input, and a
// renderer that records the geometry the canvases submit instead of drawing it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/event_system.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

struct Submission {
  TexturePtr texture;
  UiMesh mesh;
  int sortOrder = 0;
  std::vector<Rect> clips;  // clips in force, outermost first
};

class RecordingRenderer : public UiRenderer {
 public:
  std::vector<Submission> draws;
  std::vector<Rect> clipStack;
  std::map<std::string, Sprite, std::less<>> sprites;

  void Triangles(const TexturePtr& texture, const UiMesh& mesh, int sortOrder) override {
    draws.push_back({texture, mesh, sortOrder, clipStack});
  }
  void PushClip(Rect r) override { clipStack.push_back(r); }
  void PopClip() override { clipStack.pop_back(); }
  const Sprite* FindSprite(std::string_view name) override {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
  }
  // Monospaced: every byte is a glyph half the size wide, on one line.
  TextLayout Layout(std::string_view utf8, const TextStyle& style, Vec2) override {
    TextLayout l;
    float w = style.size / 2;
    for (std::size_t i = 0; i < utf8.size(); ++i) l.quads.push_back({{w * i, 0, w, style.size}, {0, 0, 1, 1}, false});
    // Outlines come after the fill here, so that the text must reorder them to draw them underneath.
    if (style.outline > 0)
      for (std::size_t i = 0; i < utf8.size(); ++i) l.quads.push_back({{w * i, 0, w, style.size}, {0, 0, 1, 1}, true});
    l.extent = {w * utf8.size(), style.size};
    l.finalSize = style.size;
    l.lines = 1;
    return l;
  }
  const TexturePtr& White() override { return white; }
  TexturePtr white;
};

class UiTest : public ::testing::Test {
 protected:
  RecordingRenderer renderer;

  void SetUp() override {
    FrameLoop::Reset();
    FrameLoop::ClearSystems();
    Log::ResetErrorCount();
    Input::Reset();
    FrameLoop::AddSystem(Phase::Input, "input", [] { Input::BeginFrame(); });
    modules::RegisterUI();
    UiRenderer::Use(&renderer);
    Screen::Resize({540, 960}, Orientation::Portrait);
    Button::anyClicked.Clear();
  }
  void TearDown() override {
    FrameLoop::Reset();
    FrameLoop::ClearSystems();
    UiRenderer::Use(nullptr);
    EventSystem::worldPicker = nullptr;
    Screen::Resize({540, 960}, Orientation::Portrait);
  }

  // Builds the scene and runs its first frame.
  void Build(std::function<void()> build) {
    SceneManager::Register("UiTest", [build](Scene&) { build(); });
    SceneManager::Load("UiTest");
    Frame();
  }
  void Frame(float dt = 1.0f / 60) {
    renderer.draws.clear();
    FrameLoop::RunFrame(dt, true);
  }
  void Press(Vec2 p, int id = 0) {
    Input::FeedPointer(id, TouchPhase::Began, p);
    Frame();
  }
  void MoveTo(Vec2 p, int id = 0) {
    Input::FeedPointer(id, TouchPhase::Moved, p);
    Frame();
  }
  void Release(Vec2 p, int id = 0) {
    Input::FeedPointer(id, TouchPhase::Ended, p);
    Frame();
  }
  void Tap(Vec2 p) {
    Press(p);
    Release(p);
  }
  // A drag from `from` to `to` in `steps` frames, then the release.
  void Drag(Vec2 from, Vec2 to, int steps = 6) {
    Press(from);
    for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
    Release(to);
  }
  static Vec2 CenterOf(GameObject& o) { return RectOf(o).WorldRect().Center(); }
  // Total area of the triangles submitted, in screen pixels.
  static float Area(const UiMesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      Vec2 a(m.vertices[m.indices[i]].position), b(m.vertices[m.indices[i + 1]].position),
          c(m.vertices[m.indices[i + 2]].position);
      area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
};

inline void ExpectRect(Rect r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 0.01f);
  EXPECT_NEAR(r.y, y, 0.01f);
  EXPECT_NEAR(r.width, w, 0.01f);
  EXPECT_NEAR(r.height, h, 0.01f);
}

}  // namespace uitest
