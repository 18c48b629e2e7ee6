// Text layout (wrapping, shrinking, Cyrillic) and the toon mesh's outline.
#include "engine/render/mesh.h"
#include "engine/render/text.h"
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
