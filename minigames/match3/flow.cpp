// The states of a level run: level start, the win and loss rule, the countdown, the closing sequence of
// a won level, pause and continue, the player's chain input, and the timers that drive them (the score
// and targets are in targets.cpp).
#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "minigames/match3/level_manager.h"

namespace Match3 {

using engine::Preferences;

// The table is indexed by the numeric value of the state, so its order has to match the
// enumerators of GameState; a new state needs its name at the same position.
const char* StateName(GameState state) {
  static const char* const kNames[] = {
      "Map",      "PrepareGame",      "PrepareBoosts", "Playing",      "Highscore",      "GameOver",
      "Pause",    "PreWinAnimations", "Win",           "WaitForPopup", "WaitAfterClose", "BlockedGame",
      "Tutorial", "PreTutorial",      "WaitForPotion", "PreFailed",    "PreFailedBomb",  "RegenLevel"};
  return kNames[static_cast<int>(state)];
}

// state_ is stored before the entry actions run, and several of those call this method again.
// PrepareGame, for instance, passes on to WaitForPopup when the level loads, and Win passes on to
// PrepareGame. After a call the current state may therefore differ from the argument.
void LevelManager::SetGameStatus(GameState state) {
  const GameState old = state_;
  state_ = state;
  engine::Log::Info("Setovao status na:{}", StateName(state));
  // Leaving play drops a chain that is still being drawn, as a short release does.
  if (old == GameState::Playing && state != GameState::Playing && !destroyAnyway.empty() && !resolving) DropChain();
  switch (state) {
    case GameState::Map:
      music = 0;
      break;
    case GameState::PrepareGame:
      music = 1;
      PrepareGame();
      break;
    case GameState::PrepareBoosts:
      SetGameStatus(GameState::Playing);
      break;
    case GameState::Playing:
      hintTimer_ = 0;
      break;
    case GameState::GameOver:
      music = -1;
      // Update counts this down and raises FailDialog only if the state is still GameOver at that
      // point.
      failDelay_ = 0.05f;
      // A loss sends the saved progress back to level 1. GoOnFailed writes currentLevel back when
      // the player continues.
      Preferences::SetInt("OpenLevel", 1);
      break;
    case GameState::PreWinAnimations:
      music = -1;
      // UpdateWin takes over from here: its step 0 runs after one second.
      winStep_ = 0;
      winTimer_ = 1;
      events.push_back({Event::Complete});
      break;
    case GameState::Win: {
      OnMenuComplete();
      OnWin();
      // Level progress: the next level of this visit.
      const int open = Preferences::GetInt("OpenLevel");
      engine::Log::Info("currentlevel = {}", open);
      // PrepareGame reads this key to choose the level, so it must be written before the state
      // change below. Winning with 3 stored loads level 4.
      Preferences::SetInt("OpenLevel", open + 1);
      SetGameStatus(GameState::PrepareGame);
      break;
    }
    case GameState::WaitForPopup:
      InitLevel();
      OnLevelLoaded();
      break;
    default:
      break;
  }
}

void LevelManager::SceneStart() {
  GlobalScore = 0;
  Score = 0;
  SetGameStatus(GameState::PrepareGame);
}

// Clears what the last level left behind, then loads the level stored under OpenLevel. Both
// failure exits and the exit after the last level set endScreen and return before the change to
// WaitForPopup, so no board is built and the state stays PrepareGame.
void LevelManager::PrepareGame() {
  Score = 0;
  stars = 0;
  moveID = 0;
  selectedColor = -1;
  destroyAnyway.clear();
  gatheredTypes.clear();
  flights.clear();
  for (Flower& f : flowers) f = Flower{};
  settings.ingrTarget.clear();
  settings.collectItems.fill(CollectItems::None);
  settings.targetBlocks = settings.TargetCages = 0;
  TargetBombs = 0;
  canContinue = true;
  judgeOnResume_ = false;
  dragBlocked = resolving = false;
  squares.clear();
  items.clear();
  int level = Preferences::GetInt("OpenLevel");
  // A stored value of zero or less counts as level 1 and is written back, because Win adds one to
  // the stored number and not to currentLevel.
  if (level <= 0) {
    level = 1;
    Preferences::SetInt("OpenLevel", 1);
  }
  currentLevel = level;
  const std::string path = LevelPath(level);
  if (level > levelCount) {
    endScreen = true;  // the last level was won
    return;
  }
  std::optional<std::string> text = LoadDataFromLocal(level);
  // An empty levelError means success. A level without text gets an error in the same form, built
  // from its path.
  levelError =
      text ? ProcessGameDataFromString(*text, collectedIngredients, settings, path) : path + ":1: no such level";
  if (!levelError.empty()) {
    // A missing or broken level ends the run on the end screen.
    engine::Log::Error("{}", levelError);
    endScreen = true;
    return;
  }
  events.push_back({Event::LevelStart, 0, 0, level});
  OnEnterGame();
  SetGameStatus(GameState::WaitForPopup);
}

// Runs on entry to WaitForPopup, after the level text has been parsed. The totals are copied
// before play starts because the counts in settings shrink towards zero as targets are met. When
// startDelay_ runs out, Update switches to Playing.
void LevelManager::InitLevel() {
  GenerateLevel();
  GenerateNewItems(false);
  bombTimers.clear();
  countdown_ = 0;
  InitBombs();
  // What the target boxes count from.
  targetTotals_.clear();
  for (const CollectedIngredients& entry : settings.ingrTarget) targetTotals_.push_back(entry.count);
  blocksTotal_ = settings.targetBlocks;
  cagesTotal_ = settings.TargetCages;
  startDelay_ = 1;  // the board's fly-in
}

std::optional<std::string> LevelManager::LoadDataFromLocal(int n) {
  settings.levelLoaded = false;
  return LevelText(n);
}

// Parses level n into the caller's object and leaves the settings of the running level alone. The
// result is true only if the text was found and parsed without an error.
bool LevelManager::ReadLevel(int n, LevelSettings& into) const {
  into = settings;  // a line that the file leaves out keeps the value in force
  into.collectItems.fill(CollectItems::None);
  std::optional<std::string> text = LevelText(n);
  return text && ProcessGameDataFromString(*text, collectedIngredients, into, LevelPath(n)).empty();
}

std::optional<std::string> LevelManager::LevelText(int n) const {
  const std::string path = LevelPath(n);
  // Reading is tried twice before giving up. If readLevel is set it replaces the resource lookup
  // entirely: when it returns nothing, the resources are not asked.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (readLevel) {
      if (auto text = readLevel(path)) return text;
    } else if (engine::Resources::Exists(path)) {
      if (auto text = engine::Resources::ReadText(path)) return text;
    }
  }
  return std::nullopt;
}

