// Anchored rectangles, drawing order, groups and masks, image geometry.
#include "tests/engine/ui_fixture.h"

namespace uitest {
namespace {

// The expected boxes show a portrait canvas of 1080 x 1920 units, although SetUp passes 540 x 960
// to Resize. Positions throughout these tests are in those units, with y growing upwards and the
// centre at (540, 960).
TEST_F(UiTest, AnchorsAndPivotsFollowTheScreenAfterResize) {
  RectTransform *stretch = nullptr, *corner = nullptr, *child = nullptr;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    GameObject& a = canvas.Object().AddChild("Stretch");
    stretch = &RectOf(a);
    stretch->Stretch(20);
    GameObject& b = canvas.Object().AddChild("Corner");
    corner = &RectOf(b);
    // Both anchors on the parent's top right corner make sizeDelta the plain size. The pivot lands
    // at (1080 - 10, 1920 - 30) = (1070, 1890) and is itself the box's top right corner, so the
    // box starts at (870, 1790).
    corner->anchorMin = corner->anchorMax = {1, 1};
    corner->pivot = {1, 1};
    corner->sizeDelta = {200, 100};
    corner->anchoredPosition = {-10, -30};
    GameObject& c = a.AddChild("HalfWidthStrip");
    child = &RectOf(c);
    child->anchorMin = {0, 0};
    child->anchorMax = {0.5f, 0};
    child->pivot = {0, 0};
    // Offsets are measured from the anchored edges. The parent spans x 20 to 1060, so the anchors
    // sit at 20 and 540 and the strip runs from 25 to 535, 510 wide. Both y anchors are 0, so its
    // height is simply 60 - 10.
    child->SetOffsetMin({5, 10});
    child->SetOffsetMax({-5, 60});
  });
  ExpectRect(stretch->WorldRect(), 20, 20, 1040, 1880);
  ExpectRect(corner->WorldRect(), 1080 - 210, 1920 - 130, 200, 100);
  ExpectRect(child->WorldRect(), 25, 30, 510, 50);

  // No rect is touched after the resize, so the new boxes must come from the anchors alone. Half
  // of the 1880 wide parent less the two offsets of 5 gives the strip 930.
  Screen::Resize({1920, 1080}, Orientation::Landscape);
  Frame();
  ExpectRect(stretch->WorldRect(), 20, 20, 1880, 1040);
  ExpectRect(corner->WorldRect(), 1920 - 210, 1080 - 130, 200, 100);
  ExpectRect(child->WorldRect(), 25, 30, 930, 50);
  // The object's transform is kept true: its position is the pivot's place.
  EXPECT_NEAR(corner->Object().Position().x, 1910, 0.01f);
  EXPECT_NEAR(corner->Object().Position().y, 1050, 0.01f);
}

TEST_F(UiTest, MovingTheObjectMovesItsRectAndRotationScaleApplyToDrawing) {
  Image* image = nullptr;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    image = &MakeImage(canvas.Object(), "Box", {}, {100, 50});
  });
  GameObject& o = image->Object();
  // The position is written to the object and not to the rect, so the next frame has to carry it
  // back into anchoredPosition. The anchor is the canvas centre at x 540, which leaves 100.
  o.SetLocalPosition(Vec2(540 + 100, 960));
  o.SetLocalScale(2);
  o.SetLocalEuler({0, 0, 90});
  Frame();
  EXPECT_NEAR(RectOf(o).anchoredPosition.x, 100, 0.01f);
  // Scaled by 2 the box is 200 x 100, and the quarter turn swaps its sides to 100 x 200 around
  // (640, 960). WorldRect is the upright box around the result.
  ExpectRect(RectOf(o).WorldRect(), 640 - 50, 960 - 100, 100, 200);
  ASSERT_EQ(renderer.draws.size(), 1u);
  EXPECT_NEAR(Area(renderer.draws[0].mesh), 100 * 50 * 4, 0.5f);
}

