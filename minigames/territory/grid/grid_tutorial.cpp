/*
 * Steers the user's unicorn from keys and swipes, and runs the first-run tutorial that teaches it.
 * The tutorial watches how far the user has moved to open its first two pages, and the match's
 * event can open a page as well. An open page pauses the game through the host; a swipe that turns
 * the unicorn closes it again. Finishing the last page saves the completion and starts a new game.
 */
#include "core/localisation/localisation.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "minigames/territory/grid/grid_behaviours.h"
#include "minigames/territory/grid/steering.h"

namespace MiniGames_Territory {

// ------------------------------------------------------------------ steering by the user

void UserInput::Start() { isTutorialComplete = engine::Preferences::GetInt("GridTutorialComplete") == 1; }

void UserInput::Update() {
  if (!playerMovement) return;
  direction = playerMovement->direction;
  playerDirection = playerMovement->direction;
  // The step being walked at this moment. The turn checks get it along with the chosen direction,
  // since the two can differ until the next tile is reached.
  const Int3 underWay = playerMovement->nextPos - playerMovement->currentPos;
  using engine::Input;
  using engine::Key;
  const std::pair<Key, Int3> keys[] = {{Key::Left, kLeft}, {Key::Right, kRight}, {Key::Up, kUp}, {Key::Down, kDown}};
  for (const auto& [key, d] : keys)
    if (Input::KeyDown(key) && MayTurn(d, playerDirection, underWay)) {
      direction = d;
      break;
    }
  // Where the press began is decided here and remembered for the release. Pages 1 and 2 are
  // themselves UI, so while one is open a press on it still counts as a swipe; page 3 is closed by
  // a touch instead.
  if (Input::PointerDown()) {
    // A press on the HUD (pause, sound, home) is the HUD's, not a swipe.
    pressed_ =
        !engine::ui::EventSystem::IsPointerOverUI(0) || (tutorial && tutorial->tutOpen != 0 && tutorial->tutOpen != 3);
    firstPressPos = Input::PointerPosition();
  }
  if (Input::PointerUp() && pressed_) {
    pressed_ = false;
    secondPressPos = Input::PointerPosition();
    currentSwipe = secondPressPos - firstPressPos;
    const Int3 swiped = SwipeDirection(currentSwipe, direction, playerDirection, underWay, minSwipeLength);
    const float length = std::sqrt(currentSwipe.x * currentSwipe.x + currentSwipe.y * currentSwipe.y);
    // The length is measured along the diagonal: a swipe of (-180, 100) is about 206 long and
    // passes a minimum of 200. A swipe that leaves the direction as it was neither steers nor
    // closes a page.
    if (length >= minSwipeLength && swiped != direction) {
      direction = swiped;
      if (!isTutorialComplete && tutorial) tutorial->CompleteTutorial();
    }
  }
  playerMovement->direction = direction;
}

// ------------------------------------------------------------------ tutorial

void GridTutorialManager::Awake() {
  Instance = *this;
  // A player who has finished the tutorial gets no further setup; the flag makes Update and
  // OpenTutorial return at once.
  if (engine::Preferences::GetInt("GridTutorialComplete") == 1) {
    isTutorialComplete = true;
    if (tutorialBack) tutorialBack->SetActive(false);
    return;
  }
  lastPlayerPos = UserPosition();
  slideDownTut = fillAreaTut = isPlayerReborn = false;
  tutOpen = 0;
  if (secondInfoTxt) secondInfoTxt->Object().SetActive(false);
  if (hand) hand->SetActive(true);
  if (tutorialBack) tutorialBack->SetActive(false);
}

// Gives the origin while no user's view or player is connected yet.
engine::Vec3 GridTutorialManager::UserPosition() const {
  if (!mainPlayer || !mainPlayer->player) return {0, 0, 0};
  const glm::vec2 p = mainPlayer->player->playerMovement.position;
  return {p.x, p.y, 0};
}

void GridTutorialManager::Update() {
  if (isTutorialComplete || !isPlayerReborn || tutOpen != 0) return;
  const engine::Vec3 at = UserPosition();
  // Straight-line distance from the last mark, not the length of the path. Starting at (10, 10),
  // page 1 opens on reaching (5, 10); the mark then moves there, and page 2 opens 4 units away
  // from it.
  const float moved = glm::length(at - lastPlayerPos);
  if (!slideDownTut) {
    if (moved >= 5) {
      lastPlayerPos = at;
      slideDownTut = true;
      OpenTutorial(1);
    }
  } else if (!fillAreaTut && moved >= 4) {
    lastPlayerPos = at;
    fillAreaTut = true;
    if (hand) hand->SetActive(false);
    OpenTutorial(2);
  }
}

void GridTutorialManager::OpenTutorial(int type) {
  // The range check also guards the lookup in keys below, which is indexed by type - 1.
  if (isTutorialComplete || type < 1 || type > 3) return;
  static constexpr const char* keys[] = {"GridTut1", "GridTut2", "GridTut3"};
  // Set before the hand's sequence is run, because that loops just while page 1 is open.
  tutOpen = type;
  if (tutorialBack) tutorialBack->SetActive(true);
  if (infoTxt) {
    infoTxt->SetText(Localisation::GetString(keys[type - 1], &infoTxt->Object()));
    // Alone on the card it sits in the middle; over the last page's second text, higher.
    infoTxt->Rect().anchoredPosition = {120, type == 3 ? 90.0f : 20.0f};
  }
  if (hand) hand->SetActive(type == 1);
  if (type == 1) Run(SwipeHand());
  if (type == 3) {
    if (secondInfoTxt) {
      secondInfoTxt->SetText(Localisation::GetString("GridTut3_2", &secondInfoTxt->Object()));
      secondInfoTxt->Object().SetActive(true);
    }
    if (buttlonImage) buttlonImage->raycastTarget = true;
  }
  if (mniGameUI) mniGameUI->TutorialPauseGame(true);
}

void GridTutorialManager::CompleteTutorial() {
  if (tutOpen == 0) return;
  const int page = tutOpen;
  // Cleared early, with the page kept in a copy: this ends the hand's loop, and a second call
  // returns at once.
  tutOpen = 0;
  if (page == 3) {
    if (buttlonImage) buttlonImage->raycastTarget = false;
    if (tutorialBack) tutorialBack->SetActive(false);
    // Must be saved before startGame, because the new run reads this preference to decide whether
    // bots take part.
    engine::Preferences::SetInt("GridTutorialComplete", 1);
    isTutorialComplete = true;
    // Pages not yet shown are dropped: the game that follows has no tutorial.
    slideDownTut = fillAreaTut = true;
    if (userInput) userInput->isTutorialComplete = true;
    if (map) map->isTutorialComplete = true;
    if (mniGameUI) mniGameUI->TutorialPauseGame(false);
    if (startGame) startGame();
    return;
  }
  if (tutorialBack) tutorialBack->SetActive(false);
  if (mniGameUI) mniGameUI->TutorialPauseGame(false);
}

void GridTutorialManager::PlayerReborn() {
  isPlayerReborn = true;
  lastPlayerPos = UserPosition();
}

// A death starts the lesson over: both distance pages may open again, but Update waits until
// PlayerReborn sets a new starting mark. The host's tutorial pause is lifted too, in case a page
// was open.
void GridTutorialManager::PlayerDie() {
  slideDownTut = fillAreaTut = isPlayerReborn = false;
  tutOpen = 0;
  if (tutorialBack) tutorialBack->SetActive(false);
  if (secondInfoTxt) secondInfoTxt->Object().SetActive(false);
  if (hand) hand->SetActive(true);
  if (mniGameUI) mniGameUI->TutorialPauseGame(false);
}

// The hand on page 1 swipes down, again and again.
engine::Sequence GridTutorialManager::SwipeHand() {
  if (!hand) co_return;
  auto& rect = engine::ui::RectOf(*hand);
  const engine::Vec2 start = rect.anchoredPosition, top = start + engine::Vec2(0, 120),
                     bottom = start - engine::Vec2(0, 160);
  while (tutOpen == 1) {
    for (int i = 0; i <= 30 && tutOpen == 1; ++i) {
      const float t = static_cast<float>(i) / 30;
      // Eases the swipe in and out: a quarter of the way through, e is about 0.16, and halfway it
      // is 0.5, which puts the hand 20 below its start.
      const float e = t * t * (3 - 2 * t);
      rect.anchoredPosition = top + (bottom - top) * e;
      co_await engine::NextFrame();
    }
    co_await engine::Seconds(0.35f);
  }
  // Puts the hand back, so that the next run measures its swipe from the same place and does not
  // drift.
  rect.anchoredPosition = start;
}

}  // namespace MiniGames_Territory