// The divisor lies between 0.4 and 0.6, so a flight lasts between about 0.83 and 1.25 seconds.
float FlightSeconds() { return 0.5f / engine::Random::Range(0.4f, 0.6f); }

// Blocks, cages and ingredients count down to zero, while score and bombs count up to a goal.
// CheckWinLose combines this result with the first star and the remaining limit.
bool LevelManager::TargetReached() const {
  switch (settings.target) {
    case Target::SCORE:
      return Score >= settings.GetScoresOfTargetStars();
    case Target::COLLECT:
    case Target::ITEMS:
      return settings.GetRestIngredients() <= 0;
    case Target::BLOCKS:
      return settings.targetBlocks <= 0;
    case Target::CAGES:
      return settings.TargetCages <= 0;
    case Target::BOMBS:
      return TargetBombs >= settings.bombsCollect;
  }
  return false;
}

// While some limit is left, this can only win or do nothing. Once the limit is used up, it can
// also lose. With 0 moves left, a reached block target and a score below star1, the level is lost;
// with 1 move left the same position simply plays on.
void LevelManager::CheckWinLose(bool arrivalDuringMove) {
  const bool reached = TargetReached();
  // A SCORE level is judged by its own score goal alone, so the star1 condition is waived for it
  // here and in the loss test below.
  const bool starOk = Score >= settings.star1 || settings.target == Target::SCORE;
  if (settings.Limit > 0 || arrivalDuringMove) {
    // A collected thing landing while a move resolves can win, but the move itself decides a loss.
    if (reached && starOk) SetGameStatus(GameState::PreWinAnimations);
    return;
  }
  settings.Limit = 0;
  const bool failed = settings.target != Target::BOMBS && !reached;
  if (failed || (Score < settings.star1 && settings.target != Target::SCORE))
    SetGameStatus(GameState::GameOver);
  else if (reached)
    SetGameStatus(GameState::PreWinAnimations);
}

