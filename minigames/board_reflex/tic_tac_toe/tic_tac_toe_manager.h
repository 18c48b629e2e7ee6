#pragma once
// The tic-tac-toe behaviours: they connect the rules (one_player.h, two_player.h) to touches, marks that
// pop in, the win line that draws itself, the result panels, the sounds and the host.
#include <array>
#include <string>
#include <vector>

#include "core/audio/background_tunes.h"
#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/board_reflex/tic_tac_toe/one_player.h"
#include "minigames/board_reflex/tic_tac_toe/two_player.h"

namespace MiniGames_TicTacToe {

// The marks and win lines of one drawn board, shared by both boards: it shows what the rules hold,
// popping in each new mark and drawing a line from its first cell to its last.
class BoardView : public engine::Behaviour {
 public:
  std::array<engine::Handle<engine::GameObject>, kCells> PoljaXPolja;  // X marks, per cell
  std::array<engine::Handle<engine::GameObject>, kCells> PoljaYPolja;  // O marks, per cell
  std::array<engine::Handle<engine::ui::Image>, 8> Linije;             // win lines, in kLines order
  std::array<float, 8> lineLengths{};                                  // each line's full length, px

  // Shows each cell's mark; a mark that was not shown pops in.
  void PromeniPolja(const Board& board);
  void HideLines();
  // Shows line `index` and draws it along its cells.
  void ShowLine(int index);
  // Hiding the board ends its pops and draws, so they are finished at once.
  void OnDisable() override;

 private:
  engine::Sequence DrawLine(int index);
};

// Sounds that obey the player's sound switch.
struct TicTacToeSounds {
  engine::Handle<engine::AudioSource> fxAudioSource;
  engine::AudioClipPtr zvukPotez, zvukPotezO;  // a mark placed: X, and O in its own voice
  // Plays once, while the sound switch is on.
  void Play(const engine::AudioClipPtr& clip) const;
};

// The one-player board against the bot. It holds play for the bot's half second, a shown result and
// the two-player board beside the host's reasons, and reports the bot's win as the run's loss.
class Manager : public HostedGame {
 public:
  // The game's own reasons to hold play.
  enum Reason { BotTurn = 0, ResultShown = 1, TwoPlayerShown = 2 };

  TicTacToeGame game;
  engine::Handle<BoardView> board;
  float botDelay = 0.5f;     // seconds of the bot's turn
  float endGameDelay = 2;    // seconds from the bot's winning move to the host's game over
  float resultDelay = 0.8f;  // seconds from the last mark to the result panel
  float startDelay = 1;      // seconds before play after a start, a continue or a next board

  engine::Handle<engine::GameObject> Poruka;              // the result panel
  engine::Handle<engine::GameObject> PobedioText;         // "won" caption
  engine::Handle<engine::GameObject> NereshenoText;       // "draw" caption
  engine::Handle<engine::GameObject> IzgubioText;         // "lost" caption
  engine::Handle<engine::GameObject> WonCoins;            // the won-coins badge
  engine::Handle<engine::ui::Text> porukaCoins;           // its amount
  engine::Handle<engine::GameObject> nextButton;          // the next-board button (not on a loss)
  engine::Handle<engine::ui::Image> characterImage;       // the unicorn on the panel
  engine::Handle<engine::GameObject> lossLine, drawLine;  // the line under the unicorn
  engine::Handle<engine::GameObject> confetti;            // behind the unicorn, for a win
  std::string winCharacterSprite = "unicorn/unicorn_cheer";
  std::string drawCharacterSprite = "unicorn/unicorn_think";
  std::string loseCharacterSprite = "unicorn/unicorn_sad";
  std::array<engine::Handle<engine::GameObject>, 3> tabovi;        // the selected look of each strength tab
  std::array<engine::Handle<engine::GameObject>, 3> regularTexts;  // each tab's label, not chosen
  std::array<engine::Handle<engine::GameObject>, 3> whiteTexts;    // each tab's label, chosen
  engine::Handle<engine::GameObject> thinking;                     // the unicorn that thinks in the bot's turn
  engine::Handle<engine::GameObject> standing;                     // the unicorn that waits for the player
  engine::Handle<engine::GameObject> Singleplayer;                 // this board's group
  engine::Handle<engine::GameObject> Multiplayer;                  // the two-player board's group
  engine::Handle<engine::GameObject> SingleGornji;                 // this board's header: the host's HUD
  engine::Handle<engine::GameObject> GornjiMulti;                  // the two-player board's header

  TicTacToeSounds sounds;
  engine::AudioClipPtr zvukPobedioSi, zvukNeresno, loseClip, ZvukEasy, ZvukMedium, ZvukHard;
  engine::Handle<engine::AudioSource> musicAudioSource;
  std::vector<std::string> backMusics;  // the tunes ("sounds/<name>"), decoded when first chosen

  // Controls.
  void TouchCell(int cell);
  void ResetGame();
  void SetEasyDifficulty();
  void SetMediumDifficulty();
  void SetExpertDifficulty();
  void SetHardDifficulty();
  void PodesiMarker();
  // Shows the tab of strength `k` as chosen (0 for 1, 1 for 2, 2 for any other).
  void SetDifficulty(int k);
  // "2PL": obeyed only while play is allowed; the run waits, and the host's HUD gives way to the
  // two-player header, since that board has no score, coins or pause.
  void ShowTwoPlayer();
  // From the two-player board's "1PL": a new board at strength 1 on the first tab.
  void Resetuj(int tez);
  void UcitajStatistiku() {}  // the older statistics screen: nothing to load

  void Start() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;

 private:
  void ChooseStrength(bool (TicTacToeGame::*choose)(), const engine::AudioClipPtr& sound);
  void ShowBoard();
  void Outcome(const MoveOutcome& outcome);
  void ShowResult(BoardResult result, int coins);
  void Score(const MoveOutcome& outcome);
  void PlayMusic();
  // The bot made the only mark of a board just laid out.
  bool BotOpened() const;
  // A board the bot opened is heard as its mark.
  void SoundOpening();
  BackgroundTunes tunes_;  // the tune of the next run, picked ahead
  engine::Sequence BotTurn_();
  engine::Sequence HideLossPanel();
};

// The two-player board: X and O in turn on one device, with the totals that outlive the application.
class Manager2P : public engine::Behaviour {
 public:
  TwoPlayerGame game;
  engine::Handle<BoardView> board;
  std::array<engine::Handle<engine::ui::Text>, 3> Rezultati;  // X wins, O wins, draws
  engine::Handle<engine::GameObject> TurnZnakX, TurnZnakY;    // whose turn it is
  engine::Handle<engine::GameObject> Poruka, PobedioText, NereshenoText, PorukaX, PorukaY;
  engine::Handle<engine::GameObject> GornjiMulti, SingleGornji;  // this board's header; the other's
  engine::Handle<engine::GameObject> loader;                     // shown on leaving
  engine::Handle<Manager> Singleplayer;
  TicTacToeSounds sounds;
  engine::AudioClipPtr DugmeZvuk, zvukPobedioSi, zvukNeresno;

  void OnEnable() override;
  void TouchCell(int cell);
  // "1PL": back to the one-player board.
  void OnePlayer();
  // "ExitDugme": shows the loader and leaves through the host.
  void Exit();
  void OkDugme();

 private:
  void ShowTotals();
  void ShowFreshBoard();
};

}  // namespace MiniGames_TicTacToe
