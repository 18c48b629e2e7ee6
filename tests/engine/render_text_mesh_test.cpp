// Text layout (wrapping, shrinking, Cyrillic) and the toon mesh's outline.
#include "engine/modules.h"
#include "engine/render/fonts.h"
#include "engine/render/mesh.h"
#include "engine/render/text.h"
#include "engine/ui/builders.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class TextMeshTest : public RenderTest {};

TEST_F(TextMeshTest, WrapsOnSpacesAndAligns) {
  TextStyle style;
  style.size = 40;
  auto one = LayoutText("Hello", style, {1000, 200});
  EXPECT_EQ(one.lines, 1);
  EXPECT_TRUE(one.fits);
  auto wrapped = LayoutText("Hello there my friend", style, {200, 400});
  EXPECT_GE(wrapped.lines, 3);
  EXPECT_LE(wrapped.extent.x, 200.5f);
  // Left alignment starts every line at the box's left edge.
  style.hAlign = HAlign::Left;
  auto left = LayoutText("Hello there my friend", style, {200, 400});
  float minX = 1e9f;
  for (const auto& q : left.quads) minX = std::min(minX, q.rect.x);
  EXPECT_LT(minX, 6);
  style.wrap = false;
  EXPECT_EQ(LayoutText("Hello there my friend", style, {200, 400}).lines, 1);
}

TEST_F(TextMeshTest, ShrinksToFitDownToTheMinimum) {
  TextStyle style;
  style.size = 80;
  style.shrinkToFit = true;
  style.minSize = 30;
  auto fit = LayoutText("Velmora", style, {200, 100});
  EXPECT_TRUE(fit.fits);
  EXPECT_LT(fit.finalSize, 80);
  EXPECT_GE(fit.finalSize, 30);
  auto tooLong = LayoutText("A very long sentence that never fits", style, {100, 40});
  EXPECT_FLOAT_EQ(tooLong.finalSize, 30);
  EXPECT_FALSE(tooLong.fits);
}

TEST_F(TextMeshTest, LaysOutCyrillicWithAnOutlineUnderTheFill) {
  TextStyle style;
  style.outline = 3;
  auto ru = LayoutText("Привет", style, {600, 100});
  ASSERT_EQ(ru.quads.size(), 12u);  // six letters, each with its outline
  for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(ru.quads[i].outline);
  for (std::size_t i = 6; i < 12; ++i) EXPECT_FALSE(ru.quads[i].outline);
  // An outline glyph is larger than its fill and centred on it.
  const Rect o = ru.quads[0].rect, f = ru.quads[6].rect;
  EXPECT_GT(o.width, f.width + 2);
  EXPECT_NEAR(o.Center().x, f.Center().x, 1.0f);
  EXPECT_GT(ru.extent.x, 60);
}

// The glyphs that a first layout draws together on several threads are the pixels, boxes and places in
// the atlas that drawing them one by one gives.
TEST_F(TextMeshTest, GlyphsDrawnTogetherMatchThoseDrawnOneByOne) {
  const auto cps = render::DecodeUtf8("Sleep 12:30\nПривет, Velmora! ёж");
  struct Drawn {
    std::vector<std::uint8_t> coverage;
    std::vector<render::Glyph> glyphs;
    std::vector<float> advances;
  };
  auto draw = [&](bool together, int outline) {
    ClearFontCache();
    render::FontBucket* f = render::Font("Comfortaa-Bold", 37);
    if (together) f->Prepare(cps, outline);
    Drawn d;
    for (std::uint32_t cp : cps) {
      if (cp == '\n') continue;
      if (outline) d.glyphs.push_back(f->Get(cp, outline));
      d.glyphs.push_back(f->Get(cp, 0));
      d.advances.push_back(f->Advance(cp));
    }
    d.coverage = f->Coverage();
    return d;
  };
  for (int outline : {0, 3}) {
    SCOPED_TRACE(outline);
    const Drawn one = draw(false, outline), together = draw(true, outline);
    ASSERT_EQ(one.glyphs.size(), together.glyphs.size());
    for (std::size_t i = 0; i < one.glyphs.size(); ++i) {
      const render::Glyph &a = one.glyphs[i], &b = together.glyphs[i];
      EXPECT_EQ(std::tie(a.ink, a.x, a.y, a.w, a.h), std::tie(b.ink, b.x, b.y, b.w, b.h)) << i;
      EXPECT_EQ(std::tie(a.cx, a.cy, a.advance), std::tie(b.cx, b.cy, b.advance)) << i;
    }
    EXPECT_EQ(one.advances, together.advances);
    EXPECT_TRUE(one.coverage == together.coverage);
    EXPECT_GT(std::count_if(one.coverage.begin(), one.coverage.end(), [](std::uint8_t c) { return c > 0; }), 1000);
  }
  ClearFontCache();
}

