// Sprites land on the right pixels, sort and batch as promised, slice, and name what is missing.
#include "engine/render/line_renderer.h"
#include "engine/render/render_internal.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class SpriteTest : public RenderTest {};

// At 540x960 device pixels the logical screen is 1080x1920 and a world unit is 100 logical pixels;
// the camera shows y in -9.6..9.6 and x in -5.4..5.4.
Vec2 LogicalOf(Vec2 world) { return {540 + world.x * 100, 960 + world.y * 100}; }

TEST_F(SpriteTest, SpriteLandsOnItsPixelsWithItsColour) {
  Build([] {
    auto& o = GameObject::Create("s");
    o.SetPosition(Vec2(1, 2));
    auto& r = o.Add<SpriteRenderer>("test/green");
    r.SetSize({2, 1});  // 200 x 100 logical pixels
  });
  const Vec2 c = LogicalOf({1, 2});
  EXPECT_TRUE(Near(At(c.x, c.y), Color(0, 1, 0)));
  EXPECT_TRUE(Near(At(c.x + 90, c.y + 40), Color(0, 1, 0)));
  EXPECT_TRUE(Near(At(c.x + 110, c.y), Color::White())) << "past the right edge";
  EXPECT_TRUE(Near(At(c.x, c.y + 60), Color::White())) << "past the top edge";
  auto box = RendererScreenBounds(*Scene::Find("s"));
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->x, c.x - 100, 0.5f);
  EXPECT_NEAR(box->y, c.y - 50, 0.5f);
  EXPECT_NEAR(box->width, 200, 0.5f);
}

TEST_F(SpriteTest, TintAndHigherOrderDrawOnTop) {
  Build([] {
    auto& a = GameObject::Create("a").Add<SpriteRenderer>("test/green");
    a.SetSize({2, 2});
    a.orderInLayer = 5;
    a.color = Color(1, 1, 1, 0.5f);
    auto& b = GameObject::Create("b").Add<SpriteRenderer>("test/green");
    b.SetSize({2, 2});
    b.color = Color(0, 0, 0, 1);  // made later but ordered below
  });
  // Half-transparent green over black.
  EXPECT_TRUE(Near(At(540, 960), Color(0, 0.5f, 0)));
}

TEST_F(SpriteTest, NeighboursSharingATextureMergeIntoOneDrawCall) {
  // Two atlases' worth of textures: one from the atlas, one plain white (a line).
  struct Case {
    const char* name;
    std::vector<int> orders;  // per sprite; even ones use the atlas, odd ones the white texture
    int calls;
  };
  for (const Case& c : {Case{"grouped", {0, 1, 0, 1}, 2}, Case{"interleaved", {0, 1, 2, 3}, 4}}) {
    SCOPED_TRACE(c.name);
    Build([&] {
      for (std::size_t i = 0; i < c.orders.size(); ++i) {
        auto& o = GameObject::Create("s" + std::to_string(i));
        if (i % 2 == 0) {
          o.Add<SpriteRenderer>("test/green").orderInLayer = c.orders[i];
        } else {
          auto& line = o.Add<LineRenderer>();
          line.points = {{-1, 0, 0}, {1, 0, 0}};
          line.orderInLayer = c.orders[i];
        }
      }
    });
    EXPECT_EQ(DrawQueue::LastDrawCalls(), c.calls);
    FrameLoop::Reset();
  }
}

