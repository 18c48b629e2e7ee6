/*
 * Turns touches into calls on the rules objects and shows their answers as marks, lines, panels
 * and sounds. On the one-player board TouchCell places the player's mark, and if the game goes on,
 * BotTurn_ answers after a delay under the BotTurn hold. Both end in Outcome, which keeps a
 * finished board under the ResultShown hold until a next board, a continue or a return from the
 * two-player board lifts it. The two-player board has its own rules object and takes no holds.
 * Delays and animations are sequences started with Run, so the lines after a Run do not wait for
 * them.
 */
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_manager.h"

#include <string>

#include "core/audio/game_fx.h"
#include "core/data/player_data_manager.h"
#include "core/widgets/kit.h"
#include "engine/animation/tween.h"
#include "engine/math/random.h"

namespace MiniGames_TicTacToe {

using engine::GameObject;
using engine::Handle;

namespace {

// A result panel springs open over a dimmed board.
void OpenPanel(const Handle<GameObject>& panel) {
  if (!panel) return;
  if (auto* popup = panel->Get<kit::Popup>())
    popup->Open();
  else
    panel->SetActive(true);
}

// The panel waits until the win line has been drawn and seen.
engine::Sequence OpenPanelLater(Handle<GameObject> panel, float seconds) {
  co_await engine::Seconds(seconds);
  OpenPanel(panel);
}

}  // namespace

// ------------------------------------------------------------------ board view

void BoardView::PromeniPolja(const Board& board) {
  // Each cell is compared with both marks, so one that was emptied loses its mark. A mark that is
  // already active is left alone, so calling this again with the same board starts no second pop.
  for (int i = 0; i < kCells; ++i) {
    const std::array<std::pair<Handle<GameObject>, Mark>, 2> marks = {
        {{PoljaXPolja[i], Mark::X}, {PoljaYPolja[i], Mark::O}}};
    for (const auto& [mark, value] : marks) {
      if (!mark) continue;
      const bool shown = board[i] == value;
      if (shown && !mark->ActiveSelf()) {
        mark->SetLocalScale(1);
        mark->SetActive(true);
        Run(engine::tween::PopIn(mark, 0.3f));
      } else if (!shown) {
        mark->SetActive(false);
      }
    }
  }
}

void BoardView::HideLines() {
  for (const auto& line : Linije)
    if (line) line->Object().SetActive(false);
}

void BoardView::ShowLine(int index) {
  // A draw carries line -1 and shows nothing here, so Outcome can pass its line on without testing
  // it.
  if (index < 0 || index >= static_cast<int>(Linije.size()) || !Linije[index]) return;
  Linije[index]->Object().SetActive(true);
  Run(DrawLine(index));
}

void BoardView::OnDisable() {
  for (const auto& marks : {PoljaXPolja, PoljaYPolja})
    for (const auto& mark : marks)
      if (mark) mark->SetLocalScale(1);
  // A draw cut off halfway would leave the line at half its width, so each one goes back to the
  // length kept in lineLengths.
  for (std::size_t i = 0; i < Linije.size(); ++i)
    if (Linije[i]) Linije[i]->Rect().sizeDelta.x = lineLengths[i];
}

engine::Sequence BoardView::DrawLine(int index) {
  // The line grows from its first cell to its last; its pivot is at its start.
  Handle<engine::ui::Image> line = Linije[index];
  const float length = lineLengths[index];
  co_await engine::tween::Value(
      [line](float w) {
        if (line) line->Rect().sizeDelta.x = w;
      },
      0, length, 0.35f, engine::Easing::OutCubic);
}

void TicTacToeSounds::Play(const engine::AudioClipPtr& clip) const { game_fx::Play(fxAudioSource, clip); }

// ------------------------------------------------------------------ one player

void Manager::Start() {
  HostedGame::Start();
  game.LoadBestScore(maxScore);
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get(); record && musicAudioSource)
    musicAudioSource->SetMute(!record->Music());
  SetDifficulty(game.Tezina);
  Run(tunes_.PickAfterFirstFrame(backMusics));
}

