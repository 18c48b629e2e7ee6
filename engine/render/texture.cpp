#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <future>
#include <span>

#include "engine/render/render_internal.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

void Premultiply(std::uint32_t* px, std::size_t count) {
  for (std::uint32_t& p : std::span(px, count)) {
    std::uint32_t a = p >> 24;
    if (a == 255) continue;
    auto ch = [&](int shift) { return ((((p >> shift) & 255u) * a + 127) / 255) << shift; };
    p = ch(0) | ch(8) | ch(16) | (a << 24);
  }
}

// Uploads the pixels; with mipmaps, the given chain below them, or the driver's when none is given.
void Upload(unsigned id, int w, int h, const std::uint32_t* rgba, bool mipmaps,
            const std::vector<std::vector<std::uint32_t>>* levels = nullptr) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (!mipmaps) return;
  if (!levels || levels->empty()) {
    glGenerateMipmap(GL_TEXTURE_2D);
    return;
  }
  for (std::size_t i = 0; i < levels->size(); ++i) {
    w = std::max(1, w / 2), h = std::max(1, h / 2);
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 (*levels)[i].data());
  }
}

// A picture's pixels as RGBA8 in a surface of its own, rows top first; null with `error` set. Safe on
// any thread: it logs nothing.
SDL_Surface* ReadSurface(const std::filesystem::path& file, std::string& error) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    error = fmt::format("cannot read the picture {}: {}", file.string(), IMG_GetError());
    return nullptr;
  }
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32 && loaded->pitch == loaded->w * 4) return loaded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) error = fmt::format("cannot convert the picture {}: {}", file.string(), SDL_GetError());
  return rgba;
}

SDL_Surface* ReadSurface(const std::filesystem::path& file) {
  std::string error;
  SDL_Surface* s = ReadSurface(file, error);
  if (!s) Log::Error("{}", error);
  return s;
}

// Runs of opaque texels shorter than this are not kept: they hide too little to be worth a look.
constexpr int kShortestOpaqueRun = 16;

// Each row's runs of texels whose alpha is full.
std::vector<std::vector<std::array<std::uint16_t, 2>>> FindOpaqueRuns(const std::uint32_t* px, int w, int h) {
  std::vector<std::vector<std::array<std::uint16_t, 2>>> rows(static_cast<std::size_t>(h));
  if (w > 65535) return {};
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = px + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w;) {
      if (row[x] >> 24 != 255) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < w && row[x] >> 24 == 255) ++x;
      if (x - begin >= kShortestOpaqueRun)
        rows[y].push_back({static_cast<std::uint16_t>(begin), static_cast<std::uint16_t>(x)});
    }
  }
  return rows;
}

}  // namespace

// A picture made ready for upload on a worker thread: rows turned bottom first, premultiplied.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  std::vector<std::vector<std::uint32_t>> mipLevels;  // from the second level down to 1x1, when wanted
  Texture::OpaqueRuns opaqueRuns;
  std::string error;
};

