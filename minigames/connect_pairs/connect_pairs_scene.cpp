// Builds the connect-the-pairs scene: the garden backdrop with the pet, the countdown and its bar, the
// joined-pairs and moves counters, the board, the hint, erase-all and how-to-play buttons, and the
// tutorial's four pages, each with a moving hand.
#include "minigames/connect_pairs/connect_pairs_scene.h"

#include <string>

#include "core/minigame_host/minigame_so.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "minigames/connect_pairs/connect_pairs_manager.h"
#include "minigames/connect_pairs/screens.h"

namespace MiniGames_DrawLines {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The frame and the grid are both placed at this height, so they stay concentric. At 980 tall the
// grid spans 570 to 1550, between the counters centred at 520 and the buttons centred at 1700.
constexpr float kBoardTop = 1060;  // the grid's centre, px from the top of the layout

void MakeCamera() {
  auto& camera = GameObject::Create("Main Camera").Add<engine::Camera>();
  camera.Object().SetTag("MainCamera");
}

ui::Image& Pill(GameObject& parent, std::string name, Vec2 size, float x, float fromTop) {
  ui::Image& pill = kit::DarkPill(parent, std::move(name));
  kit::Place(pill.Object(), size, x, fromTop);
  return pill;
}

// Starts at "0" until its owner writes a number. Wrapping is off so that a long number stays on
// one line, and raycasts are off so that the text takes no touches from what lies beneath it. The
// position is measured from the parent's centre.
ui::Text& Value(GameObject& parent, std::string name, Vec2 size, Vec2 at, float fontSize = 52) {
  engine::TextStyle style = kit::OutlinedStyle(fontSize);
  style.wrap = false;
  ui::Text& text = ui::MakeText(parent, std::move(name), "0", style);
  text.Rect().SetAnchor({0.5f, 0.5f}, size, at);
  text.raycastTarget = false;
  return text;
}

// Hung on the canvas and not on the game object, so the game object's active state does not touch
// it. Across the 940 wide pill the clock covers -455 to -345, the bar -340 to 300 and the time 310
// to 440, so widening one part means moving the others.
void MakeCountdown(GameObject& canvas, DrawLinesGameManager& manager, SelectLevelManualy& select) {
  ui::Image& pill = Pill(canvas, "Tajmer", {940, 120}, 0, 400);
  kit::Picture(pill.Object(), "Clock", "connect/clock", {110, 110}).Rect().anchoredPosition = {-400, 0};
  ui::Image& back = kit::Picture(pill.Object(), "BarBack", "ui/bar_back", {640, 56});
  back.type = ui::ImageType::Sliced;
  back.Rect().anchoredPosition = {-20, 0};
  ui::Image& fill = kit::Picture(back.Object(), "Bar", "ui/bar_fill_mint", {640, 56});
  // A filled image shows only its fillAmount share of the width, so the bar drains without being
  // resized. Stretching it over the back keeps the two the same size.
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.Rect().Stretch(0);
  manager.loaderSkale = fill;
  manager.tajmerTXT = Value(pill.Object(), "Time", {130, 100}, {375, 0}, 64);
  // The manager gets the parts that change, the fill and the text, while the level selector gets
  // the whole pill. The pill starts hidden, and this handle is the only one to it that is handed
  // out here.
  select.tajmer = pill.Object();
  pill.Object().SetActive(false);
}

// The pills are 440 wide and centred at -245 and 245, so they cover -465 to -25 and 25 to 465 with
// a 50 px gap between them. The captions and icons are fixed; only the two value texts go to the
// manager.
void MakeCounters(GameObject& parent, DrawLinesGameManager& manager) {
  engine::TextStyle style = kit::OutlinedStyle(40);
  style.wrap = false;
  ui::Image& pairs = Pill(parent, "FlowsPill", {440, 100}, -245, 520);
  kit::Picture(pairs.Object(), "Icon", "connect/icon_pairs", {90, 90}).Rect().anchoredPosition = {-170, 0};
  kit::Label(pairs.Object(), "Label", "Пары", style).Rect().SetAnchor({0.5f, 0.5f}, {170, 90}, {-30, 0});
  manager.flowsText = Value(pairs.Object(), "Flows", {140, 90}, {140, 0});
  ui::Image& moves = Pill(parent, "MovementsPill", {440, 100}, 245, 520);
  kit::Picture(moves.Object(), "Icon", "connect/icon_moves", {90, 90}).Rect().anchoredPosition = {-170, 0};
  kit::Label(moves.Object(), "Label", "Ходы", style).Rect().SetAnchor({0.5f, 0.5f}, {170, 90}, {-30, 0});
  manager.movementsText = Value(moves.Object(), "Movements", {140, 90}, {140, 0});
}

// Builds the grid object that carries the touch image, the view and the input together, then links
// the view to the manager and the manager to the input. The frame is a sibling of the grid and not
// its child, so it needs the follower at the end to keep its size in step.
void MakeBoard(GameObject& parent, DrawLinesGameManager& manager) {
  ui::Image& frame = kit::Picture(parent, "GridFrame", "connect/board_frame", {960, 1040});
  frame.type = ui::ImageType::Sliced;
  kit::Place(frame.Object(), {960, 1040}, 0, kBoardTop);
  GameObject& grid = parent.AddChild("Grid");
  kit::Place(grid, {900, 980}, 0, kBoardTop);
  // The grid takes the touches: an invisible image under its pieces.
  ui::Image& touch = grid.Add<ui::Image>();
  touch.color = engine::Color(1, 1, 1, 0);
  auto& view = grid.Add<BoardView>();
  // The same size as the rect placed above. Change both together, or the view will work with an
  // area that differs from the one that takes the touches.
  view.area = {900, 980};
  // Four separate holders keep cells, covers, lines and contents apart. They are siblings, so the
  // order of these calls sets their order among the grid's children.
  view.gridCells = grid.AddChild("GridCells");
  view.covers = grid.AddChild("GridCellsCovers");
  view.lines = grid.AddChild("GridLines");
  view.contents = grid.AddChild("GridCellContents");
  ui::Image& cursor = kit::Picture(grid, "CursorTarget", "connect/cell_cover", {100, 100});
  // The cursor and the dragged piece are single images made once and kept inactive; the view gets
  // handles to them. Their 100 px size is just a starting value, as cell size depends on the
  // board.
  cursor.Object().SetActive(false);
  view.cursorTarget = cursor;
  ui::Image& dragging = kit::Picture(grid, "DraggingElement", "connect/path_dot", {100, 100});
  dragging.Object().SetActive(false);
  view.draggingElement = dragging;
  grid.Add<BoardInput>().manager = manager;
  manager.view = view;
  // The frame follows the grid's size at each board.
  struct FrameFit : engine::Behaviour {
    engine::Handle<ui::Image> frame;
    engine::Handle<BoardView> view;
    // Adds 60 px to each dimension, a margin of 30 on every side: a 900 by 980 grid gives the 960
    // by 1040 frame built above. Working in LateUpdate lets it pick up a size set during the same
    // frame's updates. The handles are tested first, since either object may be gone.
    void LateUpdate() override {
      if (frame && view) frame->Rect().sizeDelta = ui::RectOf(view->Object()).sizeDelta + Vec2(60, 60);
    }
  };
  auto& fit = grid.Add<FrameFit>();
  fit.frame = frame;
  fit.view = view;
}

// The handlers hold the manager and the tutorial by reference, so both components must exist
// before this call and live as long as the buttons do.
void MakeButtons(GameObject& parent, DrawLinesGameManager& manager, TutorialScript& tutorial) {
  ui::Button& help =
      kit::IconButton(parent, "HelpButton", "connect/icon_hint", kit::Tone::Sun, [&manager] { manager.Help(); });
  kit::Place(help.Object(), {170, 170}, -400, 1700);
  ui::Image& badge = kit::Picture(help.Object(), "Coutner", "ui/badge", {76, 76});
  // Puts the badge on the button's upper right corner: the button reaches 85 from its centre, and
  // the 76 px badge centred at 60 reaches 98, so it overhangs by 13.
  badge.Rect().anchoredPosition = {60, 60};
  manager.helpCountText = Value(badge.Object(), "HelpCount", {70, 70}, {0, 2}, 40);
  manager.coutner = badge.Object();
  manager.helpButton = help.Object();
  // A refill after an advert, which this game does not show: the button stays hidden.
  ui::Button& video = kit::IconButton(parent, "Video", "ui/icon_video", kit::Tone::Sun,
                                      [&manager] { manager.ResetHelpCount("RewardReceived"); });
  // The same place and size as the help button, so only one of the two can be shown at a time. The
  // manager has handles to both.
  kit::Place(video.Object(), {170, 170}, -400, 1700);
  video.Object().SetActive(false);
  manager.video = video.Object();

  ui::Button& erase = kit::IconButton(parent, "RefreshButton", "connect/icon_erase", kit::Tone::Pink,
                                      [&manager] { manager.RefreshGrid(); });
  kit::Place(erase.Object(), {170, 170}, -200, 1700);
  ui::Button& how = kit::IconButton(parent, "HowToPlayButton", "ui/icon_info", kit::Tone::Sky, [&tutorial, &manager] {
    // Outside a running game the tap does nothing, so the tutorial cannot open or pause the host
    // then. When it does open, the holder is activated first and the host is paused after it, if
    // there is one.
    if (!manager.IsRunning()) return;
    tutorial.Object().SetActive(true);
    if (manager.host) manager.host->TutorialPauseGame(true);
  });
  kit::Place(how.Object(), {170, 170}, 0, 1700);
}

// Two still pictures, with the shadow made first and set near the feet: at 325 tall the pet
// reaches about 162 below its centre, and the shadow sits at -150. No other object is given a
// handle to it.
void MakePet(GameObject& parent) {
  GameObject& pet = parent.AddChild("Pet");
  kit::Place(pet, {260, 325}, 330, 1690);
  kit::Picture(pet, "Shadow", "unicorn/unicorn_shadow", {200, 56}).Rect().anchoredPosition = {0, -150};
  kit::Picture(pet, "Standing", "unicorn/unicorn_stand", {260, 325});
}

// A small board drawn for a tutorial page: cells, paths and markers, laid out like the real one.
void MiniBoard(GameObject& page, int columns, int rows, const std::vector<std::pair<int, int>>& ends,
               const std::vector<std::vector<int>>& paths, Vec2 centre, float cell) {
  // Cells are numbered row by row from the top left, so 4 columns and 3 rows run from 0 to 11.
  // Paths and ends are matched by index: paths[k] belongs to ends[k] and takes the colour of pair
  // k. An empty path draws no line, as for the second pair on page 2.
  GameObject& board = page.AddChild("Board");
  ui::RectOf(board).SetAnchor({0.5f, 0.5f}, {cell * static_cast<float>(columns), cell * static_cast<float>(rows)},
                              centre);
  // Turns a cell number into an offset from the board's centre, with y pointing up. On a 4 by 3
  // board with 150 px cells, cell 5 is column 1, row 1: x is (1 + 0.5 - 2) * 150 = -75 and y is
  // (1.5 - 1 - 0.5) * 150 = 0.
  auto at = [&](int i) {
    return Vec2{(static_cast<float>(i % columns) + 0.5f - static_cast<float>(columns) / 2) * cell,
                (static_cast<float>(rows) / 2 - static_cast<float>(i / columns) - 0.5f) * cell};
  };
  // The shade depends on row plus column. Using the index alone would give vertical stripes
  // whenever the number of columns is even. Cells are drawn at 0.98 of their pitch, 147 px of 150,
  // which leaves a thin gap.
  for (int i = 0; i < columns * rows; ++i)
    kit::Picture(board, "Cell", (i / columns + i % columns) % 2 == 0 ? "connect/cell_light" : "connect/cell_dark",
                 {cell * 0.98f, cell * 0.98f})
        .Rect()
        .anchoredPosition = at(i);
  for (std::size_t k = 0; k < paths.size(); ++k) {
    const engine::Color color = PairColor(static_cast<int>(k));
    const auto& path = paths[k];
    for (std::size_t i = 0; i < path.size(); ++i) {
      ui::Image& dot = kit::Picture(board, "Dot", "connect/path_dot", {cell * 0.3f, cell * 0.3f});
      dot.Rect().anchoredPosition = at(path[i]);
      dot.color = color;
      // The last cell gets a dot but no bar; leaving here also keeps path[i + 1] inside the
      // vector.
      if (i + 1 == path.size()) break;
      const Vec2 a = at(path[i]), b = at(path[i + 1]);
      // Each comparison counts as 1 or 0, so the bar gets its thickness only across its direction:
      // with 150 px cells a step to the right gives 150 by 45, and a step down 45 by 150. The
      // exact float comparison holds because cells in one row or column go through the same
      // arithmetic. Steps must be straight: a diagonal one would come out as a 150 by 150 block.
      ui::Image& bar = kit::Picture(
          board, "Bar", "connect/path_bar",
          {std::abs(b.x - a.x) + cell * 0.3f * (a.x == b.x), std::abs(b.y - a.y) + cell * 0.3f * (a.y == b.y)});
      bar.Rect().anchoredPosition = (a + b) * 0.5f;
      bar.color = color;
    }
  }
  for (std::size_t k = 0; k < ends.size(); ++k) {
    // A pair counts as joined only if its path ends on the second end. Page 1 draws 4, 5, 6 for
    // the pair 4 and 7, so its markers stay open; 1, 5, 9 for the pair 1 and 9 is joined. The
    // first two tests keep back() away from a missing or empty path.
    const bool joined = k < paths.size() && !paths[k].empty() && paths[k].back() == ends[k].second;
    for (int end : {ends[k].first, ends[k].second})
      kit::Picture(board, "Marker", MarkerSprite(static_cast<int>(k), joined), {cell * 0.86f, cell * 0.86f})
          .Rect()
          .anchoredPosition = at(end);
  }
}

// The route is in the page's coordinates, not the board's, as the hand is a child of the page.
// Call this once per page and in page order, because each call appends to handTutorial and entry i
// then belongs to page i.
GameObject& Hand(GameObject& page, TutorialScript& tutorial, std::vector<Vec2> route) {
  ui::Image& hand = kit::Picture(page, "Hand", "ui/pointing_hand", {150, 207});
  // With the pivot here, the route's points are where the finger touches, not where the picture's
  // centre goes.
  hand.Rect().pivot = {0.3f, 0.92f};  // the fingertip
  auto& mover = hand.Object().Add<MovingHand>();
  mover.route = std::move(route);
  hand.Object().SetActive(false);
  tutorial.handTutorial.emplace_back(hand.Object());
  return hand.Object();
}

// Covers -480 to -280 on a page that reaches down to -480. The 450 px tall boards centred at 90
// end at -135, so the two do not overlap.
void Caption(GameObject& page, const char* key) {
  ui::Text& text = kit::Label(page, "Caption", key, kit::InkStyle(46));
  text.Rect().SetAnchor({0.5f, 0.5f}, {780, 200}, {0, -380});
}

// Nests holder, panel, masked window, strip and pages. The tutorial component sits on the holder,
// so activating its object shows the dimming and the panel together. Everything is wired before
// the holder is hidden at the end.
TutorialScript& MakeTutorial(GameObject& canvas, SelectLevelManualy& select) {
  GameObject& holder = canvas.AddChild("TutorialHolder");
  ui::RectOf(holder).Stretch(0);
  ui::Image& dim = holder.Add<ui::Image>();
  dim.SetSprite("ui/dim");
  auto& tutorial = holder.Add<TutorialScript>();
  tutorial.selectLevelManualy = select;

  ui::Image& panel = ui::MakePanel(holder, "Panel", "ui/panel");
  panel.type = ui::ImageType::Sliced;
  kit::Place(panel.Object(), {960, 1300}, 0, 1060);
  ui::Image& ribbon = kit::Picture(panel.Object(), "Ribbon", "ui/ribbon", {760, 170});
  ribbon.type = ui::ImageType::Sliced;
  ribbon.Rect().anchoredPosition = {0, 650};
  ui::Text& title = kit::Label(ribbon.Object(), "Title", "Как играть", kit::OutlinedStyle(60));
  title.Rect().Stretch(0);
  // Insets the title to keep it on the flat part of the ribbon: 760 by 170 shrinks to 580 by 90,
  // and the larger bottom inset raises the text's centre by 10.
  title.Rect().SetOffsetMin({90, 50});
  title.Rect().SetOffsetMax({-90, -30});

  GameObject& view = panel.Object().AddChild("Pages");
  ui::RectOf(view).SetAnchor({0.5f, 0.5f}, {900, 960}, {0, 60});
  // The mask cuts off whatever lies outside the 900 by 960 window, and its own graphic is not
  // drawn. The pages hang on the strip inside it, so moving the strip alone changes the page in
  // view.
  view.Add<ui::Mask>().showMaskGraphic = false;
  view.Add<ui::Image>().color = engine::Color(1, 1, 1, 0);
  GameObject& strip = view.AddChild("Strip");
  ui::RectOf(strip).SetAnchor({0.5f, 0.5f}, {900, 960}, {0, 0});
  tutorial.tutorialHolder = strip;

  const float cell = 150;
  auto page = [&](int i) -> GameObject& {
    GameObject& p = strip.AddChild("Page" + std::to_string(i + 1));
    // Pages stand side by side: page 0 at x 0, page 1 one page width to the right, and so on.
    // Using the tutorial's own constant keeps the spacing in step with its code.
    ui::RectOf(p).SetAnchor({0.5f, 0.5f}, {900, 960}, {TutorialScript::kPageWidth * static_cast<float>(i), 0});
    return p;
  };
  const Vec2 centre{0, 90};
  // Must give the same points as the helper inside MiniBoard, shifted by the board's centre, or
  // the hand would miss the cells. Cell 4 of a 4 by 3 board lands at (-225, 90).
  auto at = [&](int columns, int rows, int i) {
    return centre + Vec2{(static_cast<float>(i % columns) + 0.5f - static_cast<float>(columns) / 2) * cell,
                         (static_cast<float>(rows) / 2 - static_cast<float>(i / columns) - 0.5f) * cell};
  };
  // 1: join a pair.
  GameObject& p1 = page(0);
  // The drawn path stops at cell 6, one short of the end at 7, while the hand's route goes on to 7
  // and so shows the joining move.
  MiniBoard(p1, 4, 3, {{4, 7}}, {{4, 5, 6}}, centre, cell);
  Hand(p1, tutorial, {at(4, 3, 4), at(4, 3, 5), at(4, 3, 6), at(4, 3, 7)});
  Caption(p1, "Проведи пальцем от фигурки к её паре");
  // 2: paths cannot cross.
  GameObject& p2 = page(1);
  MiniBoard(p2, 4, 3, {{1, 9}, {4, 7}}, {{1, 5, 9}, {}}, centre, cell);
  Hand(p2, tutorial, {at(4, 3, 4), at(4, 3, 0), at(4, 3, 1) + Vec2{0, 40}, at(4, 3, 2), at(4, 3, 6), at(4, 3, 7)});
  Caption(p2, "Линии не пересекаются: обходи чужие линии");
  // 3: fill every cell.
  GameObject& p3 = page(2);
  // The two routes take 3 and 9 cells, which together fill all 12 cells of the board. The hand
  // follows the longer one, from 1 to 11.
  MiniBoard(p3, 4, 3, {{0, 8}, {1, 11}}, {{0, 4, 8}, {1, 2, 3, 7, 6, 5, 9, 10, 11}}, centre, cell);
  Hand(p3, tutorial,
       {at(4, 3, 1), at(4, 3, 2), at(4, 3, 3), at(4, 3, 7), at(4, 3, 6), at(4, 3, 5), at(4, 3, 9), at(4, 3, 10),
        at(4, 3, 11)});
  Caption(p3, "Заполни линиями все клетки поля");
  // 4: beat the clock.
  GameObject& p4 = page(3);
  ui::Image& clock = kit::Picture(p4, "Clock", "connect/clock", {300, 300});
  clock.Rect().anchoredPosition = {-150, 170};
  ui::Image& plus = kit::DarkPill(p4, "Bonus");
  plus.Rect().SetAnchor({0.5f, 0.5f}, {280, 130}, {190, 170});
  ui::Text& five = ui::MakeText(plus.Object(), "Seconds", "+5", kit::OutlinedStyle(72));
  five.Rect().Stretch(0);
  ui::Image& back = kit::Picture(p4, "BarBack", "ui/bar_back", {640, 56});
  back.type = ui::ImageType::Sliced;
  back.Rect().anchoredPosition = {0, -60};
  ui::Image& fill = kit::Picture(back.Object(), "Bar", "ui/bar_fill_mint", {640, 56});
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  // A fixed picture of a partly used clock: 0.6 of 640 px is 384 px filled. The manager has no
  // handle to this bar.
  fill.fillAmount = 0.6f;
  fill.Rect().Stretch(0);
  // Both points are the same, so the hand has nowhere to travel and stays just below the centre of
  // the bonus pill at (190, 170).
  Hand(p4, tutorial, {{190, 120}, {190, 120}});
  Caption(p4, "Успей до конца времени! Каждое поле даёт +5 секунд");

  // Arrows, dots and the continue button.
  ui::Button& left = kit::IconButton(
      panel.Object(), "LeftArrow", "ui/icon_arrow_left", kit::Tone::Violet,
      [&tutorial] { tutorial.MoveTutorialLeft(); }, 140);
  ui::RectOf(left.Object()).anchoredPosition = {-380, -520};
  ui::Button& right = kit::IconButton(
      panel.Object(), "RightArrow", "ui/icon_arrow_right", kit::Tone::Violet,
      [&tutorial] { tutorial.MoveTutorialRight(); }, 140);
  ui::RectOf(right.Object()).anchoredPosition = {380, -520};
  tutorial.leftArrowObj = left.Object();
  tutorial.rightArrowObj = right.Object();
  // One dot for each of the four pages, at -90, -30, 30 and 90, appended in page order. A page
  // added above needs a dot here as well, and the start offset must change to keep the row
  // centred.
  for (int i = 0; i < 4; ++i) {
    ui::Image& dot = kit::Picture(panel.Object(), "Dot" + std::to_string(i + 1), "ui/page_dot", {40, 40});
    dot.Rect().anchoredPosition = {static_cast<float>(i) * 60 - 90, -420};
    tutorial.dots.emplace_back(dot);
  }
  ui::Button& next =
      kit::Button(panel.Object(), "", kit::Tone::Mint, [&tutorial] { tutorial.CloseTutaMutaButo(); }, {420, 160});
  next.Object().SetName("ContinueButton");
  ui::RectOf(next.Object()).anchoredPosition = {0, -520};
  // The kit's own label is switched off because the two texts below replace it. Find may come back
  // with nothing, hence the test.
  if (GameObject* label = next.Object().Find("Label")) label->SetActive(false);
  engine::TextStyle style = kit::OutlinedStyle(54);
  style.wrap = false;
  // Both captions lie on the same button and are handed over as objects, so that the tutorial can
  // switch between them without rewriting the text.
  tutorial.continueTXT = kit::Label(next.Object(), "ContinueText", "Дальше", style).Object();
  tutorial.closeTXT = kit::Label(next.Object(), "CloseText", "Играть!", style).Object();
  tutorial.closeButton = next.Object();
  holder.SetActive(false);
  return tutorial;
}

// The level screens' texts, kept up to date but never seen in the timed run: on a group at alpha 0
// that takes no touches.
void MakeLevelScreens(GameObject& canvas, DrawLinesGameManager& manager) {
  // Hidden by alpha and not by deactivating, so the texts and stars stay active objects while the
  // manager writes to them. Turning off raycasts matters because the holder is stretched over the
  // whole canvas.
  GameObject& holder = canvas.AddChild("LeveliHolder");
  ui::RectOf(holder).Stretch(0);
  auto& group = holder.Add<ui::CanvasGroup>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  group.interactable = false;
  manager.gameLevelText = Value(holder, "GameLevel", {400, 80}, {0, 700});
  manager.missionTitleText = Value(holder, "MissionTitle", {400, 80}, {0, 620});
  manager.levelBestScoreText = Value(holder, "LevelBestScore", {300, 80}, {0, 540});
  for (int i = 0; i < 3; ++i) {
    ui::Image& star = kit::Picture(holder, "LevelStar" + std::to_string(i + 1), "ui/icon_star_small", {60, 60});
    // Places the three stars at -70, 0 and 70.
    star.Rect().anchoredPosition = {static_cast<float>(i - 1) * 70, 460};
    manager.levelStars[static_cast<std::size_t>(i)] = star;
  }
}

// The dialogs of the level screens, built hidden: the timed run opens none of them.
void MakeDialogs(GameObject& canvas, DrawLinesGameManager& manager) {
  GameObject& dim = canvas.AddChild("BlackArea");
  ui::RectOf(dim).Stretch(0);
  ui::Image& shade = dim.Add<ui::Image>();
  shade.SetSprite("ui/dim");
  // The shade covers the whole canvas and is not deactivated here, so it must not be a raycast
  // target or it would take the touches meant for the board.
  shade.raycastTarget = false;
  dim.Add<BlackArea>();
  auto& events = canvas.AddChild("UIEvents").Add<UIEvents>();
  events.manager = manager;
  manager.rewardDialog = [&events] { events.RewaradsDialog(); };
  // The sounds object must already be a child of the canvas under this name. If it is not found,
  // the events simply keep no sound component, with no error.
  if (GameObject* sounds = canvas.Find("Zvuci")) events.zvuci = sounds->Get<Zvuci>();
  auto dialog = [&](const char* name, const char* title, bool twoButtons,
                    std::function<void()> ok = {}) -> GameObject& {
    // Builds one popup with either a Yes and No pair or a single button. The ok handler is used
    // only for the single button and is ignored when twoButtons is set.
    kit::Popup& popup = kit::MakePopup(canvas, name, title, {860, 620});
    popup.Object().Add<Dialog>();
    if (twoButtons) {
      ui::Button& yes = kit::Button(popup.Content(), "Да", kit::Tone::Mint, [] {}, {320, 150});
      yes.Object().SetName("YesButton");
      ui::RectOf(yes.Object()).anchoredPosition = {-180, -150};
      ui::Button& no = kit::Button(popup.Content(), "Нет", kit::Tone::Violet, [] {}, {320, 150});
      no.Object().SetName("NoButton");
      ui::RectOf(no.Object()).anchoredPosition = {180, -150};
      GameObject* yesObject = &yes.Object();
      GameObject* noObject = &no.Object();
      // Compared as a string, since comparing the raw pointers would test addresses. The handlers
      // are connected only now because each passes its own button's object, which does not exist
      // until the button is made; one event method can then tell Yes from No.
      if (std::string(name) == "ResetGameConfirmDialog") {
        yes.onClick.Connect(&events, [&events, yesObject] { events.ResetGameConfirmDialogEvent(yesObject); });
        no.onClick.Connect(&events, [&events, noObject] { events.ResetGameConfirmDialogEvent(noObject); });
      }
    } else {
      ui::Button& button = kit::Button(popup.Content(), "Дальше", kit::Tone::Mint, std::move(ok), {360, 150});
      button.Object().SetName("OkButton");
      ui::RectOf(button.Object()).anchoredPosition = {0, -150};
    }
    return popup.Object();
  };
  dialog("ResetGameConfirmDialog", "Сбросить прогресс?", true);
  dialog("ExitConfirmDialog", "Выйти?", true);
  dialog("NeedHelpDialog", "Нужна подсказка?", true);
  dialog("NoConnectionDialog", "Нет сети", false, [&events] { events.CloseNoConnectionDialog(); });
  dialog("LockedDialog", "Закрыто", false, [&events] { events.CloseLockedDialog(); });
  dialog("RewardReceived", "Награда!", false, [&events] { events.OkRewardsDialog(); });
  kit::Popup& win = kit::MakePopup(canvas, "WinDialog", "Поле пройдено!", {860, 700});
  auto& winDialog = win.Object().Add<WinDialog>();
  winDialog.levelTitle = Value(win.Content(), "Level", {500, 80}, {0, 120});
  winDialog.levelScore = Value(win.Content(), "Score", {300, 80}, {0, 20});
  winDialog.levelBestScore = Value(win.Content(), "BestScore", {300, 80}, {0, -80});
  ui::Button& next = kit::Button(win.Content(), "Дальше", kit::Tone::Mint,
                                 [&events] { events.WinDialogNextButtonEvent(); }, {360, 150});
  ui::RectOf(next.Object()).anchoredPosition = {0, -200};
  GameObject& reward = canvas.AddChild("YesButtonReward");
  auto& overlay = reward.Add<YesButtonReward>();
  overlay.game = manager;
  reward.SetActive(false);
}

void LoadSounds(DrawLinesGameManager& manager, engine::AudioSource& fx, engine::AudioSource& music) {
  using engine::AudioClip;
  manager.sounds.fxAudioSource = fx;
  manager.waterBubbleSFX = AudioClip::Load("sounds/connect_step");
  manager.connectedSFX = AudioClip::Load("sounds/connect_joined");
  manager.levelLockedSFX = AudioClip::Load("sounds/connect_locked");
  manager.loseClip = AudioClip::Load("sounds/connect_lose");
  manager.musicAudioSource = music;
  manager.backMusics = {AudioClip::Load("sounds/music_connect_1"), AudioClip::Load("sounds/music_connect_2")};
}

}  // namespace