// Compares the squared distance, so diagonals count: an offset of (1,1) gives 2 and passes, (2,0)
// gives 4 and fails. A square is also a neighbour of itself.
bool Neighbours(const Square& a, const Square& b) {
  const int dc = a.col - b.col, dr = a.row - b.row;
  return dc * dc + dr * dr < 4;
}

// Extends or shortens the chain for the item under the pointer. The first item fixes the colour,
// and a later one must match it and lie next to the last item. Holding an item already in the
// chain matters only when it is the second to last, so repeated calls for the newest item do not
// add it again.
void LevelManager::PointerHeld(int id) {
  if (state_ != GameState::Playing || bannerShown) return;
  OnStartPlay();
  if (currentLevel == 1 && !tutorialShowed) tutorialShowed = true;  // the first touch ends the tutorial
  Item* it = FindItem(id);
  if (!it || it->square < 0 || it->IsIngredient()) return;
  if (selectedColor != -1 && selectedColor != it->COLOR) return;
  if (extraCageAddItem < 0) extraCageAddItem = 0;
  selectedColor = it->COLOR;
  if (dragBlocked) return;
  // An item becomes a light when the chain length is a multiple of m. If that item sits in a cage,
  // m grows by one instead: were m 6 and the sixth item caged, m becomes 7 and a free seventh item
  // gets the light.
  const float m = kExtraItemEvery + static_cast<float>(extraCageAddItem);
  auto found = std::find(destroyAnyway.begin(), destroyAnyway.end(), id);
  if (found == destroyAnyway.end()) {
    if (!destroyAnyway.empty()) {
      const Item* last = FindItem(destroyAnyway.back());
      if (!last || last->square < 0 || !Neighbours(SquareOf(*last), SquareOf(*it))) return;
    }
    destroyAnyway.push_back(id);
    const int n = static_cast<int>(destroyAnyway.size());
    // The last value is the item's position in the chain counted from 0 and capped at 9, so the
    // tenth item and later ones share one value.
    events.push_back({Event::Select, 0, 0, std::min(n - 1, 9)});
    if (m > 0 && std::fmod(static_cast<float>(n), m) == 0) {
      if (SquareOf(*it).cageHP <= 0)
        it->light = true;
      else
        extraCageAddItem += 1;
    }
    if (it->IsExtraItem()) gatheredTypes.push_back(it->CurrentType);
    it->awaken = true;
    if (SquareOf(*it).type == SquareTypes::WIREBLOCK) SquareOf(*it).OldcageHP = SquareOf(*it).cageHP;
    return;
  }
  const int n = static_cast<int>(destroyAnyway.size());
  if (m > 0 && std::fmod(static_cast<float>(n), m) == 0 && SquareOf(*it).cageHP > 0) extraCageAddItem -= 1;
  // Moving back one step undoes the last link: in a chain A, B, C, holding B removes C, while
  // holding A changes nothing.
  if (n >= 2 && destroyAnyway[static_cast<std::size_t>(n - 2)] == id) {
    Item* last = FindItem(destroyAnyway.back());
    if (last) {
      if (last->IsExtraItem()) {
        // One matching entry is erased, so another special item of the same type that is still in
        // the chain keeps its own entry.
        auto t = std::find(gatheredTypes.begin(), gatheredTypes.end(), last->CurrentType);
        if (t != gatheredTypes.end()) gatheredTypes.erase(t);
      }
      last->awaken = false;
      last->light = false;
    }
    destroyAnyway.pop_back();
  }
}

void LevelManager::PointerReleased() {
  if (state_ != GameState::Playing || bannerShown) return;
  // Cleared even while the board is blocked, because PointerHeld stores a colour before it checks
  // dragBlocked. Otherwise that colour would limit the next chain.
  selectedColor = -1;
  // A release while a move resolves starts nothing and costs nothing.
  if (dragBlocked) return;
  // A chain of three or more is a move: it blocks the board, then uses up one move if the level is
  // limited by moves. A shorter chain is dropped at no cost.
  if (destroyAnyway.size() >= 3) {
    dragBlocked = true;
    if (settings.limitType == LIMIT::MOVES) settings.Limit -= 1;
    moveID += 1;
    FallingDown();
  } else {
    DropChain();
  }
}

void LevelManager::DropChain() {
  for (int id : destroyAnyway)
    if (Item* it = FindItem(id)) it->awaken = it->light = false;
  destroyAnyway.clear();
  gatheredTypes.clear();
  selectedColor = -1;
}