namespace {

// For each texel of a level `to` texels long, the two texels of the level above (`from` long) that a
// linear filter reads at its centre, and the weight of the second in 1/256ths: a halving is an exact
// average, and an odd length is filtered as the GPU would filter it, so that the chain matches its own.
struct Taps {
  std::vector<int> first, second, weight;
};

Taps TapsFor(int from, int to) {
  Taps t;
  t.first.resize(to), t.second.resize(to), t.weight.resize(to);
  for (int i = 0; i < to; ++i) {
    if (from == 2 * to) {
      t.first[i] = 2 * i, t.second[i] = 2 * i + 1, t.weight[i] = 128;
      continue;
    }
    const double at = (i + 0.5) * from / to - 0.5;
    const int lo = std::clamp(static_cast<int>(std::floor(at)), 0, from - 1);
    t.first[i] = lo;
    t.second[i] = std::min(lo + 1, from - 1);
    t.weight[i] = std::clamp(static_cast<int>(std::lround((at - lo) * 256)), 0, 256);
  }
  return t;
}

// The next level of a premultiplied picture, half its size (at least 1x1).
std::vector<std::uint32_t> HalfLevel(const std::uint32_t* px, int w, int h, int& nw, int& nh) {
  nw = std::max(1, w / 2), nh = std::max(1, h / 2);
  const Taps xs = TapsFor(w, nw), ys = TapsFor(h, nh);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(nw) * nh);
  for (int y = 0; y < nh; ++y) {
    const std::uint32_t* r0 = px + static_cast<std::size_t>(ys.first[y]) * w;
    const std::uint32_t* r1 = px + static_cast<std::size_t>(ys.second[y]) * w;
    const std::uint32_t wy = static_cast<std::uint32_t>(ys.weight[y]);
    std::uint32_t* dst = out.data() + static_cast<std::size_t>(y) * nw;
    for (int x = 0; x < nw; ++x) {
      const int x0 = xs.first[x], x1 = xs.second[x];
      const std::uint32_t wx = static_cast<std::uint32_t>(xs.weight[x]);
      std::uint32_t p = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        auto c = [shift](std::uint32_t v) { return (v >> shift) & 255u; };
        const std::uint32_t top = c(r0[x0]) * (256 - wx) + c(r0[x1]) * wx;
        const std::uint32_t bottom = c(r1[x0]) * (256 - wx) + c(r1[x1]) * wx;
        p |= ((top * (256 - wy) + bottom * wy + 32768) >> 16) << shift;
      }
      dst[x] = p;
    }
  }
  return out;
}

DecodedPicture DecodeForUpload(const std::filesystem::path& file, int width, int height, bool mipmaps) {
  DecodedPicture d;
  d.surface = ReadSurface(file, d.error);
  if (d.surface && (d.surface->w != width || d.surface->h != height)) {
    d.error = fmt::format("the picture {} is {}x{}, not the {}x{} of its header", file.string(), d.surface->w,
                          d.surface->h, width, height);
    SDL_FreeSurface(d.surface);
    d.surface = nullptr;
  }
  if (!d.surface) return d;
  auto* px = static_cast<std::uint32_t*>(d.surface->pixels);
  const auto w = static_cast<std::size_t>(width);
  for (int y = 0, y2 = height - 1; y < y2; ++y, --y2) std::swap_ranges(px + y * w, px + (y + 1) * w, px + y2 * w);
  Premultiply(px, w * height);
  d.opaqueRuns = FindOpaqueRuns(px, width, height);
  // The mip chain is made here, off the main thread, rather than by the driver at upload.
  if (mipmaps) {
    const std::uint32_t* level = px;
    for (int lw = width, lh = height, nw = 0, nh = 0; lw > 1 || lh > 1; lw = nw, lh = nh) {
      d.mipLevels.push_back(HalfLevel(level, lw, lh, nw, nh));
      level = d.mipLevels.back().data();
    }
  }
  return d;
}

// The width and height in a PNG's header, without decoding it.
bool ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(head, kSignature, sizeof kSignature) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
  auto be32 = [&](int at) {
    return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
           static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
  };
  const std::uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w), height = static_cast<int>(h);
  return true;
}

std::size_t& ResidentTotal() {
  static std::size_t bytes = 0;
  return bytes;
}

// Textures loaded on use that are alive, for releasing them all at a scene's end.
// Never destroyed: a texture held by another static (a shared sprite) is destroyed at exit, after any
// static list here would be, and still takes itself off the list.
std::vector<const Texture*>& Reloadable() {
  static auto* list = new std::vector<const Texture*>;
  return *list;
}

}  // namespace

TexturePtr Texture::FromPixels(int width, int height, const std::uint32_t* rgba, bool mipmaps, bool premultiplied) {
  TexturePtr t(new Texture(width, height, premultiplied));
  t->mipmaps_ = mipmaps;
  t->Allocate(rgba);
  if (rgba && render::St().graphics) t->opaqueRuns_ = FindOpaqueRuns(rgba, width, height);
  return t;
}

