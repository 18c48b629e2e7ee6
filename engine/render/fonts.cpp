#include "engine/render/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/platform/resources.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace engine::render {
namespace {

struct FontCache {
  std::map<std::string, std::string> files;  // font name to its bytes
  std::map<std::pair<std::string, int>, std::unique_ptr<FontBucket>> buckets;
  std::map<std::string, bool> reported;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

// res/fonts/<name>.ttf, else the system's copy of the font.
const std::string* FontBytes(const std::string& name) {
  auto& c = Cache();
  if (auto it = c.files.find(name); it != c.files.end()) return &it->second;
  std::filesystem::path candidates[] = {Resources::Path("fonts/" + name + ".ttf"),
                                        "/usr/share/fonts/truetype/comfortaa/" + name + ".ttf"};
  for (const auto& p : candidates) {
    std::ifstream in(p, std::ios::binary);
    if (!in) continue;
    std::stringstream ss;
    ss << in.rdbuf();
    return &c.files.emplace(name, ss.str()).first->second;
  }
  if (!c.reported[name]) Log::Error("no font named {} (looked for {})", name, candidates[0].string());
  c.reported[name] = true;
  return nullptr;
}

}  // namespace

FontBucket::FontBucket(_TTF_Font* font, int pixels)
    : font_(font),
      pixels_(pixels),
      ascent_(static_cast<float>(TTF_FontAscent(font))),
      descent_(static_cast<float>(TTF_FontDescent(font))),
      lineSkip_(static_cast<float>(TTF_FontLineSkip(font))) {
  TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(font_, 1);
}

FontBucket::~FontBucket() { TTF_CloseFont(font_); }

float FontBucket::Advance(std::uint32_t cp) {
  auto it = advances_.find(cp);
  if (it != advances_.end()) return it->second;
  int minx, maxx, miny, maxy, adv = 0;
  if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
  return advances_[cp] = static_cast<float>(adv);
}

float FontBucket::Kerning(std::uint32_t previous, std::uint32_t cp) {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font_, previous, cp));
}

bool FontBucket::Place(int w, int h, int& x, int& y) {
  if (w + 2 > width_) return false;
  if (atlas_.empty()) atlas_.assign(static_cast<std::size_t>(width_) * height_, 0);
  if (shelfX_ + w + 1 > width_) {
    shelfY_ += shelfH_ + 1;
    shelfX_ = 1;
    shelfH_ = 0;
  }
  while (shelfY_ + h + 1 > height_) {
    if (height_ >= 4096) return false;
    height_ *= 2;  // rows are kept: row 0 is the bottom, new rows come on top
    atlas_.resize(static_cast<std::size_t>(width_) * height_, 0);
    texture_.reset();
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  shelfH_ = std::max(shelfH_, h);
  return true;
}

const Glyph& FontBucket::Get(std::uint32_t cp, int outline) {
  auto key = std::make_pair(cp, outline);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Glyph& g = glyphs_[key];
  int minx, maxx, miny, maxy, adv;
  if (TTF_GlyphMetrics32(font_, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) return g;
  g.advance = static_cast<float>(adv);
  if (cp == ' ' || !TTF_GlyphIsProvided32(font_, cp)) return g;
  TTF_SetFontOutline(font_, outline);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
  TTF_SetFontOutline(font_, 0);
  if (!s) return g;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return g;
  // Crop to the ink, then centre it where the metrics put the glyph: an outline is centred on its fill.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  auto alpha = [&](int x, int y) {
    return pixels[static_cast<std::size_t>(y) * rgba->pitch + static_cast<std::size_t>(x) * 4 + 3];
  };
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alpha(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 >= 0) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1, ax, ay;
    if (Place(w, h, ax, ay)) {
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          std::uint32_t a = alpha(x0 + x, y0 + y);
          // Surface rows go down, atlas rows go up.
          atlas_[static_cast<std::size_t>(ay + h - 1 - y) * width_ + ax + x] = static_cast<std::uint8_t>(a);
        }
      g = {true, ax, ay, w, h, (minx + maxx) / 2.0f, (miny + maxy) / 2.0f, static_cast<float>(adv)};
      if (dirtyFrom_ == dirtyTo_) dirtyFrom_ = ay, dirtyTo_ = ay + h;
      dirtyFrom_ = std::min(dirtyFrom_, ay);
      dirtyTo_ = std::max(dirtyTo_, ay + h);
    }
  }
  SDL_FreeSurface(rgba);
  return g;
}

const TexturePtr& FontBucket::Texture() {
  if (atlas_.empty()) atlas_.assign(static_cast<std::size_t>(width_) * height_, 0);
  if (!texture_) {
    texture_ = engine::Texture::FromCoverage(width_, height_, atlas_.data());
  } else if (dirtyFrom_ < dirtyTo_) {
    // Only the rows that new glyphs touched.
    texture_->UpdateCoverage(0, dirtyFrom_, width_, dirtyTo_ - dirtyFrom_,
                             atlas_.data() + static_cast<std::size_t>(dirtyFrom_) * width_, width_);
  }
  dirtyFrom_ = dirtyTo_ = 0;
  return texture_;
}

FontBucket* Font(const std::string& name, int pixels) {
  auto& c = Cache();
  pixels = std::clamp(pixels, 4, 512);
  auto key = std::make_pair(name, pixels);
  if (auto it = c.buckets.find(key); it != c.buckets.end()) return it->second.get();
  const std::string* bytes = FontBytes(name);
  if (!bytes) return nullptr;
  if (!TTF_WasInit()) TTF_Init();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  TTF_Font* f = TTF_OpenFontRW(rw, 1, pixels);
  if (!f) {
    Log::Error("the font {} does not open: {}", name, TTF_GetError());
    return nullptr;
  }
  return (c.buckets[key] = std::make_unique<FontBucket>(f, pixels)).get();
}

std::vector<std::uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    std::uint32_t cp = len == 1 ? b : b & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? len : 1;
  }
  return out;
}

}  // namespace engine::render

namespace engine {
void ClearFontCache() { render::Cache().buckets.clear(); }
}  // namespace engine
