#pragma once
// World text, laid out with the fonts (see LayoutText in draw.h).
#include <string>

#include "engine/render/renderer.h"

namespace engine {

// Text in the world: its box is in logical pixels, centred on the object, kPixelsPerUnit to a unit.
class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text, TextStyle style = {}) : style(std::move(style)), text_(std::move(text)) {}

  TextStyle style;
  Vec2 box{600, 200};  // logical pixels

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const TextLayout& Layout() const;

  Bounds WorldBounds() const override;
  void Submit() override;

 private:
  std::string text_;
  mutable TextLayout layout_;
  mutable std::string laidOut_;
  mutable TextStyle laidStyle_;
  mutable Vec2 laidBox_{-1, -1};
  mutable float laidScale_ = 0;
};

// Queues laid-out text with its bottom left at `origin` (logical pixels, or world units through
// `unitsPerPixel`), the outline pass first.
void SubmitText(const TextLayout& layout, const TextStyle& style, Vec3 origin, float unitsPerPixel, const Mat4* world,
                SortKey key, Space space, int cameraMask = 1);

// Queues the glyphs that laying out `utf8` in `style` will need, to be drawn a few a frame ahead of it
// (render::WarmSome): its letters at its size and at the first smaller size that shrinking to fit tries,
// every digit when it shows a number (counters change), and the advances of the other smaller sizes.
void WarmText(std::string_view utf8, const TextStyle& style);

// Forgets every glyph atlas (they are rebuilt on demand).
void ClearFontCache();

}  // namespace engine