bool Texture::Opaque(int x0, int y0, int x1, int y1) const {
  if (x0 < 0 || y0 < 0 || x1 > width_ || y1 > height_ || x0 >= x1 || y0 >= y1 || !id_) return false;
  if (opaqueRuns_.size() != static_cast<std::size_t>(height_)) return false;
  for (int y = y0; y < y1; ++y) {
    const auto& runs = opaqueRuns_[static_cast<std::size_t>(y)];
    // The last run that begins at or before x0 must reach x1.
    auto after = std::upper_bound(runs.begin(), runs.end(), x0, [](int x, const auto& r) { return x < r[0]; });
    if (after == runs.begin() || (*std::prev(after))[1] < x1) return false;
  }
  return true;
}

TexturePtr Texture::FromCoverage(int width, int height, const std::uint8_t* coverage) {
  TexturePtr t(new Texture(width, height, true));
  t->coverage_ = true;
  if (!render::St().graphics) return t;
  glGenTextures(1, &t->id_);
  glBindTexture(GL_TEXTURE_2D, t->id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Every channel reads the coverage: premultiplied white.
  for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  t->bytes_ = static_cast<std::size_t>(width) * height;
  ResidentTotal() += t->bytes_;
  return t;
}

void Texture::UpdateCoverage(int x, int y, int width, int height, const std::uint8_t* coverage, int rowLength) {
  if (!id_ || !coverage_) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RED, GL_UNSIGNED_BYTE, coverage);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Texture::Allocate(const std::uint32_t* rgba, const std::vector<std::vector<std::uint32_t>>* levels) const {
  if (!render::St().graphics) return;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  Upload(id_, width_, height_, rgba, mipmaps_, levels);
  bytes_ = static_cast<std::size_t>(width_) * height_ * 4;
  if (mipmaps_) bytes_ += bytes_ / 3;  // the mip chain adds a third
  ResidentTotal() += bytes_;
}

void Texture::Release() const {
  opaqueRuns_.clear();
  if (id_ && render::St().initialised) glDeleteTextures(1, &id_);
  id_ = 0;
  ResidentTotal() -= bytes_;
  bytes_ = 0;
}

std::vector<std::uint32_t> Texture::ReadPixels(const std::filesystem::path& file, int& width, int& height) {
  width = height = 0;
  SDL_Surface* rgba = ReadSurface(file);
  if (!rgba) return {};
  const int w = rgba->w, h = rgba->h;
  std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
  // Images are stored top row first; textures here keep row 0 at the bottom.
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(h - 1 - y) * rgba->pitch;
    std::memcpy(&px[static_cast<std::size_t>(y) * w], row, static_cast<std::size_t>(w) * 4);
  }
  SDL_FreeSurface(rgba);
  width = w, height = h;
  return px;
}

TexturePtr Texture::Load(const std::filesystem::path& file, bool mipmaps) {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px = ReadPixels(file, w, h);
  if (px.empty()) return nullptr;
  Premultiply(px.data(), px.size());
  return FromPixels(w, h, px.data(), mipmaps, true);
}

TexturePtr Texture::LoadOnUse(const std::filesystem::path& file, bool mipmaps) {
  int w = 0, h = 0;
  if (!ReadPngSize(file, w, h)) {
    Log::Error("cannot read the picture {}: it is missing or not a PNG", file.string());
    return nullptr;
  }
  TexturePtr t(new Texture(w, h, true));
  t->mipmaps_ = mipmaps;
  t->source_ = file;
  Reloadable().push_back(t.get());
  return t;
}

bool Texture::NeedsDecoding() const { return !id_ && !source_.empty() && !failed_ && render::St().graphics; }

void Texture::FinishDecoding(DecodedPicture& d) const {
  if (!d.surface) {
    Log::Error("{}", d.error);
    failed_ = true;
    return;
  }
  Allocate(static_cast<const std::uint32_t*>(d.surface->pixels), &d.mipLevels);
  opaqueRuns_ = std::move(d.opaqueRuns);
  d.mipLevels.clear();
  SDL_FreeSurface(d.surface);
  d.surface = nullptr;
}

