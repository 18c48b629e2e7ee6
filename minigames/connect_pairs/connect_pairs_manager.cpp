/*
 * Runs the connect-the-pairs game from the choice of a board to the end of the countdown.
 * SelectLevelManualy picks the board's kind and mission and leaves them in static fields, from
 * which DrawLinesGameManager builds a random level of that kind. A press arrives through
 * BoardInput, while the drag is polled in GameLoop; both change the Board, and the view is then
 * refreshed from it. The board's events lead back to OnJoined and OnSolved, and a solved board
 * asks SelectLevelManualy for the next one. Holds with separate reasons stop input and clock
 * during these changes, so each Hold(reason, true) needs its matching release.
 */
#include "minigames/connect_pairs/connect_pairs_manager.h"

#include <algorithm>
#include <cmath>

#include "core/audio/game_fx.h"
#include "core/data/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/rect_transform.h"

namespace MiniGames_DrawLines {

using engine::GameObject;
using engine::Handle;

namespace {

// Callers pass a container's size as max and use the result as an index, so max itself must be
// excluded: 3 tracks need 0 to 2.
int RandomRange(int min, int max) { return engine::Random::Range(min, max); }

}  // namespace

void Sounds::Play(const engine::AudioClipPtr& clip) const { game_fx::Play(fxAudioSource, clip); }

// ------------------------------------------------------------------ the schedule

void SelectLevelManualy::Start() {
  Invoke("Pokreni", 0.2f, [this] { Pokreni(); });
}

void SelectLevelManualy::OnDestroy() {
  // The missions go with the scene; the next visit chooses again.
  Mission::selectedMission = nullptr;
}

// The schedule is asked with the number of boards chosen before this one, so the first board of a
// fresh count is number 0 and the increment has to come afterwards.
void SelectLevelManualy::Pokreni() {
  const int n = BoardKindFor(partijaPoRedu, RandomRange);
  kojaTabla = n;
  partijaPoRedu += 1;
  // The static pointer refers to an element of missions, so that vector must not be resized while
  // it is set. A kind beyond the list leaves the former mission selected.
  if (n < static_cast<int>(missions.size())) Mission::selectedMission = &missions[static_cast<std::size_t>(n)];
  // The level table is built for the chosen mission, and says when it is ready.
  Invoke("MozeUcitavanje", 0, [this] {
    leveliHolder.CreateLevels();
    MozeUcitavanje();
  });
}

void SelectLevelManualy::MozeUcitavanje() {
  // The table was built anew: its first entry is the selected one.
  TableLevel::selectedLevel = nullptr;
  if (!LevelsTable::levels.empty()) {
    LevelsTable::levels.front().isLocked = false;
    TableLevel::selectedLevel = &LevelsTable::levels.front();
  }
  if (drawLinesGameManager && drawLinesGameManager->Object().ActiveSelf()) return;  // only the scene's first
  // With debugTutorial on, the mark is removed first, so the tutorial opens each time the scene
  // starts.
  if (debugTutorial) engine::Preferences::DeleteKey("tutorijalDrawLines");
  if (engine::Preferences::HasKey("tutorijalDrawLines")) {
    UpaliIgru();
  } else {
    // The mark is written before the tutorial opens, so leaving halfway does not bring it back
    // next time. Its presence counts, not its text.
    engine::Preferences::SetString("tutorijalDrawLines", "sss");
    UpaliTutorijal();
  }
}

// The game object is switched on behind the tutorial, but the host is told to pause. Hiding tajmer
// also stops the clock, because GameLoop ticks it only while that object is active.
void SelectLevelManualy::UpaliTutorijal() {
  if (tutorijal) tutorijal->Object().SetActive(true);
  if (drawLinesGameManager) {
    drawLinesGameManager->Object().SetActive(true);
    if (drawLinesGameManager->host) drawLinesGameManager->host->TutorialPauseGame(true);
  }
  Show(tajmer, false);
}

void SelectLevelManualy::UpaliIgru() {
  if (tutorijal) tutorijal->Object().SetActive(false);
  if (drawLinesGameManager) {
    drawLinesGameManager->Object().SetActive(true);
    if (drawLinesGameManager->host) drawLinesGameManager->host->TutorialPauseGame(false);
  }
  Show(noviCanvas, false);
  // Showing the countdown object is also what lets GameLoop start ticking the clock.
  Show(tajmer, true);
}

void SelectLevelManualy::PromeniMisiju() { Run(SetNewLevel()); }

void SelectLevelManualy::PromeniLevel() {
  if (!LevelsTable::levels.empty()) {
    LevelsTable::levels.front().isLocked = false;
    TableLevel::selectedLevel = &LevelsTable::levels.front();
  }
  engine::SceneManager::Load(engine::SceneManager::ActiveName());
}

void SelectLevelManualy::OdgledaoVideoDrawLines() {
  Show(revievEkranPrvi, false);
  Show(revievEkranDrugi, false);
  Show(krajEkran, true);
}

engine::Sequence SelectLevelManualy::SetNewLevel() {
  // The wait lets the board's solved callback return before the board is built anew, and leaves
  // the finished board visible for a moment.
  co_await engine::Seconds(0.2f);
  // Time can still run out or the scene can change during the wait; then no new board is made and
  // the Solved hold stays.
  if (!drawLinesGameManager || drawLinesGameManager->isGameOver) co_return;
  DrawLinesGameManager::tajmer.AddTime(5);
  // Pokreni must come first, since it sets the kind and mission that StartGameDrawLines reads.
  // Solved is released last, so no input reaches the board while it is being exchanged.
  Pokreni();
  drawLinesGameManager->StartGameDrawLines();
  drawLinesGameManager->Hold(DrawLinesGameManager::Solved, false);
}

// ------------------------------------------------------------------ the run

void DrawLinesGameManager::Awake() {
  HostedGame::Awake();
  // Held until CreateNewLevel has put up a board.
  Hold(NotStarted, true);
  board.events.step = [this] { sounds.Play(waterBubbleSFX); };
  board.events.joined = [this](int) { OnJoined(); };
  board.events.solved = [this] { OnSolved(); };
}

void DrawLinesGameManager::Start() {
  HostedGame::Start();
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get(); record && musicAudioSource)
    musicAudioSource->SetMute(!record->Music());
  if (auto* record = PlayerDataManager::Instance.Get()) record->PlayedMinigame(currentMinigameData.id);
  Texts();
}

