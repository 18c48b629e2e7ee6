#pragma once
// The rules of the match-3 game, apart from frames and pictures: the board of squares and items, the
// chain the player draws, the resolution of a move (destruction, gravity, refill, striped blasts,
// flowers, ingredients), bombs, targets and score, the hint search, and the states of one level run.
// Time enters only through Update(dt); the scene shows what these fields hold and plays the events.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/signal.h"
#include "minigames/match3/level_file.h"

namespace Match3 {

enum class GameState {
  Map = 0,
  PrepareGame,
  PrepareBoosts,
  Playing,
  Highscore,
  GameOver,
  Pause,
  PreWinAnimations,
  Win,
  WaitForPopup,
  WaitAfterClose,
  BlockedGame,
  Tutorial,
  PreTutorial,
  WaitForPotion,
  PreFailed,
  PreFailedBomb,
  RegenLevel,
};
const char* StateName(GameState state);

enum class ItemsTypes {
  NONE = 0,
  VERTICAL_STRIPPED = 1,
  HORIZONTAL_STRIPPED = 2,
  PACKAGE = 3,    // reserved
  CHOCOBOMB = 4,  // reserved
  INGREDIENT = 5,
  BOMB = 6,
};

inline constexpr int kIngredientColour = 1000;  // an ingredient of kind i has COLOR 1000 + i
inline constexpr float kExtraItemEvery = 6;     // every how many chain items a flower is earned
inline constexpr int kFlowers = 20;             // the flower pool

// How long a collected thing flies to its box: its path runs to 0.5 at a speed of 0.4 to 0.6.
float FlightSeconds();

struct Item {
  int id = 0;
  int square = -1;  // index of its square, -1 while it belongs to none
  int COLOR = -1;   // -1 until it has chosen one
  ItemsTypes CurrentType = ItemsTypes::NONE;
  ItemsTypes NextType = ItemsTypes::NONE;
  int bombTimer = 0;
  bool awaken = false;  // in the player's chain
  bool light = false;   // shows the glow: a bomb in the chain, or the item whose end releases a flower
  bool destroying = false;
  bool extraChecked = false;
  bool fallIn = false;  // made by a refill: it falls in from above
  bool IsExtraItem() const {
    return CurrentType == ItemsTypes::VERTICAL_STRIPPED || CurrentType == ItemsTypes::HORIZONTAL_STRIPPED;
  }
  bool IsIngredient() const { return CurrentType == ItemsTypes::INGREDIENT; }
};

struct Square {
  int col = 0, row = 0;
  SquareTypes type = SquareTypes::EMPTY;
  std::vector<SquareTypes> block;  // obstacle layers in the order made; the last is on top
  int cageHP = 0, OldcageHP = 0;
  int item = -1;  // id of its item, -1 for none
  bool hightlighted = false;

  bool IsNone() const { return type == SquareTypes::NONE; }
  bool CanGoInto() const {
    return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK || type == SquareTypes::WIREBLOCK;
  }
  bool CanFallInto() const { return type == SquareTypes::EMPTY || type == SquareTypes::BLOCK; }
  bool CanGoOut() const { return type != SquareTypes::WIREBLOCK; }
  bool IsHaveDestroybleObstacle() const { return type == SquareTypes::SOLIDBLOCK || type == SquareTypes::THRIVING; }
  bool Stops() const {  // stops items falling from the top
    return type == SquareTypes::WIREBLOCK || type == SquareTypes::SOLIDBLOCK || type == SquareTypes::UNDESTROYABLE ||
           type == SquareTypes::THRIVING;
  }
};

// What the scene shows or plays besides the board's state.
struct Event {
  enum Kind {
    Pop,          // an item destroyed: col, row, value = its type (-1: faded by a regeneration), colour
    Blast,        // a line blast: col, row, value = 1 horizontal, 0 vertical
    BlockHit,     // an obstacle layer removed: col, row, type = the layer
    CageHit,      // a cage took damage: col, row
    Flight,       // a collected thing flies to its box: col, row, value = box, colour = what it shows
    FlightEnd,    // value = box
    FlowerStart,  // value = flower, col, row = its start (row -1: from the moves label)
    FlowerLand,   // value = flower
    Select,       // an item joined the chain: value = chain length
    Praise,       // value = 0, 1, 2
    Star,         // value = star reached
    Striped,      // an item became striped or a bomb: col, row
    Tip,          // the hint bounces
    NoMoreMatches,
    BombFail,    // a bomb ran out: col, row
    Banner,      // the level-complete banner is shown
    Drop,        // items landed
    FailDialog,  // the fail dialog opens
    LevelStart,
    Complete,  // the level is won: its closing sequence begins
  };
  Kind kind;
  int col = 0, row = 0, value = 0, colour = 0;
  SquareTypes type = SquareTypes::NONE;
  float seconds = 0;  // a flight's length
};

// One target box of the level display: the entry it counts, what it shows, and how far it is.
struct TargetBoxInfo {
  int entry = 0;  // the target entry whose flights land in it
  std::string sprite;
  std::string text;  // "collected/total", or the stars or bombs reached over those wanted
  bool done = false;
};

// The target boxes of a dialog that shows a level before it is played: one per entry that wants
// something, each with the count wanted ("-" on a bombs level, the star on a score level).
std::vector<TargetBoxInfo> DialogTargets(const LevelSettings& level);
// The level's goal in words, from the description texts (1 blocks, 2 collect, 3 items, 4 cages, 5 bombs,
// 6 a score for stars, with "%n" the score and "%s" the star, 7 a score for the first star).
std::string TargetDescription(const LevelSettings& level, const std::vector<std::string>& descriptions);

// One collected thing on its way to its target box.
struct Flight {
  int box = 0;
  float left = 0;  // seconds
  bool bomb = false;
};

// One flower of the pool: free, waiting at its start while a move resolves, or flying to its target.
struct Flower {
  bool shown = false;
  bool flying = false;
  float fromX = 0, fromY = 0;  // start, in board squares (col, row)
  float x = 0, y = 0;          // where it is now
  int target = -1;             // item id
  float progress = 0;
  float speed = 0;
  bool directFly = false;
};

class LevelManager {
 public:
  // The level run's events; listeners attach when enabled and detach when disabled.
  using GameStateEvents = engine::Signal<>;
  static inline GameStateEvents OnMapState, OnEnterGame, OnLevelLoaded, OnMenuPlay, OnMenuComplete, OnStartPlay, OnWin,
      OnLose;
  void MenuPlayEvent() { OnMenuPlay(); }