unsigned Texture::GlId() const {
  if (!NeedsDecoding()) return id_;
  DecodedPicture d = DecodeForUpload(source_, width_, height_, mipmaps_);
  FinishDecoding(d);
  return id_;
}

void Texture::DecodeAll(std::vector<const Texture*> textures) {
  std::erase_if(textures, [](const Texture* t) { return !t || !t->NeedsDecoding(); });
  std::sort(textures.begin(), textures.end());
  textures.erase(std::unique(textures.begin(), textures.end()), textures.end());
  if (textures.size() < 2) return;  // one is decoded where it is bound
  IMG_Init(IMG_INIT_PNG);           // once, before the threads share it
  // A few at a time, as a sliding window: decoding is the slow part, so each picture is uploaded as soon
  // as it is ready while the others go on decoding, and the next one starts once it is uploaded (each one
  // in flight holds its pixels twice until then).
  constexpr std::size_t kInFlight = 3;
  auto launch = [&](std::size_t i) {
    return std::async(std::launch::async, DecodeForUpload, textures[i]->source_, textures[i]->width_,
                      textures[i]->height_, textures[i]->mipmaps_);
  };
  std::deque<std::future<DecodedPicture>> work;
  std::size_t next = 0;
  for (; next < std::min(textures.size(), kInFlight); ++next) work.push_back(launch(next));
  for (std::size_t done = 0; done < textures.size(); ++done) {
    DecodedPicture d = work.front().get();
    work.pop_front();
    textures[done]->FinishDecoding(d);  // frees its pixels before the next one starts
    if (next < textures.size()) work.push_back(launch(next++));
  }
}

void Texture::ReleaseReloadable() {
  for (const Texture* t : Reloadable()) t->Release();
}

std::size_t Texture::ResidentBytes() { return ResidentTotal(); }

Texture::~Texture() {
  Release();
  if (!source_.empty()) std::erase(Reloadable(), this);
}

void Texture::Update(const std::uint32_t* rgba) {
  if (!id_ || coverage_) return;
  opaqueRuns_.clear();
  Upload(id_, width_, height_, rgba, mipmaps_);
}

void Texture::UpdateRegion(int x, int y, int width, int height, const std::uint32_t* rgba) {
  if (!id_ || coverage_) return;
  opaqueRuns_.clear();
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
}

RenderTexture::RenderTexture(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
  texture_ = TexturePtr(new Texture(width, height, true));
  if (!render::St().graphics) return;
  glGenTextures(1, &texture_->id_);
  glBindTexture(GL_TEXTURE_2D, texture_->id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  texture_->bytes_ = static_cast<std::size_t>(width) * height * 4;
  ResidentTotal() += texture_->bytes_;
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id_, 0);
  glGenRenderbuffers(1, &depthRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  if (samples_ > 1) {
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
    glGenRenderbuffers(1, &colorRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glGenFramebuffers(1, &msaaFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  } else {
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Log::Error("a {}x{} render target with {} samples is not supported", width, height, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTexture::~RenderTexture() {
  if (!render::St().initialised) return;
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (msaaFbo_) glDeleteFramebuffers(1, &msaaFbo_);
  if (colorRb_) glDeleteRenderbuffers(1, &colorRb_);
  if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
}

Sprite RenderTexture::AsSprite(float pixelsPerLogical) const {
  Sprite s;
  s.name = "render-texture";
  s.texture = texture_;
  s.uv = {0, 0, 1, 1};
  s.size = {width_ / pixelsPerLogical, height_ / pixelsPerLogical};
  return s;
}

void RenderTexture::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : fbo_); }

void RenderTexture::Resolve(int width, int height) const {
  if (!msaaFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PixelTexture::PixelTexture(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill.Packed()) {}

const TexturePtr& PixelTexture::Upload() {
  if (!texture_ || texture_->Width() != width_ || texture_->Height() != height_) {
    texture_ = Texture::FromPixels(width_, height_, pixels_.data(), false, false);
  } else if (dirty_) {
    texture_->Update(pixels_.data());
  }
  dirty_ = false;
  return texture_;
}

}  // namespace engine
