#include "engine/render/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <tuple>

#include "engine/platform/resources.h"
#include "engine/render/text.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"
#include "engine/scene/parallel.h"

namespace engine::render {
namespace {

// Handles that rasterise on the pool's threads, for each font, one a part: each is set to a bucket's
// size (and outline) while it works for it.
struct Workers {
  std::vector<TTF_Font*> handles;
  ~Workers();
};

struct WarmJob {
  std::string name;
  int pixels, outline;
  std::vector<std::uint32_t> codepoints;
  bool measureOnly;
  std::size_t next = 0;
};

struct FontCache {
  // FreeType's faces of one library may work on several threads at once, but are made and freed one at
  // a time. First, so that it outlives the faces that the members below close.
  std::mutex faces;
  std::map<std::string, std::string> files;  // font name to its bytes
  std::map<std::pair<std::string, int>, std::unique_ptr<FontBucket>> buckets;
  std::map<std::string, bool> reported;
  std::map<std::string, Workers> workers;
  std::deque<WarmJob> warming;
  // Every letter that a warmed text of a font held, and every size and outline it was warmed at: each
  // letter is drawn at each of them too, after the texts' own (a panel's texts are often filled in
  // only when it opens).
  std::deque<WarmJob> later;
  std::map<std::string, std::set<std::uint32_t>> letters;
  std::set<std::tuple<std::string, int, int>> styles;
};

FontCache& Cache() {
  static FontCache cache;
  return cache;
}

std::mutex& FaceMutex() { return Cache().faces; }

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

// Every handle of a font is made alike, so that each rasterises the same pixels.
TTF_Font* OpenFace(const std::string& bytes, int pixels, int outline) {
  std::lock_guard lock(FaceMutex());
  if (!TTF_WasInit()) TTF_Init();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  TTF_Font* f = TTF_OpenFontRW(rw, 1, pixels);
  if (!f) return nullptr;
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  TTF_SetFontKerning(f, 1);
  if (outline > 0) TTF_SetFontOutline(f, outline);
  return f;
}

void CloseFace(TTF_Font* f) {
  std::lock_guard lock(FaceMutex());
  TTF_CloseFont(f);
}

Workers::~Workers() {
  for (TTF_Font* f : handles) CloseFace(f);
}

}  // namespace

// One glyph as a handle rasterised it, before it has a place in the atlas.
struct FontBucket::Raster {
  bool measured = false;  // the font answered for its metrics
  bool inked = false;     // worth drawing: a glyph the font has, other than the space
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  int w = 0, h = 0;                    // the ink's box; 0 where nothing was drawn
  std::vector<std::uint8_t> coverage;  // w x h, rows from the top
};

namespace {

// The metrics of a glyph from a handle with no outline.
void Measure(TTF_Font* plain, std::uint32_t cp, auto& r) {
  r.measured = TTF_GlyphMetrics32(plain, cp, &r.minx, &r.maxx, &r.miny, &r.maxy, &r.advance) == 0;
  r.inked = r.measured && cp != ' ' && TTF_GlyphIsProvided32(plain, cp);
}

// Draws a glyph with `font` as it is set (outlined or not) and crops it to its ink.
void Draw(TTF_Font* font, std::uint32_t cp, auto& r) {
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  if (!s) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return;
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
    r.w = x1 - x0 + 1;
    r.h = y1 - y0 + 1;
    r.coverage.resize(static_cast<std::size_t>(r.w) * r.h);
    for (int y = 0; y < r.h; ++y)
      for (int x = 0; x < r.w; ++x) r.coverage[static_cast<std::size_t>(y) * r.w + x] = alpha(x0 + x, y0 + y);
  }
  SDL_FreeSurface(rgba);
}

}  // namespace

FontBucket::FontBucket(std::string name, _TTF_Font* font, int pixels)
    : name_(std::move(name)),
      font_(font),
      pixels_(pixels),
      ascent_(static_cast<float>(TTF_FontAscent(font))),
      descent_(static_cast<float>(TTF_FontDescent(font))),
      lineSkip_(static_cast<float>(TTF_FontLineSkip(font))) {}

FontBucket::~FontBucket() {
  for (auto& [outline, f] : outlined_) CloseFace(f);
  CloseFace(font_);
}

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