void DrawLinesGameManager::OnDisable() {
  HostedGame::OnDisable();
  Release();
}

void DrawLinesGameManager::OnRunStart() {
  PlayMusic();
  // The count goes back to 0 before Pokreni reads it. GameOver sets resetGame, so a replay chooses
  // its first board here, while on the first run SelectLevelManualy::Start has that task.
  SelectLevelManualy::partijaPoRedu = 0;
  if (resetGame && selectLevelManualy) selectLevelManualy->Pokreni();
  currentLevel = SelectLevelManualy::partijaPoRedu;
  StartGameDrawLines();
  tajmer.SetTimer(15);
  // StartGameDrawLines has just lifted NotStarted; this hold takes over within the same call, so
  // play opens 0.1 s later, with the clock already set to 15 seconds.
  Hold(Starting, true);
  Run(RemovePause(0.1f, Starting));
}

void DrawLinesGameManager::OnRunContinue() {
  if (musicAudioSource) musicAudioSource->Play();
  // The hold from GameOver lasts one more second, while the 10 extra seconds are added at once, so
  // the clock has time on it when play goes on.
  Run(RemovePause(1, RanOut));
  tajmer.AddTime(10);
}

engine::Sequence DrawLinesGameManager::RemovePause(float seconds, int reason) {
  co_await engine::Seconds(seconds);
  Hold(reason, false);  // the host's own reasons (the exit popup) still hold play if they are left
}

