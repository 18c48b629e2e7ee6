/*
 * Moves pixels between PNG files and Image through the stb libraries. Their code is compiled here,
 * so the two IMPLEMENTATION macros must not be defined in another source file of the program.
 */
#include "tools/baker/image.h"

#include <cstring>

#include "tools/baker/bake_error.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace baker {

Image LoadPng(const std::filesystem::path& file) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb convert each picture to RGBA, so the buffer holds exactly w * h * 4
  // bytes whatever the file stores.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) throw BakeError(file, std::string("cannot read PNG: ") + stbi_failure_reason());
  Image image(w, h);
  std::memcpy(image.pixels.data(), data, image.pixels.size());
  stbi_image_free(data);
  return image;
}

void SavePng(const Image& image, const std::filesystem::path& file) {
  if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    throw BakeError(file, "cannot write PNG");
  }
}

}  // namespace baker