// A text built hidden has its glyphs drawn a few a frame before it is first shown: its letters with their
// outline at its size, every digit beside a number, and the advances of the sizes it may shrink to; the
// letters of the other texts come in a scene's first frame.
TEST_F(TextMeshTest, AHiddenTextsGlyphsAreDrawnAheadAFewAFrame) {
  ClearFontCache();
  TextStyle style;
  style.size = 62;
  style.outline = 6;
  style.shrinkToFit = true;
  style.minSize = 50;
  Build([&] {
    auto& o = GameObject::Create("panel");
    o.SetActive(false);
    ui::Text& text = o.Add<ui::Text>();
    text.SetStyle(style);
    text.SetText("Gold 51");
    // Another text's letters are drawn in this one's style too, in a scene's first frame.
    ui::Text& other = o.Add<ui::Text>();
    other.SetText("zyx");
  });
  const float scale = Screen::PixelsPerLogical();
  const int pixels = static_cast<int>(std::lround(62 * scale)),
            outline = std::max(1, static_cast<int>(std::lround(6 * scale)));
  auto drawn = [&](std::string_view letters) {
    render::FontBucket* f = render::Font("Comfortaa-Bold", pixels);
    int n = 0;
    for (std::uint32_t cp : render::DecodeUtf8(letters)) n += f->Has(cp, 0) && f->Has(cp, outline);
    return n;
  };
  ui::Text::WarmAhead();
  const int first = drawn("Gold 510123456789");
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 17) << "a frame draws only a few";
  for (int frame = 0; frame < 40; ++frame) ui::Text::WarmAhead();
  EXPECT_EQ(drawn("Gold 510123456789"), 17);
  // The other text's letters in this style are a guess, drawn only in a scene's first frame.
  EXPECT_EQ(drawn("xyz"), 0);
  ui::Text::WarmAhead(true);
  EXPECT_EQ(drawn("xyz"), 3);
  EXPECT_EQ(drawn("q"), 0);
  // Shrinking tries 62 x 0.95 first (drawn too), then 0.95 of that (measured, not drawn).
  const float once = 62 - 62 * 0.05f, twice = once - once * 0.05f;
  EXPECT_TRUE(render::Font("Comfortaa-Bold", static_cast<int>(std::lround(once * scale)))->Has('G', outline));
  render::FontBucket* smaller = render::Font("Comfortaa-Bold", static_cast<int>(std::lround(twice * scale)));
  EXPECT_TRUE(smaller->Measured('G'));
  EXPECT_FALSE(smaller->Has('G', 0));
  // A layout now draws nothing new.
  const std::size_t inked = render::Font("Comfortaa-Bold", pixels)->Coverage().size();
  LayoutText("Gold 51", style, {600, 200});
  EXPECT_EQ(render::Font("Comfortaa-Bold", pixels)->Coverage().size(), inked);
  ClearFontCache();
}