void Manager::OnRunStart() {
  currentLevel = game.currentLevel;  // the host shows no level
  Show(Poruka, false);
  // This may already place the bot's opening mark, so the sound and the drawing below have to come
  // after it.
  game.StartGame();
  SoundOpening();
  PlayMusic();
  if (board) board->HideLines();
  ShowBoard();
  SetDifficulty(game.Tezina);
  HoldFor(startDelay);
}

void Manager::OnRunContinue() {
  if (musicAudioSource) musicAudioSource->Play();
  Show(Poruka, false);
  // The rules take the marks back and clear the result first; ShowBoard then hides those marks,
  // because it draws whatever Stanje holds.
  game.ContinueGame();
  Hold(ResultShown, false);
  if (board) board->HideLines();
  ShowBoard();
  sounds.Play(sounds.zvukPotez);
  HoldFor(startDelay);
}

void Manager::PlayMusic() { tunes_.Play(musicAudioSource.Get(), backMusics); }

// The count is tested first, so moves is not empty when back() is read. The owner test keeps a
// board with only the player's mark from counting as opened by the bot.
bool Manager::BotOpened() const { return game.brojPoteza == 1 && game.Stanje[game.moves.back()] == kBot; }

void Manager::SoundOpening() {
  if (BotOpened()) sounds.Play(sounds.zvukPotezO);
}

void Manager::ShowBoard() {
  if (board) board->PromeniPolja(game.Stanje);
  Show(thinking, game.BotToMove());
  Show(standing, !game.BotToMove());
}

void Manager::SetDifficulty(int k) {
  // Only the shown tab changes here, not the bot's strength. For k = 4 the tab is 2, so the third
  // tab lights up with its white label and the first two show their regular ones.
  game.SetDifficulty(k);
  for (int i = 0; i < static_cast<int>(tabovi.size()); ++i) {
    Show(tabovi[i], i == game.tab);
    Show(regularTexts[i], i != game.tab);
    Show(whiteTexts[i], i == game.tab);
  }
}

void Manager::TouchCell(int cell) {
  if (!CanPlay()) return;
  const MoveOutcome outcome = game.Unesi(cell);
  // A touch on a used cell ends here, with no sound and no bot turn.
  if (!outcome.Placed()) return;
  ShowBoard();
  sounds.Play(sounds.zvukPotez);
  // The rules pass the turn to the bot only if the player's mark did not end the board, so the
  // other branch always has a result to show.
  if (game.BotToMove()) {
    Hold(BotTurn, true);
    Run(BotTurn_());
  } else {
    Outcome(outcome);
  }
}

engine::Sequence Manager::BotTurn_() {
  co_await engine::Seconds(botDelay);
  // The bot waits out a pause, so its mark never lands behind the pause panel.
  while (host && host->Reasons().StopsPlayTime() && !isGameOver) co_await engine::NextFrame();
  // If the board was replaced during the wait, it is no longer the bot's turn and nothing is
  // placed. The hold is still lifted, no mark is heard, and Outcome returns at once.
  const MoveOutcome outcome = game.BotIgra();
  Hold(BotTurn, false);
  ShowBoard();
  if (outcome.Placed()) sounds.Play(sounds.zvukPotezO);
  Outcome(outcome);
}

void Manager::Outcome(const MoveOutcome& outcome) {
  if (outcome.result == BoardResult::None) return;
  Hold(ResultShown, true);
  if (board) board->ShowLine(outcome.line);
  if (outcome.result == BoardResult::BotWin) {
    if (musicAudioSource) musicAudioSource->Stop();
    sounds.Play(loseClip);
    ShowResult(outcome.result, 0);
    Lose(endGameDelay);
    // Lose and HideLossPanel get the same delay. With the default values the loss panel opens
    // after 0.8 s and is hidden after 2 s, so it shows for about 1.2 s.
    Run(HideLossPanel());
    return;
  }
  sounds.Play(outcome.result == BoardResult::PlayerWin ? zvukPobedioSi : zvukNeresno);
  Score(outcome);
  ShowResult(outcome.result, outcome.coinsAdded);
}

