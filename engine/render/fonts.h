#pragma once
// Fonts at one pixel size each, with their glyphs packed into one atlas texture per font and size. An
// atlas holds one byte of coverage a pixel and starts small: a size that is only measured (text that
// shrinks to fit tries several) costs no atlas at all.
#include <chrono>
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
  // `name` is the font's, for the handles that rasterise beside this one's.
  FontBucket(std::string name, _TTF_Font* font, int pixels);
  ~FontBucket();
  int Pixels() const { return pixels_; }
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }  // negative
  float LineSkip() const { return lineSkip_; }
  float Advance(std::uint32_t codepoint);
  float Kerning(std::uint32_t previous, std::uint32_t codepoint);
  // Rasterises on first use; `outline` in pixels.
  const Glyph& Get(std::uint32_t codepoint, int outline);
  // Rasterises the glyphs of `codepoints` that the bucket lacks, the outline of `outline` pixels (when
  // above 0) and the fill of each, on several threads, and adds them in that order, as calls of Get
  // in turn would: a text's first layout at a new size does not pay for its letters one by one.
  void Prepare(const std::vector<std::uint32_t>& codepoints, int outline);
  // The atlas with every glyph so far uploaded.
  const TexturePtr& Texture();
  int AtlasWidth() const { return width_; }
  int AtlasHeight() const { return height_; }
  bool Has(std::uint32_t codepoint, int outline) const { return glyphs_.contains({codepoint, outline}); }
  bool Measured(std::uint32_t codepoint) const { return advances_.contains(codepoint); }
  // The coverage of every glyph so far, row 0 at the bottom (empty before the first).
  const std::vector<std::uint8_t>& Coverage() const { return atlas_; }

 private:
  struct Raster;
  void Add(Glyph& g, const Raster& r);
  bool Place(int w, int h, int& x, int& y);
  std::string name_;
  _TTF_Font* font_;
  std::map<int, _TTF_Font*> outlined_;  // a handle for each outline width (setting one empties a cache)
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

// How Warm treats a text's glyphs: drawn, and shared with the other styles of the font (its letters
// drawn in them, theirs in it), only drawn, or only measured.
enum class WarmKind { Shared, Drawn, Measured };
// Glyphs to draw or measure before their first layout asks for them: a few a frame go through WarmSome,
// so that a panel's first showing does not draw all its letters at once.
void Warm(const std::string& name, int pixels, int outline, std::vector<std::uint32_t> codepoints, WarmKind kind);
// Works through the texts' own glyphs that Warm was given until `budget` has passed (one glyph at least).
// False once none is left.
bool WarmSome(std::chrono::microseconds budget);
// As WarmSome, but each queued text's glyphs are drawn together on several threads (FontBucket::Prepare),
// job by job until `budget` has passed, and then the guesses (a font's letters in each of its styles):
// for a scene's first frame, which the load pays for, so that its panels' first showings later draw
// nothing.
bool WarmTogether(std::chrono::microseconds budget);

// UTF-8 to code points; bad bytes become U+FFFD.
std::vector<std::uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine::render
