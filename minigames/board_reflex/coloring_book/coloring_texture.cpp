/*
 * Keeps the pixel canvas of the colouring book: it splits a drawing into lines and paper, paints
 * inside one enclosed area and moves on when the paper is nearly covered. Press marks the area
 * under the touch in colorMask; in fill mode it also paints it at once, while in brush mode Hold
 * stamps paint within it until Release unmarks it. Paint lands in cur_colors and widens dirty,
 * Apply copies those rows to writeTexture, and CheckFillImage then compares the two pixel
 * counters. Initiation has to run first, since presses are ignored while the width is 0.
 */
#include "minigames/board_reflex/coloring_book/coloring_texture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/math/random.h"

namespace MiniGames_ColoringBook {

namespace {

// Brightness from 0 to 1, with green weighing most and alpha ignored. Against a threshold of 0.5,
// pure green (0.7152) is paper and pure red (0.2126) is a line.
float Luma(const Rgba& p) { return (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b) / 255.0f; }

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Writes to out only on success, so a caller's colour survives a text that cannot be read. Texts
// without alpha come out opaque.
bool ParseColour(const std::string& text, Rgba& out) {
  if (!text.empty() && text[0] == '#') {
    std::vector<int> d;
    for (std::size_t i = 1; i < text.size(); ++i) {
      const int v = Hex(text[i]);
      if (v < 0) return false;
      d.push_back(v);
    }
    auto pair = [&](int i) { return static_cast<std::uint8_t>(d[i] * 16 + d[i + 1]); };
    // Multiplying by 17 doubles the digit, as the short form means: "#F80" gives 255, 136, 0.
    auto one = [&](int i) { return static_cast<std::uint8_t>(d[i] * 17); };
    if (d.size() == 3 || d.size() == 4) {
      out = {one(0), one(1), one(2), d.size() == 4 ? one(3) : std::uint8_t{255}};
    } else if (d.size() == 6 || d.size() == 8) {
      out = {pair(0), pair(2), pair(4), d.size() == 8 ? pair(6) : std::uint8_t{255}};
    } else {
      return false;
    }
    return true;
  }
  static const std::map<std::string, Rgba> names = {
      {"red", {255, 0, 0, 255}},       {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},
      {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"yellow", {255, 255, 0, 255}},
      {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}}, {"gray", {128, 128, 128, 255}},
      {"grey", {128, 128, 128, 255}},  {"orange", {255, 165, 0, 255}},  {"purple", {128, 0, 128, 255}},
      {"pink", {255, 192, 203, 255}},  {"brown", {165, 42, 42, 255}},   {"lime", {0, 255, 0, 255}},
      {"navy", {0, 0, 128, 255}}};
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const auto it = names.find(lower);
  if (it == names.end()) return false;
  out = it->second;
  return true;
}

}  // namespace

void ColoringDataSO::SelectTexture() {
  // The upper bound is exclusive, so every index can come up. Initiation turns away an empty list
  // before calling this.
  selectedTextureID = engine::Random::Range(0, static_cast<int>(coloringTextures.size()));
}

const TextureInfo& ColoringDataSO::GetTextureInfo() const {
  // An index outside the list answers this shared empty entry, whose picture is 0 by 0.
  // SelectTexture(int) stores any number unchecked, so the check belongs here.
  static const TextureInfo none;
  if (selectedTextureID < 0 || selectedTextureID >= static_cast<int>(coloringTextures.size())) return none;
  return coloringTextures[selectedTextureID];
}

// The first point sets all four sides; growing from the empty state's zeros would pull the corner
// (0, 0) in. Adding (5, 7) and then (2, 9) gives x 2 to 5 and y 7 to 9.
void DirtyRect::Add(int x, int y) {
  if (Empty()) {
    minX = maxX = x, minY = maxY = y;
    return;
  }
  minX = std::min(minX, x), maxX = std::max(maxX, x);
  minY = std::min(minY, y), maxY = std::max(maxY, y);
}

void ColoringTexture::SetPause(bool value) {
  pause = value;
  if (value) {
    // Done here because Release returns early while paused and could not unmark the area.
    ClearMask();
    pressed_ = false;
  }
}

// With no data or no pictures everything stays as it was. pressed_ is not reset, but colorMask
// starts empty, so a touch still held from the last picture paints nothing until a new press marks
// an area.
void ColoringTexture::Initiation() {
  if (!coloringData || coloringData->coloringTextures.empty()) return;
  coloringData->SelectTexture();
  const Picture& source = coloringData->GetTexture();
  textureWidth = source.width;
  textureHeight = source.height;
  writeTexture = source;
  cur_colors = writeTexture.pixels;  // a stroke held over from the last picture paints this one
  const std::size_t n = writeTexture.pixels.size();
  edgeMask.assign(n, 0);
  colorMask.assign(n, 0);
  drawPixelCount = fillPixelCount = 0;  // each picture counts its own paper
  for (std::size_t i = 0; i < n; ++i) {
    const Rgba& p = writeTexture.pixels[i];
    if (Luma(p) > colorThreshold) {
      // Only pure white is counted towards completion. Off-white pixels above the threshold, such
      // as the soft edge of a line, can be painted but do not count.
      if (p.PureWhite()) drawPixelCount += 1;
    } else {
      edgeMask[i] = 1;
    }
  }
  blocked_ = edgeMask;
  penColor = {255, 0, 0, 255};
  dirty.Clear();
  // The whole picture is new to the screen, so two opposite corners make all of it dirty. A
  // picture without pixels leaves the rectangle empty.
  if (textureWidth > 0 && textureHeight > 0) {
    dirty.Add(0, 0);
    dirty.Add(textureWidth - 1, textureHeight - 1);
  }
}