void LevelManager::DeveloperKey(char key) {
  if (!developer || state_ != GameState::Playing) return;
  if (key == ' ') NoMatches();
  if (key == 'W') SetGameStatus(GameState::PreWinAnimations);
  // With the limit at 1, the next move or countdown second brings it to 0, and CheckWinLose then
  // gives a final verdict.
  if (key == 'L') settings.Limit = 1;
}

void LevelManager::BackKey() {
  if (bannerShown) return;
  if (state_ == GameState::Playing)
    OpenPause();
  else if (state_ == GameState::Pause || state_ == GameState::WaitAfterClose)
    Resume();
}

void LevelManager::OpenPause() {
  // The pause starts only after this short delay. Update checks the state and the banner again
  // then, since either may have changed.
  if (state_ == GameState::Playing && !bannerShown) pauseDelay_ = 0.05f;
}

void LevelManager::Resume() {
  if (state_ != GameState::Pause && state_ != GameState::WaitAfterClose) return;
  SetGameStatus(GameState::Playing);
  // A move or flight that ended during the pause is judged now, and nothing else.
  if (judgeOnResume_ && !resolving && !IngredientFly()) {
    judgeOnResume_ = false;
    CheckWinLose();
  }
}

// Continuing is possible once per level, since GoOnFailed clears canContinue and PrepareGame sets
// it again. A timed level whose time has run out cannot be continued.
bool LevelManager::CanGoOn() const {
  return state_ == GameState::GameOver && canContinue && !(settings.limitType == LIMIT::TIME && settings.Limit <= 0);
}

void LevelManager::GoOnFailed() {
  if (!CanGoOn()) return;
  canContinue = false;
  Preferences::SetInt("OpenLevel", currentLevel);
  if (settings.target == Target::BOMBS) InitBombs();
  music = 1;
  judgeOnResume_ = false;
  SetGameStatus(GameState::Playing);
  // The countdown starts again, and its first pass counts at once.
  countdown_ = 0;
  // With 20 seconds left, the display drops to 19 at once, and the next second is taken only after
  // countdown_ has filled up from 0.
  if (settings.limitType == LIMIT::TIME && !bannerShown && allowTimer && settings.Limit > 0) {
    settings.Limit -= 1;
    CheckWinLose();
  }
}

void LevelManager::Again() {
  // The resets in PrepareGame include Score but not these two totals, which carry over from level
  // to level, so a new run clears them here.
  GlobalScore = 0;
  CoinsWon = 0;
  endScreen = false;
  SetGameStatus(GameState::PrepareGame);
}

void LevelManager::TapBanner() {
  if (!bannerShown) return;
  engine::Log::Info("KlikaNaBaner");
  bannerShown = false;
  allowTimer = true;
}

// Leaving Playing makes the pointer methods ignore input until regenTimer_ runs out and Update
// calls ReGenLevel.
void LevelManager::NoMatches() {
  if (state_ != GameState::Playing) return;
  events.push_back({Event::NoMoreMatches});
  SetGameStatus(GameState::RegenLevel);
  regenTimer_ = 1;
}

// The bomb is counted before the verdict so that the last one needed can win. An arrival during a
// pause is only noted for Resume, and in other states it is not judged.
void LevelManager::ArriveFlight(const Flight& flight) {
  if (flight.bomb) TargetBombs += 1;
  events.push_back({Event::FlightEnd, 0, 0, flight.box});
  if (state_ == GameState::Playing)
    CheckWinLose(resolving);
  else if (state_ == GameState::Pause || state_ == GameState::WaitAfterClose)
    judgeOnResume_ = true;
}

void LevelManager::LandFlower(Flower& flower) {
  flower.shown = flower.flying = false;
  // The index comes from pointer subtraction, so the argument must be an element of flowers and
  // not a copy.
  events.push_back({Event::FlowerLand, 0, 0, static_cast<int>(&flower - flowers.data())});
  if (Item* target = FindItem(flower.target); target && target->square >= 0 && !target->destroying) ChangeType(*target);
  // A landing flower frees the board, but never while a move still resolves.
  if (!resolving) dragBlocked = false;
}

