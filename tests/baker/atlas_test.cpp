// Atlas pages and their index: where the index says a sprite is, its pixels are (y from the top),
// its padding repeats its edges, and the index has the renderer's format.
#include "tools/baker/atlas.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using baker::AtlasSprite;
using baker::Image;

namespace {

using Rgba = std::array<std::uint8_t, 4>;

Rgba Pixel(const Image& image, int x, int y) {
  const std::uint8_t* p = image.At(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// Red on its top row, blue on its bottom row, green between; the left column is grey.
AtlasSprite Striped(std::string name, int w, int h) {
  AtlasSprite s{std::move(name), Image(w, h), {}};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgba c = y == 0 ? Rgba{255, 0, 0, 255} : y == h - 1 ? Rgba{0, 0, 255, 255} : Rgba{0, 255, 0, 255};
      if (x == 0 && y > 0 && y < h - 1) c = {128, 128, 128, 255};
      std::copy(c.begin(), c.end(), s.image.At(x, y));
    }
  }
  return s;
}

TEST(Atlas, IndexPointsAtTheSpritesPixelsCountedFromTheTop) {
  std::vector<AtlasSprite> sprites{Striped("wide", 300, 40), Striped("tall", 30, 200), Striped("dot", 3, 3)};
  sprites[0].meta.pivot = {0.5, 0};
  sprites[0].meta.border = {10, 5, 12, 6};
  baker::BuiltAtlas built = baker::BuildAtlas("ui", sprites);
  nlohmann::json index = nlohmann::json::parse(built.index);

  EXPECT_EQ(index["pages"], nlohmann::json::array({"ui-0.png"}));
  EXPECT_EQ(index["scale"], 1.0);
  ASSERT_EQ(index["sprites"].size(), 3u);
  for (const auto& [name, s] : index["sprites"].items()) {
    SCOPED_TRACE(name);
    const Image& page = built.pages.at(s["page"].get<size_t>());
    int x = s["x"], y = s["y"], w = s["w"], h = s["h"];
    EXPECT_EQ(Pixel(page, x + w / 2, y), (Rgba{255, 0, 0, 255}));          // top row
    EXPECT_EQ(Pixel(page, x + w / 2, y + h - 1), (Rgba{0, 0, 255, 255}));  // bottom row
    // Padding repeats the edge: above the top row is red, left of the grey column grey, corners too.
    EXPECT_EQ(Pixel(page, x + w / 2, y - 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(page, x - 2, y + h / 2), (Rgba{128, 128, 128, 255}));
    EXPECT_EQ(Pixel(page, x + w + 1, y + h + 1), (Rgba{0, 0, 255, 255}));
  }
  EXPECT_EQ(index["sprites"]["wide"]["w"], 300);
  EXPECT_EQ(index["sprites"]["wide"]["h"], 40);
  EXPECT_EQ(index["sprites"]["wide"]["pivot"], nlohmann::json::array({0.5, 0.0}));
  EXPECT_EQ(index["sprites"]["wide"]["border"], nlohmann::json::array({10.0, 5.0, 12.0, 6.0}));
  EXPECT_EQ(index["sprites"]["dot"]["pivot"], nlohmann::json::array({0.5, 0.5}));
}

TEST(Atlas, WritingFewerPagesRemovesTheOldOnes) {
  std::filesystem::path dir = std::filesystem::path(BAKER_TEST_WORK) / "atlas_pages";
  std::filesystem::remove_all(dir);
  baker::WriteAtlas("big", baker::BuildAtlas("big", {Striped("a", 1500, 1500), Striped("b", 1500, 1500)}), dir);
  EXPECT_TRUE(std::filesystem::exists(dir / "big-1.png"));
  baker::WriteAtlas("big", baker::BuildAtlas("big", {Striped("a", 1500, 1500)}), dir);
  EXPECT_TRUE(std::filesystem::exists(dir / "big-0.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "big-1.png"));
  EXPECT_EQ(baker::LoadPng(dir / "big-0.png").width, 1504);
  EXPECT_TRUE(nlohmann::json::parse(std::ifstream(dir / "big.json"))["sprites"].contains("a"));
}

// Each group's sprites share pages that no other sprite is on; the ungrouped ones come last, and a
// sprite whose name two groups' prefixes begin joins the first.
TEST(Atlas, PageGroupsGetPagesOfTheirOwnAndAreReadFromTheirFile) {
  std::filesystem::path file = std::filesystem::path(BAKER_TEST_WORK) / "page_groups";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "# rooms\nliving_ kitchen_big\n\nkitchen_  # the rest of the kitchen\n";
  const baker::PageGroups groups = baker::ReadPageGroups(file);
  ASSERT_EQ(groups, (baker::PageGroups{{"living_", "kitchen_big"}, {"kitchen_"}}));

  std::vector<AtlasSprite> sprites{Striped("living_a", 40, 40), Striped("kitchen_a", 40, 40),
                                   Striped("kitchen_big", 40, 40), Striped("living_b", 40, 40),
                                   Striped("plate", 40, 40)};
  nlohmann::json index = nlohmann::json::parse(baker::BuildAtlas("rooms", sprites, 1, groups).index);
  auto page = [&](const char* name) { return index["sprites"][name]["page"].get<int>(); };
  EXPECT_EQ(index["pages"].size(), 3u);
  EXPECT_EQ(page("living_a"), 0);
  EXPECT_EQ(page("living_b"), 0);
  EXPECT_EQ(page("kitchen_big"), 0);
  EXPECT_EQ(page("kitchen_a"), 1);
  EXPECT_EQ(page("plate"), 2);
  // Without groups they all share one page.
  EXPECT_EQ(nlohmann::json::parse(baker::BuildAtlas("rooms", sprites).index)["pages"].size(), 1u);
}

}  // namespace
