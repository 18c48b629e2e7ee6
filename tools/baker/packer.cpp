/*
 * Fills pages in rounds: each round offers all waiting rectangles to one empty page, and those
 * left over go on to the next. Rectangles too big for a padded page are set aside and numbered
 * after the shared pages. Each rectangle's id is its input index, which leads its placement back
 * to the right slot when later rounds hold only leftovers.
 */
#include "tools/baker/packer.h"

#include <algorithm>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace baker {

PackResult Pack(const std::vector<PackSize>& sizes, int maxPage, int padding) {
  PackResult result;
  result.placements.resize(sizes.size());
  std::vector<stbrp_rect> waiting;
  std::vector<size_t> oversize;
  for (size_t i = 0; i < sizes.size(); ++i) {
    // At the default sizes, a width of 2044 becomes 2048 and still fits, while 2045 becomes 2049
    // and gets its own page.
    int w = sizes[i].width + 2 * padding, h = sizes[i].height + 2 * padding;
    if (w > maxPage || h > maxPage) {
      oversize.push_back(i);
    } else {
      waiting.push_back(stbrp_rect{static_cast<int>(i), w, h, 0, 0, 0});
    }
  }

  // One node for each pixel of page width lets stb pack without rounding widths up. Each round's
  // init resets them.
  std::vector<stbrp_node> nodes(static_cast<size_t>(maxPage));
  while (!waiting.empty()) {
    stbrp_context context;
    stbrp_init_target(&context, maxPage, maxPage, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
    int page = static_cast<int>(result.pages.size());
    PackSize used;
    std::vector<stbrp_rect> left;
    for (const stbrp_rect& r : waiting) {
      if (!r.was_packed) {
        left.push_back(r);
        continue;
      }
      result.placements[static_cast<size_t>(r.id)] = {page, r.x + padding, r.y + padding};
      used.width = std::max(used.width, r.x + r.w);
      used.height = std::max(used.height, r.y + r.h);
    }
    // Every rectangle fits an empty page, so a round that places nothing is a packer fault.
    if (left.size() == waiting.size()) throw std::logic_error("rectangle packer placed nothing on an empty page");
    result.pages.push_back(used);
    waiting = std::move(left);
  }

  for (size_t i : oversize) {
    result.placements[i] = {static_cast<int>(result.pages.size()), 0, 0};
    result.pages.push_back(sizes[i]);
  }
  return result;
}

}  // namespace baker
