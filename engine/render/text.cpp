// Text layout: wrapping on spaces, alignment, line spacing, shrinking to fit and an outline pass, at
// device-pixel resolution so that text is sharp.
#include "engine/render/text.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/fonts.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// A half-open range of the decoded text, with its measured width kept for alignment.
struct Line {
  std::size_t begin, end;  // code points
  float width;             // pixels
};

// Kerning counts only between letters inside the range. LayoutText moves its pen by the same sums,
// so right-aligned and centred lines end where this width says.
float Width(render::FontBucket& f, const std::vector<std::uint32_t>& cps, std::size_t b, std::size_t e) {
  float w = 0;
  for (std::size_t i = b; i < e; ++i) {
    if (i > b) w += f.Kerning(cps[i - 1], cps[i]);
    w += f.Advance(cps[i]);
  }
  return w;
}

// Breaks at new lines, and at spaces where a line grows wider than `maxWidth` pixels.
std::vector<Line> Wrap(render::FontBucket& f, const std::vector<std::uint32_t>& cps, bool wrap, float maxWidth) {
  // Even empty text yields one empty line, so callers may subtract one from the count.
  std::vector<Line> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = start;
    while (end < cps.size() && cps[end] != '\n') ++end;
    std::size_t b = start;
    while (wrap) {
      // The furthest space from b that keeps the line within maxWidth; a word longer than the line
      // stands alone on it. The width from b grows letter by letter, summed as Width sums it.
      std::size_t best = std::string::npos, first = std::string::npos;
      float width = 0, bestWidth = 0, firstWidth = 0;
      // Starting at b + 1 makes each break take at least one letter, so the loop advances whatever
      // maxWidth is. With letters and spaces 10 wide and a maxWidth of 60, "aa bb cc" reaches 20,
      // then 50, then 80: it breaks at the second space and "cc" is left for the next round.
      for (std::size_t i = b + 1; i <= end; ++i) {
        if (i > b + 1) width += f.Kerning(cps[i - 2], cps[i - 1]);
        width += f.Advance(cps[i - 1]);
        if (i != end && cps[i] != ' ') continue;
        if (first == std::string::npos) {
          first = i;
          firstWidth = width;
        }
        if (width > maxWidth) break;
        best = i;
        bestWidth = width;
      }
      if (best == std::string::npos) {
        best = first;
        bestWidth = firstWidth;
      }
      // What remains fits or is a single word; it is pushed below as the paragraph's last line.
      if (best == std::string::npos || best >= end) break;
      lines.push_back({b, best, bestWidth});
      b = best;
      while (b < end && cps[b] == ' ') ++b;
    }
    lines.push_back({b, end, Width(f, cps, b, end)});
    if (end >= cps.size()) break;
    // Steps over the new line itself. If that was the last character, the next round adds an empty
    // line.
    start = end + 1;
  }
  return lines;
}

// A positive outline is at least one device pixel, so a thin one does not vanish at a small scale.
int OutlinePixels(const TextStyle& style, float scale) {
  return style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
}

// The next size that shrinking to fit tries.
float Smaller(const TextStyle& style, float size) {
  // Steps of 5% but at least 1, stopping at minSize: 40 goes to 38, then 36.1, while 10 goes to 9.
  return std::max(style.minSize, size - std::max(1.0f, size * 0.05f));
}

}  // namespace

// Works in device pixels with y upwards from the box's bottom left, and divides by the scale when
// it stores quads. The first loop settles the size, the font and the lines; the second places
// glyphs with them.
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, Vec2 box) {
  TextLayout out;
  // The floor keeps the later divisions by scale away from zero.
  const float scale = std::max(Screen::PixelsPerLogical(), 0.25f);
  const auto cps = render::DecodeUtf8(utf8);
  const int outline = OutlinePixels(style, scale);
  float size = style.size;
  render::FontBucket* font = nullptr;
  std::vector<Line> lines;
  float lineHeight = 0, height = 0, widest = 0;
  while (true) {
    font = render::Font(style.font, static_cast<int>(std::lround(size * scale)));
    // The layout then has no quads, which SubmitText ignores.
    if (!font) return out;
    // Most text fits at its own size: its glyphs are drawn together now, and their advances come too.
    if (size == style.size) font->Prepare(cps, outline);
    lines = Wrap(*font, cps, style.wrap, box.x * scale);
    lineHeight = font->LineSkip() * style.lineSpacing;
    height = (font->Ascent() - font->Descent()) + lineHeight * static_cast<float>(lines.size() - 1);
    widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    out.fits = widest <= box.x * scale + 0.5f && height <= box.y * scale + 0.5f;
    // At minSize the text is kept even if it is too big, with `fits` left false.
    if (out.fits || !style.shrinkToFit || size <= style.minSize) break;
    size = Smaller(style, size);
  }
  // The loop prepares glyphs only at the style's own size; this covers the size it ended on.
  font->Prepare(cps, outline);
  out.finalSize = size;
  out.lines = static_cast<int>(lines.size());
  out.extent = {widest / scale, height / scale};

  const float boxW = box.x * scale, boxH = box.y * scale;
  // Height of the text's top edge above the box's bottom: in the middle of a box 100 high, text 60
  // high starts at 80, leaving 20 on either side.
  float top = style.vAlign == VAlign::Top ? boxH : style.vAlign == VAlign::Bottom ? height : (boxH + height) / 2;
  std::vector<GlyphQuad> fills;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float baseline = top - font->Ascent() - lineHeight * static_cast<float>(li);
    float x = style.hAlign == HAlign::Left ? 0 : style.hAlign == HAlign::Right ? boxW - l.width : (boxW - l.width) / 2;
    // Lines start on whole pixels. Advances may move x off them, so each glyph is rounded again
    // below without feeding that back into x, and errors do not add up.
    x = std::round(x);
    baseline = std::round(baseline);
    for (std::size_t i = l.begin; i < l.end; ++i) {
      if (i > l.begin) x += font->Kerning(cps[i - 1], cps[i]);
      // Horizontal uvs are divided at once, which relies on the atlas growing in height only.
      const float w = static_cast<float>(font->AtlasWidth());
      for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
        const render::Glyph& g = font->Get(cps[i], pass == 0 ? outline : 0);
        // A glyph without ink adds no quad, but x still advances past it.
        if (!g.ink) continue;
        float gx = std::round(x + g.cx - g.w / 2.0f), gy = std::round(baseline + g.cy - g.h / 2.0f);
        GlyphQuad q{{gx / scale, gy / scale, g.w / scale, g.h / scale},
                    {g.x / w, static_cast<float>(g.y), g.w / w, static_cast<float>(g.h)},
                    pass == 0};
        (pass == 0 ? out.quads : fills).push_back(q);
      }
      x += font->Advance(cps[i]);
    }
  }
  // Vertical uvs wait for the atlas's final height: it may have grown while glyphs were added.
  const float finalH = static_cast<float>(font->AtlasHeight());
  // All outlines go before all fills, so a letter's outline does not cover its neighbour's face.
  out.quads.insert(out.quads.end(), fills.begin(), fills.end());
  for (GlyphQuad& q : out.quads) {
    q.uv.y /= finalH;
    q.uv.height /= finalH;
  }
  out.texture = font->Texture();
  return out;
}