// A shown flower is either waiting to choose a target or flying to it. The target is held by id
// and looked up on each pass, because the item may move or vanish during the flight.
void LevelManager::UpdateFlowers(float dt) {
  for (Flower& f : flowers) {
    if (!f.shown) continue;
    if (!f.flying) {
      if (dragBlocked && resolving) continue;  // waits until the move that made it has resolved
      std::vector<int> pick = GetRandomItems(1);
      if (pick.empty()) {
        f.shown = false;
        events.push_back({Event::FlowerLand, 0, 0, static_cast<int>(&f - flowers.data())});
        continue;
      }
      Item& target = items.at(pick[0]);
      target.NextType =
          engine::Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
      f.target = target.id;
      f.flying = true;
      f.fromX = f.x;
      f.fromY = f.y;
      f.progress = 0;
      f.speed = f.directFly ? 70 : 7;
    }
    Item* target = FindItem(f.target);
    if (target && target->awaken && target->square >= 0) {
      // Its target joined the chain: it gives that up and chooses again from where it is.
      target->NextType = ItemsTypes::NONE;
      f.flying = false;
      continue;
    }
    float tx = f.x, ty = f.y;
    if (target && target->square >= 0) {
      // The current square is read on each pass, so the end point follows an item that falls.
      tx = static_cast<float>(SquareOf(*target).col);
      ty = static_cast<float>(SquareOf(*target).row);
    }
    const float dx = tx - f.fromX, dy = ty - f.fromY;
    // The lower bound avoids a division by zero when the flower starts on its target. Over 5
    // squares the distance is 8; at speed 7.2 and a dt of 0.02, progress grows by 0.018.
    const float distance = std::max(0.1f, std::sqrt(dx * dx + dy * dy) * 1.6f);
    f.speed += 0.2f;
    f.progress += dt * f.speed / distance;
    const float k = std::clamp(f.progress, 0.0f, 1.0f);
    f.x = f.fromX + dx * k;
    f.y = f.fromY + dy * k;
    if (f.progress >= 1) LandFlower(f);
  }
}

// Each pass runs one step once winTimer_ has run out. Steps that wait for flowers or for the board
// set a short timer and keep winStep_, so they are asked again later.
void LevelManager::UpdateWin(float dt) {
  winTimer_ -= dt;
  if (winTimer_ > 0) return;
  switch (winStep_) {
    case 0:  // how many flowers the moves left buy
      // With 12 moves left, 8 flowers start and the limit falls to 4; step 1 then sets the rest to
      // 0.
      winFlowers_ = settings.limitType == LIMIT::TIME ? 3 : std::clamp(settings.Limit, 0, 8);
      winStep_ = 1;
      winTimer_ = 0;
      break;
    case 1:
      if (winFlowers_ > 0) {
        --winFlowers_;
        if (settings.limitType == LIMIT::MOVES) settings.Limit -= 1;
        StartFlower(-1, -1, false);
        winTimer_ = 0.5f;
      } else {
        settings.Limit = 0;
        winStep_ = 2;
      }
      break;
    case 2:
      if (CheckFlowerStillFly()) {
        winTimer_ = 0.3f;
        break;
      }
      winStep_ = 3;
      [[fallthrough]];
    case 3: {
      if (dragBlocked) {
        winTimer_ = 0.1f;
        break;
      }
      // Every special item left goes off, one at a time, and the board settles after each.
      for (int id : GetItems()) {
        Item& it = items.at(id);
        if (it.CurrentType == ItemsTypes::NONE) continue;
        if (SquareOf(it).type == SquareTypes::WIREBLOCK && SquareOf(it).cageHP >= 1) continue;
        DestroyItem(id, false, false);
        FallingDown();
        winTimer_ = 1;
        // The board has just changed, so the remaining ids are not used. Step 3 runs again after a
        // second with a fresh list, until no item qualifies.
        return;
      }
      winStep_ = 4;
      winTimer_ = 1;
      break;
    }
    case 4:
      if (dragBlocked) {
        winTimer_ = 0.2f;
        break;
      }
      bannerShown = true;
      events.push_back({Event::Banner, 0, 0, 1});
      winStep_ = 5;
      winTimer_ = 1.2f;
      break;
    case 5:
      // Moved on first, because entering Win prepares the next level before the call returns.
      winStep_ = 6;
      SetGameStatus(GameState::Win);
      break;
    default:
      break;
  }
}