TEST_F(SpriteTest, APieceDrawnAtAMipLevelsOwnSizeSamplesThatLevelAloneAndLooksTheSame) {
  // Noise with every alpha, mipmapped; a world unit is 50 device pixels here.
  std::vector<std::uint32_t> px(64 * 64);
  std::uint32_t seed = 7;
  for (std::uint32_t& p : px) p = seed = seed * 1664525u + 1013904223u;
  static Sprite noise;
  noise = {"noise", Texture::FromPixels(64, 64, px.data(), true), {0, 0, 1, 1}, {64, 64}};
  struct Case {
    const char* name;
    float pixels;  // drawn width and height in device pixels
    float degrees;
    bool oneLevel;
  };
  for (const Case& c :
       {Case{"at its own size", 64, 0, true}, Case{"at half", 32, 0, true}, Case{"at a quarter", 16, 0, true},
        Case{"magnified", 150, 0, true}, Case{"between two levels", 45, 0, false}, Case{"turned", 32, 30, false}}) {
    SCOPED_TRACE(c.name);
    auto frame = [&](bool single) {
      render::St().singleLevelSampling = single;
      Build([&] {
        auto& o = GameObject::Create("noise");
        o.SetPosition(Vec2(0.313f, -0.217f));  // off the pixel grid
        o.SetLocalEuler({0, 0, c.degrees});
        o.Add<SpriteRenderer>().SetSprite(&noise);
        o.Get<SpriteRenderer>()->SetSize({c.pixels / 50, c.pixels / 50});
      });
      std::vector<std::uint32_t> pixels = Renderer::ReadPixels(150, 360, 240, 240);
      FrameLoop::Reset();
      return pixels;
    };
    const std::vector<std::uint32_t> trilinear = frame(false), single = frame(true);
    render::St().singleLevelSampling = true;
    EXPECT_EQ(render::St().lastSingleLevelBatches, c.oneLevel ? 1 : 0);
    int worst = 0;
    for (std::size_t i = 0; i < single.size(); ++i)
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((single[i] >> shift) & 255) -
                                         static_cast<int>((trilinear[i] >> shift) & 255)));
    EXPECT_LE(worst, 1);
  }
}

TEST_F(SpriteTest, WhatOpaquePicturesHideIsLeftOutAndTheFrameIsTheSame) {
  // Opaque noise, one picture with a half-transparent top row, and a half-transparent one.
  auto picture = [](int size, std::uint32_t seed, std::uint32_t alpha, std::uint32_t topAlpha) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
    for (std::size_t i = 0; i < px.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      const std::uint32_t a = i >= px.size() - size ? topAlpha : alpha;
      px[i] = (seed >> 8 & 0x00FFFFFFu) | a << 24;
    }
    return Texture::FromPixels(size, size, px.data(), true);
  };
  static Sprite back, low, high, glass, small;
  back = {"back", picture(64, 1, 255, 255), {0, 0, 1, 1}, {64, 64}};
  low = {"low", picture(32, 2, 255, 128), {0, 0, 1, 1}, {32, 32}};
  high = {"high", picture(32, 3, 255, 255), {0, 0, 1, 1}, {32, 32}};
  glass = {"glass", picture(32, 4, 120, 120), {0, 0, 1, 1}, {32, 32}};
  small = {"small", picture(32, 5, 255, 255), {0, 0, 1, 1}, {32, 32}};
  // The backdrop fills the screen; the low picture covers y -9.6..2.013 and the high one 4.51..9.6, so
  // the backdrop shows only between them; a small picture lies under the low one, and the glass over
  // the backdrop straddles the gap.
  struct Piece {
    const Sprite* sprite;
    Vec2 at, size;
    int order;
  };
  const Piece pieces[] = {{&back, {0, 0}, {10.8f, 19.2f}, 0},
                          {&small, {1, -4}, {2, 2}, 1},
                          {&glass, {0.37f, 2.5f}, {6, 3}, 2},
                          {&low, {0, -3.7935f}, {10.8f, 11.613f}, 3},
                          {&high, {0.2f, 7.055f}, {11.4f, 5.09f}, 4}};
  auto frame = [&](bool occlusion) {
    render::St().occlusion = occlusion;
    Build([&] {
      for (const Piece& p : pieces) {
        auto& o = GameObject::Create(p.sprite->name);
        o.SetPosition(p.at);
        auto& r = o.Add<SpriteRenderer>();
        r.SetSprite(p.sprite);
        r.SetSize(p.size);
        r.orderInLayer = p.order;
      }
    });
    std::vector<std::uint32_t> pixels = Renderer::ReadPixels(0, 0, 540, 960);
    FrameLoop::Reset();
    return pixels;
  };
  const std::vector<std::uint32_t> all = frame(false), culled = frame(true);
  render::St().occlusion = true;
  EXPECT_EQ(render::St().lastHiddenItems, 1) << "the small picture";
  std::size_t differ = 0;
  for (std::size_t i = 0; i < all.size(); ++i) differ += all[i] != culled[i];
  EXPECT_EQ(differ, 0u);
}