  // Level settings and the record of the visit.
  LevelSettings settings;
  std::vector<CollectedIngredients> collectedIngredients;  // the ingredient kinds the files name by index
  int currentLevel = 1;
  int levelCount = 24;     // winning this level ends the run
  std::string levelError;  // why the current level could not be read

  static inline int Score = 0;
  static inline int GlobalScore = 0;
  static inline bool allowTimer = false;  // countdown runs; set by the first banner tap, never cleared

  // Board.
  std::vector<Square> squares;
  std::map<int, Item> items;
  std::vector<Event> events;

  // Chain and move.
  std::vector<int> destroyAnyway;
  int selectedColor = -1;
  std::vector<ItemsTypes> gatheredTypes;
  int extraCageAddItem = 0;
  bool dragBlocked = false;
  bool resolving = false;  // a released move has not ended yet
  int moveID = 0;
  int combo = 0;
  bool thrivingBlockDestroyed = false;

  // Score, targets, coins.
  int stars = 0;
  int scoreForItem = 10, scoreForBlock = 100, scoreForWireBlock = 100, scoreForSolidBlock = 100,
      scoreForThrivingBlock = 100;
  int TargetBombs = 0;
  std::vector<int> bombTimers;
  std::vector<Flight> flights;
  int CoinsWonREAL = 0;
  int CoinsWon = 0;

  std::vector<Flower> flowers = std::vector<Flower>(kFlowers);
  std::vector<int> nextMoveItems;  // the hint
  bool gotTip = false;
  bool bannerShown = false;
  bool tutorialShowed = false;
  bool canContinue = true;  // the free continue, once a level
  bool developer = false;
  bool endScreen = false;  // the run is over: the last level was won, or a level is missing or broken
  int music = -1;          // the tune that should play: -1 none, 0 menu, 1 game
  // Reads a level file; unset, the game's resources are read.
  std::function<std::optional<std::string>(const std::string&)> readLevel;

  // States.
  GameState GameStatus() const { return state_; }
  void SetGameStatus(GameState state);
  bool IngredientFly() const { return !flights.empty(); }
  bool DragBlocked() const { return dragBlocked; }
  int TargetBlocks() const { return settings.targetBlocks; }
  void SetTargetBlocks(int value) { settings.targetBlocks = value; }

  // Levels. LoadLevel reads "OpenLevel" (1 when missing), then the level text from `read`.
  void SceneStart();
  void PrepareGame();
  // The text of level `n`, read twice before it counts as missing.
  std::optional<std::string> LoadDataFromLocal(int n);
  std::optional<std::string> LevelText(int n) const;
  // Level `n` as a dialog shows it before play, read apart from the level being played; false when it
  // is missing or broken.
  bool ReadLevel(int n, LevelSettings& into) const;
  void InitLevel();
  void CheckWinLose(bool arrivalDuringMove = false);
  bool TargetReached() const;