// Packs a rasterised glyph; the ink is centred where the metrics put the glyph, an outline on its fill.
void FontBucket::Add(Glyph& g, const Raster& r) {
  if (!r.measured) return;
  g.advance = static_cast<float>(r.advance);
  int ax, ay;
  if (r.w == 0 || !Place(r.w, r.h, ax, ay)) return;
  for (int y = 0; y < r.h; ++y)
    // Raster rows go down, atlas rows go up.
    std::copy_n(r.coverage.data() + static_cast<std::size_t>(y) * r.w, r.w,
                atlas_.data() + static_cast<std::size_t>(ay + r.h - 1 - y) * width_ + ax);
  g = {true, ax, ay, r.w, r.h, (r.minx + r.maxx) / 2.0f, (r.miny + r.maxy) / 2.0f, static_cast<float>(r.advance)};
  if (dirtyFrom_ == dirtyTo_) dirtyFrom_ = ay, dirtyTo_ = ay + r.h;
  dirtyFrom_ = std::min(dirtyFrom_, ay);
  dirtyTo_ = std::max(dirtyTo_, ay + r.h);
}

const Glyph& FontBucket::Get(std::uint32_t cp, int outline) {
  auto key = std::make_pair(cp, outline);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  Raster r;
  Measure(font_, cp, r);
  TTF_Font* drawer = font_;
  if (outline > 0) {
    TTF_Font*& o = outlined_[outline];
    if (!o) o = OpenFace(*FontBytes(name_), pixels_, outline);
    drawer = o;
  }
  if (r.inked && drawer) Draw(drawer, cp, r);
  Glyph& g = glyphs_[key];
  Add(g, r);
  return g;
}

void FontBucket::Prepare(const std::vector<std::uint32_t>& cps, int outline) {
  struct Task {
    std::uint32_t cp;
    int outline;
    Raster r;
  };
  std::vector<Task> tasks;
  std::set<std::pair<std::uint32_t, int>> queued;
  for (std::uint32_t cp : cps) {
    if (cp == '\n') continue;
    auto queue = [&](int o) {
      auto key = std::make_pair(cp, o);
      if (!glyphs_.contains(key) && queued.insert(key).second) tasks.push_back({cp, o, {}});
    };
    if (outline > 0) queue(outline);
    queue(0);
  }
  // A glyph or two is quicker drawn here than handed out.
  if (tasks.size() < 3) {
    for (const Task& t : tasks) Get(t.cp, t.outline);
    return;
  }
  const std::string* bytes = FontBytes(name_);
  if (!bytes) return;
  std::vector<TTF_Font*>& handles = Cache().workers[name_].handles;
  const std::size_t parts = std::min(ParallelWidth(), (tasks.size() + 1) / 2);
  while (handles.size() < parts) {
    TTF_Font* f = OpenFace(*bytes, pixels_, 0);
    if (!f) break;
    handles.push_back(f);
  }
  const std::size_t used = std::min(parts, handles.size());
  if (used == 0) return;
  ParallelFor(used, [&](std::size_t p) {
    TTF_Font* f = handles[p];
    TTF_SetFontSize(f, pixels_);
    TTF_SetFontOutline(f, 0);
    bool outlines = false;
    for (std::size_t i = p; i < tasks.size(); i += used) {
      Task& t = tasks[i];
      Measure(f, t.cp, t.r);
      if (t.outline > 0)
        outlines = true;
      else if (t.r.inked)
        Draw(f, t.cp, t.r);
    }
    if (!outlines) return;
    TTF_SetFontOutline(f, outline);
    for (std::size_t i = p; i < tasks.size(); i += used)
      if (tasks[i].outline > 0 && tasks[i].r.inked) Draw(f, tasks[i].cp, tasks[i].r);
  });
  for (const Task& t : tasks) {
    Add(glyphs_[{t.cp, t.outline}], t.r);
    if (!advances_.contains(t.cp)) advances_[t.cp] = t.r.measured ? static_cast<float>(t.r.advance) : 0;
  }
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
  TTF_Font* f = OpenFace(*bytes, pixels, 0);
  if (!f) {
    Log::Error("the font {} does not open: {}", name, TTF_GetError());
    return nullptr;
  }
  return (c.buckets[key] = std::make_unique<FontBucket>(name, f, pixels)).get();
}