void DrawLinesGameManager::PlayMusic() {
  if (!musicAudioSource || backMusics.empty()) return;
  musicAudioSource->SetClip(backMusics[static_cast<std::size_t>(RandomRange(0, static_cast<int>(backMusics.size())))]);
  musicAudioSource->SetLoop(true);
  musicAudioSource->Play();
}

void DrawLinesGameManager::StartGameDrawLines() {
  // Without a stored count the hints are filled to 3; the empty text keeps the reward dialog
  // closed.
  if (LoadHelpCount())
    ShowHints();
  else
    ResetHelpCount("");
  // Cleared first so that progress of the former mission is not used for this one. It may stay
  // null: CreateNewLevel then goes without stored level data.
  currentMissionData = nullptr;
  if (Mission::selectedMission && DataManager::instance) {
    currentMissionData =
        DataManager::FindMissionDataById(Mission::selectedMission->ID, DataManager::instance->filterdMissionsData);
    if (missionTitleText) missionTitleText->SetText(Mission::selectedMission->missionTitle);
  }
  if (!currentMissionData) engine::Log::Info("No stored progress for this mission");
  CreateNewLevel();
}

void DrawLinesGameManager::CreateNewLevel() {
  // A suggestion still waiting from the former board must not fire on the new one.
  CancelInvoke("Suggest");
  // A kind beyond the list uses the last mission: kind 5 with 4 missions becomes index 3.
  const int kind = std::clamp(SelectLevelManualy::kojaTabla, 0, static_cast<int>(missions.size()) - 1);
  if (missions.empty() || missions[static_cast<std::size_t>(kind)].levels.empty()) {
    engine::Log::Warning(
        "Make sure you have selected a level, and there are no empty references in GameManager component");
    // Leaving here skips the release of NotStarted below, so play stays held if no board has been
    // put up yet.
    return;
  }
  const LevelsManager& mission = missions[static_cast<std::size_t>(kind)];
  const int r = RandomRange(0, static_cast<int>(mission.levels.size()));
  // Stored level ids count from 1 and the list from 0, so level r = 0 has its data under id 1.
  currentLevelData = currentMissionData ? currentMissionData->FindLevelDataById(r + 1) : nullptr;
  if (!board.Build(mission.levels[static_cast<std::size_t>(r)], mission.numberOfRows, mission.numberOfCols,
                   mission.allowedMovements))
    engine::Log::Warning(
        "Make sure you have selected a level, and there are no empty references in GameManager component");
  if (view) {
    // Both settings must be in place before Build, which reads them while it makes the markers.
    view->applyColorOnSprite = mission.applyColorOnSprite;
    view->enablePairsNumber = mission.enablePairsNumber;
    view->Build(board);
  }
  Texts();
  if (currentLevelData) SetCurrentLevelBestScoreText(currentLevelData->bestScore);
  SetLevelStars();
  Hold(NotStarted, false);
  SetUpNewSuggestedLine();
}

void DrawLinesGameManager::SetMovementsText() {
  if (movementsText) movementsText->SetText(std::to_string(board.movements));
}

void DrawLinesGameManager::SetFlowsText() {
  if (flowsText && board.Exists())
    flowsText->SetText(std::to_string(board.GetInCompletedLinesCount()) + "/" + std::to_string(board.gridLines.size()));
}

void DrawLinesGameManager::Texts() {
  SetMovementsText();
  SetFlowsText();
  if (tajmerTXT) tajmerTXT->SetText(std::to_string(tajmer.ShownSeconds()));
  if (loaderSkale) loaderSkale->fillAmount = tajmer.BarFraction();
}

void DrawLinesGameManager::SetCurrentLevelBestScoreText(float bestScore) {
  // An infinite score shows as "-" and must not reach the cast, as infinity has no integer value.
  // Other scores lose their fraction: 12.9 shows as 12.
  if (levelBestScoreText)
    levelBestScoreText->SetText(std::isinf(bestScore) ? "-" : std::to_string(static_cast<long long>(bestScore)));
}