// An unreadable text keeps the present pen, yet still leaves fill mode.
void ColoringTexture::ChangePenColor(const std::string& colorString) {
  Rgba parsed;
  if (ParseColour(colorString, parsed)) penColor = parsed;
  floodFilSelected = false;
}

std::string ColoringTexture::ChangePenSize(float value) {
  // The cast drops the fraction while the text keeps it: 16.7 paints at size 16 and shows "16.7".
  penSize = static_cast<int>(value);
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// In brush mode a press only marks the area, and paint starts with the first Hold. A press on a
// line or off the picture marks nothing, so the strokes that follow it leave no paint.
void ColoringTexture::Press(int x, int y) {
  if (pause || textureWidth <= 0) return;
  pressed_ = true;
  previous_drag_position[0] = x;
  previous_drag_position[1] = y;
  // The working copy matches the canvas after every paint (Apply), so it is copied only when it does not.
  if (cur_colors.size() != writeTexture.pixels.size()) cur_colors = writeTexture.pixels;
  if (!Inside(x, y) || IsLine(x, y)) return;
  if (floodFilSelected) {
    // Only the pressed pixel decides: if it already has the pen's colour, the whole fill is
    // skipped.
    if (!cur_colors[Index(x, y)].SameColour(penColor)) {
      ScanLineFill(x, y);
      SetFloodFillColor();
    }
  } else {
    ScanLineFill(x, y);
  }
}

void ColoringTexture::Hold(int x, int y) {
  if (pause || !pressed_ || floodFilSelected || textureWidth <= 0) return;
  const float dx = static_cast<float>(x - previous_drag_position[0]);
  const float dy = static_cast<float>(y - previous_drag_position[1]);
  // A move shorter than the pen size needs just one stamp at its end; a longer one is filled in
  // with stamps along the way.
  if (std::sqrt(dx * dx + dy * dy) < static_cast<float>(penSize))
    MarkPixelsToColour(x, y);
  else
    ColourBetween(previous_drag_position, x, y);
  // Must come before CheckFillImage, which keeps writeTexture as the finished picture; otherwise
  // the last stroke would be absent from it.
  Apply();
  CheckFillImage();
  previous_drag_position[0] = x;
  previous_drag_position[1] = y;
}

void ColoringTexture::Release() {
  if (pause) return;
  pressed_ = false;
  ClearMask();
}

// Runs along rows, where the pixels lie next to each other in memory; the marked area is the same as a
// column-wise scan would find.
void ColoringTexture::ClearMask() {
  std::fill(colorMask.begin(), colorMask.end(), 0);
  // blocked_ is lines plus marked pixels, so it has to be reset together with colorMask, or the
  // old area could not be marked again.
  blocked_ = edgeMask;
}

// Runs along rows, where the pixels lie next to each other in memory; the marked area is the same as a
// column-wise scan would find. A pixel may join when it is neither a line nor marked (`blocked_`).
void ColoringTexture::ScanLineFill(int x, int y) {
  // Works in horizontal runs: take a seed, walk left to the start of its run, sweep right marking
  // pixels, and push seeds for open runs in the rows on either side. Marks are added to those
  // already there, so callers rely on ClearMask between areas.
  if (!Inside(x, y) || blocked_.size() != edgeMask.size() || blocked_[Index(x, y)]) return;
  marked_.Clear();
  std::uint8_t* blocked = blocked_.data();
  std::uint8_t* mask = colorMask.data();
  const int w = textureWidth, h = textureHeight;
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    const int row = py * w;
    // Several runs can push seeds into the same neighbouring run, so a seed may already be marked
    // when its turn comes.
    if (blocked[row + px]) continue;
    while (px > 0 && !blocked[row + px - 1]) --px;
    const std::uint8_t* below = py > 0 ? blocked + row - w : nullptr;
    const std::uint8_t* above = py + 1 < h ? blocked + row + w : nullptr;
    bool belowOpen = false, aboveOpen = false;
    const int start = px;
    for (; px < w && !blocked[row + px]; ++px) {
      blocked[row + px] = 1;
      mask[row + px] = 1;
      // One seed is pushed per open stretch, not per pixel: open, open, line, open gives two
      // seeds.
      if (below) {
        const bool join = !below[px];
        if (!belowOpen && join)
          stack.emplace_back(px, py - 1), belowOpen = true;
        else if (belowOpen && !join)
          belowOpen = false;
      }
      if (above) {
        const bool join = !above[px];
        if (!aboveOpen && join)
          stack.emplace_back(px, py + 1), aboveOpen = true;
        else if (aboveOpen && !join)
          aboveOpen = false;
      }
    }
    // The sweep stops one past the run, hence px - 1. SetFloodFillColor scans only these bounds.
    marked_.Add(start, py);
    marked_.Add(px - 1, py);
  }
}

