#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

// A text on a canvas, laid out in its rectangle: outlined, wrapped, aligned, and shrunk to fit when asked.
// The layout is kept until the text, the style or the size changes.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  const std::string& GetText() const { return text_; }
  void SetText(std::string utf8);
  // Change the style through here so that the layout is redone.
  const TextStyle& Style() const { return style_; }
  TextStyle& EditStyle() {
    dirty_ = true;
    return style_;
  }
  void SetStyle(const TextStyle& style) {
    style_ = style;
    dirty_ = true;
  }
  // The laid-out text for the current size (laid out now if needed).
  const TextLayout& Layout();

  void Populate(UiMesh& mesh, engine::Rect local, Color tint) override;
  TexturePtr MeshTexture() override;

 private:
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  Vec2 laidFor_{-1, -1};
  bool dirty_ = true;
};

}  // namespace engine::ui
