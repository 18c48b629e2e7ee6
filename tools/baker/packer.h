#pragma once
// Places rectangles on atlas pages: as few pages as the rectangle packer manages, each cropped to what it uses.
#include <vector>

namespace baker {

struct PackSize {
  int width = 0;
  int height = 0;
};

// Where one rectangle's pixels went; x and y count from the page's top left.
struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct PackResult {
  std::vector<Placement> placements;  // one for each input, in input order
  std::vector<PackSize> pages;
};

// Every rectangle keeps `padding` free pixels on each side, inside the page. One that cannot fit a
// page of maxPage x maxPage with its padding gets a page of exactly its own size.
PackResult Pack(const std::vector<PackSize>& sizes, int maxPage = 2048, int padding = 2);

}  // namespace baker
