#pragma once
// What an SVG source says about its sprite beyond its pixels: size, pivot and nine-slice border.
#include <array>
#include <filesystem>
#include <string>

namespace baker {

// Read from the root element: width/height (logical px), data-pivot="x y" (fractions from the bottom
// left, default the centre) and data-border="left bottom right top" (logical px, default none).
struct SpriteMeta {
  double width = 0;
  double height = 0;
  std::array<double, 2> pivot{0.5, 0.5};
  std::array<double, 4> border{0, 0, 0, 0};
};

// Checks the source and reads its attributes. Throws BakeError naming the file for text that is not
// SVG, a missing size, a bad or unknown data- attribute, or a filter that the renderer drops.
SpriteMeta ReadSvgMeta(const std::filesystem::path& file);

// The same, from text already in memory; `file` only names it in errors.
SpriteMeta ParseSvgMeta(const std::string& text, const std::filesystem::path& file);

}  // namespace baker