TEST_F(UiTest, ReparentingKeepsTheScreenPlaceOrTheAnchoredPositionAsAsked) {
  GameObject *a = nullptr, *b = nullptr, *item = nullptr;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    a = &MakeImage(canvas.Object(), "A", {}, {200, 200}).Object();
    RectOf(*a).anchoredPosition = {-300, 0};
    b = &MakeImage(canvas.Object(), "B", {}, {400, 100}).Object();
    RectOf(*b).anchoredPosition = {300, 0};
    item = &MakeImage(*a, "Item", {}, {50, 50}).Object();
    RectOf(*item).anchorMin = RectOf(*item).anchorMax = {0, 0};  // the parent's corner: a different place in B
    RectOf(*item).anchoredPosition = {20, 10};
  });
  // A's lower left corner is at (140, 860), so the item's pivot is at (160, 870) and its box
  // starts at (135, 845).
  Rect before = RectOf(*item).WorldRect();
  item->SetParent(b);  // keeps the world pose
  Frame();
  ExpectRect(RectOf(*item).WorldRect(), before.x, before.y, 50, 50);
  // The anchor is now B's lower left corner at (640, 910). Staying at (160, 870) therefore takes
  // an anchored position of (160 - 640, 870 - 910) = (-480, -40).
  EXPECT_NEAR(RectOf(*item).anchoredPosition.x, -480, 0.01f);
  EXPECT_NEAR(RectOf(*item).anchoredPosition.y, -40, 0.01f);
  item->SetParent(a, false);  // keeps the local values
  // The offset worked out for B has to be replaced by hand, because this form of SetParent does
  // not recompute it for the new parent.
  RectOf(*item).anchoredPosition = {20, 10};
  Frame();
  ExpectRect(RectOf(*item).WorldRect(), before.x, before.y, 50, 50);
}

// The front canvas is made first on purpose: drawing in order of creation would put red first and
// fail. The expected order is green parent, blue child, then the red canvas with the higher sort
// order.
TEST_F(UiTest, CanvasesDrawBackToFrontAndChildrenOverParents) {
  Build([&] {
    Canvas& front = MakeCanvas("Front", 5);
    MakePanel(front.Object(), "F", {}, Color(1, 0, 0));
    Canvas& back = MakeCanvas("Back", 1);
    Image& parent = MakePanel(back.Object(), "P", {}, Color(0, 1, 0));
    MakePanel(parent.Object(), "C", {}, Color(0, 0, 1), 100);
  });
  ASSERT_EQ(renderer.draws.size(), 3u);
  EXPECT_EQ(renderer.draws[0].mesh.vertices[0].color, Color(0, 1, 0).Packed());
  EXPECT_EQ(renderer.draws[1].mesh.vertices[0].color, Color(0, 0, 1).Packed());
  EXPECT_EQ(renderer.draws[2].mesh.vertices[0].color, Color(1, 0, 0).Packed());
  EXPECT_EQ(renderer.draws[2].sortOrder, 5);
}

TEST_F(UiTest, GroupsMultiplyAlphaAndAtZeroDrawNothingButKeepUpdating) {
  // Counts its own updates, so that the test can tell a group that is merely invisible from one
  // whose objects have stopped running.
  struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
  };
  CanvasGroup *outer = nullptr, *inner = nullptr;
  Counter* counter = nullptr;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    outer = &canvas.Object().Add<CanvasGroup>();
    Image& panel = MakePanel(canvas.Object(), "Panel");
    inner = &panel.Object().Add<CanvasGroup>();
    counter = &panel.Object().Add<Counter>();
  });
  outer->alpha = 0.5f;
  inner->alpha = 0.5f;
  Frame();
  ASSERT_EQ(renderer.draws.size(), 1u);
  // Nested groups multiply: 0.5 x 0.5 leaves the white panel an alpha of 0.25, which is baked into
  // the vertex colours.
  EXPECT_EQ(renderer.draws[0].mesh.vertices[0].color, Color(1, 1, 1, 0.25f).Packed());
  outer->alpha = 0;
  int before = counter->updates;
  Frame();
  EXPECT_TRUE(renderer.draws.empty());
  // Exactly one more update for the one frame run at alpha 0: fading a group out must not pause
  // the behaviours under it.
  EXPECT_EQ(counter->updates, before + 1);
}

TEST_F(UiTest, MaskClipsItsChildrenAndHidesOffViewTouches) {
  Image* inside = nullptr;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    Image& view = MakeImage(canvas.Object(), "View", {}, {200, 200});
    view.Object().Add<Mask>().showMaskGraphic = false;
    inside = &MakeImage(view.Object(), "Big", {}, {600, 600});
  });
  ASSERT_EQ(renderer.draws.size(), 1u);  // the mask's own graphic is not shown
  ASSERT_EQ(renderer.draws[0].clips.size(), 1u);
  // The clip is the view's box, 200 x 200 around (540, 960), and not the larger child's. The mask
  // still clips while its own graphic is hidden.
  ExpectRect(renderer.draws[0].clips[0], 440, 860, 200, 200);
  EXPECT_EQ(RaycastUI({540, 960}), &inside->Object());
  // The child spans x 240 to 840 and so contains 690, but the mask ends at 640. Touch tests have
  // to respect the mask as drawing does.
  EXPECT_EQ(RaycastUI({540 + 150, 960}), nullptr);  // on the child, but outside the mask
}

