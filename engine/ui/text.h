#pragma once
#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

// A text on a canvas, laid out in its rectangle: outlined, wrapped, aligned, and shrunk to fit when asked.
// The layout is kept until the text, the style or the size changes.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;

  // Queues the glyphs of the texts made since the last call, hidden ones too (a scene builds its panels
  // hidden), and draws a few of them: once a frame, so that a panel's first showing is not slow. A
  // scene's first frame, whose time its load pays for, draws all of them it can in a larger share.
  static void WarmAhead(bool sceneStart = false);

  const std::string& GetText() const { return text_; }
  void SetText(std::string utf8);
  // Change the style through here so that the layout is redone.
  const TextStyle& Style() const { return style_; }
  TextStyle& EditStyle() {
    Changed(true);
    return style_;
  }
  void SetStyle(const TextStyle& style) {
    style_ = style;
    Changed(true);
  }
  // The laid-out text for the current size (laid out now if needed).
  const TextLayout& Layout();

  void Populate(UiMesh& mesh, engine::Rect local, Color tint) override;
  TexturePtr MeshTexture() override;

 private:
  void Changed(bool restyled);
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  Vec2 laidFor_{-1, -1};
  bool dirty_ = true;
  bool fresh_ = true;  // in the list of texts not yet warmed
  // What the glyphs were last drawn ahead for: a text is warmed again only for another size or outline,
  // or once it has words where it had none.
  std::string warmedFont_;
  float warmedSize_ = -1, warmedOutline_ = -1;
  bool warmedWords_ = false;
};

}  // namespace engine::ui