// Each one-shot timer is tested for being positive before dt is subtracted, so it fires once and
// then rests. The move is finished before the flights are handled, so an arrival in the same pass
// sees the updated resolving flag.
void LevelManager::Update(float dt) {
  if (startDelay_ > 0 && (startDelay_ -= dt) <= 0 && state_ == GameState::WaitForPopup)
    SetGameStatus(GameState::Playing);
  if (resolving && (moveTimer_ -= dt) <= 0) FinishMove();
  if (pauseDelay_ > 0 && (pauseDelay_ -= dt) <= 0) {
    pauseDelay_ = -1;
    if (state_ == GameState::Playing && !bannerShown) SetGameStatus(GameState::Pause);
  }
  if (failDelay_ > 0 && (failDelay_ -= dt) <= 0) {
    failDelay_ = -1;
    if (state_ == GameState::GameOver) events.push_back({Event::FailDialog});
  }
  for (std::size_t i = 0; i < flights.size();) {
    if ((flights[i].left -= dt) > 0) {
      ++i;
      continue;
    }
    // The copy is needed because erase invalidates the element. The index stays put, as the next
    // flight has moved into this place.
    const Flight done = flights[i];
    flights.erase(flights.begin() + static_cast<long>(i));
    ArriveFlight(done);
  }
  UpdateFlowers(dt);
  if (state_ == GameState::PreWinAnimations) UpdateWin(dt);
  if (bombsTimer_ > 0 && (bombsTimer_ -= dt) <= 0) {
    bombsTimer_ = -1;
    int onBoard = 0;
    for (const auto& [id, it] : items)
      if (it.CurrentType == ItemsTypes::BOMB && it.square >= 0) ++onBoard;
    // Only the shortfall is placed: with 5 bombs to collect, 1 on the board and 2 already
    // collected, 2 items are chosen.
    std::vector<int> chosen = GetRandomItems(settings.bombsCollect - onBoard - TargetBombs);
    for (std::size_t k = 0; k < chosen.size(); ++k) {
      Item& it = items.at(chosen[k]);
      it.bombTimer = k < bombTimers.size() ? bombTimers[k] : 0;
      it.NextType = ItemsTypes::BOMB;
      ChangeType(it);
    }
  }
  if (bombFailTimer_ > 0 && (bombFailTimer_ -= dt) <= 0) {
    bombFailTimer_ = -1;
    // Every bomb that has run out goes, the one that flew and any other still on the board.
    std::vector<int> spent;
    for (const auto& [id, it] : items)
      if (it.CurrentType == ItemsTypes::BOMB && it.bombTimer < 1) spent.push_back(id);
    // The ids were gathered first so that removing items does not disturb the loop over the
    // container.
    for (int id : spent) RemoveItem(id);
    FallingDown();
    SetGameStatus(GameState::GameOver);
  }
  if (regenTimer_ > 0 && (regenTimer_ -= dt) <= 0) {
    regenTimer_ = -1;
    ReGenLevel();
  }
  // The countdown of a timed level, once a second.
  if (settings.limitType == LIMIT::TIME && state_ == GameState::Playing && !bannerShown && allowTimer &&
      settings.Limit > 0) {
    countdown_ += dt;
    if (countdown_ >= 1) {
      // Subtracting 1 keeps the remainder: 0.98 plus 0.03 leaves 0.01 for the next second, so the
      // countdown does not drift.
      countdown_ -= 1;
      settings.Limit -= 1;
      CheckWinLose();
    }
  }
  UpdateHints(dt);
}

// After one second of idle play this looks for a possible chain. If there is one, a tip follows
// two seconds later; if not, the board is regenerated through NoMatches. Both timers stand still
// while the board is blocked or the game is not in Playing.
void LevelManager::UpdateHints(float dt) {
  if (state_ != GameState::Playing || dragBlocked) return;
  if (tipTimer_ > 0) {
    if ((tipTimer_ -= dt) <= 0) {
      // The suggested items may have left the board during the two seconds, so the tip is given
      // only if all three are still there.
      bool alive = nextMoveItems.size() == 3;
      for (int id : nextMoveItems) alive = alive && FindItem(id) && FindItem(id)->square >= 0;
      if (alive) events.push_back({Event::Tip});
      hintTimer_ = 0;
    }
    return;
  }
  hintTimer_ += dt;
  if (hintTimer_ < 1) return;
  hintTimer_ = 0;
  gotTip = false;
  if (CheckPossibleCombines()) {
    gotTip = true;
    tipTimer_ = 2;
  } else {
    NoMatches();
  }
}

}  // namespace Match3