TEST_F(UiTest, SlicedImageKeepsCornersAndShrinksThemWhenTooSmall) {
  // The last four numbers are the borders in sprite pixels: left 20, bottom 10, right 30, top 40.
  // All four differ, so that a mix-up of sides shows in the corner sizes.
  renderer.sprites["ui/panel"] = Sprite{"ui/panel", nullptr, {0, 0, 1, 1}, {100, 100}, {0.5f, 0.5f}, {20, 10, 30, 40}};
  Image* image = nullptr;
  Build([&] {
    image = &MakeImage(MakeCanvas().Object(), "Panel", "ui/panel", {300, 200});
    image->type = ImageType::Sliced;
  });
  Frame();
  // The reference points into the recorder's draws, which Frame() clears, so it must not be used
  // after the next Frame() below.
  const UiMesh& m = renderer.draws.at(0).mesh;
  ASSERT_EQ(m.vertices.size(), 36u);  // nine quads
  // The bottom left corner quad: 20 x 10 pixels, uvs 0.2 x 0.1.
  EXPECT_NEAR(m.vertices[2].position.x - m.vertices[0].position.x, 20, 0.01f);
  EXPECT_NEAR(m.vertices[2].position.y - m.vertices[0].position.y, 10, 0.01f);
  // A border becomes a uv by dividing by the sprite's size, here 20 / 100 and 10 / 100.
  EXPECT_NEAR(m.vertices[2].uv.x, 0.2f, 1e-5f);
  EXPECT_NEAR(m.vertices[2].uv.y, 0.1f, 1e-5f);
  EXPECT_NEAR(Area(m), 300 * 200, 0.5f);
  // Narrower than its borders: the corners shrink to meet, the middle column vanishes. The atlas is gone
  // meanwhile (its scene was unloaded): the image keeps its own copy of the sprite.
  renderer.sprites.clear();
  image->Rect().sizeDelta = {25, 200};
  Frame();
  // The left and right borders need 50 but have 25, so they are halved to 10 and 15. With no
  // middle column, two columns of three quads remain: 6 x 4 = 24 vertices.
  EXPECT_EQ(renderer.draws.at(0).mesh.vertices.size(), 24u);
  EXPECT_NEAR(Area(renderer.draws.at(0).mesh), 25 * 200, 0.5f);
}

TEST_F(UiTest, TiledImageRepeatsTheSpriteAndCutsTheLastTiles) {
  // The sprite takes up only a part of its texture, with u from 0.5 to 1. A tile whose uvs ignored
  // that offset would show a neighbour in the atlas.
  renderer.sprites["ui/tile"] = Sprite{"ui/tile", nullptr, {0.5f, 0, 0.5f, 0.5f}, {100, 50}};
  Build([&] {
    Image& image = MakeImage(MakeCanvas().Object(), "Floor", "ui/tile", {250, 100});
    image.type = ImageType::Tiled;
  });
  const UiMesh& m = renderer.draws.at(0).mesh;
  // A width of 250 over tiles of 100 gives two whole tiles and a half one, and a height of 100
  // over 50 gives exactly two rows, with no empty third.
  ASSERT_EQ(m.vertices.size(), 6u * 4);  // three across, two up
  EXPECT_NEAR(Area(m), 250 * 100, 0.5f);
  const Vertex2D* last = &m.vertices[2 * 4];  // the cut tile at the end of the first row
  EXPECT_NEAR(last[1].position.x - last[0].position.x, 50, 0.01f);
  EXPECT_NEAR(last[0].uv.x, 0.5f, 1e-5f);
  // The cut tile keeps its scale and loses its right half: the sprite's u range is 0.5 wide, so
  // half a tile ends at 0.5 + 0.25.
  EXPECT_NEAR(last[1].uv.x, 0.75f, 1e-5f);
}

// One way to fill an image and the box its geometry should span. An amount above 1 is allowed and
// counts as full.
struct FillCase {
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  Rect expectBounds;  // relative to the image's rect (0..1)
};

class FillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillCoversItsShareAndUvsFollowPositions) {
  const FillCase& c = GetParam();
  Build([&] {
    Image& image = MakeImage(MakeCanvas().Object(), "Clock", {}, {400, 200});
    image.type = ImageType::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
  });
  const UiMesh& m = renderer.draws.at(0).mesh;
  // Bounds alone would not notice a hole or an overlap, so the area is checked as well: an amount
  // of 0.3, for example, must cover 24000 of the 80000 square units.
  EXPECT_NEAR(Area(m), 400 * 200 * std::min(c.amount, 1.0f), 1);
  // Each corner starts far beyond the opposite extreme, so the first vertex replaces both.
  Vec2 lo(1e9f), hi(-1e9f);
  for (const Vertex2D& v : m.vertices) {
    lo = glm::min(lo, Vec2(v.position));
    hi = glm::max(hi, Vec2(v.position));
  }
  // The lower left corner of the 400 x 200 image centred at (540, 960). Bounds and uvs are both
  // measured from it.
  Vec2 origin{540 - 200, 960 - 100};
  EXPECT_NEAR(lo.x, origin.x + c.expectBounds.x * 400, 0.01f);
  EXPECT_NEAR(lo.y, origin.y + c.expectBounds.y * 200, 0.01f);
  EXPECT_NEAR(hi.x, origin.x + (c.expectBounds.x + c.expectBounds.width) * 400, 0.01f);
  EXPECT_NEAR(hi.y, origin.y + (c.expectBounds.y + c.expectBounds.height) * 200, 0.01f);
  // Filling uncovers the picture and does not squeeze it: a vertex's uv is its place in the whole
  // rect, so a fill of 0.3 from the right starts at u 0.7.
  for (const Vertex2D& v : m.vertices) {
    EXPECT_NEAR(v.uv.x, (v.position.x - origin.x) / 400, 1e-4f);
    EXPECT_NEAR(v.uv.y, (v.position.y - origin.y) / 200, 1e-4f);
  }
}

constexpr auto kRadial = FillMethod::Radial360;
// Bounds have y upwards, so a quarter clockwise from the top is the upper right quadrant {0.5,
// 0.5, 0.5, 0.5}, and half a turn clockwise from the right is the lower half. The last case, 1.7,
// must stop at the full rect.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{kRadial, FillOrigin::Top, true, 0.25f, {0.5f, 0.5f, 0.5f, 0.5f}},
                      FillCase{kRadial, FillOrigin::Top, false, 0.25f, {0, 0.5f, 0.5f, 0.5f}},
                      FillCase{kRadial, FillOrigin::Bottom, true, 0.25f, {0, 0, 0.5f, 0.5f}},
                      FillCase{kRadial, FillOrigin::Right, true, 0.5f, {0, 0, 1, 0.5f}},
                      FillCase{kRadial, FillOrigin::Top, true, 1.0f, {0, 0, 1, 1}},
                      FillCase{FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, {0, 0, 0.3f, 1}},
                      FillCase{FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, {0.7f, 0, 0.3f, 1}},
                      FillCase{FillMethod::Vertical, FillOrigin::Bottom, true, 0.6f, {0, 0, 1, 0.6f}},
                      FillCase{FillMethod::Vertical, FillOrigin::Top, true, 0.6f, {0, 0.4f, 1, 0.6f}},
                      FillCase{FillMethod::Horizontal, FillOrigin::Left, true, 1.7f, {0, 0, 1, 1}}));

TEST_F(UiTest, TextDrawsEveryOutlineUnderTheFill) {
  Build([&] {
    TextStyle style;
    style.outline = 4;
    style.color = Color(1, 1, 0);
    style.outlineColor = Color(0, 0, 1);
    MakeText(MakeCanvas().Object(), "Title", "Hi", style);
  });
  const UiMesh& m = renderer.draws.at(0).mesh;
  ASSERT_EQ(m.vertices.size(), 16u);
  // Two glyphs give two outline and two fill quads. The recorder lays out the fill first, so blue
  // in the first 8 vertices proves that the text moved the outlines ahead.
  for (std::size_t i = 0; i < 16; ++i)
    EXPECT_EQ(m.vertices[i].color, (i < 8 ? Color(0, 0, 1) : Color(1, 1, 0)).Packed()) << i;
  EXPECT_NEAR(m.vertices[0].position.x, 0, 0.01f);  // the text's box starts at the screen's left edge
}

