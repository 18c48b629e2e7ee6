// Reading a picture's pixels for a game to work on, and writing them back into a texture.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/sprite_renderer.h"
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

TEST_F(PixelsTest, APictureDecodedOnUseIsMinifiedAsTheDriversOwnMipmapsWouldShowIt) {
  // An odd-sized picture with a gradient each way, so that a level out of line would shift the colours.
  constexpr int kW = 45, kH = 27;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(x * 255 / (kW - 1));
      p[1] = static_cast<std::uint8_t>(y * 255 / (kH - 1));
      p[2] = 128;
      p[3] = 255;
    }
  const auto file = root / "gradient.png";
  ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
  SDL_FreeSurface(s);

  // The driver's chain (loaded at once) beside the one built while decoding on use, each drawn at about
  // a quarter and a tenth of its size on the screen.
  static Sprite byDriver, onUse;
  byDriver = {"driver", Texture::Load(file, true), {0, 0, 1, 1}, {kW, kH}};
  onUse = {"on-use", Texture::LoadOnUse(file, true), {0, 0, 1, 1}, {kW, kH}};
  ASSERT_TRUE(byDriver.texture && onUse.texture);
  const float scales[] = {0.12f, 0.05f};  // heights in world units: 12 and 5 logical pixels, 6 and 2.5 on screen
  Build([&] {
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < 2; ++k) {
        auto& o = GameObject::Create("picture");
        o.SetPosition(Vec3(i == 0 ? -2.0f : 2.0f, k == 0 ? 2.0f : -2.0f, 0));
        auto& r = o.Add<SpriteRenderer>();
        r.SetSprite(i == 0 ? &byDriver : &onUse);
        r.SetSize({scales[k] * kW / kH, scales[k]});
      }
  });
  EXPECT_TRUE(onUse.texture->Resident());
  for (int k = 0; k < 2; ++k)
    for (float fx : {-0.3f, 0.0f, 0.3f})
      for (float fy : {-0.3f, 0.3f}) {
        const float dx = fx * scales[k] * kW / kH * 100, dy = fy * scales[k] * 100, y = 960 + (k == 0 ? 200 : -200);
        const Color a = At(540 - 200 + dx, y + dy), b = At(540 + 200 + dx, y + dy);
        EXPECT_TRUE(Near(a, b, 0.03f)) << "scale " << scales[k] << " at " << fx << "," << fy << ": " << a.r << " "
                                       << a.g << " vs " << b.r << " " << b.g;
        EXPECT_GT(b.b, 0.4f) << "drawn";
      }
}

}  // namespace
}  // namespace engine::test
