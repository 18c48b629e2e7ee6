// Pictures cost memory only while they are drawn: an atlas page is decoded on its first draw and given
// back when the scene unloads; glyph atlases hold one byte a pixel and only for sizes that draw.
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class RenderMemoryTest : public RenderTest {};

constexpr std::size_t kTestPageBytes = 64 * 32 * 4 * 4 / 3;  // the test page with its mip chain

TEST_F(RenderMemoryTest, AnAtlasPageIsDecodedOnItsFirstDrawAndFreedWithItsScene) {
  static GameObject* hidden = nullptr;
  Build([] {
    hidden = &GameObject::Create("hidden");
    hidden->Add<SpriteRenderer>("test/green").SetSize({2, 1});
    hidden->SetActive(false);
  });
  const Sprite* green = Sprites::Find("test/green");
  ASSERT_TRUE(green && green->texture);
  const TexturePtr page = green->texture;  // held across the scene's end, as a cache would
  EXPECT_EQ(page->Width(), 64) << "the size comes from the header";
  EXPECT_FALSE(page->Resident()) << "a page that nothing shows is not decoded";
  const std::size_t before = Texture::ResidentBytes();

  hidden->SetActive(true);
  Draw();
  EXPECT_TRUE(page->Resident());
  EXPECT_EQ(Texture::ResidentBytes(), before + kTestPageBytes);
  EXPECT_TRUE(Near(At(540, 960), Color(0, 1, 0)));

  // The next scene starts without it, though the page is still held, and a page that is drawn again
  // decodes again.
  Build([] { GameObject::Create("empty"); });
  EXPECT_FALSE(page->Resident());
  EXPECT_EQ(Texture::ResidentBytes(), before);
  EXPECT_NE(page->GlId(), 0u);
  EXPECT_EQ(Texture::ResidentBytes(), before + kTestPageBytes);
}

TEST_F(RenderMemoryTest, PagesThatAFrameShowsFirstAreDecodedTogether) {
  const std::size_t before = Texture::ResidentBytes();
  std::vector<TexturePtr> pages;
  for (int i = 0; i < 4; ++i) pages.push_back(Texture::LoadOnUse(root / "atlases/test-0.png"));
  Texture::DecodeAll({pages[0].get(), pages[1].get(), pages[1].get(), pages[2].get(), pages[3].get(), nullptr});
  for (const TexturePtr& page : pages) EXPECT_TRUE(page->Resident());
  EXPECT_EQ(Texture::ResidentBytes(), before + 4 * kTestPageBytes) << "each once, the repeated one too";
}

TEST_F(RenderMemoryTest, APageThatIsNotAPictureIsNamedWhenLoadedOrFirstDrawn) {
  std::ofstream(root / "atlases/notpng.png") << "not a picture";
  Log::Allow("notpng.png");
  EXPECT_EQ(Texture::LoadOnUse(root / "atlases/notpng.png"), nullptr);

  // A good header over a broken body: the size is known, the first draw logs once and binds nothing.
  std::ifstream good(root / "atlases/test-0.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(good)), {});
  std::ofstream(root / "atlases/cut.png", std::ios::binary) << bytes.substr(0, 40);
  std::vector<std::string> errors;
  Log::Allow("cut.png");
  Log::SetSink([&](LogLevel, std::string_view t) { errors.emplace_back(t); });
  TexturePtr cut = Texture::LoadOnUse(root / "atlases/cut.png");
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->Height(), 32);
  EXPECT_EQ(cut->GlId(), 0u);
  EXPECT_EQ(cut->GlId(), 0u);
  Log::SetSink([](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  });
  ASSERT_EQ(errors.size(), 1u) << "logged once, not every frame";
  EXPECT_NE(errors[0].find("cut.png"), std::string::npos);
}

TEST_F(RenderMemoryTest, TextThatShrinksToFitKeepsAGlyphAtlasForItsFinalSizeOnly) {
  const std::size_t before = Texture::ResidentBytes();
  TextStyle style;
  style.size = 120;
  style.shrinkToFit = true;
  style.minSize = 20;
  // A long line in a narrow box tries many sizes on its way down.
  TextLayout layout = LayoutText("Shrinking words fit their box", style, {300, 60});
  ASSERT_TRUE(layout.texture);
  EXPECT_LT(layout.finalSize, 60);
  EXPECT_EQ(Texture::ResidentBytes(), before + 1024 * 128) << "one small coverage atlas, one byte a pixel";
}

}  // namespace
}  // namespace engine::test