TEST_F(UiTest, RowOfFittedTextsSizesToTheirWords) {
  GameObject* row = nullptr;
  Build([&] {
    Image& bar = MakeImage(MakeCanvas().Object(), "Bar", {}, {1000, 100});
    row = &bar.Object();
    auto& layout = row->Add<HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.padding = {20, 0, 0, 0};
    layout.vAlign = VAlign::Middle;
    for (const char* word : {"ab", "abcd"}) {
      TextStyle style;
      style.size = 40;
      Text& t = MakeText(*row, word, word, style);
      // The texts start with no size at all, so any width or height they have later comes from the
      // fitter.
      t.Rect().SetAnchor({0.5f, 0.5f}, {0, 0});
      t.Object().Add<ContentSizeFitter>().fitWidth = true;
    }
  });
  Rect bar = RectOf(*row).WorldRect();
  // The recorder's glyphs are half the text size wide, so "ab" at 40 is 2 x 20 = 40 wide. The row
  // is 100 high, and centring a height of 40 leaves 30 below.
  ExpectRect(RectOf(row->Child(0)).WorldRect(), bar.x + 20, bar.y + 30, 40, 40);
  // The second word starts after the padding, the first word and the spacing: 20 + 40 + 10 = 70.
  ExpectRect(RectOf(row->Child(1)).WorldRect(), bar.x + 70, bar.y + 30, 80, 40);
  // One layout pass sees a changed text: the words are sized before the row places them.
  row->Child(0).Get<Text>()->SetText("abcdef");
  LayoutCanvases();
  // "abcdef" is now 120 wide, which pushes the second word to 20 + 120 + 10 = 150. Placing the row
  // before fitting its words would still give 70.
  ExpectRect(RectOf(row->Child(1)).WorldRect(), bar.x + 150, bar.y + 30, 80, 40);
}

// Fitters are fitted from their list, not from a walk of every shown object: the deepest come first
// whatever order they were made in, and those on hidden objects or under a hidden canvas keep their size.
TEST_F(UiTest, NestedFittersFitInnermostFirstAndHiddenOnesKeepTheirSize) {
  GameObject *column = nullptr, *hiddenWord = nullptr, *asideWord = nullptr;
  Canvas* aside = nullptr;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    Image& box = MakeImage(canvas.Object(), "Column", {}, {300, 10});
    column = &box.Object();
    column->Add<ContentSizeFitter>();  // made before the fitters it depends on
    auto& layout = column->Add<VerticalLayoutGroup>();
    layout.spacing = 10;
    TextStyle style;
    style.size = 40;
    for (const char* word : {"ab", "cd"}) {
      Text& t = MakeText(*column, word, word, style);
      // The fitters here are left at their defaults and fit only the height, so the width of 300
      // stays as given.
      t.Rect().SetAnchor({0, 1}, {300, 0});
      t.Object().Add<ContentSizeFitter>();
    }
    Text& hidden = MakeText(canvas.Object(), "Hidden", "ef", style);
    hidden.Rect().SetAnchor({0.5f, 0.5f}, {300, 7});
    hidden.Object().Add<ContentSizeFitter>();
    hidden.Object().SetActive(false);
    hiddenWord = &hidden.Object();
    aside = &MakeCanvas();
    Text& other = MakeText(aside->Object(), "Aside", "gh", style);
    other.Rect().SetAnchor({0.5f, 0.5f}, {300, 9});
    other.Object().Add<ContentSizeFitter>();
    asideWord = &other.Object();
    aside->SetEnabled(false);
  });
  // The column began 10 high. It only reaches 90 if both words were fitted to 40 before it.
  EXPECT_NEAR(RectOf(*column).sizeDelta.y, 40 + 10 + 40, 0.01f);
  // A word grown larger: one layout pass sizes it and then the column around it.
  column->Child(1).Get<Text>()->EditStyle().size = 70;
  LayoutCanvases();
  EXPECT_NEAR(RectOf(column->Child(1)).sizeDelta.y, 70, 0.01f);
  EXPECT_NEAR(RectOf(*column).sizeDelta.y, 40 + 10 + 70, 0.01f);
  // Compared exactly: a skipped fitter leaves the given 7 and 9 untouched, while a fitted word
  // would be 40 high.
  EXPECT_EQ(RectOf(*hiddenWord).sizeDelta.y, 7);
  EXPECT_EQ(RectOf(*asideWord).sizeDelta.y, 9);
}