void DrawLinesGameManager::SetLevelStars() {
  if (gameLevelText && TableLevel::selectedLevel)
    gameLevelText->SetText("Level " + std::to_string(TableLevel::selectedLevel->ID));
  // No selected level counts as 0 stars. With 2, the first two icons get the large star and the
  // third the small one.
  const int stars = TableLevel::selectedLevel ? static_cast<int>(TableLevel::selectedLevel->starsNumber) : 0;
  for (int i = 0; i < 3; ++i)
    if (levelStars[static_cast<std::size_t>(i)])
      levelStars[static_cast<std::size_t>(i)]->SetSprite(i < stars ? "ui/icon_star" : "ui/icon_star_small");
}

void DrawLinesGameManager::Update() { GameLoop(); }

// isRunning is read once at the top, so the drag and the clock judge the frame by the same value.
void DrawLinesGameManager::GameLoop() {
  isRunning = IsRunning();
  // Input going off ends a drag as a release does, so no half-drawn path is left behind.
  if (!isRunning && board.clickMoving) Release();
  if (isRunning && board.clickMoving) {
    // The pointer is polled, so a finger lifted where BoardInput gets no event still ends the
    // drag.
    if (!engine::Input::PointerHeld())
      Release();
    else
      RayCast(engine::Input::PointerPosition(), ClickType::Moved);
  }
  if (selectLevelManualy && selectLevelManualy->tajmer && selectLevelManualy->tajmer->ActiveInHierarchy()) {
    // Tick is called even while play is held and gets isRunning to tell it so; a true result ends
    // the run.
    if (tajmer.Tick(engine::Time::Delta(), isRunning)) GameOver();
  }
  Texts();
}

void DrawLinesGameManager::RayCast(engine::Vec2 screen, ClickType type) {
  if (!view) return;
  const int cell = view->CellAt(screen);
  DisableCursorTarget();
  // Outside the grid a drag is neither moved nor ended: the path and its marker stay where they
  // were until the pointer returns or is released.
  if (cell < 0) return;
  if (type == ClickType::Began) {
    PointerDown(screen);
    return;
  }
  if (type != ClickType::Moved) return;
  // The pointer is followed each frame, but the view is refreshed only when the move count or the
  // joined count differs afterwards. Such a change also drops the running and the waiting
  // suggestion; Release starts the wait again.
  const int before = board.movements, joinedBefore = board.GetInCompletedLinesCount();
  board.GridCellClickMoved(cell);
  if (board.movements != before || joinedBefore != board.GetInCompletedLinesCount()) {
    DisableSuggestedLine();
    CancelInvoke("Suggest");
    view->Refresh(board);
    Texts();
  }
  // The marker follows a path being drawn, and goes once the path is joined.
  view->ShowDragging(board.clickMoving, screen, board.currentLine);
}

void DrawLinesGameManager::DisableCursorTarget() {
  if (view && view->cursorTarget) view->cursorTarget->Object().SetActive(false);
}

void DrawLinesGameManager::NextLevel() {
  if (!TableLevel::selectedLevel) return;
  const int id = TableLevel::selectedLevel->ID;
  if (id > 0 && id < static_cast<int>(LevelsTable::levels.size())) CreateNewLevel();
}

void DrawLinesGameManager::PreviousLevel() {
  const int id = TableLevel::selectedLevel ? TableLevel::selectedLevel->ID : 0;
  if (id > 1 && id <= static_cast<int>(LevelsTable::levels.size())) {
    // IDs count from 1 and the table from 0, so the entry before is id - 2: from ID 3 to
    // levels[1]. ID 1, or 0 for no selection, plays the refusal sound instead.
    TableLevel::selectedLevel = &LevelsTable::levels[static_cast<std::size_t>(id - 2)];
    CreateNewLevel();
  } else {
    sounds.Play(levelLockedSFX);
  }
}

