// Reading a picture's pixels for a game to work on, and writing them back into a texture.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/texture.h"
#include "tests/engine/render_fixture.h"

namespace engine::test {
namespace {

using PixelsTest = RenderTest;

TEST_F(PixelsTest, ReadPixelsKeepsStraightAlphaWithRowZeroAtTheBottom) {
  // A 2 x 2 picture: its top row red and half-transparent green, its bottom row blue and white.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<std::uint8_t*>(s->pixels);
  const std::uint8_t rows[2][8] = {{255, 0, 0, 255, 0, 255, 0, 128}, {0, 0, 255, 255, 255, 255, 255, 255}};
  for (int y = 0; y < 2; ++y) std::memcpy(px + y * s->pitch, rows[y], 8);
  const auto file = root / "pixels.png";
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);

  int w = 0, h = 0;
  const std::vector<std::uint32_t> read = Texture::ReadPixels(file, w, h);
  ASSERT_EQ(w, 2);
  ASSERT_EQ(h, 2);
  auto bytes = [&](int i) {
    std::uint8_t b[4];
    std::memcpy(b, &read[i], 4);
    return std::vector<int>{b[0], b[1], b[2], b[3]};
  };
  EXPECT_EQ(bytes(0), (std::vector<int>{0, 0, 255, 255}));  // bottom left: blue
  EXPECT_EQ(bytes(3), (std::vector<int>{0, 255, 0, 128}));  // top right: green, alpha as stored
  EXPECT_EQ(bytes(2), (std::vector<int>{255, 0, 0, 255}));  // top left: red

  // The pixels go back into a texture whole or by a region.
  TexturePtr t = Texture::FromPixels(w, h, read.data());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Width(), 2);
  t->UpdateRegion(1, 1, 1, 1, &read[0]);

  Log::Allow("cannot read the picture");
  EXPECT_TRUE(Texture::ReadPixels(root / "missing.png", w, h).empty());
  EXPECT_EQ(w, 0);
}

}  // namespace
}  // namespace engine::test
