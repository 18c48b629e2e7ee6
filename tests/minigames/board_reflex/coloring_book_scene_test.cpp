// The colouring book in its real scene, painted by touches on a page laid out here.
#include "minigames/board_reflex/coloring_book/coloring_book_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "minigames/board_reflex/coloring_book/coloring_book_manager.h"
#include "tools/playtest/driver.h"

namespace MiniGames_ColoringBook {
namespace {

constexpr int kSize = 768;
constexpr Rgba kInk{30, 30, 40, 255};

// A page of paper split by a thick line down the middle, or all ink but for a small square.
Picture Page(bool square) {
  Picture p{kSize, kSize, std::vector<Rgba>(kSize * kSize)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The line is ten pixels wide, x 380 to 389, and the square is 30 by 30, from 365 to 394 on
      // both axes; the tests' coordinates and counts depend on these numbers.
      const bool ink = square ? !(x >= 365 && x < 395 && y >= 365 && y < 395) : (x >= 380 && x < 390);
      p.pixels[x + y * kSize] = ink ? kInk : Rgba{};
    }
  return p;
}

class ColoringBookScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration outlives a single test, so a second SetUp in the same process must not repeat
    // it.
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = 4;
    game = std::make_unique<playtest::Driver>(options);
    game->Start(kSceneName);
    game->Wait(2.5);  // the host's start, then the canvas's second
    ASSERT_FALSE(View().canvas.Pause());
  }
  ColoringCanvasView& View() const { return *game->Find("Page/Canvas")->Get<ColoringCanvasView>(); }
  void Lay(bool square) {
    // Two pictures are laid so that finishing the first has a next one to move on to; Initiation
    // then takes up the new list in place of what the scene started with.
    View().coloringData.coloringTextures = {{"a", Page(square)}, {"b", Page(square)}};
    View().canvas.Initiation();
    View().ShowPicture();
  }
  // A pixel of the page as a point on the screen.
  std::string At(int x, int y) const {
    const engine::Vec2 p = game->PointOf("Page/Canvas");
    const float k = 1080.0f / kSize;
    // The canvas's point stands for pixel (384, 384), and each pixel spans 1080 / 768 = 1.40625
    // screen units, so x = 200 lands 258.75 to the left of it.
    return std::to_string(p.x + (static_cast<float>(x) - kSize / 2.0f) * k) + "," +
           std::to_string(p.y + (static_cast<float>(y) - kSize / 2.0f) * k);
  }
  int Painted(int fromX, int toX) const {
    const ColoringTexture& c = View().canvas;
    // Ink is left out of the count, since it is not white either; column toX itself is excluded.
    int n = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = fromX; x < toX; ++x) n += !c.writeTexture.pixels[c.Index(x, y)].PureWhite() && !c.IsLine(x, y);
    return n;
  }

  std::unique_ptr<playtest::Driver> game;
};

TEST_F(ColoringBookScene, AStrokeNeverCrossesALineAndAControlsTouchPaintsNothing) {
  Lay(false);
  EXPECT_EQ(View().canvas.penSize, 16) << "the slider sets 16 at the start";
  game->Press(At(200, 300));
  game->Move(At(600, 320), 0.4);
  game->Move(At(700, 100), 0.2);
  game->Release();
  EXPECT_GT(Painted(0, 380), 2000);
  EXPECT_EQ(Painted(390, kSize), 0) << "the stroke crossed the line";

  game->Press("Colour4");
  // The first stroke stayed between y 100 and 320, far beyond a 16-pixel brush from (200, 600), so
  // paint there could only come from this touch.
  game->Move(At(200, 600), 0.3);
  game->Move(At(100, 650), 0.3);
  game->Release();
  const ColoringTexture& c = View().canvas;
  EXPECT_TRUE(c.writeTexture.pixels[c.Index(200, 600)].PureWhite()) << "a touch begun on a control painted";
  EXPECT_FALSE(c.floodFilSelected);
}

TEST_F(ColoringBookScene, AStrokeHeldThroughAPicturesEndLeavesTheNextClean) {
  Lay(true);
  game->Tap("Size/PenSize");  // the middle of the slider: a large brush
  // The square's corner farthest from the press at (380, 380) is (365, 365), about 21.2 pixels
  // away, so a brush of 25 covers all the paper in one dab.
  ASSERT_GE(View().canvas.penSize, 25);
  game->Press(At(380, 380));
  game->Frames(2);
  ASSERT_EQ(View().canvas.picturesDone, 1);
  EXPECT_TRUE(game->Shown("Page/FinishedCopy")) << "the finished picture shows over the next";
  EXPECT_TRUE(View().canvas.penColor.SameColour({255, 0, 0, 255}));
  const int done = View().canvas.picturesDone;
  game->Move(At(360, 400), 0.3);
  game->Release();
  EXPECT_EQ(View().canvas.picturesDone, done);
  EXPECT_EQ(Painted(0, kSize), 0) << "the held stroke painted the next picture";
  game->Wait(2.1);
  EXPECT_FALSE(game->Shown("Page/FinishedCopy"));
  game->Tap(At(380, 380));
  EXPECT_EQ(View().canvas.picturesDone, 2) << "the next picture takes the brush once the copy is gone";
}

TEST_F(ColoringBookScene, TheHostsPauseStopsThePaint) {
  Lay(false);
  game->Tap("Pause");
  EXPECT_TRUE(View().canvas.Pause());
  game->Until("Resume", 2);
  game->Tap("Resume");
  game->Wait(0.1);
  EXPECT_FALSE(View().canvas.Pause());
  game->Tap("Fill");
  game->Tap(At(100, 100));
  // The fill must reach every pixel left of the line, 380 * 768 = 291840, and with the right part
  // still white the picture is not done.
  EXPECT_EQ(Painted(0, 380), 380 * kSize);
  EXPECT_EQ(game->TextOf("ScorePanel/Score"), "0");
  EXPECT_EQ(View().canvas.picturesDone, 0);
}

}  // namespace
}  // namespace MiniGames_ColoringBook