// A canvas faded out and deaf to touches keeps its last layout: it is laid out once, and again in the
// frame that starts to show it, before anything draws it.
TEST_F(UiTest, ACanvasAtRestKeepsItsLastLayoutUntilItShows) {
  CanvasGroup* group = nullptr;
  Image* box = nullptr;
  Build([&] {
    Canvas& canvas = MakeCanvas();
    group = &canvas.Object().Add<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    box = &MakeImage(canvas.Object(), "Box", {}, {100, 50});
  });
  EXPECT_NEAR(box->Object().LocalPosition().x, 540, 0.01f) << "laid out once at rest";
  // The change waits in the rect while the canvas rests. The object's own position follows only
  // when a layout runs, which is what the checks on LocalPosition observe.
  box->Rect().anchoredPosition = {40, 0};
  Frame();
  EXPECT_NEAR(box->Object().LocalPosition().x, 540, 0.01f);
  EXPECT_TRUE(renderer.draws.empty());
  group->alpha = 0.5f;
  Frame();
  EXPECT_NEAR(box->Object().LocalPosition().x, 580, 0.01f);
  ASSERT_FALSE(renderer.draws.empty());
  // The first vertex is the left edge of the 100 wide box around x 580. A canvas drawn before its
  // new layout would give 490.
  EXPECT_NEAR(renderer.draws[0].mesh.vertices[0].position.x, 580 - 50, 0.01f) << "drawn where laid out";
}

TEST_F(UiTest, MeshHookReshapesTheImageBeforeItIsPlaced) {
  Build([&] {
    Image& image = MakeImage(MakeCanvas().Object(), "Wobble", {}, {100, 100});
    image.meshHook = [](UiMesh& m) {
      m.vertices[2].position.y += 50;  // the top right corner, in the image's own space
    };
  });
  const UiMesh& m = renderer.draws.at(0).mesh;
  EXPECT_NEAR(m.vertices[2].position.x, 590, 0.01f);
  // The hook lifts the corner from 50 to 100 above the centre, and placing the mesh then adds 960.
  // A hook run after placing would give the same sum here, as the box is neither turned nor
  // scaled.
  EXPECT_NEAR(m.vertices[2].position.y, 1060, 0.01f);
  // Lifting one corner by 50 adds a triangle with a base of 100 to the square: 10000 + 2500.
  EXPECT_NEAR(Area(m), 100 * 100 + 100 * 50 / 2, 0.5f);
}

TEST_F(UiTest, GridPlacesCellsFromItsStartCorner) {
  GameObject* grid = nullptr;
  Build([&] {
    Image& panel = MakeImage(MakeCanvas().Object(), "Grid", {}, {400, 400});
    grid = &panel.Object();
    auto& g = grid->Add<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 20};
    // The padding reads left, right, top, bottom, so this is 5 on the left and 7 at the top.
    g.padding = {5, 0, 7, 0};
    g.constraint = GridConstraint::FixedColumnCount;
    g.constraintCount = 3;
    for (int i = 0; i < 5; ++i) MakeImage(*grid, "Cell" + std::to_string(i), {}, {1, 1});
  });
  Rect box = RectOf(*grid).WorldRect();
  float top = box.y + box.height;
  ExpectRect(RectOf(grid->Child(0)).WorldRect(), box.x + 5, top - 7 - 50, 100, 50);
  ExpectRect(RectOf(grid->Child(2)).WorldRect(), box.x + 5 + 220, top - 7 - 50, 100, 50);
  // Cell 4 is in column 1 of row 1: one step across is 100 + 10, and its bottom is two cells and a
  // gap below the padding, 50 + 20 + 50 = 120.
  ExpectRect(RectOf(grid->Child(4)).WorldRect(), box.x + 5 + 110, top - 7 - 120, 100, 50);
  // Three columns need 3 x 100 + 2 x 10 = 320 and five cells make two rows, 2 x 50 + 20 = 120.
  // Only the left and top paddings add to that.
  EXPECT_EQ(grid->Get<GridLayoutGroup>()->PreferredSize(), Vec2(5 + 320, 7 + 120));
  grid->Get<GridLayoutGroup>()->startCorner = Corner::LowerRight;
  Frame();
  // Cell 0 now sits flush in the lower right corner, since the right and bottom paddings are 0.
  ExpectRect(RectOf(grid->Child(0)).WorldRect(), box.x + 400 - 100, box.y, 100, 50);
}

}  // namespace
}  // namespace uitest