void DrawLinesGameManager::PointerDown(engine::Vec2 screen) {
  if (!IsRunning() || !view) return;
  const int cell = view->CellAt(screen);
  if (cell < 0) return;
  const int joined = board.GetInCompletedLinesCount();
  board.GridCellClickBegan(cell);
  if (board.clickMoving) {
    view->ShowDragging(true, screen, board.currentLine);
    sounds.Play(waterBubbleSFX);
  }
  // A press can change the joined count by itself, without a drag; the wait for a suggestion then
  // starts over.
  if (joined != board.GetInCompletedLinesCount()) {
    view->Refresh(board);
    SetUpNewSuggestedLine();
  }
  view->Refresh(board);
  Texts();
}

void DrawLinesGameManager::PointerUp() {
  // GameLoop may already have ended this drag, in which case only the marker is hidden.
  if (board.clickMoving) Release();
  if (view) view->ShowDragging(false, {}, -1);
}

void DrawLinesGameManager::Release() {
  board.Release();
  if (view) {
    view->ShowDragging(false, {}, -1);
    view->Refresh(board);
  }
  Texts();
  SetUpNewSuggestedLine();
}

void DrawLinesGameManager::SetUpNewSuggestedLine() {
  if (!enableSuggestedLine) return;
  // Cancelling first keeps a single wait pending, so the 2 seconds count from the latest call.
  CancelInvoke("Suggest");
  Invoke("Suggest", 2, [this] {
    DisableSuggestedLine();
    // The pair is chosen when the wait ends, not when it starts, so one joined meanwhile is not
    // suggested. EnableSuggestedLine ignores a negative result.
    suggestedLine = board.FirstUnjoined();
    EnableSuggestedLine();
  });
}

void DrawLinesGameManager::EnableSuggestedLine() {
  if (view && suggestedLine >= 0) view->Suggest(suggestedLine);
}

void DrawLinesGameManager::DisableSuggestedLine() {
  if (view) view->Suggest(-1);
}

void DrawLinesGameManager::OnJoined() {
  sounds.Play(connectedSFX);
  // Two tallies run side by side: points that depend on the board's kind, and the host's score,
  // which grows by 1 per pair.
  SelectLevelManualy::brojOsvojenihPoena += PairPoints(SelectLevelManualy::kojaTabla);
  AddScore(1);
  if (view) view->Refresh(board);
}

void DrawLinesGameManager::OnSolved() {
  // Stops input and clock until SetNewLevel lifts the hold. The coins must be counted before the
  // next Pokreni, because kojaTabla still names the solved board here.
  Hold(Solved, true);
  AddCoins(BoardCoins(SelectLevelManualy::kojaTabla));
  if (selectLevelManualy) selectLevelManualy->PromeniMisiju();
}

void DrawLinesGameManager::GameOver() {
  // Tells the next OnRunStart to choose a new first board.
  resetGame = true;
  Release();
  if (musicAudioSource) musicAudioSource->Stop();
  sounds.Play(loseClip);
  Hold(RanOut, true);
  currentLevel = SelectLevelManualy::partijaPoRedu;
  Run(EndGameDelay());
}

engine::Sequence DrawLinesGameManager::EndGameDelay() {
  // Experience and the best score at once; the host's game over once the exit popup is closed.
  Lose(endGameDelay);
  co_return;
}

void DrawLinesGameManager::RefreshGrid() {
  if (!IsRunning()) return;
  board.RefreshGrid();
  if (view) {
    view->ShowDragging(false, {}, -1);
    view->Refresh(board);
  }
  sounds.Play(levelLockedSFX);
  Texts();
  SetUpNewSuggestedLine();
}

// ------------------------------------------------------------------ hints

bool DrawLinesGameManager::LoadHelpCount() {
  if (!engine::Preferences::HasKey("HelpCount")) return false;
  // A stored negative count is read as 0.
  helpCount = std::max(0, engine::Preferences::GetInt("HelpCount", 3));
  return true;
}

void DrawLinesGameManager::SaveHelpCount() {
  engine::Preferences::SetInt("HelpCount", helpCount);
  engine::Preferences::Save();
}

