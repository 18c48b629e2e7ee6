#pragma once
// What the renderer offers to the modules above it (UI, particles, lines) and to behaviours: textures,
// sprites from baked atlases, fonts with text layout, and a queue of 2D geometry that is sorted by
// layer, order and depth and drawn in batches. Nothing here exposes OpenGL.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/platform/screen.h"

namespace engine {

class Texture;  // a GPU texture (opaque); shared by the sprites of one atlas page
using TexturePtr = std::shared_ptr<Texture>;

// A picture cut from an atlas page.
struct Sprite {
  std::string name;    // "atlas/name"
  TexturePtr texture;  // the atlas page
  Rect uv;             // in 0..1, origin bottom left
  Vec2 size{0, 0};     // logical pixels
  Vec2 pivot{0.5f, 0.5f};
  Vec4 border{0, 0, 0, 0};  // nine-slice insets in logical pixels: left, bottom, right, top
};

class Sprites {
 public:
  // Reads res/atlases/<atlas>.json; its pages are decoded when a sprite of theirs is first drawn, and
  // freed when the scene unloads. A scene loads only its own. Errors name the file.
  static bool LoadAtlas(std::string_view atlas, bool keepAcrossScenes = false);
  // "atlas/name". A name that no resource has is logged as an error naming it, and gives null.
  static const Sprite* Find(std::string_view name);
  static bool Has(std::string_view name);
  // Frees atlases that are not kept (called when a scene is unloaded).
  static void UnloadSceneAtlases();
  static void UnloadAll();
};

// A texture written by pixel (RGBA8, row 0 at the bottom), e.g. the colouring book's page.
class PixelTexture {
 public:
  PixelTexture(int width, int height, Color fill = Color::Clear());
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t GetPixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void SetPixel(int x, int y, std::uint32_t rgba) {
    pixels_[static_cast<std::size_t>(y) * width_ + x] = rgba;
    dirty_ = true;
  }
  std::vector<std::uint32_t>& Pixels() {
    dirty_ = true;
    return pixels_;
  }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // Uploads pending changes; the texture to draw with.
  const TexturePtr& Upload();

 private:
  int width_, height_;
  std::vector<std::uint32_t> pixels_;
  bool dirty_ = true;
  TexturePtr texture_;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string font = "Comfortaa-Bold";
  float size = 34;  // logical pixels
  Color color = Color::White();
  Color outlineColor = Color::Hex("#4A2C6B");
  float outline = 0;  // logical pixels; 0 draws none
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool shrinkToFit = false;  // shrinks down to minSize so that the text fits its box
  float minSize = 20;
  float lineSpacing = 1.0f;
  bool operator==(const TextStyle&) const = default;
};

struct GlyphQuad {
  Rect rect;  // logical pixels, relative to the box's bottom left
  Rect uv;
  bool outline;  // drawn under the fill pass
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  TexturePtr texture;   // the glyph atlas
  Vec2 extent{0, 0};    // size of the laid-out text
  float finalSize = 0;  // after shrinking
  int lines = 0;
  bool fits = true;
};

// Lays out UTF-8 text in a box of `box` logical pixels.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, Vec2 box);

// Where geometry is drawn: in the world through the cameras, or over everything in logical pixels.
enum class Space { World, Screen };

struct SortKey {
  int layer = 0;    // sorting layer
  int order = 0;    // order within the layer
  float depth = 0;  // farther first (world: distance from the camera)
};

struct Vertex2D {
  Vec3 position;  // world units, or logical pixels for Space::Screen
  Vec2 uv;
  std::uint32_t color;  // RGBA8 (Color::Packed)
};

enum class Blend { Alpha, Additive, Opaque };

// Geometry for this frame's drawing; the renderer sorts by space, key and submission order, and merges
// neighbours that share texture, blend and clip into one draw call.
class DrawQueue {
 public:
  // Quads: four vertices each, bottom left, bottom right, top right, top left.
  static void Quads(const TexturePtr& texture, const Vertex2D* vertices, std::size_t quadCount, SortKey key,
                    Space space = Space::World, Blend blend = Blend::Alpha, int cameraMask = 1);
  static void Triangles(const TexturePtr& texture, const Vertex2D* vertices, std::size_t vertexCount,
                        const std::uint16_t* indices, std::size_t indexCount, SortKey key, Space space = Space::World,
                        Blend blend = Blend::Alpha, int cameraMask = 1);
  // Screen-space clipping for masks (logical pixels); nested clips intersect.
  static void PushClip(Rect logical);
  static void PopClip();
  // A plain white texture, for untextured shapes.
  static const TexturePtr& White();
  // Draw calls in the last drawn frame.
  static int LastDrawCalls();
};

}  // namespace engine