void ColoringTexture::MarkPixelsToColour(int cx, int cy) {
  const int r = penSize;
  // Offsets stop at r - 1 because a pixel exactly r away is not painted. Size 1 paints one pixel,
  // size 3 a full 5 by 5 block (4 + 4 is below 9), and size 0 nothing.
  for (int dy = -r + 1; dy < r; ++dy)
    for (int dx = -r + 1; dx < r; ++dx)
      if (dx * dx + dy * dy < r * r) MarkPixelToChange(cx + dx, cy + dy);
}

void ColoringTexture::ColourBetween(const int from[2], int toX, int toY) {
  const float qx = static_cast<float>(from[0]), qy = static_cast<float>(from[1]);
  const float dx = static_cast<float>(toX) - qx, dy = static_cast<float>(toY) - qy;
  const float d = std::sqrt(dx * dx + dy * dy);
  // Without this a zero distance would divide by zero, and a zero pen size would give a step of 0
  // and an endless loop.
  if (d <= 0 || penSize <= 0) {
    MarkPixelsToColour(toX, toY);
    return;
  }
  const float step = static_cast<float>(penSize) / d;
  // Stamps are one pen size apart, so they overlap. With size 16 over 40 px the step is 0.4 and
  // stamps fall at 0, 16 and 32 px; the end is not stamped itself but lies within reach of the
  // last one.
  for (float t = 0; t <= 1; t += step) MarkPixelsToColour(static_cast<int>(qx + t * dx), static_cast<int>(qy + t * dy));
}

void ColoringTexture::MarkPixelToChange(int x, int y) {
  if (!Inside(x, y)) return;  // a point off the picture never wraps to the other edge
  const int i = Index(x, y);
  // The mask keeps the brush inside the pressed area even when the stamp crosses a line. Pixels
  // already in the pen's colour are left out before counting, so a white pen on white paper adds
  // nothing.
  if (!colorMask[i] || cur_colors[i].SameColour(penColor)) return;
  if (cur_colors[i].PureWhite()) fillPixelCount += 1;
  cur_colors[i] = penColor;
  dirty.Add(x, y);
}

void ColoringTexture::SetFloodFillColor() {
  for (int y = marked_.minY; y <= marked_.maxY; ++y)
    for (int x = marked_.minX; x <= marked_.maxX; ++x) {
      const int i = Index(x, y);
      // The bounds are a rectangle and can also hold lines and parts of other areas, which the
      // mask leaves out.
      if (!colorMask[i]) continue;
      if (cur_colors[i].PureWhite()) fillPixelCount += 1;
      cur_colors[i] = penColor;
      dirty.Add(x, y);
    }
  Apply();
  CheckFillImage();
  ClearMask();
}

// Only the rows painted since the last upload differ from the canvas.
void ColoringTexture::Apply() {
  if (dirty.Empty() || cur_colors.size() != writeTexture.pixels.size()) return;
  // Whole rows are copied, since they are contiguous: rows 10 to 12 of a 100 px wide picture are
  // indexes 1000 to 1299. dirty is not cleared here because it also records what the screen still
  // needs.
  const auto from = cur_colors.begin() + Index(0, dirty.minY), to = cur_colors.begin() + Index(0, dirty.maxY + 1);
  std::copy(from, to, writeTexture.pixels.begin() + Index(0, dirty.minY));
}

bool ColoringTexture::CheckFillImage() {
  // A picture with no pure white never completes, and the test also avoids dividing by zero. With
  // 100000 white pixels, the 98000th painted one completes it.
  if (drawPixelCount <= 0 || fillPixelCount / drawPixelCount < 0.98f) return false;
  ++picturesDone;
  // Copied before Initiation overwrites the canvas with the next picture.
  lastFinished = writeTexture;
  Initiation();
  return true;
}

// Finds the areas by the same four-way steps as ScanLineFill. Each area lists pixel indexes, x + y
// * width, and the areas are ordered by their lowest index.
std::vector<std::vector<int>> PaperAreas(const Picture& picture, float threshold) {
  const int w = picture.width, h = picture.height;
  std::vector<int> label(picture.pixels.size(), -1);
  std::vector<std::vector<int>> areas;
  for (int start = 0; start < w * h; ++start) {
    if (label[start] >= 0 || Luma(picture.pixels[start]) <= threshold) continue;
    const int id = static_cast<int>(areas.size());
    areas.emplace_back();
    std::vector<int> stack{start};
    label[start] = id;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      areas[id].push_back(i);
      const int x = i % w, y = i / w;
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h) continue;
        const int j = n[0] + n[1] * w;
        if (label[j] >= 0 || Luma(picture.pixels[j]) <= threshold) continue;
        // Labelled when pushed, not when popped, so no pixel is stacked or listed twice.
        label[j] = id;
        stack.push_back(j);
      }
    }
  }
  return areas;
}

}  // namespace MiniGames_ColoringBook