// A scene's first frame is paid for by its load: the glyphs of all its texts, hidden ones too, are drawn
// then, in every size and outline, where a later frame draws only a few.
TEST_F(TextMeshTest, AScenesFirstFrameDrawsTheGlyphsOfAllItsTexts) {
  ClearFontCache();
  modules::RegisterUI();
  const std::string words = "Velmora grows 2030";
  Build([&] {
    auto& panel = GameObject::Create("panel");
    panel.SetActive(false);
    for (int size = 30; size < 62; size += 2) {
      TextStyle style;
      style.size = static_cast<float>(size);
      style.outline = 3;
      ui::Text& text = panel.Add<ui::Text>();
      text.SetStyle(style);
      text.SetText(words);
    }
  });
  const float scale = Screen::PixelsPerLogical();
  const int outline = std::max(1, static_cast<int>(std::lround(3 * scale)));
  auto missing = [&] {
    int n = 0;
    for (int size = 30; size < 62; size += 2) {
      render::FontBucket* f = render::Font("Comfortaa-Bold", static_cast<int>(std::lround(size * scale)));
      for (std::uint32_t cp : render::DecodeUtf8(words)) n += !f->Has(cp, 0) || !f->Has(cp, outline);
    }
    return n;
  };
  Draw();  // the scene's first frame: its load ended with the frame before
  EXPECT_EQ(missing(), 0);
  // A text made later, in a size of its own, is drawn a few glyphs a frame.
  TextStyle big;
  big.size = 90;
  big.outline = 3;
  ui::Text& late = GameObject::Create("late").Add<ui::Text>();
  late.SetStyle(big);
  late.SetText(words);
  Draw();
  render::FontBucket* f = render::Font("Comfortaa-Bold", static_cast<int>(std::lround(90 * scale)));
  int drawn = 0;
  for (std::uint32_t cp : render::DecodeUtf8("Velmora gws2030")) drawn += f->Has(cp, 0);
  EXPECT_LT(drawn, 15);
  ClearFontCache();
}

// A sphere of about 10,000 triangles seen by the main camera, with the toon material.
GameObject& ToonBall(Color coat) {
  auto& o = GameObject::Create("ball");
  auto& r = o.Add<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>();
  shapes::Ellipsoid(*r.mesh, {0, 0, 0}, Vec3(1), coat, 70, 72);
  o.SetLocalScale(3);
  r.material = Material::Create(ShaderKind::Toon);
  r.material->SetFloat("_OutlineWidth", 0.04f);  // x3: the ball is scaled up
  return o;
}

TEST_F(TextMeshTest, ToonMeshHasAnOutlineDarkerThanItsFill) {
  Build([] { ToonBall(Color::Hex("#FFF7FB")); });
  auto brightness = [](Color c) { return c.r + c.g + c.b; };
  Color centre = At(540, 960), edge = At(540 + 303, 960), outside = At(540 + 330, 960);
  EXPECT_GT(brightness(centre), 2.0f);  // the lit front is near the coat's colour
  EXPECT_LT(brightness(edge), brightness(centre) - 0.8f) << "outline";
  EXPECT_GT(edge.b, edge.g) << "the outline is a violet tone";
  EXPECT_TRUE(Near(outside, Color::White()));
  // The lit side (upper left) is brighter than the shadow side (lower right).
  EXPECT_GT(brightness(At(540 - 150, 960 + 150)), brightness(At(540 + 200, 960 - 200)));
  EXPECT_GT(Scene::Find("ball")->Get<MeshRenderer>()->mesh->TriangleCount(), 9000u);
}

TEST_F(TextMeshTest, MaterialsAreSharedAndReleasedWithTheirScene) {
  MaterialPtr shared;
  Build([&] {
    shared = ToonBall(Color::White()).Get<MeshRenderer>()->material;
    shared->SetColor("_Color", Color(1, 0, 0));
  });
  Color c = At(540, 960);
  EXPECT_GT(c.r, 0.8f);
  EXPECT_LT(c.g, 0.2f);
  FrameLoop::Reset();
  EXPECT_TRUE(shared->Released());
  EXPECT_FALSE(shared->HasProperty("_Color"));
}

}  // namespace
}  // namespace engine::test
