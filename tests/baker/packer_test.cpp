// The packer: every rectangle on a page, inside it with its padding, and none overlapping another.
#include "tools/baker/packer.h"

#include <gtest/gtest.h>

#include <random>

using baker::Pack;
using baker::PackSize;

namespace {

// With exclusive ends, a box from 0 to 14 and one from 14 to 30 touch without overlapping.
struct Box {
  int page, x0, y0, x1, y1;  // padded, exclusive ends
};

// Checks a result against its input, matching placements to sizes by index. The ASSERTs guard the
// indexing below them; a failed one leaves this function, not the calling test.
void ExpectValid(const std::vector<PackSize>& sizes, const baker::PackResult& r, int maxPage, int pad) {
  ASSERT_EQ(r.placements.size(), sizes.size());
  std::vector<Box> boxes;
  boxes.reserve(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& at = r.placements[i];
    ASSERT_GE(at.page, 0);
    ASSERT_LT(at.page, static_cast<int>(r.pages.size()));
    const PackSize& page = r.pages[static_cast<size_t>(at.page)];
    // A page of exactly the sprite's size, with the sprite at 0, 0, has no room for padding, so
    // none is asked of it and it may exceed maxPage.
    bool alone = page.width == sizes[i].width && page.height == sizes[i].height && at.x == 0 && at.y == 0;
    int p = alone ? 0 : pad;
    EXPECT_GE(at.x - p, 0) << i;
    EXPECT_GE(at.y - p, 0) << i;
    EXPECT_LE(at.x + sizes[i].width + p, page.width) << i;
    EXPECT_LE(at.y + sizes[i].height + p, page.height) << i;
    if (!alone) {
      EXPECT_LE(page.width, maxPage);
      EXPECT_LE(page.height, maxPage);
    }
    // The padding belongs to the box, so neighbours on a shared page stay at least twice the
    // padding apart: 4 pixels for a padding of 2.
    boxes.push_back({at.page, at.x - p, at.y - p, at.x + sizes[i].width + p, at.y + sizes[i].height + p});
  }
  for (size_t a = 0; a < boxes.size(); ++a) {
    for (size_t b = a + 1; b < boxes.size(); ++b) {
      const Box &u = boxes[a], &v = boxes[b];
      bool overlap = u.page == v.page && u.x0 < v.x1 && v.x0 < u.x1 && u.y0 < v.y1 && v.y0 < u.y1;
      EXPECT_FALSE(overlap) << "rectangles " << a << " and " << b << " overlap";
    }
  }
}

TEST(Packer, PlacesManySpritesOnSeveralPagesWithoutOverlap) {
  // The fixed seed repeats the same sizes on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> side(1, 400);
  std::vector<PackSize> sizes;
  sizes.reserve(300);
  for (int i = 0; i < 300; ++i) sizes.push_back({side(random), side(random)});
  auto result = Pack(sizes, 1024, 2);
  EXPECT_GT(result.pages.size(), 1u);  // about 12 million pixels cannot fit one 1024 page
  ExpectValid(sizes, result, 1024, 2);
}

TEST(Packer, SpritesLargerThanAPageGetTheirOwnAndBackdropsFit) {
  // Padding of 2 on both sides adds 4: 2046 becomes 2050 and 2045 becomes 2049, both over 2048,
  // while 1080 x 1920 becomes 1084 x 1924 and fits.
  std::vector<PackSize> sizes{{1080, 1920}, {3000, 100}, {50, 50}, {2046, 10}, {2045, 10}};
  auto result = Pack(sizes, 2048, 2);
  ExpectValid(sizes, result, 2048, 2);
  // 3000 wide and 2046 wide (2050 with padding) cannot share a page: each page is its own size.
  for (size_t i : {1u, 3u}) {
    const auto& page = result.pages[static_cast<size_t>(result.placements[i].page)];
    EXPECT_EQ(page.width, sizes[i].width);
    EXPECT_EQ(page.height, sizes[i].height);
  }
  // A 1080 x 1920 backdrop fits a regular page with its padding.
  EXPECT_EQ(result.placements[0].x, 2);
  EXPECT_NE(result.placements[4].page, result.placements[3].page);
}

TEST(Packer, PagesAreCroppedToWhatTheyUse) {
  auto result = Pack({{10, 20}}, 2048, 2);
  ASSERT_EQ(result.pages.size(), 1u);
  // 10 + 2 + 2 = 14 wide and 20 + 2 + 2 = 24 high, far below the 2048 allowed.
  EXPECT_EQ(result.pages[0].width, 14);
  EXPECT_EQ(result.pages[0].height, 24);
  EXPECT_EQ(result.placements[0].x, 2);
  EXPECT_EQ(result.placements[0].y, 2);
  // No sprites give no pages, not one empty page.
  EXPECT_TRUE(Pack({}, 2048, 2).pages.empty());
}

}  // namespace