TEST_F(SpriteTest, SortsByLayerThenOrderThenFartherFirst) {
  // The picture is green, so each sprite's tint leaves a different green; hiding the top one in turn
  // shows the next.
  Build([] {
    auto make = [](const char* n, int layer, int order, float z, Color col) {
      auto& o = GameObject::Create(n);
      o.SetPosition(Vec3(0, 0, z));
      auto& r = o.Add<SpriteRenderer>("test/green");
      r.SetSize({1, 1});
      r.sortingLayer = layer;
      r.orderInLayer = order;
      r.color = col;
    };
    make("top", 2, -5, 5, Color(1, 1, 1));  // the highest layer wins over any order
    make("order", 1, 9, 0, Color(1, 0.75f, 1));
    make("near", 1, 3, -1, Color(1, 0.5f, 1));  // the same order: nearer over farther
    make("far", 1, 3, 1, Color(1, 0.25f, 1));
  });
  for (auto [name, green] : {std::pair{"top", 1.0f}, {"order", 0.75f}, {"near", 0.5f}, {"far", 0.25f}}) {
    EXPECT_NEAR(At(540, 960).g, green, 0.02f) << name;
    Scene::Find(name)->SetActive(false);
    Draw();
  }
}

TEST_F(SpriteTest, SlicedCornersKeepTheirSize) {
  Build([] {
    auto& r = GameObject::Create("panel").Add<SpriteRenderer>("test/red");
    r.drawMode = SpriteDrawMode::Sliced;
    r.SetSize({4, 2});  // 400 x 200 logical; the 4-pixel frame stays 4 logical pixels wide
  });
  // The frame is blue (4 logical = 2 device pixels) however stretched; the middle is red.
  EXPECT_TRUE(Near(At(341, 960), Color(0, 0, 1), 0.1f));
  EXPECT_TRUE(Near(At(343, 960), Color(0, 0, 1), 0.1f));
  EXPECT_TRUE(Near(At(540, 861), Color(0, 0, 1), 0.1f));
  EXPECT_TRUE(Near(At(738, 960), Color(0, 0, 1), 0.1f));
  EXPECT_TRUE(Near(At(380, 960), Color(1, 0, 0), 0.1f));
  EXPECT_TRUE(Near(At(540, 960), Color(1, 0, 0), 0.1f));
  // The same in code: nine quads whose corners keep the border's size.
  Vertex2D v[36];
  int n = SliceQuads({0, 0, 100, 50}, {4, 4, 4, 4}, {0, 0, 1, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, ~0u, v);
  ASSERT_EQ(n, 9);
  EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 4);
  EXPECT_FLOAT_EQ(v[3].position.y - v[0].position.y, 4);
  EXPECT_FLOAT_EQ(v[4 * 8 + 2].position.x, 100);
}

TEST_F(SpriteTest, MissingSpriteAndAtlasAreNamed) {
  std::vector<std::string> errors;
  Log::Allow("no sprite named test/nothing");
  Log::Allow("no atlas named nowhere");
  Log::Allow("no sprite named nowhere/x");
  Log::SetSink([&](LogLevel, std::string_view t) { errors.emplace_back(t); });  // allowed errors come as info
  EXPECT_EQ(Sprites::Find("test/nothing"), nullptr);
  EXPECT_EQ(Sprites::Find("nowhere/x"), nullptr);
  EXPECT_NE(Sprites::Find("test/green"), nullptr);
  Log::SetSink([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  });
  ASSERT_GE(errors.size(), 2u);
  EXPECT_NE(errors[0].find("test/nothing"), std::string::npos);
  EXPECT_NE(errors[1].find("nowhere"), std::string::npos);
}

