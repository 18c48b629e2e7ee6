#pragma once
// The base of everything drawn in the world, the frame's read-back, and an object's box on screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw.h"
#include "engine/scene/object.h"

namespace engine {

class Camera;

// A world-space axis-aligned box.
struct Bounds {
  Vec3 min{0, 0, 0}, max{0, 0, 0};
  bool valid = false;
  void Encapsulate(Vec3 p);
  Vec3 Center() const { return (min + max) * 0.5f; }
};

// Something drawn in the world: it submits geometry for the frame and tells its object when it enters
// and leaves the view (OnBecameVisible / OnBecameInvisible on every behaviour of the object).
class Renderer : public Behaviour {
 public:
  int sortingLayer = 0;
  int orderInLayer = 0;

  // World box of what it draws (for culling, visibility and taps).
  virtual Bounds WorldBounds() const = 0;
  // Queues this frame's geometry.
  virtual void Submit() = 0;
  bool IsVisible() const { return visible_; }
  SortKey Key() const;
  int LayerMask() const { return 1 << Object().Layer(); }

  // Writes the frame as drawn so far to a PNG (origin correct); false and an error when it cannot.
  static bool Screenshot(const std::string& path);
  // Captures the next drawn frame before it is shown (playtest's shot goes through the swap).
  static void RequestScreenshot(const std::string& path);
  // The frame's pixels in device pixels, RGBA8, row 0 at the bottom.
  static std::vector<std::uint32_t> ReadPixels(int x, int y, int width, int height);
  // One pixel at a logical position.
  static Color PixelAt(Vec2 logical);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void UpdateVisibility();
  bool visible_ = false;
};

// The renderer's box on the screen in logical pixels, through the last camera that draws its layer;
// nothing if it has no shown renderer.
std::optional<Rect> RendererScreenBounds(const GameObject& object);

}  // namespace engine
