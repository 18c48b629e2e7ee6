#pragma once
// The colouring book's canvas, apart from the screen: a line drawing copied into a pixel canvas, the
// areas its dark lines enclose, a round brush that paints only inside the area under the press, and a
// fill of that area. When 98 % of the picture's pure white paper is painted, the next picture comes.
#include <cstdint>
#include <string>
#include <vector>

namespace MiniGames_ColoringBook {

// One 8-bit RGBA pixel, laid out as the GPU takes it.
struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  // Colours are equal when their red, green and blue agree.
  bool SameColour(const Rgba& o) const { return r == o.r && g == o.g && b == o.b; }
  bool PureWhite() const { return r == 255 && g == 255 && b == 255; }
};

// An RGBA picture, row 0 at the bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
};

struct TextureInfo {
  std::string name;
  Picture texture;
};

class ColoringDataSO {
 public:
  std::vector<TextureInfo> coloringTextures;
  // A uniformly drawn picture; the same may come twice running.
  void SelectTexture();
  void SelectTexture(int id) { selectedTextureID = id; }
  const Picture& GetTexture() const { return GetTextureInfo().texture; }
  const TextureInfo& GetTextureInfo() const;
  int Selected() const { return selectedTextureID; }

 private:
  int selectedTextureID = 0;
};

// The pixels changed since the last upload.
struct DirtyRect {
  int minX = 0, minY = 0, maxX = -1, maxY = -1;  // inclusive; empty when maxX < minX
  bool Empty() const { return maxX < minX; }
  void Add(int x, int y);
  void Clear() { *this = {}; }
};

class ColoringTexture {
 public:
  static inline float colorThreshold = 0.5f;  // luma above it is paper, at or below a line

  ColoringDataSO* coloringData = nullptr;
  int penSize = 3;
  Rgba penColor{255, 0, 0, 255};
  bool floodFilSelected = false;
  Picture writeTexture;
  std::vector<Rgba> cur_colors;
  std::vector<std::uint8_t> edgeMask, colorMask;
  int textureWidth = 0, textureHeight = 0;
  float drawPixelCount = 0;  // pure white paper of this picture
  float fillPixelCount = 0;  // of it, painted over
  int previous_drag_position[2] = {0, 0};
  DirtyRect dirty;       // what the screen has not yet been sent
  int picturesDone = 0;  // pictures completed since the scene began
  Picture lastFinished;  // the picture completed last, as painted

  bool Pause() const { return pause; }
  // Pausing also forgets the marked area, so that a release lost to the pause leaves nothing marked.
  void SetPause(bool value);

  // Prepares a new random picture: its canvas, its masks and counters, and the pen in red.
  void Initiation();
  // A colour text: "#RRGGBB", "#RGB", "#RRGGBBAA" or a colour name; brush mode in any case.
  void ChangePenColor(const std::string& colorString);
  void SelectFloodFill() { floodFilSelected = true; }
  // From the slider: the size is the whole part; answers the text shown for it.
  std::string ChangePenSize(float value);

  // Touches, in pixels of the picture. Paused touches do nothing.
  void Press(int x, int y);
  void Hold(int x, int y);
  void Release();

  // The area under (x, y): everything reachable through up, down, left and right steps without
  // crossing a line pixel, marked in colorMask.
  void ScanLineFill(int x, int y);
  // Unmarks everything; colorMask is cleared only through here.
  void ClearMask();
  // A round stamp: every pixel nearer than penSize to the centre.
  void MarkPixelsToColour(int cx, int cy);
  void ColourBetween(const int from[2], int toX, int toY);
  void MarkPixelToChange(int x, int y);
  void SetFloodFillColor();
  // Answers whether the picture was completed and the next one prepared.
  bool CheckFillImage();

  bool IsLine(int x, int y) const { return edgeMask[Index(x, y)] != 0; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < textureWidth && y < textureHeight; }
  int Index(int x, int y) const { return x + y * textureWidth; }
  float Filled() const { return drawPixelCount > 0 ? fillPixelCount / drawPixelCount : 0; }

 private:
  void Apply();  // cur_colors into the canvas
  bool pause = false;
  bool pressed_ = false;
  DirtyRect marked_;                   // the bounds of the last marked area
  std::vector<std::uint8_t> blocked_;  // line or marked: what the marking may not enter
};

// Counts the closed areas of paper in a picture, and answers the pixels of each.
std::vector<std::vector<int>> PaperAreas(const Picture& picture, float threshold = 0.5f);

}  // namespace MiniGames_ColoringBook
