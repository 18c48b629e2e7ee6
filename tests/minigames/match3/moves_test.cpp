// Chains, moves and their resolution.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/minigames/match3/board_fixture.h"

namespace Match3 {
namespace {

const std::string kHeader = "MODE 0\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 10000/20000/30000\nGETSTARS 1\n";

// Every square and its item point at each other, and every item stands on one square.
void ExpectLinked(LevelManager& m) {
  for (std::size_t i = 0; i < m.squares.size(); ++i) {
    const Square& s = m.squares[i];
    if (s.item >= 0) {
      ASSERT_NE(m.FindItem(s.item), nullptr);
      EXPECT_EQ(m.FindItem(s.item)->square, static_cast<int>(i));
    }
  }
  for (const auto& [id, it] : m.items)
    if (it.square >= 0) EXPECT_EQ(m.squares[static_cast<std::size_t>(it.square)].item, id);
}

TEST(Moves, ThreeIsAMoveTwoIsDropped) {
  LevelManager m;
  Load(m, kHeader + Plain(4, 4), "0012 3123 2311 1232");
  Drag(m, {{0, 0}, {1, 0}});
  EXPECT_EQ(m.settings.Limit, 10);
  EXPECT_TRUE(m.destroyAnyway.empty());
  EXPECT_FALSE(m.FindItem(m.GetSquare(0, 0)->item)->awaken);

  Load(m, kHeader + Plain(4, 4), "0012 3023 2311 1232");
  const int first = m.GetSquare(0, 0)->item;
  Drag(m, {{0, 0}, {1, 0}, {1, 1}});  // diagonal joins
  EXPECT_EQ(m.settings.Limit, 9);
  EXPECT_EQ(m.moveID, 1);
  EXPECT_EQ(m.FindItem(first), nullptr);
  EXPECT_EQ(m.LevelManager::Score, 30);
  for (const Square& s : m.squares) EXPECT_GE(s.item, 0);  // refilled
  ExpectLinked(m);
}

TEST(Moves, OnlyNeighboursJoinAndDraggingBackUndoes) {
  LevelManager m;
  Load(m, kHeader + Plain(4, 4), "0101 1111 2222 3333");
  Drag(m, {{0, 0}, {2, 0}}, false);  // two squares away: no
  EXPECT_EQ(m.destroyAnyway.size(), 1u);
  m.DropChain();
  Drag(m, {{1, 0}, {0, 1}, {1, 1}, {2, 1}}, false);
  ASSERT_EQ(m.destroyAnyway.size(), 4u);
  Drag(m, {{0, 1}}, false);  // an older item: nothing
  EXPECT_EQ(m.destroyAnyway.size(), 4u);
  Drag(m, {{1, 1}}, false);  // the one before the last: the last leaves
  EXPECT_EQ(m.destroyAnyway.size(), 3u);
  Drag(m, {{2, 2}}, false);  // another colour: nothing
  EXPECT_EQ(m.destroyAnyway.size(), 3u);
}

// A release while the move resolves starts nothing and costs nothing.
TEST(Moves, ReleaseDuringAMoveCostsNothing) {
  LevelManager m;
  Load(m, kHeader + Plain(4, 4), "0001 1231 2312 3123");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  ASSERT_TRUE(m.dragBlocked);
  m.PointerHeld(m.GetSquare(0, 1)->item);
  m.PointerReleased();
  m.PointerReleased();
  EXPECT_EQ(m.settings.Limit, 9);
  EXPECT_EQ(m.moveID, 1);
  EXPECT_EQ(m.selectedColor, -1);
  Advance(m, 1);
  EXPECT_FALSE(m.dragBlocked);
}

// A chain still being drawn when play stops is dropped; it never resolves later.
TEST(Moves, LeavingPlayDropsTheChain) {
  LevelManager m;
  Load(m, kHeader + Plain(4, 4), "0001 1231 2312 3123");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}}, false);
  m.OpenPause();
  Advance(m, 0.1f);
  ASSERT_EQ(m.GameStatus(), GameState::Pause);
  EXPECT_TRUE(m.destroyAnyway.empty());
  m.Resume();
  m.PointerReleased();
  EXPECT_EQ(m.settings.Limit, 10);
  for (const auto& [id, it] : m.items) EXPECT_FALSE(it.awaken);
}