TEST_F(SpriteTest, ScreenSpaceDrawsOverTheCamerasAndClips) {
  Build([] { GameObject::Create("s").Add<SpriteRenderer>("test/green").SetSize({10, 20}); });
  // A black screen quad over the lower half, clipped to x < 540.
  Vertex2D q[4] = {{{0, 0, 0}, {0, 0}, Color::Black().Packed()},
                   {{1080, 0, 0}, {1, 0}, Color::Black().Packed()},
                   {{1080, 960, 0}, {1, 1}, Color::Black().Packed()},
                   {{0, 960, 0}, {0, 1}, Color::Black().Packed()}};
  auto& sprite = *Scene::Find("s")->Get<SpriteRenderer>();
  sprite.orderInLayer = 100;  // world order never lifts it over screen space
  struct Overlay : Behaviour {
    Vertex2D* q;
    void LateUpdate() override {
      DrawQueue::PushClip({0, 0, 540, 1920});
      DrawQueue::Quads(DrawQueue::White(), q, 1, {}, Space::Screen);
      DrawQueue::PopClip();
    }
  };
  GameObject::Create("overlay").Add<Overlay>().q = q;
  Draw();
  Draw();
  EXPECT_TRUE(Near(At(200, 400), Color::Black()));
  EXPECT_TRUE(Near(At(800, 400), Color(0, 1, 0))) << "outside the clip";
  EXPECT_TRUE(Near(At(200, 1400), Color(0, 1, 0)));
}

// On the screen a piece joins an earlier batch of its texture when nothing drawn between overlaps it;
// one that overlaps what came between stays after it, and is seen on top of it.
TEST_F(SpriteTest, ScreenPiecesRegroupByTextureOnlyWhereNothingBetweenOverlaps) {
  const std::uint32_t green = Color(0, 1, 0).Packed();
  struct Case {
    const char* name;
    float lastX;  // the last white square's left edge
    int calls;
  };
  for (const Case& c : {Case{"apart", 800, 2}, Case{"over the first green", 250, 3}}) {
    SCOPED_TRACE(c.name);
    Build([] {});
    TexturePtr greenTexture = Texture::FromPixels(1, 1, &green);
    // White, green, white side by side along the bottom; then a green one, then the last white.
    struct Pieces : Behaviour {
      TexturePtr greenTexture;
      float lastX = 0;
      void LateUpdate() override {
        const float xs[] = {0, 200, 400, 600, lastX};
        for (int i = 0; i < 5; ++i) {
          const float x = xs[i];
          const bool white = i % 2 == 0;
          const std::uint32_t tint = Color::White().Packed();
          Vertex2D q[4] = {{{x, 0, 0}, {0, 0}, tint},
                           {{x + 150, 0, 0}, {1, 0}, tint},
                           {{x + 150, 150, 0}, {1, 1}, tint},
                           {{x, 150, 0}, {0, 1}, tint}};
          DrawQueue::Quads(white ? DrawQueue::White() : greenTexture, q, 1, {}, Space::Screen);
        }
      }
    };
    auto& pieces = GameObject::Create("pieces").Add<Pieces>();
    pieces.greenTexture = greenTexture;
    pieces.lastX = c.lastX;
    Draw();
    Draw();
    EXPECT_EQ(DrawQueue::LastDrawCalls(), c.calls);
    EXPECT_TRUE(Near(At(c.lastX + 75, 75), Color::White())) << "the last white square is on top";
    EXPECT_TRUE(Near(At(275, 75), c.lastX == 250 ? Color::White() : Color(0, 1, 0)));
    FrameLoop::Reset();
  }
}

}  // namespace
}  // namespace engine::test