// The text is not shown here; it only decides whether the dialog opens before the refill.
void DrawLinesGameManager::ResetHelpCount(const std::string& text) {
  if (!text.empty() && rewardDialog) rewardDialog();
  helpCount = 3;
  SaveHelpCount();
  ShowHints();
}

void DrawLinesGameManager::SetHelpCountText() {
  if (helpCountText) helpCountText->SetText(std::to_string(helpCount));
}

void DrawLinesGameManager::ShowHints() {
  SetHelpCountText();
  // The counter stays visible offline, while the button also needs the network.
  Show(coutner, helpCount > 0);
  Show(video, false);
  Show(helpButton, helpCount > 0 && Network::reachable);
}

void DrawLinesGameManager::Help() {
  if (!board.Exists() || !IsRunning() || !Network::reachable || helpCount <= 0) return;
  const std::vector<int> candidates = board.HintCandidates();
  // Returning before the count is lowered means that no hint is spent when no pair can use one.
  if (candidates.empty()) return;
  const int pair = candidates[static_cast<std::size_t>(RandomRange(0, static_cast<int>(candidates.size())))];
  helpCount -= 1;
  SaveHelpCount();
  ShowHints();
  board.DrawHint(pair);
  if (view) view->Refresh(board);
  Texts();
}

// ------------------------------------------------------------------ run display and template timer

void HudKontrola::Start() {
  // The first instance keeps the static handle; a later one destroys its own object before it can
  // replace it.
  if (hudKontrola && hudKontrola.Get() != this) {
    Object().Destroy();
    return;
  }
  hudKontrola = *this;
  PodesiPoene();
  PodesiNovcice();
}

void HudKontrola::PodesiPoene() {
  if (poeni) poeni->SetText(std::to_string(SelectLevelManualy::brojOsvojenihPoena));
}

void HudKontrola::PodesiNovcice() {
  if (novcici) novcici->SetText(std::to_string(SelectLevelManualy::brojOsvojenihNovcica));
}

void Timer::Start() {
  if (!uiText) uiText = Object().Get<engine::ui::Text>();
}

// ------------------------------------------------------------------ input

void BoardInput::OnPointerDown(const engine::PointerEvent& e) {
  // Only the start of a touch goes through here; the moves that follow are read by GameLoop.
  if (manager) manager->RayCast(e.position, DrawLinesGameManager::ClickType::Began);
}

void BoardInput::OnPointerUp(const engine::PointerEvent&) {
  if (manager) manager->PointerUp();
}

// ------------------------------------------------------------------ tutorial

void MovingHand::Update() {
  if (route.empty()) return;
  t_ += engine::Time::Delta();
  // An empty route has to be sent away above, since size() - 1 would wrap around. With 3 points
  // there are 2 steps and a cycle of 0.45 * 4 = 1.8 s: one unit of pressing, two of sliding, one
  // of rest. At t = 2.5, s is 1.5 and the hand is halfway between route[1] and route[2].
  const float steps = static_cast<float>(route.size() - 1);
  const float cycle = secondsPerStep * (steps + 2);  // a press, the slide, a rest
  const float t = std::fmod(t_, cycle) / secondsPerStep;
  engine::Vec2 at = route.front();
  float scale = 1;
  if (t < 1) {
    scale = 1 - 0.15f * t;  // the finger presses
  } else if (t < 1 + steps) {
    const float s = t - 1;
    const auto i = static_cast<std::size_t>(s);
    const engine::Vec2 a = route[i], b = route[std::min(i + 1, route.size() - 1)];
    at = a + (b - a) * (s - static_cast<float>(i));
    scale = 0.85f;
  } else {
    at = route.back();
  }
  engine::ui::RectOf(Object()).anchoredPosition = at;
  Object().SetLocalScale(scale);
}

void TutorialScript::OnEnable() {
  currentPosition = 0;
  counter = 0;  // reopened, it starts again at the first page
  // Closing takes the lock through Accept, so it is opened again for the next showing.
  mozePoziv = true;
  // Placed directly, so a reopened tutorial does not slide back from its last page.
  if (tutorialHolder) engine::ui::RectOf(*tutorialHolder).anchoredPosition = {0, 0};
  DelayHandTutorial(0.2f, 0);
  Show(leftArrowObj, false);
  Show(rightArrowObj, true);
  Show(continueTXT, true);
  Show(closeTXT, false);
  SetDots();
}

