#pragma once
// RGBA8 images in memory, read from and written to PNG.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace baker {

// Pixels are rows from the top, four bytes each (red, green, blue, alpha).
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Throws BakeError naming the file when it cannot be read or written.
Image LoadPng(const std::filesystem::path& file);
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace baker