void Manager::Score(const MoveOutcome& outcome) {
  // Read before AddScore, since the comparison below needs the best score from before this board.
  const int best = maxScore;
  // The rules have already added these points to their own currentScore; this call reports them to
  // the host's side.
  AddScore(outcome.scoreAdded);
  if (outcome.coinsAdded > 0) AddCoins(outcome.coinsAdded);
  // A new best is kept at once, even if the run is then left without a game over.
  if (maxScore > best)
    if (PlayerDataManager* record = PlayerDataManager::Instance.Get())
      record->SetMinigameHightScore(currentMinigameData.id, maxScore);
}

void Manager::ShowResult(BoardResult result, int coins) {
  // The parts of the panel are set at once, while the panel itself opens only after resultDelay,
  // so they are in place when it appears.
  Show(PobedioText, result == BoardResult::PlayerWin);
  Show(NereshenoText, result == BoardResult::Draw);
  Show(IzgubioText, result == BoardResult::BotWin);
  Show(WonCoins, result == BoardResult::PlayerWin);
  Show(confetti, result == BoardResult::PlayerWin);
  Show(lossLine, result == BoardResult::BotWin);
  Show(drawLine, result == BoardResult::Draw);
  Show(nextButton, result != BoardResult::BotWin);
  if (porukaCoins) porukaCoins->SetText("+ " + std::to_string(coins));
  if (characterImage)
    characterImage->SetSprite(result == BoardResult::PlayerWin ? winCharacterSprite
                              : result == BoardResult::Draw    ? drawCharacterSprite
                                                               : loseCharacterSprite);
  Show(thinking, false);
  Show(standing, true);
  Run(OpenPanelLater(Poruka, resultDelay));
}

engine::Sequence Manager::HideLossPanel() {
  // The host's offer takes over from the loss panel.
  co_await engine::Seconds(endGameDelay);
  // Tested after the wait, because a continue or a new start clears the result and the panel may
  // by then belong to a later win or draw.
  if (game.Result() == BoardResult::BotWin) Show(Poruka, false);
}

void Manager::ResetGame() {
  // After a bot win the way on is the host's continue or a new run. A second tap on the button
  // finds the hold already lifted and does nothing.
  if (!Holds(ResultShown) || game.Result() == BoardResult::BotWin) return;
  Show(Poruka, false);
  Show(WonCoins, false);
  if (board) board->HideLines();
  // The new board has to exist before BotOpened and ShowBoard read it.
  game.ResetGame();
  // The bot's opening mark is heard; else the button's tap.
  sounds.Play(BotOpened() ? sounds.zvukPotezO : sounds.zvukPotez);
  Hold(ResultShown, false);
  ShowBoard();
  SetDifficulty(game.Tezina);
  HoldFor(startDelay);
}

void Manager::SetEasyDifficulty() { ChooseStrength(&TicTacToeGame::SetEasyDifficulty, ZvukEasy); }
void Manager::SetMediumDifficulty() { ChooseStrength(&TicTacToeGame::SetMediumDifficulty, ZvukMedium); }
void Manager::SetExpertDifficulty() { ChooseStrength(&TicTacToeGame::SetExpertDifficulty, ZvukHard); }

// A strength tab: obeyed only while play is allowed, and heard only when the rules took it.
void Manager::ChooseStrength(bool (TicTacToeGame::*choose)(), const engine::AudioClipPtr& sound) {
  // The tab already chosen answers false, so tapping it keeps the board under way. On true the
  // rules have already laid out a new board, which is why everything below redraws.
  if (!CanPlay() || !(game.*choose)()) return;
  sounds.Play(sound);
  SoundOpening();
  SetDifficulty(game.Tezina);
  ShowBoard();
}

void Manager::SetHardDifficulty() {
  if (!CanPlay() || !game.SetHardDifficulty()) return;
  SoundOpening();
  ShowBoard();
}

void Manager::PodesiMarker() {
  game.PodesiMarker();
  // Strength 1 maps to tab 0, the one just selected, so this call only brings the tab objects into
  // line.
  SetDifficulty(kEasy);
}

