/*
 * Drives TicTacToeGame through scoring, turns, the take-back after a loss, who opens, the strength
 * tabs and the best score. GameOn puts a game into a chosen position by setting its board, move
 * list and move count together. Marks then go in through Unesi for the player and BotIgra for the
 * bot, and a refused move comes back as not Placed. The last test plays full games with a
 * searching player built from Minimax and SafeMove.
 */
#include "minigames/board_reflex/tic_tac_toe/one_player.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board_fixture.h"
#include "engine/math/random.h"

namespace MiniGames_TicTacToe {
namespace {

// A game on a board laid out by hand, with the player to move.
TicTacToeGame GameOn(const char* text, int strength) {
  TicTacToeGame game;
  game.Tezina = strength;
  do {
    // Each try takes its seed from the generator itself; a constant seed here would repeat one
    // draw and could loop forever.
    engine::Random::Seed(engine::Random::Next());
  } while (game.Resetuj(strength) >= 0);  // a board the player opens
  game.Stanje = ParseBoard(text);
  for (int cell = 0; cell < kCells; ++cell) {
    // Marks are listed in cell order, not in the order of play, so only moves made afterwards have
    // a true place in the history.
    if (game.Stanje[cell] != Mark::None) game.moves.push_back(cell);
  }
  game.brojPoteza = static_cast<int>(game.moves.size());
  return game;
}

TEST(TicTacToeGame, BoardsScoreAndPayByStrength) {
  struct Case {
    int strength;
    const char* board;
    int cell;
    BoardResult result;
    int score, coins;
  };
  const Case cases[] = {
      {kEasy, "xx.oo....", 2, BoardResult::PlayerWin, 10, 2},
      {kMedium, "xx.oo....", 2, BoardResult::PlayerWin, 25, 3},
      {kExpert, "xx.oo....", 2, BoardResult::PlayerWin, 50, 5},
      {kEasy, "xoxxooo.x", 7, BoardResult::Draw, 3, 0},
      {kMedium, "xoxxooo.x", 7, BoardResult::Draw, 6, 0},
      {kExpert, "xoxxooo.x", 7, BoardResult::Draw, 9, 0},
      // A ninth mark that completes a line wins.
      {kEasy, "xoxoxoox.", 8, BoardResult::PlayerWin, 10, 2},
  };
  for (const Case& c : cases) {
    TicTacToeGame game = GameOn(c.board, c.strength);
    // From 40 with a best of 45 the cases fall on both sides of a record: an easy draw gives 43, a
    // medium draw 46.
    game.currentScore = 40;
    game.maxScore = 45;
    const MoveOutcome outcome = game.Unesi(c.cell);
    EXPECT_EQ(outcome.result, c.result) << c.board;
    EXPECT_EQ(outcome.scoreAdded, c.score);
    EXPECT_EQ(outcome.coinsAdded, c.coins);
    EXPECT_EQ(game.currentScore, 40 + c.score);
    EXPECT_EQ(game.userCoinsCount, c.coins);
    EXPECT_EQ(outcome.newBest, 40 + c.score > 45);
    EXPECT_EQ(game.maxScore, std::max(45, 40 + c.score));
    EXPECT_EQ(game.draw, c.result == BoardResult::Draw);
    EXPECT_FALSE(game.BotToMove()) << "no bot move after a result";
    // On the "xx.oo...." boards cell 5 is still empty, so the refusal there comes from the result
    // and not from a used cell.
    EXPECT_FALSE(game.Unesi(c.board[0] == '.' ? 0 : 5).Placed()) << "a finished board takes no mark";
  }
}

TEST(TicTacToeGame, PlayerAndBotTakeTurns) {
  TicTacToeGame game = GameOn(".........", kEasy);
  EXPECT_FALSE(game.BotIgra().Placed()) << "the bot waits for the player";
  ASSERT_TRUE(game.Unesi(0).Placed());
  EXPECT_TRUE(game.BotToMove());
  EXPECT_FALSE(game.Unesi(1).Placed()) << "no second mark in the bot's turn";
  EXPECT_FALSE(game.SetMediumDifficulty()) << "no change of strength in the bot's turn";
  const MoveOutcome reply = game.BotIgra();
  ASSERT_TRUE(reply.Placed());
  EXPECT_EQ(game.Stanje[reply.cell], kBot);
  EXPECT_FALSE(game.BotIgra().Placed()) << "the bot never moves twice";
  EXPECT_FALSE(game.Unesi(0).Placed()) << "a used cell";
  EXPECT_FALSE(game.Unesi(9).Placed());
  EXPECT_EQ(game.brojPoteza, 2);
  EXPECT_EQ(game.moves, (std::vector<int>{0, reply.cell}));
}

TEST(TicTacToeGame, ContinueTakesBackTheLosingPair) {
  // The bot holds 3 and 4 and the player leaves 5 open.
  TicTacToeGame game = GameOn("x..oo.x..", kExpert);
  ASSERT_TRUE(game.Unesi(8).Placed());
  const MoveOutcome win = game.BotIgra();
  ASSERT_EQ(win.result, BoardResult::BotWin);
  EXPECT_EQ(win.cell, 5);
  EXPECT_EQ(win.line, 1);
  EXPECT_TRUE(game.BotPobedio);
  EXPECT_EQ(game.currentScore, 0);
  EXPECT_FALSE(game.Unesi(1).Placed());

  // The return value matches the marks taken back: the bot's on 5 and the player's on 8, which
  // brings the count from 6 to 4.
  EXPECT_EQ(game.ContinueGame(), 2);
  EXPECT_EQ(game.Stanje, ParseBoard("x..oo.x.."));
  EXPECT_EQ(game.brojPoteza, 4);
  EXPECT_EQ(ProveriKrajIgre(game.Stanje, kBot), -1);
  EXPECT_FALSE(game.BotPobedio);
  EXPECT_TRUE(game.PlayerToMove());
  EXPECT_TRUE(game.Unesi(5).Placed()) << "the player can now block";
}

TEST(TicTacToeGame, WhoOpensTheNextBoard) {
  int botOpened = 0;
  constexpr int kBoards = 4000;
  engine::Random::Seed(99);
  for (int i = 0; i < kBoards; ++i) {
    TicTacToeGame game;
    game.StartGame();
    game.Stanje = kEmptyBoard;
    const int opening = game.ResetGame();
    if (opening >= 0) {
      ++botOpened;
      EXPECT_EQ(game.brojPoteza, 1);
      EXPECT_TRUE(game.PlayerToMove());
    }
  }
  // Over 4000 boards the standard deviation is about 0.007, so 0.025 allows over three of them,
  // and the fixed seed makes the count repeatable.
  EXPECT_NEAR(botOpened / double(kBoards), 0.3, 0.025);

  // After the bot's win a restart is always opened by the bot, and only that one board.
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    engine::Random::Seed(seed);
    TicTacToeGame game = GameOn("x..oo.x..", kMedium);
    game.Unesi(8);
    // Medium does not always take the win, so seeds where it plays elsewhere say nothing about a
    // restart after a loss and are passed over.
    if (game.BotIgra().result != BoardResult::BotWin) continue;
    game.StartGame();
    EXPECT_EQ(game.brojPoteza, 1) << seed;
    EXPECT_EQ(game.moves.size(), 1u);
    EXPECT_FALSE(game.BotPobedio);
  }
}

TEST(TicTacToeGame, StrengthTabs) {
  TicTacToeGame game = GameOn("x...o....", kEasy);
  game.tab = 0;
  EXPECT_FALSE(game.SetEasyDifficulty()) << "already easy";
  EXPECT_EQ(game.brojPoteza, 2);

  game.currentScore = 30;
  game.userCoinsCount = 4;
  EXPECT_TRUE(game.SetExpertDifficulty());
  EXPECT_EQ(game.Tezina, kExpert);
  EXPECT_EQ(game.tab, 2);
  EXPECT_LE(game.brojPoteza, 1) << "a new board";
  EXPECT_EQ(game.currentScore, 30) << "a change of strength is free";
  EXPECT_EQ(game.userCoinsCount, 4);

  while (game.brojPoteza != 0) game.Resetuj(kExpert);
  // Two marks are placed on an empty board so that a new layout shows: the refused request must
  // leave the count at 2, the hard one must bring it to 1 or 0.
  game.Unesi(0);
  game.BotIgra();
  EXPECT_FALSE(game.SetExpertDifficulty()) << "already expert";
  EXPECT_EQ(game.brojPoteza, 2);
  EXPECT_TRUE(game.SetHardDifficulty()) << "the hard request lays out a board even at expert";
  EXPECT_LE(game.brojPoteza, 1);
  EXPECT_EQ(game.Tezina, kExpert);

  EXPECT_TRUE(game.SetMediumDifficulty());
  EXPECT_EQ(game.tab, 1);
  game.SetHardDifficulty();
  EXPECT_EQ(game.Tezina, kExpert) << "3 is stored as 4";
  EXPECT_EQ(game.tab, 1) << "the hard request leaves the tabs";
  game.PodesiMarker();
  EXPECT_EQ(game.tab, 0);
  EXPECT_EQ(game.Tezina, kExpert);

  game.Resetuj(3);
  EXPECT_EQ(game.Tezina, kExpert);
  game.SetDifficulty(7);
  EXPECT_EQ(game.tab, 2);
}

TEST(TicTacToeGame, BestScoreRisesAsItIsPassed) {
  TicTacToeGame game;
  game.LoadBestScore(15);
  game.StartGame();
  EXPECT_FALSE(game.AddScore(10));
  EXPECT_FALSE(game.AddScore(5)) << "equal is no record";
  EXPECT_TRUE(game.AddScore(1));
  EXPECT_EQ(game.maxScore, 16);
  // The best score follows a record at once, but the value kept from the start of the game stays
  // at 15 until the next StartGame makes it 16.
  EXPECT_EQ(game.startMaxScore, 15);
  game.StartGame();
  EXPECT_EQ(game.currentScore, 0);
  EXPECT_EQ(game.startMaxScore, 16);
}

// A player that never loses when it can help it, picking at random among such moves.
int Minimax(Board& board, bool botNext) {
  // Values are from the player's side: 1 for a win, 0 for a draw, -1 for a loss. Lines are tested
  // before the full board, because the ninth mark can still complete one.
  if (ProveriKrajIgre(board, kPlayer) >= 0) return 1;
  if (ProveriKrajIgre(board, kBot) >= 0) return -1;
  if (EmptyCount(board) == 0) return 0;
  // The table lives across calls and games, which works because a value depends only on the board
  // and the turn.
  static std::map<std::pair<Board, bool>, int> known;
  if (auto found = known.find({board, botNext}); found != known.end()) return found->second;
  // 2 and -2 lie outside the values -1 to 1, so the first move tried always replaces them.
  int best = botNext ? 2 : -2;
  for (int cell = 0; cell < kCells; ++cell) {
    if (board[cell] != Mark::None) continue;
    // The trial mark goes on the caller's board and is taken off again before the next cell, so
    // the board is unchanged on return.
    board[cell] = botNext ? kBot : kPlayer;
    const int value = Minimax(board, !botNext);
    board[cell] = Mark::None;
    best = botNext ? std::min(best, value) : std::max(best, value);
  }
  known[{board, botNext}] = best;
  return best;
}

int SafeMove(Board board) {
  std::vector<int> safe;
  for (int cell = 0; cell < kCells; ++cell) {
    if (board[cell] != Mark::None) continue;
    board[cell] = kPlayer;
    if (ProveriKrajIgre(board, kPlayer) >= 0) return cell;
    if (Minimax(board, true) >= 0) safe.push_back(cell);
    board[cell] = Mark::None;
  }
  // The list holds at least one move as long as the player can still force a draw: that is so on
  // an empty board and after any single opening mark, and each safe move keeps it so.
  return safe[engine::Random::Range(0, static_cast<int>(safe.size()))];
}

TEST(TicTacToeGame, EveryStrengthCanBeBeaten) {
  for (int strength : {kEasy, kMedium, kExpert}) {
    int wins = 0;
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
      engine::Random::Seed(seed);
      TicTacToeGame game;
      game.Tezina = strength;
      game.StartGame();
      while (!game.BoardOver()) {
        const int before = game.brojPoteza;
        ASSERT_TRUE(game.Unesi(SafeMove(game.Stanje)).Placed());
        if (game.BotToMove()) {
          const Board board = game.Stanje;
          const MoveOutcome reply = game.BotIgra();
          ASSERT_TRUE(reply.Placed());
          ASSERT_EQ(board[reply.cell], Mark::None);
          // Each round begins with the player to move, so the player's mark and the reply add two.
          ASSERT_EQ(game.brojPoteza, before + 2);
        }
      }
      EXPECT_NE(game.Result(), BoardResult::BotWin) << "a careful player never loses";
      wins += game.Result() == BoardResult::PlayerWin;
    }
    EXPECT_GT(wins, 0) << "strength " << strength;
  }
}

}  // namespace
}  // namespace MiniGames_TicTacToe