TEST(Moves, GravityRefillAndIngredientsAtTheBottom) {
  LevelManager m;
  Load(m,
       "MODE 1\nSIZE 3/3\nLIMIT 0/10\nCOLOR LIMIT 3\nSTARS 0/10/20\nCOLLECT COUNT 1\nCOLLECT ITEMS 0\n11 11 11\n11 00 "
       "11\n11 11 11\n",
       "0i1 1.2 000");
  const int ingredient = m.GetSquare(1, 0)->item;
  Drag(m, {{0, 2}, {1, 2}, {2, 2}});
  // The ingredient fell past the hole to the bottom, and was collected in the same move.
  EXPECT_EQ(m.FindItem(ingredient), nullptr);
  EXPECT_EQ(m.settings.ingrTarget[0].count, 0);
  EXPECT_TRUE(m.IngredientFly());
  ExpectLinked(m);
  EXPECT_EQ(m.GetSquare(1, 1)->item, -1);  // the hole
  Advance(m, 2);
  EXPECT_EQ(m.GameStatus(), GameState::PreWinAnimations);
}

// An item that has just slid down a diagonal is still falling: it slides once a pass, and the gap it
// could have reached next goes to another item.
TEST(Moves, AnItemSlidesOnceAPass) {
  LevelManager m;
  Load(m,
       "MODE 0\nSIZE 5/3\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 0/10/20\n11 14 14 11 11\n11 11 11 11 11\n11 11 11 11 11\n",
       "1..20 2..30 3..10");
  const int first = m.GetSquare(0, 0)->item;  // slides to (1, 1), then could go on to (2, 2)
  const int other = m.GetSquare(3, 1)->item;  // slides to (2, 2) when that is still free
  Drag(m, {{4, 0}, {4, 1}, {4, 2}});
  EXPECT_EQ(m.FindItem(first)->square, m.GetSquare(1, 1) - m.squares.data());
  EXPECT_EQ(m.FindItem(other)->square, m.GetSquare(2, 2) - m.squares.data());
  ExpectLinked(m);
}

// A cage takes the chain's length as damage and holds its item until its hit points are 0.
TEST(Moves, CagesHoldUntilTheirHitPointsRunOut) {
  struct Case {
    int cageHP, chain;
    bool broken;
  } cases[] = {{5, 3, false}, {3, 3, true}, {2, 3, true}, {4, 3, false}};
  for (const Case& c : cases) {
    LevelManager m;
    Load(m,
         "MODE 4\nSIZE 3/2\nLIMIT 0/10\nCOLOR LIMIT 3\nSTARS 0/10/20\nCAGE " + std::to_string(c.cageHP) +
             "\n13 11 11\n11 11 11\n",
         "000 121");
    const int caged = m.GetSquare(0, 0)->item;
    Drag(m, {{0, 0}, {1, 0}, {2, 0}});
    Square& cage = *m.GetSquare(0, 0);
    EXPECT_EQ(cage.cageHP, std::max(c.cageHP - c.chain, 0)) << c.cageHP;
    EXPECT_EQ(cage.type == SquareTypes::WIREBLOCK, !c.broken) << c.cageHP;
    EXPECT_EQ(m.FindItem(caged) != nullptr, !c.broken) << c.cageHP;
    EXPECT_EQ(m.settings.TargetCages, c.broken ? 0 : 1) << c.cageHP;
  }
}