void Manager::ShowTwoPlayer() {
  if (!CanPlay()) return;
  // The one-player board stays as it was under this hold; Resetuj lays out a new one on the way
  // back and lifts the hold.
  Hold(TwoPlayerShown, true);
  Show(Singleplayer, false);
  Show(SingleGornji, false);
  Show(Multiplayer, true);
  Show(GornjiMulti, true);
}

void Manager::Resetuj(int tez) {
  Show(Multiplayer, false);
  Show(Singleplayer, true);
  Show(Poruka, false);
  if (board) board->HideLines();
  // The board that was left is laid out anew, so no result is left standing on it.
  if (game.Result() != BoardResult::BotWin) {
    game.Resetuj(tez);
    Hold(ResultShown, false);
    SoundOpening();
  }
  PodesiMarker();
  ShowBoard();
  // Lifted last, when the board and tabs are ready for play.
  Hold(TwoPlayerShown, false);
}

// ------------------------------------------------------------------ two players

void Manager2P::OnEnable() {
  // Read before Show, so the test below goes by the state in which the board was left.
  const bool wasOver = game.KrajIgre;
  game.Show();
  if (wasOver) Show(Poruka, false);
  ShowFreshBoard();
}

// The board as the rules hold it, no win line, whose turn it is, and the totals.
void Manager2P::ShowFreshBoard() {
  if (board) {
    board->HideLines();
    board->PromeniPolja(game.Stanje);
  }
  Show(TurnZnakX, game.Igrac1);
  Show(TurnZnakY, !game.Igrac1);
  ShowTotals();
}

void Manager2P::ShowTotals() {
  // Same order as Rezultati, since the two arrays are matched by index.
  const std::array<int, 3> totals = {game.brojPobedaX, game.brojPobedaO, game.brojNereseno};
  for (std::size_t i = 0; i < totals.size(); ++i)
    if (Rezultati[i]) Rezultati[i]->SetText(std::to_string(totals[i]));
}

void Manager2P::TouchCell(int cell) {
  const TwoPlayerMove move = game.Unesi(cell);
  if (!move.Placed()) return;
  if (board) board->PromeniPolja(game.Stanje);
  Show(TurnZnakX, game.Igrac1);
  Show(TurnZnakY, !game.Igrac1);
  // While the game goes on, Igrac1 true means X moves next, so O has just marked and O's voice
  // plays. At the end the winner decides: O's voice for an O win, X's for an X win or a draw.
  sounds.Play(move.winner == Mark::O || (!move.Ended() && game.Igrac1) ? sounds.zvukPotezO : sounds.zvukPotez);
  if (!move.Ended()) return;
  if (board) board->ShowLine(move.line);
  sounds.Play(move.draw ? zvukNeresno : zvukPobedioSi);
  Show(PobedioText, !move.draw);
  Show(NereshenoText, move.draw);
  Show(PorukaX, move.winner == Mark::X);
  Show(PorukaY, move.winner == Mark::O);
  ShowTotals();
  // The line takes 0.35 s to draw, which leaves about 0.45 s to see it before the panel opens.
  Run(OpenPanelLater(Poruka, 0.8f));
}

void Manager2P::OnePlayer() {
  sounds.Play(DugmeZvuk);
  Show(Poruka, false);
  Show(GornjiMulti, false);
  Show(SingleGornji, true);
  if (Singleplayer) {
    // Resetuj swaps the two board groups and lifts the TwoPlayerShown hold, so only the panel and
    // the headers are switched here.
    Singleplayer->Resetuj(1);
    Singleplayer->UcitajStatistiku();
  }
}

void Manager2P::Exit() {
  sounds.Play(DugmeZvuk);
  Show(loader, true);
  if (Singleplayer && Singleplayer->host) Singleplayer->host->ExitGame();
}

void Manager2P::OkDugme() {
  // KrajIgre is tested so that a tap during a running game cannot wipe the board.
  if (!game.KrajIgre) return;
  sounds.Play(DugmeZvuk);
  Show(Poruka, false);
  // The rules are reset first, because ShowFreshBoard draws the marks, turn signs and totals from
  // them.
  game.Resetuj();
  ShowFreshBoard();
}

}  // namespace MiniGames_TicTacToe
