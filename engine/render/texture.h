#pragma once
// GPU textures and render targets. Pictures are stored with premultiplied alpha so that linear
// filtering and mipmaps leave no dark fringes; a texture made from straight-alpha pixels says so.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/draw.h"

namespace engine {

struct DecodedPicture;  // pixels made ready off the main thread

// A GPU texture. With the silent back end it keeps its size and no GPU object.
class Texture {
 public:
  // From a PNG (SDL_image); null and an error naming the file when it cannot be read.
  static TexturePtr Load(const std::filesystem::path& file, bool mipmaps = true);
  // A PNG that is decoded and uploaded when it is first drawn, so that a picture nobody shows costs
  // nothing; its size comes from the file's header. Null, with an error naming the file, when that
  // header is not a PNG's. A body that fails to decode later is logged once and draws as nothing.
  static TexturePtr LoadOnUse(const std::filesystem::path& file, bool mipmaps = true);
  // Frees the GPU copy of every texture loaded on use (called when a scene unloads); a texture that is
  // drawn again decodes its file again.
  static void ReleaseReloadable();
  // Decodes those of `textures` that are loaded on use and not yet on the GPU, a few at a time on worker
  // threads, and uploads them: the renderer calls it with a frame's textures before it draws.
  static void DecodeAll(std::vector<const Texture*> textures);
  // Bytes that textures hold on the GPU now, mipmaps included.
  static std::size_t ResidentBytes();
  // A PNG's RGBA8 pixels as stored (straight alpha), row 0 at the bottom, for a game that works on
  // them; empty, with an error naming the file, when it cannot be read.
  static std::vector<std::uint32_t> ReadPixels(const std::filesystem::path& file, int& width, int& height);
  // From RGBA8 pixels, row 0 at the bottom. `premultiplied` tells how the alpha is stored.
  static TexturePtr FromPixels(int width, int height, const std::uint32_t* rgba, bool mipmaps = false,
                               bool premultiplied = false);
  // From one byte a pixel of coverage, row 0 at the bottom, drawn as white at that alpha (glyphs): a
  // quarter of the memory of RGBA pixels.
  static TexturePtr FromCoverage(int width, int height, const std::uint8_t* coverage);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Premultiplied() const { return premultiplied_; }
  // True when it has a mip chain (sampled trilinearly unless the renderer picks one level).
  bool Mipmapped() const { return mipmaps_; }
  // True when every texel of [x0, x1) x [y0, y1) (row 0 at the bottom) is known to be opaque: the
  // renderer leaves out what such a part of a picture hides. Only long runs of opaque texels are kept.
  bool Opaque(int x0, int y0, int x1, int y1) const;
  // True while the pixels are on the GPU; a texture loaded on use is not until it is first drawn.
  bool Resident() const { return id_ != 0; }
  // Replaces the pixels (same size, row 0 at the bottom).
  void Update(const std::uint32_t* rgba);
  // Replaces a region of a coverage texture's bytes; `rowLength` is the source's row in bytes.
  void UpdateCoverage(int x, int y, int width, int height, const std::uint8_t* coverage, int rowLength);
  // Replaces a region of the pixels.
  void UpdateRegion(int x, int y, int width, int height, const std::uint32_t* rgba);
  // The GPU object, decoding and uploading a texture loaded on use first.
  unsigned GlId() const;

 private:
  friend class RenderTexture;
  Texture(int width, int height, bool premultiplied) : width_(width), height_(height), premultiplied_(premultiplied) {}
  // Makes the GPU object from the pixels and, with mipmaps, the chain below them when given.
  void Allocate(const std::uint32_t* rgba, const std::vector<std::vector<std::uint32_t>>* levels = nullptr) const;
  friend struct DecodedPicture;
  bool NeedsDecoding() const;
  void FinishDecoding(DecodedPicture& decoded) const;
  void Release() const;
  int width_, height_;
  bool premultiplied_;
  bool mipmaps_ = false;
  // Per row, the runs [begin, end) of opaque texels; empty when unknown (pixels written since).
  using OpaqueRuns = std::vector<std::vector<std::array<std::uint16_t, 2>>>;
  mutable OpaqueRuns opaqueRuns_;
  bool coverage_ = false;         // one byte a pixel
  std::filesystem::path source_;  // set for a texture loaded on use
  mutable bool failed_ = false;   // its file did not decode; logged once
  mutable unsigned id_ = 0;
  mutable std::size_t bytes_ = 0;  // on the GPU
};

// A texture that a camera draws into, with a depth buffer and optional multisampling; the result is
// premultiplied, as every picture here is.
class RenderTexture {
 public:
  RenderTexture(int width, int height, int samples = 4);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }
  const TexturePtr& Color() const { return texture_; }
  // A sprite that shows the whole texture, `pixelsPerUnit` pixels to a logical pixel.
  Sprite AsSprite(float pixelsPerLogical = 1) const;

  // Renderer use: binds the target for drawing, then resolves multisampling into the texture.
  void Bind() const;
  void Resolve() const { Resolve(width_, height_); }
  void Resolve(int width, int height) const;
  unsigned DrawFramebuffer() const { return msaaFbo_ ? msaaFbo_ : fbo_; }

 private:
  int width_, height_, samples_;
  TexturePtr texture_;
  unsigned fbo_ = 0, msaaFbo_ = 0, colorRb_ = 0, depthRb_ = 0;
};

}  // namespace engine
