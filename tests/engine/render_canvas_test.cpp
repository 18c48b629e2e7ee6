// Canvases drawn over the world: one that covers the screen spares drawing what lies behind it.
#include "engine/render/draw.h"
#include "engine/ui/builders.h"
#include "render_fixture.h"

namespace engine::test {

TEST_F(RenderTest, ACanvasThatCoversTheScreenHidesTheCanvasesBehindItOnlyWhileFullyShown) {
  ui::CanvasGroup* group = nullptr;
  ui::Canvas* cover = nullptr;
  modules::RegisterUI();
  Build([&] {
    ui::MakePanel(ui::MakeCanvas("Back", 0).Object(), "Red", {}, Color::Hex("#FF0000"));
    cover = &ui::MakeCanvas("Cover", 5);
    group = &cover->Object().Add<ui::CanvasGroup>();
    ui::MakePanel(cover->Object(), "Green", {}, Color::Hex("#00FF00"), 300);
  });
  // Not marked: both are drawn, the red round the green.
  EXPECT_TRUE(Near(At(20, 20), Color::Hex("#FF0000")));
  EXPECT_TRUE(Near(At(540, 960), Color::Hex("#00FF00")));
  cover->coversScreen = true;
  Draw();
  EXPECT_TRUE(Near(At(20, 20), Color::White())) << "the canvas behind was drawn";
  EXPECT_TRUE(Near(At(540, 960), Color::Hex("#00FF00")));
  // Fading, it shows what is behind it again.
  group->alpha = 0.5f;
  Draw();
  EXPECT_TRUE(Near(At(20, 20), Color::Hex("#FF0000")));
}

}  // namespace engine::test
