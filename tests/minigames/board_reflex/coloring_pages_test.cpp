// The shipped pages as baked: each has 15 to 50 closed areas, and a child who fills only the areas big
// enough for a fingertip (a circle 40 logical pixels across) still finishes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/platform/resources.h"
#include "engine/render/texture.h"
#include "minigames/board_reflex/coloring_book/coloring_book_scene.h"
#include "minigames/board_reflex/coloring_book/coloring_texture.h"

namespace MiniGames_ColoringBook {
namespace {

Picture Read(const std::string& name) {
  int w = 0, h = 0;
  const char* root = std::getenv("VELMORA_RESOURCES");
  const std::vector<std::uint32_t> px = engine::Texture::ReadPixels(
      std::filesystem::path(root ? root : "res") / "pictures/coloring" / (name + ".png"), w, h);
  Picture p{w, h, std::vector<Rgba>(px.size())};
  std::memcpy(p.pixels.data(), px.data(), px.size() * 4);
  return p;
}

// Whether the area holds a disc of `radius` pixels: some pixel of it lies that far from any other pixel.
bool HoldsDisc(const Picture& p, const std::vector<int>& area, int radius) {
  std::vector<std::uint8_t> in(p.pixels.size(), 0);
  for (int i : area) in[i] = 1;
  for (int i : area) {
    const int x = i % p.width, y = i / p.width;
    if (x < radius || y < radius || x + radius >= p.width || y + radius >= p.height) continue;
    bool all = true;
    for (int dy = -radius; dy <= radius && all; dy += 2)
      for (int dx = -radius; dx <= radius && all; dx += 2)
        if (dx * dx + dy * dy <= radius * radius && !in[(x + dx) + (y + dy) * p.width]) all = false;
    if (all) return true;
  }
  return false;
}

TEST(ColoringPages, EachHasItsAreasAndIsFinishedByFingertipFills) {
  // The page fills the screen's 1080 logical pixels across.
  for (const std::string& name : PageNames()) {
    SCOPED_TRACE(name);
    const Picture page = Read(name);
    ASSERT_EQ(page.width, 768);
    ASSERT_EQ(page.height, 768);
    const int radius = static_cast<int>(std::ceil(20.0 * 768 / 1080));
    const auto areas = PaperAreas(page);
    EXPECT_GE(areas.size(), 15u);
    EXPECT_LE(areas.size(), 50u);

    ColoringDataSO data;
    data.coloringTextures.push_back({name, page});
    ColoringTexture canvas;
    canvas.coloringData = &data;
    canvas.Initiation();
    canvas.SelectFloodFill();
    int fills = 0;
    for (const auto& area : areas) {
      if (canvas.picturesDone > 0 || !HoldsDisc(page, area, radius)) continue;
      canvas.Press(area.front() % page.width, area.front() / page.width);
      canvas.Release();
      ++fills;
    }
    EXPECT_EQ(canvas.picturesDone, 1) << "reached " << canvas.Filled() * 100 << " % with " << fills << " fills of "
                                      << areas.size() << " areas";
  }
}

}  // namespace
}  // namespace MiniGames_ColoringBook
