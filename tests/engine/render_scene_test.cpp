// A busy scene drawn through every renderer: it must draw without errors in few draw calls. Run with
// --gtest_also_run_disabled_tests to save its picture and time its frames.
#include <chrono>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class RenderSceneTest : public RenderTest {
 protected:
  static void BuildBusyScene(int sprites, int texts) {
    Build(
        [=] {
          for (int i = 0; i < sprites; ++i) {
            auto& o = GameObject::Create("sprite" + std::to_string(i));
            o.SetPosition(Vec2(-5 + (i * 37 % 100) / 10.0f, -9 + (i * 53 % 180) / 10.0f));
            auto& r = o.Add<SpriteRenderer>(i % 2 ? "test/green" : "test/red");
            r.drawMode = i % 2 ? SpriteDrawMode::Simple : SpriteDrawMode::Sliced;
            r.SetSize({0.6f + (i % 5) * 0.1f, 0.4f});
            r.color = Color(1, 1, 1, 0.8f);
            r.orderInLayer = i % 2;  // two groups: two draw calls
          }
          const char* words[] = {"Velmora", "Единорог", "Play!", "Привет, друг"};
          for (int i = 0; i < texts; ++i) {
            auto& o = GameObject::Create("text" + std::to_string(i));
            o.SetPosition(Vec2(-3 + (i % 3) * 3.0f, 7.5f - (i / 3) * 0.9f));
            TextStyle st;
            st.size = 44;
            st.outline = 4;
            auto& t = o.Add<TextMesh>(words[i % 4], st);
            t.box = {320, 80};
            t.sortingLayer = 1;
          }
          // A figure of a body and a head with a muzzle, ears and a horn: about 10,000 triangles.
          auto& pet = GameObject::Create("pet");
          pet.SetPosition(Vec3(0, -4.5f, 0));
          pet.SetLocalScale(2.4f);
          auto& r = pet.Add<MeshRenderer>();
          r.mesh = std::make_shared<Mesh>();
          Mesh& m = *r.mesh;
          const Color coat = Color::Hex("#FFF7FB"), pink = Color::Hex("#FF7EB6");
          shapes::Ellipsoid(m, {0, 0.7f, 0}, {0.39f, 0.54f, 0.33f}, coat, 40, 48);
          shapes::Ellipsoid(m, {0, 1.6f, 0}, {0.56f, 0.5f, 0.5f}, coat, 40, 48);
          shapes::Ellipsoid(m, {0, 1.365f, -0.33f}, {0.335f, 0.225f, 0.27f}, Color::Hex("#FFDCEA"), 24, 32);
          for (float s : {-1.0f, 1.0f}) {
            shapes::Ellipsoid(m, {s * 0.235f, 1.655f, -0.385f}, {0.145f, 0.175f, 0.1f}, Color::Hex("#4A2C6B"), 16, 20);
            shapes::TaperedCapsule(m, {s * 0.36f, 1.94f, 0.05f}, {s * 0.5f, 2.24f, 0.03f}, 0.135f, 0.04f, coat, 16, 20);
            shapes::TaperedCapsule(m, {s * 0.18f, 0.3f, 0}, {s * 0.18f, 0.0f, 0}, 0.15f, 0.15f, coat, 16, 20);
          }
          shapes::TaperedCapsule(m, {0, 2.02f, -0.2f}, {0, 2.5f, -0.3f}, 0.125f, 0.02f, Color::Hex("#FFE58A"), 16, 20);
          shapes::Tube(m, {{0.3f, 2.0f, 0.2f}, {0.5f, 1.7f, 0.35f}, {0.55f, 1.3f, 0.3f}, {0.45f, 1.0f, 0.2f}},
                       {0.09f, 0.19f, 0.15f, 0.02f}, pink, 16);
          r.material = Material::Create(ShaderKind::Toon);
          r.sortingLayer = 1;
          auto& line = GameObject::Create("line").Add<LineRenderer>();
          line.points = {{-4, -8, 0}, {-2, -7, 0}, {0, -8, 0}, {2, -7, 0}, {4, -8, 0}};
          line.startWidth = line.endWidth = 0.15f;
          line.startColor = Color::Hex("#9263E8");
          line.endColor = Color::Hex("#3FC583");
          line.sortingLayer = 1;
        },
        Color::Hex("#DCC6FA"));
  }
};

