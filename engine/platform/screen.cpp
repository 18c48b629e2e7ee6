/*
 * Fits the logical screen into a window and converts points between the two. Resize derives the
 * size, viewport and scale that FromWindow and ToWindow read, and signals changed last, once they
 * are stored.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetOrientation(Orientation o) {
  if (orientationRequest) {
    orientationRequest(o);
  } else {
    Resize(pixels_, o);
  }
}

void Screen::Resize(Vec2i pixels, Orientation o) {
  // At least 1 x 1, so that neither the aspect nor the scale can divide by zero.
  pixels = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
  orientation_ = o;
  const float shortSide = kShortSide, longSide = kLongSide;
  float baseW = o == Orientation::Portrait ? shortSide : longSide;
  float baseH = o == Orientation::Portrait ? longSide : shortSide;
  float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
  float width = baseW, height = baseH;
  if (aspect < baseW / baseH) {
    height = baseW / aspect;  // a tall window: the logical screen grows taller
  }
  // A window that is too wide keeps the base size and is letterboxed.
  float scale = std::min(pixels.x / width, pixels.y / height);
  float vw = width * scale, vh = height * scale;
  // A 1920 x 1080 window in portrait gets scale 0.5625 and a viewport 607.5 wide, starting at x =
  // 656.25.
  viewport_ = {(pixels.x - vw) / 2, (pixels.y - vh) / 2, vw, vh};
  size_ = {width, height};
  pixels_ = pixels;
  scale_ = scale;
  changed();
}

Vec2 Screen::FromWindow(Vec2 p) {
  float yUp = static_cast<float>(pixels_.y) - p.y;
  return {(p.x - viewport_.x) / scale_, (yUp - viewport_.y) / scale_};
}

Vec2 Screen::ToWindow(Vec2 l) {
  float x = l.x * scale_ + viewport_.x;
  float yUp = l.y * scale_ + viewport_.y;
  return {x, static_cast<float>(pixels_.y) - yUp};
}

}  // namespace engine
