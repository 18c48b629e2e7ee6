#pragma once
// The rules of tap the colour: a board of up to three columns by four rows of frogs, each in one of two
// colours. A tap flips a frog and scores a point; a board all of one colour is cleared, and the next,
// sized for the next step, is laid out with coins and a second more on the clock. The clock starts at
// 10 s and drains ever faster; the game ends when it runs out. Time moves only through Advance(), so the
// scene and the tests drive the same rules.
#include <array>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace MiniGames_TapTheColor {

inline constexpr int kColumns = 3;
inline constexpr int kRows = 4;
inline constexpr int kFigures = kColumns * kRows;
inline constexpr float kBarFull = 11.55f;        // the clock bar's length when full
inline constexpr float kTapClipSeconds = 0.25f;  // "KlikNaZabu 1"
inline constexpr float kBodyDelay = 0.2f;        // a flipped frog's body takes its colour this late

// A figure's index in `holder`: its column's four rows, column by column.
constexpr int FigureIndex(int column, int row) { return column * kRows + row; }

enum class Clip { None, Idle, Tapped };

// One frog: which of the two states it shows, its coloured parts, and its clip.
class StanjeElementa {
 public:
  bool aktivanElement = false;
  bool plavoStanje = true;
  bool crvenoStanje = false;
  engine::Color body, spots, bow;  // parts 0 to 2, parts 3 to 5, part 11
  Clip clip = Clip::None;
  float clipTime = 0;  // seconds into the clip
  float idleIn = -1;   // seconds until the idle clip starts after the frog is shown; -1: none pending
  float bodyIn = -1;   // seconds until the body takes `pendingBody`; -1: none pending
  engine::Color pendingBody;

  void PodesiStanje(const std::string& s) {
    plavoStanje = s == "plavo";
    crvenoStanje = !plavoStanje;
  }
  bool VratiAktivnoStanjeElementa() const { return plavoStanje; }
  void PodesiBojuElemntaNaPocetku(engine::Color c) {
    body = spots = c;
    bodyIn = -1;
  }
  void PodesiBojuMasne(engine::Color c) { bow = c; }
  // Spots at once, the body 0.2 s later; a newer call replaces a pending one.
  void PodesiBojuElemnta(engine::Color c, engine::Color f) {
    spots = f;
    pendingBody = c;
    bodyIn = kBodyDelay;
  }
  // Shown frogs start idling after `idleDelay` seconds.
  void AktivirajElement(bool active, float idleDelay = 0.1f) {
    aktivanElement = active;
    clip = Clip::None;
    idleIn = active ? idleDelay : -1;
  }
  bool VratiDaLiJeAktivan() const { return aktivanElement; }
  void Play(Clip c) {
    clip = c;
    clipTime = 0;
    idleIn = -1;
  }
  void Advance(float dt);
};

// What a stretch of time brought about.
struct TapEvents {
  int boardsCleared = 0;
  int coinsAdded = 0;  // by boards laid out
  bool ranOut = false;
};

class TapTheColorGame {
 public:
  int tezina = 1;
  int currentLevel = 1;
  int sirina = 3, visina = 4;
  float timer = 10;
  float faktorUbrzanja = 1;
  bool radiTimer = false;
  bool pauza = true;
  bool krajIgre = false;
  bool poginuoJeFinal = false;
  float korakLoadera = 0;
  float barLength = kBarFull;  // the clock bar's x scale
  bool tajmerGameShown = true;
  int coinHudTotal = 0;  // the older coin display: coins laid out since the scene loaded
  float startDelay = 1;  // seconds from a start or a continue to the unpause

  std::vector<engine::Color> PaletaBoja, PaletaBojaMasne;  // equal length, at least 2
  std::array<engine::Color, 2> boje{}, finalBojaMasna{};   // index 0 "plavo", 1 "crveno"
  std::array<StanjeElementa, kFigures> holder{};
  std::array<float, kColumns> columnX{-1.62f, 0, 1.62f};

  // A new game: step 1, a colour pair, the first board and a full clock. Answers the board's coins.
  int StartGame();
  // Same board, step and drain; a full clock.
  void ContinueGame();
  // The host's pause. While `exitPopupOpen`, the start delay does not unpause.
  void PauseGame(bool active);
  void Odpauziraj() { radiTimer = true; }

  // A tap on figure `index`: answers whether it flipped (and scored). Refused after the run-out, while
  // the host holds the game (`hostPaused`), and on a hidden or unknown figure.
  bool Tap(int index, bool hostPaused);
  // Moves the figures, the board check, the delays and the clock on by `dt` seconds.
  TapEvents Advance(float dt, bool exitPopupOpen = false);

  // Lays out the board of step `tezina`; answers its coins.
  int PodesiElementeIBoje();
  void IzaberiBoje();
  void ResetGameValues();
  void PovecajVreme(float seconds);
  // Digits shown on the clock.
  int ShownSeconds() const;
  int ShownCount() const;
  bool CheckPending() const { return checkFigure_ >= 0; }

 private:
  void ProveriKraj(TapEvents& events);
  void Clear(TapEvents& events);
  void RunOut(TapEvents& events);
  bool hostPaused_ = false;
  int checkFigure_ = -1;  // the figure whose board check is pending
  float checkIn_ = 0;
  float resumeIn_ = -1;   // after a second more, the clock runs again
  float unpauseIn_ = -1;  // after a start or a continue
};

// The board size table: the inclusive ranges of columns and rows, and the coins, of step `tezina`.
struct StepSize {
  int minColumns, maxColumns, minRows, maxRows, coins;
  bool newPair;
};
StepSize SizeOfStep(int tezina);

// The eight frog colours and their bows.
std::vector<engine::Color> FrogPalette();
std::vector<engine::Color> BowPalette();

}  // namespace MiniGames_TapTheColor