void Warm(const std::string& name, int pixels, int outline, std::vector<std::uint32_t> cps, WarmKind kind) {
  if (cps.empty()) return;
  FontCache& c = Cache();
  const bool measureOnly = kind == WarmKind::Measured;
  if (kind == WarmKind::Shared) {
    std::set<std::uint32_t>& known = c.letters[name];
    std::vector<std::uint32_t> fresh;
    for (std::uint32_t cp : cps)
      if (cp != '\n' && known.insert(cp).second) fresh.push_back(cp);
    const auto style = std::make_tuple(name, pixels, outline);
    if (!fresh.empty())
      for (const auto& [n, px, o] : c.styles)
        if (n == name && std::make_tuple(n, px, o) != style) c.later.push_back({n, px, o, fresh, false});
    if (c.styles.insert(style).second) c.later.push_back({name, pixels, outline, {known.begin(), known.end()}, false});
  }
  c.warming.push_back({name, pixels, outline, std::move(cps), measureOnly});
}

bool WarmSome(std::chrono::microseconds budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  bool worked = false;
  auto more = [&] { return !worked || std::chrono::steady_clock::now() < end; };
  // Other texts' letters in each style are a guess, worth only a scene's first frame (WarmTogether): in
  // a later frame a large outlined glyph alone can take most of a millisecond.
  while (!Cache().warming.empty() && more()) {
    auto& queue = Cache().warming;
    WarmJob& job = queue.front();
    FontBucket* f = Font(job.name, job.pixels);
    while (f && job.next < job.codepoints.size() && more()) {
      const std::uint32_t cp = job.codepoints[job.next++];
      if (cp == '\n') continue;
      if (job.measureOnly) {
        worked |= !f->Measured(cp);
        f->Advance(cp);
        continue;
      }
      for (int o : {job.outline, 0}) {
        if (o < 0 || f->Has(cp, o)) continue;
        f->Get(cp, o);
        worked = true;
      }
    }
    if (!f || job.next >= job.codepoints.size()) queue.pop_front();
  }
  return !Cache().warming.empty();
}

bool WarmTogether(std::chrono::microseconds budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  for (auto* queue : {&Cache().warming, &Cache().later}) {
    // The queue by style, in order of first showing: each style's missing glyphs are drawn in one go, on
    // several threads, where one text's few would be drawn one by one.
    std::vector<WarmJob> styles;
    std::map<std::tuple<std::string, int, int, bool>, std::size_t> index;
    std::map<std::size_t, std::set<std::uint32_t>> seen;
    for (WarmJob& job : *queue) {
      const auto key = std::make_tuple(job.name, job.pixels, job.outline, job.measureOnly);
      auto [it, added] = index.try_emplace(key, styles.size());
      if (added) styles.push_back({job.name, job.pixels, job.outline, {}, job.measureOnly});
      WarmJob& style = styles[it->second];
      std::set<std::uint32_t>& had = seen[it->second];
      for (std::size_t i = job.next; i < job.codepoints.size(); ++i)
        if (const std::uint32_t cp = job.codepoints[i]; cp != '\n' && had.insert(cp).second)
          style.codepoints.push_back(cp);
    }
    queue->clear();
    for (std::size_t i = 0; i < styles.size(); ++i) {
      if (std::chrono::steady_clock::now() >= end) {
        // Out of time: the rest goes back, for the frames after.
        queue->insert(queue->end(), std::make_move_iterator(styles.begin() + static_cast<std::ptrdiff_t>(i)),
                      std::make_move_iterator(styles.end()));
        break;
      }
      const WarmJob& style = styles[i];
      FontBucket* f = Font(style.name, style.pixels);
      if (!f) continue;
      if (style.measureOnly) {
        for (std::uint32_t cp : style.codepoints) f->Advance(cp);
      } else {
        f->Prepare(style.codepoints, style.outline);
      }
    }
  }
  return !Cache().warming.empty() || !Cache().later.empty();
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
void ClearFontCache() {
  render::Cache().warming.clear();
  render::Cache().later.clear();
  render::Cache().letters.clear();
  render::Cache().styles.clear();
  render::Cache().buckets.clear();
}
}  // namespace engine
