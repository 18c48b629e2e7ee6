#include "minigames/board_reflex/coloring_book/coloring_texture.h"

#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "engine/math/random.h"

namespace MiniGames_ColoringBook {
namespace {

constexpr Rgba kInk{20, 20, 40, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

// A picture from rows of text, the first row at the top: '#' ink, '.' white paper, 'g' light grey paper.
Picture Draw(const std::vector<std::string>& rows) {
  Picture p;
  p.height = static_cast<int>(rows.size());
  p.width = static_cast<int>(rows[0].size());
  p.pixels.resize(static_cast<std::size_t>(p.width * p.height));
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const char c = rows[p.height - 1 - y][x];
      p.pixels[x + y * p.width] = c == '#' ? kInk : c == 'g' ? Rgba{230, 230, 230, 255} : kWhite;
    }
  return p;
}

// Paper split by a vertical line at x = 10, on a 24 x 12 picture.
Picture TwoRooms() {
  std::vector<std::string> rows(12, std::string(24, '.'));
  for (auto& row : rows) row[10] = '#';
  return Draw(rows);
}

struct Book {
  ColoringDataSO data;
  ColoringTexture canvas;
  explicit Book(std::vector<Picture> pictures) {
    for (auto& p : pictures) data.coloringTextures.push_back({"page", std::move(p)});
    canvas.coloringData = &data;
    canvas.Initiation();
  }
  Rgba At(int x, int y) const { return canvas.writeTexture.pixels[canvas.Index(x, y)]; }
  int Painted() const {
    int n = 0;
    for (const Rgba& p : canvas.writeTexture.pixels) n += p.SameColour(canvas.penColor);
    return n;
  }
};

std::vector<std::uint8_t> FourWaySearch(const ColoringTexture& c, int sx, int sy) {
  std::vector<std::uint8_t> seen(c.edgeMask.size(), 0);
  if (c.IsLine(sx, sy)) return seen;
  std::queue<std::pair<int, int>> q;
  q.push({sx, sy});
  seen[c.Index(sx, sy)] = 1;
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop();
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (!c.Inside(n[0], n[1]) || c.IsLine(n[0], n[1]) || seen[c.Index(n[0], n[1])]) continue;
      seen[c.Index(n[0], n[1])] = 1;
      q.push({n[0], n[1]});
    }
  }
  return seen;
}

TEST(ColoringTexture, ScanLineFillMarksWhatAFourWaySearchFinds) {
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    engine::Random::Seed(seed);
    const int w = engine::Random::Range(1, 24), h = engine::Random::Range(1, 24);
    const float ink = engine::Random::Range(0.1f, 0.55f);
    std::vector<std::string> rows(h, std::string(w, '.'));
    for (auto& row : rows)
      for (char& c : row) c = engine::Random::Chance(ink) ? '#' : '.';
    Book book({Draw(rows)});
    ColoringTexture& c = book.canvas;
    // Starts on every edge as well as inside.
    const int starts[][2] = {{0, 0}, {w - 1, h - 1}, {0, h - 1}, {w - 1, 0}, {w / 2, h / 2}};
    for (const auto& s : starts) {
      c.ClearMask();
      c.ScanLineFill(s[0], s[1]);
      ASSERT_EQ(c.colorMask, FourWaySearch(c, s[0], s[1])) << "seed " << seed << " from " << s[0] << "," << s[1];
    }
  }
}

TEST(ColoringTexture, ATapPaintsAFullDiscInsideItsArea) {
  struct Case {
    int penSize, painted;
  };
  // Pixels nearer than penSize to the centre, all inside the left room (x < 10).
  for (const Case c : {Case{1, 1}, Case{3, 25}, Case{4, 45}}) {
    Book book({TwoRooms()});
    book.canvas.ChangePenSize(static_cast<float>(c.penSize));
    book.canvas.Press(5, 6);
    book.canvas.Hold(5, 6);
    book.canvas.Release();
    EXPECT_EQ(book.Painted(), c.painted) << "pen " << c.penSize;
    EXPECT_TRUE(book.At(5, 6).SameColour(kRed)) << "the centre is painted";
  }
}

TEST(ColoringTexture, AStrokeNeverCrossesALineNorWrapsAtTheEdge) {
  Book book({TwoRooms()});
  ColoringTexture& c = book.canvas;
  c.ChangePenSize(8);
  c.Press(2, 2);
  for (int x = 2; x < 24; x += 5) c.Hold(x, 6);  // dragged over the line and off the right edge
  c.Hold(40, 6);
  c.Release();
  for (int y = 0; y < 12; ++y)
    for (int x = 11; x < 24; ++x) ASSERT_TRUE(book.At(x, y).PureWhite()) << x << "," << y;
  EXPECT_GT(book.Painted(), 30);

  // A stroke in the right room that reaches past the right edge leaves the left edge alone.
  c.Press(23, 3);
  c.Hold(23, 3);
  c.Release();
  for (int y = 0; y < 12; ++y) EXPECT_TRUE(book.At(0, y).PureWhite() || book.At(0, y).SameColour(kRed));
  EXPECT_TRUE(book.At(23, 3).SameColour(kRed));
  EXPECT_TRUE(book.At(11, 11).PureWhite()) << "the stamp reaches only 8 px";
}