  // Input, in board coordinates: the item under the pointer (-1 none) while held, and the release.
  void PointerHeld(int itemUnderPointer);
  void PointerReleased();
  void DropChain();
  void DeveloperKey(char key);
  void BackKey();

  // Per frame.
  void Update(float dt);

  // Dialog actions.
  void OpenPause();
  void Resume();
  void GoOnFailed();
  void Again();
  void TapBanner();
  bool CanGoOn() const;  // the free continue is offered
  void NoMatches();

  // Board queries.
  Square* GetSquare(int col, int row, bool safe = false);
  const Square* GetSquare(int col, int row) const;
  Item* ItemAt(int col, int row);
  Item* FindItem(int id);
  Square& SquareOf(const Item& item) { return squares[static_cast<std::size_t>(item.square)]; }
  std::vector<int> GetItems() const;  // rows from the top, left to right
  std::vector<Square*> GetSquaresAround(const Square& square);
  std::vector<Square*> GetBottomRow();
  std::vector<int> GetRandomItems(int count);
  std::vector<int> GetIngredients(int kind) const;
  std::vector<int> GetRow(int row);  // one entry per square, -1 for none
  std::vector<int> GetColumn(int col);
  std::vector<Square*> GetRowSquare(int row);
  std::vector<Square*> GetColumnSquare(int col);
  std::vector<Square*> GetSquares();
  std::vector<int> GetItemsAround(const Square& square);
  std::vector<int> GetAllExtraItems() const;
  std::vector<Square*> GetAllNeghbors(const Square& square);  // below, above, left, right
  bool IsHaveSolidAbove(const Square& square);
  void SetCage(Square& square, int cageHP);
  void SetActiveCage(Square& square, bool active);
  void AddDagame(Square& square, int damage);
  // The squares that the chain's striped items will clear, through the chain's last item, following
  // every striped item those lines reach, each once.
  std::vector<int> HighlightedSquares();
  int MaxCols() const { return settings.maxCols; }
  int MaxRows() const { return settings.maxRows; }

  // Board building and changes.
  void GenerateLevel();
  Item* GenItem(Square& square, bool falling);
  void GenColor(Item& item);
  void GenerateNewItems(bool falling);
  void DestroyBlock(Square& square);
  bool IsCageGoingToBroke(Square& square, int extraDamage);
  bool CheckDamage(Square& square, int damage);
  void DestroyItem(int id, bool showScore, bool directly);
  void DestroyHorizontal(int id);
  void DestroyVertical(int id);
  void ChangeType(Item& item);
  void SetupBomb(Item& item);
  void ReGenLevel();

  // A move.
  void FallingDown();
  void FindMatches() { FallingDown(); }
  void CheckIngredient();
  bool GetNearEmptySquares(Item& item) { return Slide(item); }
  bool IsAllItemsFallDown() const { return !resolving || state_ == GameState::PreWinAnimations; }
  void RestartTimer() { countdown_ = 0; }
  void FinishMove();
  void ThrivingSpread();
  void BombTick();
  void InitBombs();
  bool CheckFlowerStillFly() const;

  // Score and targets.
  void PopupScore(int value, int col, int row, int color);
  void CheckStars();
  float BarFill() const;
  void CheckCollectedTarget(const Item& item);
  // The level display's target boxes: one per entry wanted at the level start, or one for the
  // blocks, cages, score or bombs.
  std::vector<TargetBoxInfo> TargetBoxes() const;

  // Hints: the hint search over the shapes; fills nextMoveItems, ordered so that each touches the next.
  bool CheckPossibleCombines();

 private:
  GameState state_ = GameState::Map;
  int nextId_ = 1;
  float winTimer_ = 0;
  int winStep_ = 0;
  int winFlowers_ = 0;
  float countdown_ = 0;
  float hintTimer_ = 0;
  float tipTimer_ = -1;
  float regenTimer_ = -1;
  float bombsTimer_ = -1;
  float bombFailTimer_ = -1;
  float moveTimer_ = 0;
  float pauseDelay_ = -1;
  float failDelay_ = -1;
  float startDelay_ = -1;
  bool judgeOnResume_ = false;
  std::vector<int> targetTotals_;  // each entry's count at the level start
  int blocksTotal_ = 0, cagesTotal_ = 0;
  int flyInLevel_ = 0;

  void StartFlower(float col, float row, bool directFly);
  void UpdateFlowers(float dt);
  void UpdateWin(float dt);
  void UpdateHints(float dt);
  void LandFlower(Flower& flower);
  void FireGathered(int id);
  void Blast(int square, bool horizontal, int id);
  bool FallOut(Square& square);
  bool Slide(Item& item);
  void RemoveItem(int id);
  void ArriveFlight(const Flight& flight);
};

}  // namespace Match3