void TutorialScript::Update() {
  if (!tutorialHolder) return;
  auto& rect = engine::ui::RectOf(*tutorialHolder);
  const float step = sliderSpeed * engine::Time::Delta();
  const float dx = currentPosition - rect.anchoredPosition.x;
  // Clamping to one step on either side makes the strip land on its target without overshooting.
  // At 4000 px/s a page of 1200 takes 0.3 s, less than the 0.5 s for which Accept refuses another
  // turn.
  rect.anchoredPosition.x += std::clamp(dx, -step, step);
}

void TutorialScript::SwipePointerUp(float x) {
  // A swipe to the left turns the page on; anything else turns it back.
  if (startPointerX > x)
    MoveTutorialRight();
  else
    MoveTutorialLeft();
}

// Lets one action through and refuses others for 0.5 s. It takes the lock when called, so callers
// test their other conditions first.
bool TutorialScript::Accept() {
  if (!mozePoziv) return false;
  mozePoziv = false;
  Invoke("OmoguciPoziv", 0.5f, [this] { mozePoziv = true; });
  return true;
}

void TutorialScript::Page(int step, bool showClose) {
  counter += step;
  SetDots();
  currentPosition -= static_cast<float>(step) * kPageWidth;
  DelayHandTutorial(0.5f, counter);
  Show(leftArrowObj, true);
  Show(rightArrowObj, true);
  Show(continueTXT, true);
  Show(closeTXT, false);
  // Pages rest at 0, -1200, -2400 and -3600, so below -2500 means the fourth page and above -1100
  // the first.
  if (currentPosition < -2500) {
    Show(rightArrowObj, false);
    Show(continueTXT, false);
    Show(closeTXT, true);
    if (showClose) Show(closeButton, true);
  }
  if (currentPosition > -1100) Show(leftArrowObj, false);
  sounds.Play(pageSound);
}

void TutorialScript::MoveTutorialRight() {
  // The fourth page is the end; the extra 1 allows for rounding. This test comes before Accept, so
  // a refused turn does not take the lock.
  if (currentPosition <= -3600 + 1 || !Accept()) return;
  Page(1, true);
}

void TutorialScript::MoveTutorialLeft() {
  if (currentPosition >= 0 || !Accept()) return;
  Page(-1, true);
}

// One button continues and, on the fourth page, closes. currentPosition is the target and changes
// at once, so a quick second tap on the third page already counts as a tap on the fourth; the lock
// from the first tap keeps it from closing the tutorial.
void TutorialScript::CloseTutaMutaButo() {
  if (currentPosition < -2500) {
    if (Accept()) CloseTutorial();
    return;
  }
  if (Accept()) Page(1, false);
}

void TutorialScript::CloseTutorial() {
  TurnOffHandTut();
  if (selectLevelManualy)
    selectLevelManualy->UpaliIgru();
  else
    Object().SetActive(false);
}

void TutorialScript::SetDots() {
  for (std::size_t k = 0; k < dots.size(); ++k)
    if (dots[k]) dots[k]->SetSprite(static_cast<int>(k) == counter ? "ui/page_dot_active" : "ui/page_dot");
}

void TutorialScript::TurnOffHandTut() {
  for (auto& hand : handTutorial) Show(hand, false);
}

void TutorialScript::DelayHandTutorial(float delay, int page) {
  // The hands go off at once and the page's own hand comes after the delay; for a page turn, 0.5 s
  // outlasts the slide at the default speed.
  TurnOffHandTut();
  Invoke("Hand", delay, [this, page] {
    if (page >= 0 && page < static_cast<int>(handTutorial.size()))
      Show(handTutorial[static_cast<std::size_t>(page)], true);
  });
}

}  // namespace MiniGames_DrawLines
