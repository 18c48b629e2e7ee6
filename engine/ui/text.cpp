#include "engine/ui/text.h"

#include <algorithm>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/text.h"

namespace engine::ui {
namespace {

// Texts made since the last warming, in order of making; a destroyed one leaves a null.
std::vector<Text*>& Fresh() {
  static std::vector<Text*> texts;
  return texts;
}

// Glyph work a frame, and in a scene's first frame.
constexpr std::chrono::microseconds kWarmBudget{250};
constexpr std::chrono::microseconds kSceneStartBudget{100000};

}  // namespace

Text::Text() {
  raycastTarget = false;
  Fresh().push_back(this);
}

Text::~Text() {
  if (fresh_) std::replace(Fresh().begin(), Fresh().end(), this, static_cast<Text*>(nullptr));
}

void Text::WarmAhead(bool sceneStart) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto budget = sceneStart ? kSceneStartBudget : kWarmBudget;
  std::vector<Text*>& fresh = Fresh();
  std::size_t seen = 0;
  // A scene's first frames can bring hundreds: they are queued over several frames too.
  for (; seen < fresh.size() && Clock::now() - start < budget; ++seen)
    if (Text* t = fresh[seen]) {
      t->fresh_ = false;
      const TextStyle& st = t->style_;
      if (t->warmedWords_ && st.size == t->warmedSize_ && st.outline == t->warmedOutline_ && st.font == t->warmedFont_)
        continue;
      WarmText(t->text_, st);
      t->warmedFont_ = st.font;
      t->warmedSize_ = st.size;
      t->warmedOutline_ = st.outline;
      t->warmedWords_ = !t->text_.empty();
    }
  fresh.erase(fresh.begin(), fresh.begin() + static_cast<std::ptrdiff_t>(seen));
  const auto left = budget - std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  if (left.count() <= 0) return;
  if (sceneStart)
    render::WarmTogether(left);
  else
    render::WarmSome(left);
}

void Text::SetText(std::string utf8) {
  if (utf8 == text_) return;
  text_ = std::move(utf8);
  Changed(false);
}

void Text::Changed(bool restyled) {
  dirty_ = true;
  // Filled in (it was empty) or restyled after it was warmed, and not shown yet: worth warming again.
  if (!fresh_ && laidFor_.x < 0 && (restyled || !warmedWords_)) {
    fresh_ = true;
    Fresh().push_back(this);
  }
}

const TextLayout& Text::Layout() {
  Vec2 size = Rect().Size();
  if (dirty_ || size != laidFor_) {
    layout_ = text_.empty() ? TextLayout{} : UiRenderer::Current().Layout(text_, style_, size);
    laidFor_ = size;
    dirty_ = false;
  }
  return layout_;
}

TexturePtr Text::MeshTexture() {
  const TextLayout& l = Layout();
  return l.texture ? l.texture : UiRenderer::Current().White();
}

void Text::Populate(UiMesh& mesh, engine::Rect local, Color tint) {
  const TextLayout& l = Layout();
  if (l.quads.empty()) return;
  Color fill = style_.color * tint;
  Color outline = style_.outlineColor;
  outline.a *= tint.a;
  // Outlines go under every letter's fill, so they are drawn first.
  for (int pass = 0; pass < 2; ++pass)
    for (const GlyphQuad& q : l.quads) {
      if (q.outline != (pass == 0)) continue;
      engine::Rect r{local.x + q.rect.x, local.y + q.rect.y, q.rect.width, q.rect.height};
      mesh.Quad(r, q.uv, q.outline ? outline : fill);
    }
}

}  // namespace engine::ui