void WarmText(std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return;
  // Scale, rounding and size steps must match LayoutText's, or the glyphs warmed are not the ones
  // it asks for.
  const float scale = std::max(Screen::PixelsPerLogical(), 0.25f);
  auto cps = render::DecodeUtf8(utf8);
  if (std::any_of(cps.begin(), cps.end(), [](std::uint32_t c) { return c >= '0' && c <= '9'; }))
    for (std::uint32_t d = '0'; d <= '9'; ++d) cps.push_back(d);
  auto pixels = [&](float size) { return static_cast<int>(std::lround(size * scale)); };
  render::Warm(style.font, pixels(style.size), OutlinePixels(style, scale), cps, render::WarmKind::Shared);
  if (!style.shrinkToFit) return;
  // The first smaller size is the likeliest to be the one shown: drawn; the rest are measured.
  bool first = true;
  // Ends when Smaller can go no lower: from 40 with a minSize of 36 it visits 38, 36.1 and 36,
  // then gets 36 again. Sizes that round to the same pixels as the one before are skipped, as 36
  // is here at scale 1.
  for (float size = Smaller(style, style.size), last = style.size; size < last && size >= style.minSize;
       last = size, size = Smaller(style, size))
    if (pixels(size) != pixels(last)) {
      render::Warm(style.font, pixels(size), first ? OutlinePixels(style, scale) : 0, cps,
                   first ? render::WarmKind::Drawn : render::WarmKind::Measured);
      first = false;
    }
}

void SubmitText(const TextLayout& layout, const TextStyle& style, Vec3 origin, float unitsPerPixel, const Mat4* world,
                SortKey key, Space space, int cameraMask) {
  if (layout.quads.empty()) return;
  std::vector<Vertex2D> v;
  v.reserve(layout.quads.size() * 4);
  // The outline's alpha is multiplied by the text's, so fading the text fades both.
  const std::uint32_t fill = style.color.Packed(),
                      edge = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a).Packed();
  for (const GlyphQuad& q : layout.quads) {
    std::uint32_t c = q.outline ? edge : fill;
    const Rect& r = q.rect;
    const Rect& uv = q.uv;
    // Corners run bottom left, bottom right, top right, top left, as in SliceQuads; the uvs follow
    // the same order.
    Vec3 p[4] = {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    Vec2 t[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
    for (int k = 0; k < 4; ++k) {
      Vec3 pos = origin + p[k] * unitsPerPixel;
      if (world) pos = Vec3(*world * Vec4(pos, 1));
      v.push_back({pos, t[k], c});
    }
  }
  DrawQueue::Quads(layout.texture, v.data(), layout.quads.size(), key, space, Blend::Alpha, cameraMask);
}

// Lays out again only when an input differs from the last one used. Style and box are public
// fields that change without a setter, so they are compared by value; the screen scale counts
// because glyphs are made for device pixels.
const TextLayout& TextMesh::Layout() const {
  float scale = Screen::PixelsPerLogical();
  if (laidOut_ != text_ || !(laidStyle_ == style) || laidBox_ != box || laidScale_ != scale) {
    layout_ = LayoutText(text_, style, box);
    laidOut_ = text_;
    laidStyle_ = style;
    laidBox_ = box;
    laidScale_ = scale;
  }
  return layout_;
}

// Covers the whole layout box, however little of it the text fills.
Bounds TextMesh::WorldBounds() const {
  Bounds b;
  const Mat4 m = Object().LocalToWorld();
  for (int i = 0; i < 4; ++i) {
    Vec2 c = (Vec2(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f) * box) / kPixelsPerUnit;
    b.Encapsulate(Vec3(m * Vec4(c, 0, 1)));
  }
  return b;
}

void TextMesh::Submit() {
  if (text_.empty()) return;
  const Mat4 m = Object().LocalToWorld();
  // The origin is the box's bottom left corner: a 600 by 200 box starts at (-3, -1) units, which
  // centres it on the object.
  SubmitText(Layout(), style, Vec3(-box / 2.0f / kPixelsPerUnit, 0), 1 / kPixelsPerUnit, &m, Key(), Space::World,
             LayerMask());
}

}  // namespace engine
