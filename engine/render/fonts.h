#pragma once
// Fonts at one pixel size each, with their glyphs packed into one atlas texture per font and size. An
// atlas holds one byte of coverage a pixel and starts small: a size that is only measured (text that
// shrinks to fit tries several) costs no atlas at all.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw.h"

// SDL_ttf's own name for its font, declared here so that the header does not expose the library.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine::render {

struct Glyph {
  bool ink = false;                // false for spaces and glyphs the font lacks
  int x = 0, y = 0, w = 0, h = 0;  // in the atlas, row 0 at the bottom
  float cx = 0, cy = 0;            // centre of the ink from the pen, y up from the baseline
  float advance = 0;
};

// One font at one pixel size and its glyph atlas.
class FontBucket {
 public:
  FontBucket(_TTF_Font* font, int pixels);
  ~FontBucket();
  int Pixels() const { return pixels_; }
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // negative
  float LineSkip() const { return lineSkip_; }
  float Advance(std::uint32_t codepoint);
  float Kerning(std::uint32_t previous, std::uint32_t codepoint);
  // Rasterises on first use; `outline` in pixels.
  const Glyph& Get(std::uint32_t codepoint, int outline);
  // The atlas with every glyph so far uploaded.
  const TexturePtr& Texture();
  int AtlasWidth() const { return width_; }
  int AtlasHeight() const { return height_; }

 private:
  bool Place(int w, int h, int& x, int& y);
  _TTF_Font* font_;
  int pixels_;
  float ascent_, descent_, lineSkip_;
  int width_ = 1024, height_ = 128;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  std::vector<std::uint8_t> atlas_;  // coverage, row 0 at the bottom; made with the first glyph
  int dirtyFrom_ = 0, dirtyTo_ = 0;  // rows not yet uploaded
  TexturePtr texture_;
  std::map<std::pair<std::uint32_t, int>, Glyph> glyphs_;
  std::map<std::uint32_t, float> advances_;
};

// The bucket for a font name at a pixel size; null (and an error naming the font) if it is missing.
FontBucket* Font(const std::string& name, int pixels);

// UTF-8 to code points; bad bytes become U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine::render