TEST(Moves, BlocksAndSolidBlocks) {
  LevelManager m;
  Load(m, "MODE 3\nSIZE 3/2\nLIMIT 0/10\nCOLOR LIMIT 3\nSTARS 0/10/20\n61 11 11\n14 11 11\n", "000 .12");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(m.settings.targetBlocks, 1);
  EXPECT_EQ(m.GetSquare(0, 0)->type, SquareTypes::BLOCK);
  EXPECT_EQ(m.GetSquare(0, 1)->type, SquareTypes::EMPTY);  // the solid block beside it broke
}

TEST(Moves, SixItemsReleaseAFlowerThatStripesAnItem) {
  LevelManager m;
  Load(m, kHeader + Plain(4, 4), "0000 1100 2312 3123");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}}, false);
  EXPECT_TRUE(m.FindItem(m.GetSquare(2, 1)->item)->light);  // the sixth glows
  m.PointerReleased();
  EXPECT_TRUE(m.CheckFlowerStillFly());
  Advance(m, 3);
  EXPECT_FALSE(m.CheckFlowerStillFly());
  int striped = 0;
  for (const auto& [id, it] : m.items) striped += it.IsExtraItem();
  EXPECT_EQ(striped, 1);
}

// Two striped items in a chain fire a cross and their own lines at the chain's last item.
// The chain's striped items fire before the sixth item's flower looks for a plain item to aim at: when
// the blast leaves none, no flower sets off.
TEST(Moves, AFlowerNeedsAPlainItemLeftByTheBlasts) {
  LevelManager m;
  Load(m, "MODE 0\nSIZE 6/2\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 10000/20000/30000\n" + Plain(6, 2),
       "v0000h .....1");  // the cross at the last item takes the one plain item left
  Drag(m, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
  EXPECT_FALSE(m.CheckFlowerStillFly());
}

TEST(Moves, StripedItemsFireAtTheLastItem) {
  LevelManager m;
  Load(m, "MODE 0\nSIZE 5/5\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 10000/20000/30000\n" + Plain(5, 5),
       "hv012 12312 23123 31231 12312");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  // Row 0 and column 2 are cleared: 3 chain items, 2 more of row 0, 4 of column 2.
  EXPECT_EQ(m.CoinsWonREAL, 2);
  EXPECT_EQ(m.LevelManager::Score, (3 + 2 + 4) * 10);
  ExpectLinked(m);
}

TEST(Moves, ThrivingBlocksSpreadAndTakeTheItem) {
  LevelManager m;
  engine::Random::Seed(1);
  Load(m, kHeader + "18 11 11 11\n11 11 11 11\n11 11 11 11\n11 11 11 11\n", ".012 3012 2301 1230");
  int thriving = 1;
  for (int move = 0; move < 8 && thriving == 1; ++move) {
    m.FinishMove();
    thriving = 0;
    for (const Square& s : m.squares) thriving += s.type == SquareTypes::THRIVING;
  }
  EXPECT_EQ(thriving, 2);
  for (const Square& s : m.squares)
    if (s.type == SquareTypes::THRIVING) EXPECT_EQ(s.item, -1);
}

}  // namespace
}  // namespace Match3

namespace Match3 {
namespace {

// A chain holding one vertical striped item previews its column through the chain's last item, and a
// horizontal striped item on that column adds its row.
TEST(Moves, ThePreviewFollowsStripedItemsAcross) {
  LevelManager m;
  Load(m, "MODE 0\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 10000/20000/30000\n" + Plain(4, 4),
       "v001 1232 2312 31h3");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}}, false);
  std::vector<int> lit = m.HighlightedSquares();
  std::sort(lit.begin(), lit.end());
  // Column 2 (through the last item), then row 3 from the horizontal item at (2, 3).
  EXPECT_EQ(lit, (std::vector<int>{2, 6, 10, 12, 13, 14, 15}));
  Drag(m, {{1, 0}}, false);  // the last leaves: the preview moves to (1, 0)
  lit = m.HighlightedSquares();
  std::sort(lit.begin(), lit.end());
  EXPECT_EQ(lit, (std::vector<int>{1, 5, 9, 13}));
}

}  // namespace
}  // namespace Match3