TEST(ColoringTexture, StrokesThatBeginOffThePictureOrOnALinePaintNothing) {
  Book book({TwoRooms()});
  ColoringTexture& c = book.canvas;
  c.ChangePenSize(6);
  for (auto [x, y] : {std::pair{10, 5}, std::pair{-3, 5}, std::pair{5, 40}}) {
    c.Press(x, y);
    c.Hold(5, 5);
    c.Release();
  }
  EXPECT_EQ(book.Painted(), 0);
}

TEST(ColoringTexture, FillsRepaintTheWholeAreaAndCountOnlyPureWhite) {
  // Left: white paper with a grey patch; right: white. The bottom row is paper too.
  std::vector<std::string> rows(12, std::string(24, '.'));
  for (auto& row : rows) row[10] = '#';
  for (int y = 0; y < 4; ++y) rows[y].replace(0, 4, "gggg");
  Book book({Draw(rows)});
  ColoringTexture& c = book.canvas;
  const float white = c.drawPixelCount;
  EXPECT_EQ(white, 24 * 12 - 12 - 16);
  c.ChangePenSize(3);
  c.Press(5, 0);  // a brush dab on the bottom row first
  c.Hold(5, 0);
  c.Release();
  const float dab = c.fillPixelCount;
  EXPECT_GT(dab, 0);
  c.ChangePenColor("#00FF00");
  c.SelectFloodFill();
  c.Press(1, 1);
  EXPECT_EQ(c.fillPixelCount, 10 * 12 - 16) << "only the pure white pixels count, each once";
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_TRUE(book.At(x, y).SameColour({0, 255, 0, 255})) << x << "," << y;
  c.Release();
  // A fill on a pixel already in the pen colour does nothing.
  const float before = c.fillPixelCount;
  c.Press(2, 2);
  EXPECT_EQ(c.fillPixelCount, before);
}

TEST(ColoringTexture, APauseForgetsTheMarkedArea) {
  Book book({TwoRooms()});
  ColoringTexture& c = book.canvas;
  c.ChangePenSize(3);
  c.Press(5, 5);  // marks the left room
  c.SetPause(true);
  c.Release();  // lost to the pause
  c.SetPause(false);
  c.SelectFloodFill();
  c.Press(15, 5);  // fills the right room only
  c.Release();
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_TRUE(book.At(x, y).PureWhite()) << x << "," << y;
  EXPECT_TRUE(book.At(15, 5).SameColour(kRed));
}

TEST(ColoringTexture, AFinishedPictureGivesAFreshOneWithRedAndItsOwnCounts) {
  Book book({TwoRooms(), TwoRooms()});
  ColoringTexture& c = book.canvas;
  const float white = c.drawPixelCount;
  c.ChangePenColor("blue");
  c.SelectFloodFill();
  c.Press(2, 2);
  c.Release();
  EXPECT_EQ(c.picturesDone, 0);
  c.ChangePenColor("#0000ff");
  c.SelectFloodFill();
  c.ChangePenColor("navy");  // brush mode
  c.ChangePenColor("not a colour");
  EXPECT_TRUE(c.penColor.SameColour({0, 0, 128, 255})) << "a bad text keeps the colour";
  EXPECT_FALSE(c.floodFilSelected);

  // The brush finishes the right room in one held stroke, and the stroke goes on over the next picture.
  c.ChangePenSize(48);
  c.Press(15, 5);
  c.Hold(15, 5);
  ASSERT_EQ(c.picturesDone, 1);
  EXPECT_TRUE(c.penColor.SameColour(kRed));
  EXPECT_EQ(c.drawPixelCount, white) << "each picture counts its own paper";
  EXPECT_EQ(c.fillPixelCount, 0);
  c.Hold(5, 5);
  c.Hold(16, 6);
  c.Release();
  for (const Rgba& p : c.writeTexture.pixels)
    ASSERT_TRUE(p.PureWhite() || p.SameColour(kInk)) << "the stroke left paint";
}

TEST(ColoringTexture, PenSizeComesFromTheSlider) {
  ColoringTexture c;
  EXPECT_EQ(c.ChangePenSize(16), "16");
  EXPECT_EQ(c.penSize, 16);
  EXPECT_EQ(c.ChangePenSize(6.75f), "6.75");
  EXPECT_EQ(c.penSize, 6);
}

}  // namespace
}  // namespace MiniGames_ColoringBook
