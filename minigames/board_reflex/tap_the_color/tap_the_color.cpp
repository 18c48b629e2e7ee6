/*
 * Runs a game of two-state frogs: a tap flips one, and the board clears when all shown frogs agree
 * before the clock runs out. StartGame deals the first board, and Advance then drives everything
 * by frame time. Tap only flips the frog and sets a delayed check; Advance later lets ProveriKraj
 * judge the board, and Clear deals the next one and adds time. The start delay, the clock's
 * resumption and the frogs' changes are countdowns, where a negative value means off.
 */
#include "minigames/board_reflex/tap_the_color/tap_the_color.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"

namespace MiniGames_TapTheColor {

namespace {
// Uniform in [min, max], both ends included.
int Draw(int min, int max) { return engine::Random::Range(min, max + 1); }
}  // namespace

void StanjeElementa::Advance(float dt) {
  // The first test keeps a countdown that is off from being reduced further.
  if (bodyIn >= 0 && (bodyIn -= dt) <= 0) {
    body = pendingBody;
    bodyIn = -1;
  }
  if (idleIn >= 0 && (idleIn -= dt) <= 0) Play(Clip::Idle);
  if (clip != Clip::None) clipTime += dt;
  if (clip == Clip::Tapped && clipTime >= kTapClipSeconds) clipTime = kTapClipSeconds;  // it holds its last pose
}

// Gives the limits for columns and rows, the coins, and whether a new colour pair is drawn. Every
// step yields at least two frogs, which the split in PodesiElementeIBoje depends on.
StepSize SizeOfStep(int tezina) {
  switch (tezina) {
    case 1:
      return {1, 1, 2, 2, 0, false};
    case 2:
      return {2, 2, 1, 2, 3, false};
    case 3:
      return {2, 3, 2, 4, 3, false};
    case 4:
      return {3, 3, 2, 4, 3, false};
    case 5:
      return {3, 3, 2, 4, 4, false};
    case 6:
      return {3, 3, 3, 4, 4, false};
    case 7:
      return {3, 3, 4, 4, 4, false};
    default:
      return {3, 3, 4, 4, 5, true};
  }
}

int TapTheColorGame::StartGame() {
  tezina = 1;
  currentLevel = 1;
  faktorUbrzanja = 1;  // a restart begins at the first speed
  // Colours come before the board, which applies them to the frogs; step 1 does not draw a pair of
  // its own.
  IzaberiBoje();
  const int coins = PodesiElementeIBoje();
  ResetGameValues();
  unpauseIn_ = startDelay;
  return coins;
}

// Keeps the board, step and speed, and renews only the clock and the start delay.
void TapTheColorGame::ContinueGame() {
  ResetGameValues();
  unpauseIn_ = startDelay;
}

void TapTheColorGame::PauseGame(bool active) {
  pauza = active;
  hostPaused_ = active;
  radiTimer = !active && !krajIgre;
  // Drops a pending resume so that it cannot restart the clock during the pause.
  if (active) resumeIn_ = -1;
}

void TapTheColorGame::IzaberiBoje() {
  const int n = static_cast<int>(std::min(PaletaBoja.size(), PaletaBojaMasne.size()));
  if (n < 2) return;
  const int first = Draw(0, n - 1);
  int second = Draw(0, n - 1);
  // A repeated draw moves to the neighbour, so the two indexes always differ: with eight colours,
  // 3 and 3 become 3 and 4, while 7 and 7 become 7 and 6.
  if (second == first) second = first == n - 1 ? first - 1 : first + 1;
  boje = {PaletaBoja[first], PaletaBoja[second]};
  finalBojaMasna = {PaletaBojaMasne[first], PaletaBojaMasne[second]};
}

int TapTheColorGame::PodesiElementeIBoje() {
  // A check still waiting would refer to the previous board.
  checkFigure_ = -1;
  const StepSize size = SizeOfStep(tezina);
  sirina = Draw(size.minColumns, size.maxColumns);
  visina = Draw(size.minRows, size.maxRows);
  coinHudTotal += size.coins;
  if (size.newPair) IzaberiBoje();

  for (StanjeElementa& figure : holder) figure.AktivirajElement(false);
  // Boards of one or two rows start at row 1, taller ones at row 0: two rows use 1 and 2, four use
  // 0 to 3.
  const int firstRow = visina > 2 ? 0 : 1;
  std::vector<int> shown;
  for (int row = firstRow; row < firstRow + visina; ++row) {
    if (sirina == 1) {
      shown.push_back(FigureIndex(1, row));
    } else {
      for (int column = 0; column < sirina; ++column) shown.push_back(FigureIndex(column, row));
    }
  }
  std::sort(shown.begin(), shown.end());  // holder order
  for (int index : shown) holder[index].AktivirajElement(true, engine::Random::Range(0.1f, 0.4f));

  if (sirina == 2) {
    columnX[0] = -1, columnX[1] = 1;
  } else {
    columnX[0] = -1.62f, columnX[1] = 0;
  }

  const int n = static_cast<int>(shown.size());
  // Between 1 and n - 1 frogs get the first state, so both states appear and no board is dealt
  // already solved.
  const int a = Draw(1, n - 1);
  for (int i = 0; i < n; ++i) std::swap(shown[i], shown[Draw(i, n - 1)]);
  const bool firstBlue = Draw(0, 99) < 50;
  for (int i = 0; i < n; ++i) {
    // The first a shuffled frogs take one state and the rest the other. With n = 6, a = 2 and
    // firstBlue false, four are "plavo" and two "crveno".
    const bool blue = (i < a) == firstBlue;
    StanjeElementa& figure = holder[shown[i]];
    figure.PodesiStanje(blue ? "plavo" : "crveno");
    const int k = blue ? 0 : 1;
    figure.PodesiBojuMasne(finalBojaMasna[k]);
    figure.PodesiBojuElemntaNaPocetku(boje[k]);
  }
  return size.coins;
}

void TapTheColorGame::ResetGameValues() {
  poginuoJeFinal = false;
  krajIgre = false;
  radiTimer = true;
  tajmerGameShown = true;
  timer = 10;
  barLength = kBarFull;
  korakLoadera = kBarFull / timer;
  resumeIn_ = -1;
}

void TapTheColorGame::PovecajVreme(float seconds) {
  radiTimer = false;
  // The clock stays within 3 to 10 seconds: 1.5 plus 1 becomes 3, and 9.6 plus 1 becomes 10. It
  // stands still for 0.2 seconds before Advance restarts it.
  timer = std::clamp(timer + seconds, 3.0f, 10.0f);
  barLength = std::clamp(barLength + korakLoadera, 0.0f, kBarFull);
  resumeIn_ = 0.2f;
}

// Answers whether the tap counted. The state flips at once, but the board is judged only after the
// tap clip; another tap before then restarts the wait.
bool TapTheColorGame::Tap(int index, bool hostPaused) {
  if (krajIgre) {
    checkFigure_ = -1;
    return false;
  }
  if (hostPaused || index < 0 || index >= kFigures || !holder[index].aktivanElement) return false;
  StanjeElementa& figure = holder[index];
  figure.Play(Clip::Tapped);
  if (figure.plavoStanje) {
    figure.PodesiBojuMasne(finalBojaMasna[1]);
    figure.PodesiBojuElemnta(boje[1], boje[0]);
    figure.PodesiStanje("crveno");
  } else {
    figure.PodesiBojuMasne(finalBojaMasna[0]);
    figure.PodesiBojuElemnta(boje[0], boje[1]);
    figure.PodesiStanje("plavo");
  }
  checkFigure_ = index;
  checkIn_ = kTapClipSeconds;
  return true;
}

void TapTheColorGame::Clear(TapEvents& events) {
  ++tezina;
  ++currentLevel;
  // Tested before the redraw below, so speed rises each time step 8 is reached. Clearing step 8
  // gives 9, which is replaced by a step from 2 to 6 that climbs again.
  if (tezina % 8 == 0) faktorUbrzanja += 0.1f;
  if (tezina >= 9) tezina = Draw(2, 6);
  events.boardsCleared++;
  events.coinsAdded += PodesiElementeIBoje();
  PovecajVreme(1);
}

void TapTheColorGame::RunOut(TapEvents& events) {
  poginuoJeFinal = true;
  krajIgre = true;
  radiTimer = false;
  tajmerGameShown = false;
  pauza = true;
  checkFigure_ = -1;  // no board is cleared once the clock has run out
  // Cancels both countdowns, so neither can restart play after the end.
  unpauseIn_ = resumeIn_ = -1;
  events.ranOut = true;
}

// The tapped frog's clip has ended: the board is cleared when every shown frog has the first one's state.
void TapTheColorGame::ProveriKraj(TapEvents& events) {
  const int tapped = checkFigure_;
  checkFigure_ = -1;
  int first = -1;
  bool same = true;
  for (int i = 0; i < kFigures; ++i) {
    if (!holder[i].aktivanElement) continue;
    if (first < 0) first = i;
    same = same && holder[i].plavoStanje == holder[first].plavoStanje;
  }
  // When states still differ, the tapped frog returns to idle, since its tap clip would otherwise
  // hold the last pose.
  if (same)
    Clear(events);
  else
    holder[tapped].Play(Clip::Idle);
}

TapEvents TapTheColorGame::Advance(float dt, bool exitPopupOpen) {
  TapEvents events;
  for (StanjeElementa& figure : holder) figure.Advance(dt);

  // Judged before the clock moves, so a board completed in the clock's last frame gets its extra
  // second first.
  if (checkFigure_ >= 0 && (checkIn_ -= dt) <= 0) ProveriKraj(events);

  if (unpauseIn_ >= 0 && (unpauseIn_ -= dt) <= 0) {
    unpauseIn_ = -1;
    if (!exitPopupOpen && !krajIgre && !hostPaused_) {
      pauza = false;
      radiTimer = true;
    }
  }
  if (resumeIn_ >= 0 && (resumeIn_ -= dt) <= 0) {
    resumeIn_ = -1;
    if (!hostPaused_ && !krajIgre) radiTimer = true;  // the start delay does not stop the clock
  }

  if (radiTimer) {
    timer -= dt * faktorUbrzanja;
    // Bar left divided by time left, so both reach zero together even after the speed or the time
    // has changed.
    korakLoadera = timer > 0 ? barLength / timer : 0;
    if (timer < 0 && !poginuoJeFinal) RunOut(events);
    barLength = timer > 0 ? std::clamp(barLength - korakLoadera * std::min(dt, 1.0f), 0.0f, kBarFull) : 0;
  }
  return events;
}

// Rounds to the nearest second and never shows less than 0: 2.5 shows 3 and 0.4 shows 0.
int TapTheColorGame::ShownSeconds() const { return std::max(0, static_cast<int>(std::lround(timer))); }

int TapTheColorGame::ShownCount() const {
  int n = 0;
  for (const StanjeElementa& figure : holder) n += figure.aktivanElement;
  return n;
}

std::vector<engine::Color> FrogPalette() {
  return {engine::Color::Hex("#E8403A"), engine::Color::Hex("#FF9526"), engine::Color::Hex("#FFD630"),
          engine::Color::Hex("#46C24E"), engine::Color::Hex("#22C3C9"), engine::Color::Hex("#3A6FE8"),
          engine::Color::Hex("#9A52D9"), engine::Color::Hex("#FF6BB3")};
}

// Has eight entries, as FrogPalette does. IzaberiBoje reads its two palettes at the same index and
// uses no more than the shorter one's length.
std::vector<engine::Color> BowPalette() {
  return {engine::Color::Hex("#FFE36B"), engine::Color::Hex("#4B8BF5"), engine::Color::Hex("#E04CA0"),
          engine::Color::Hex("#FF5C8A"), engine::Color::Hex("#FFB02E"), engine::Color::Hex("#FFE36B"),
          engine::Color::Hex("#FFC8E8"), engine::Color::Hex("#7A3BD0")};
}

}  // namespace MiniGames_TapTheColor