TEST_F(RenderSceneTest, BusySceneDrawsInFewCalls) {
  BuildBusyScene(500, 30);
  // Two sprite groups, one text batch, the mesh (fill, outline, its picture) and the line.
  EXPECT_LE(DrawQueue::LastDrawCalls(), 8);
  EXPECT_GE(DrawQueue::LastDrawCalls(), 5);
  // Nothing moved: the mesh lays its kept picture again without drawing its triangles.
  const int first = DrawQueue::LastDrawCalls();
  Draw();
  EXPECT_EQ(DrawQueue::LastDrawCalls(), first - 2);
  auto box = RendererScreenBounds(*Scene::Find("pet"));
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->Center().x, 540, 20);
}

// A mesh is drawn again only when a vertex moved by a third of a pixel or more, or its look changed;
// otherwise its kept picture is laid where it was.
TEST_F(RenderSceneTest, AMeshIsDrawnAgainOnlyWhenItMovedOrChanged) {
  Build([] {
    auto& o = GameObject::Create("ball");
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::make_shared<Mesh>();
    shapes::Ellipsoid(*r.mesh, {0, 0, 0}, Vec3(1), Color::White(), 16, 24);
    r.material = Material::Create(ShaderKind::Toon);
  });
  GameObject& o = *Scene::Find("ball");
  auto& r = *o.Get<MeshRenderer>();
  const int full = DrawQueue::LastDrawCalls();  // fill, outline, picture
  struct Step {
    const char* what;
    std::function<void()> change;
    bool redrawn;
  };
  // 100 logical pixels to a unit, and the view is half the logical size: a device pixel is 0.02 units.
  const Step steps[] = {
      {"nothing", [] {}, false},
      {"a tenth of a pixel", [&] { o.Translate({0.002f, 0, 0}); }, false},
      {"two pixels", [&] { o.Translate({0.04f, 0, 0}); }, true},
      {"a turn in place", [&] { o.Rotate({0, 30, 0}); }, true},
      {"the material's colour", [&] { r.material->SetColor("_Color", Color(1, 0, 0)); }, true},
      {"the mesh's colours", [&] { r.mesh->MarkChanged(); }, true},
      {"nothing again", [] {}, false},
  };
  for (const Step& s : steps) {
    s.change();
    Draw();
    EXPECT_EQ(DrawQueue::LastDrawCalls(), s.redrawn ? full : full - 2) << s.what;
  }
  // The kept picture lies where the ball was last drawn, and shows its colour.
  Vec3 centre = Camera::Main()->WorldToScreen(o.Position());
  EXPECT_GT(At(centre.x, centre.y).r, 0.8f);
  EXPECT_LT(At(centre.x, centre.y).g, 0.3f);
}

// A mesh's slanted edge passes through shades between it and the backdrop; without anti-aliasing it
// steps straight from one to the other.
TEST_F(RenderSceneTest, AntiAliasedMeshEdgesBlendIntoTheBackdrop) {
  for (bool antiAlias : {true, false}) {
    Build([antiAlias] {
      auto& o = GameObject::Create("square");
      o.SetLocalEuler({0, 0, 17});
      auto& r = o.Add<MeshRenderer>();
      r.antiAlias = antiAlias;
      r.mesh = std::make_shared<Mesh>();
      r.mesh->vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
      r.mesh->colors.assign(4, Color(0, 0, 0));
      r.mesh->indices = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};  // both windings
    });
    int between = 0;
    for (float y = 700; y < 1200; y += 2) {
      // Along a row across the right edge, where white meets black.
      for (float x = 640; x < 900; x += 1) {
        float v = At(x, y).r;
        if (v > 0.15f && v < 0.85f) ++between;
      }
    }
    if (antiAlias)
      EXPECT_GT(between, 100) << "soft edges";
    else
      EXPECT_LT(between, 10) << "hard edges";
  }
}

TEST_F(RenderSceneTest, DISABLED_ScreenshotAndFrameTime) {
  BuildBusyScene(500, 30);
  Draw();
  ASSERT_TRUE(Renderer::Screenshot("/tmp/render_check.png"));
  const int frames = 60;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    Draw();
    Renderer::ReadPixels(0, 0, 1, 1);  // waits for the frame to finish
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
  std::printf("540x960 frame with 500 sprites, 30 texts, a 10k-triangle toon mesh: %.2f ms, %d draw calls\n", ms,
              DrawQueue::LastDrawCalls());
}

}  // namespace
}  // namespace engine::test