// A kind that fails still takes its slot, so the index in the result is always the kind: if kind 2
// is refused, entry 3 still holds kind 3. The result has kBoardKinds entries whatever happens.
std::vector<LevelsManager> LoadMissions() {
  std::vector<LevelsManager> missions;
  for (int kind = 0; kind < kBoardKinds; ++kind) {
    const std::string file = "data/connect_pairs/kind_" + std::to_string(kind) + ".json";
    LevelsFile read;
    if (auto text = engine::Resources::ReadText(file))
      read = ParseLevels(*text, file);
    else
      read.error = file + ": cannot be read";
    if (!read.Ok()) engine::Log::Error("Unreadable boards: {}", read.error);
    missions.push_back(read.manager);
    if (!read.Ok()) missions.back().levels.clear();
  }
  return missions;
}

// The order of the steps matters. The host, the selector and the manager come first because the
// later builders link to them; boards and store follow, then sound, then the visible parts. The
// last links are made once everything exists.
void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  MakeCamera();
  const MiniGameSO so = MiniGameOfScene(kSceneName);

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  kit::Picture(canvas.Object(), "Backdrop", "connect/backdrop", {}).Rect().Stretch(0);
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);

  GameObject& selectObject = canvas.Object().AddChild("SelectLevelManualy");
  auto& select = selectObject.Add<SelectLevelManualy>();

  GameObject& game = canvas.Object().AddChild("DrawLinesGameManager");
  ui::RectOf(game).Stretch(0);
  auto& manager = game.Add<DrawLinesGameManager>();
  manager.host = host;
  manager.currentMinigameData = so;
  manager.selectLevelManualy = select;
  manager.missions = LoadMissions();
  // The store first, then the missions, then the mission list, which builds the store from their IDs.
  SingletonManager::InitManagers();
  for (std::size_t kind = 0; kind < manager.missions.size(); ++kind) {
    Mission mission;
    mission.name = "Mission-" + std::to_string(kind + 1);
    // Points into the manager's own vector, so that vector must not grow, shrink or be replaced
    // afterwards, or the missions would be left with dangling pointers.
    mission.levelsManagerComponent = &manager.missions[kind];
    mission.InitMission();
    // Copied in after InitMission, so the listed mission carries what that call set, including the
    // ID read below.
    select.missions.push_back(mission);
  }
  DataManager& store = *DataManager::instance;
  // Cleared first, so that building the scene again does not list the missions twice.
  store.sceneMissions.clear();
  for (const Mission& mission : select.missions)
    store.sceneMissions.push_back({mission.ID, static_cast<int>(mission.levelsManagerComponent->levels.size())});
  store.InitGameData();
  Missions().SetUpMissionsFeatures(select.missions);
  // The game's four sources: music, effects, a second music source and the button sounds.
  GameObject& audio = canvas.Object().AddChild("AudioSources");
  auto& sources = audio.Add<AudioSources>();
  for (auto& source : sources.sources) source = audio.Add<engine::AudioSource>(nullptr);
  audio.Add<AudioNovi>().holder = sources;
  engine::AudioSource& music = *sources.sources[0];
  engine::AudioSource& fx = *sources.sources[1];
  // Must come before the button sounds are set, as two of the clips loaded here are reused for
  // them. Effects are passed before music, the reverse of their order in the sources.
  LoadSounds(manager, fx, music);
  // Scales the present volume instead of replacing it: a source at 0.5 goes to 0.2.
  music.SetVolume(music.Volume() * 0.4f);
  auto& zvuci = canvas.Object().AddChild("Zvuci").Add<Zvuci>();
  using engine::AudioClip;
  zvuci.zvuk1 = manager.levelLockedSFX;
  zvuci.zvuk2 = zvuci.buttonSound = zvuci.switchButtonSound = AudioClip::Load("sounds/click");
  zvuci.playButtonSound = zvuci.playLevelButtonSound = manager.connectedSFX;
  zvuci.backButtonSound = zvuci.pauseButtonSound = AudioClip::Load("sounds/connect_page");

  MakeCountdown(canvas.Object(), manager, select);
  MakeCounters(game, manager);
  MakeBoard(game, manager);
  MakePet(game);
  // Built before the buttons, because the how-to-play handler captures it.
  TutorialScript& tutorial = MakeTutorial(canvas.Object(), select);
  tutorial.sounds.fxAudioSource = fx;
  tutorial.pageSound = engine::AudioClip::Load("sounds/connect_page");
  MakeButtons(game, manager, tutorial);
  MakeLevelScreens(canvas.Object(), manager);
  MakeDialogs(canvas.Object(), manager);
  select.drawLinesGameManager = manager;
  select.tutorijal = tutorial;
  // Hides the counters, the board, the pet and the buttons in one go, since all of them are
  // children of this object. The selector, the countdown, the tutorial and the dialogs hang on the
  // canvas and are not affected.
  game.SetActive(false);
}

}  // namespace MiniGames_DrawLines
