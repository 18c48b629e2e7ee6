/*
 * Drives the match-3 menus with one behaviour that reads its object's name to decide what
 * enabling, a button press or closing does. Enabling resets or fills the parts a menu shows;
 * several buttons set the game's status and end in CloseMenu, which settles the status and
 * switches the object off. OnFinished starts the timed sequences for stars, score count and
 * fireworks. The level shown comes from the "OpenLevel" preference, its boxes and wording from
 * DialogTargets and TargetDescription. Parts that a layout lacks are skipped by null tests.
 */
#include "minigames/match3/menus.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/localisation/localisation.h"
#include "core/widgets/kit.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "minigames/match3/connect3_game.h"

namespace Match3 {

using engine::GameObject;

bool ClosesOnBack(const std::string& name) {
  for (const char* n : {"MenuPlay", "Settings", "BoostInfo", "GemsShop", "LiveShop", "BoostShop", "Reward"})
    if (name == n) return true;
  return false;
}

namespace {
GameObject* Global(const char* child) {
  GameObject* root = engine::Scene::Current().Find("CanvasGlobal");
  return root ? root->Find(child) : nullptr;
}

// The level's goal in words, by target (see TargetDescription).
const std::vector<std::string>& Descriptions() {
  // The position in this list is the number TargetDescription asks for, 1 to 7, so the order must
  // stay in step with its switch. Entry 0 is a filler that is passed on without a lookup.
  static const std::vector<std::string> keys = {"",
                                                "Разбей все плитки",
                                                "Спусти вниз все находки",
                                                "Собери фигурки этих цветов",
                                                "Открой все клетки",
                                                "Собери все бомбы",
                                                "Набери %n очков и получи [%s] звезды",
                                                "Набери очки на первую звезду"};
  // Refilled on each call, so the words follow the current language. The returned reference is to
  // this one shared list, and a later call rewrites what an earlier caller still holds.
  static std::vector<std::string> texts;
  texts.clear();
  for (const std::string& key : keys) texts.push_back(key.empty() ? key : Localisation::GetString(key));
  return texts;
}

// A stored value of 0 or less reads as level 1.
int OpenLevel() { return std::max(engine::Preferences::GetInt("OpenLevel"), 1); }

// Accepts a null object or one without a Text, so the result of Part can be passed straight in.
void SetText(GameObject* o, const std::string& text) {
  if (auto* t = o ? o->Get<engine::ui::Text>() : nullptr) t->SetText(text);
}
}  // namespace

GameObject* AnimationManager::Part(const std::string& path) const {
  // A popup keeps its contents in Panel/Content.
  if (GameObject* o = Object().Find(path)) return o;
  return Object().Find("Panel/Content/" + path);
}

void AnimationManager::OnEnable() {
  if (PlayOnEnable && game) game->PlaySwish(0);
  // The names compared here and in the other methods are the scene's object names; renaming a menu
  // object silently turns its behaviour off.
  const std::string& name = Object().Name();
  if (name == "PreFailed") {
    if (game) game->PlayGameOver(0);
    if (GameObject* video = Part("Video")) video->SetActive(false);
  } else if (name == "MenuComplete") {
    // Stars start hidden because RevealStars only ever switches them on; without this a reopened
    // menu would still show those of the last run.
    for (int n = 1; n <= 3; ++n)
      if (GameObject* star = Part("Image/Star" + std::to_string(n) + "/Star")) star->SetActive(false);
    if (GameObject* next = Part("Image/NextLevelCounter"))
      SetText(next, Localisation::GetString("Уровень", next) + " " + std::to_string(OpenLevel() + 1));
  } else if (name == "MenuPlay") {
    ShowLevelTargets();
  }
  if (GameObject* video = Part("Image/Video")) video->SetActive(false);
}

// The level that "OpenLevel" names, before it is played: its boxes with the counts wanted, side by side
// 200 apart, its goal in words and, on a score level, the score to reach.
void AnimationManager::ShowLevelTargets() {
  // Boxes are added as new children each time the menu is enabled, so the old ones have to go
  // first.
  ClearLevelTargets();
  GameObject* holder = Part("Image/TargetIngr/TargetIngr");
  LevelSettings level;
  if (!game || !holder || !game->rules.ReadLevel(OpenLevel(), level)) return;
  const std::vector<TargetBoxInfo> boxes = DialogTargets(level);
  constexpr float kBox = 170;
  // Boxes are 170 wide at a pitch of 200, so three need 200 * 2 + 170 = 570 and their centres fall
  // at -200, 0 and 200. Taking at least 1 before subtracting keeps the unsigned size of an empty
  // list from wrapping.
  const float width = 200 * static_cast<float>(std::max<std::size_t>(boxes.size(), 1) - 1) + kBox;
  engine::ui::RectOf(*holder).sizeDelta.x = width;
  for (std::size_t j = 0; j < boxes.size(); ++j) {
    // The name carries the entry's index in the level, not the box's place in the row; the two
    // differ when an entry that wants nothing was left out.
    GameObject& box = holder->AddChild("Ingr" + std::to_string(boxes[j].entry));
    engine::ui::RectOf(box).SetAnchor({0.5f, 0.5f}, {kBox, 200},
                                      {200 * static_cast<float>(j) - width / 2 + kBox / 2, 0});
    kit::Picture(box, "BigBack", "connect3/target_box", {kBox, kBox}).Rect().anchoredPosition = {0, 15};
    engine::ui::Image& image = kit::Picture(box, "Image", boxes[j].sprite, {120, 120});
    image.preserveAspect = true;
    image.Rect().anchoredPosition = {0, 15};
    engine::TextStyle style = kit::OutlinedStyle(48);
    style.wrap = false;
    engine::ui::Text& count = engine::ui::MakeText(box, "CountIngrForMenu", boxes[j].text, style);
    count.Rect().SetAnchor({0.5f, 0.5f}, {kBox, 64}, {0, -70});
  }
  SetText(Part("Image/TargetDescription1"), TargetDescription(level, Descriptions()));
  if (GameObject* score = Part("Image/TargetScore")) {
    score->SetActive(level.target == Target::SCORE);
    SetText(score, std::to_string(level.GetScoresOfTargetStars()));
  }
}

void AnimationManager::ClearLevelTargets() {
  // Walks a copy of the child list, so destroying a child cannot disturb the loop.
  if (GameObject* holder = Part("Image/TargetIngr/TargetIngr"))
    for (GameObject* child : std::vector<GameObject*>(holder->Children())) child->Destroy();
}

void AnimationManager::OnDisable() {
  if (GameObject* video = Part("Image/Video")) video->SetActive(true);
}

void AnimationManager::Play() {
  if (game) game->PlayClick();
  const std::string& name = Object().Name();
  if (name == "MenuFailed" && game) {
    game->rules.SetGameStatus(GameState::Map);
  } else if (name == "MenuPlay" && game) {
    engine::Log::Info("ZOVE OVOOO");
    game->rules.SetGameStatus(GameState::PrepareGame);
    CloseMenu();
  } else if (name == "MenuPause" && game) {
    engine::Log::Info("ZOVE OVOOO");
    // CloseMenu may turn Pause into WaitAfterClose on the way; the Playing set after it is the
    // status that stands.
    CloseMenu();
    game->rules.SetGameStatus(GameState::Playing);
  }
}

void AnimationManager::Next() {
  if (game) game->PlayClick();
  CloseMenu();
}

void AnimationManager::Again() {
  if (!game) return;
  game->PlayClick();
  game->rules.CoinsWon = 0;
  // Tells CloseMenu that a closing "MenuFailed" leads to another try; CloseMenu clears the flag
  // again for that menu.
  keepGaming = true;
  CloseMenu();
  game->rules.Again();  // the level that "OpenLevel" names: 1 after a loss
}

void AnimationManager::GoOnFailed() {
  keepGaming = true;
  if (game) game->GoOnFailed();
  // Hides the object directly, so CloseMenu's swish and its change to WaitAfterClose do not take
  // place here.
  Object().SetActive(false);
}

void AnimationManager::WaitForGiveUp() {
  // Stops the banner on the fail menu alone; GiveUp sets the speed back to 1.
  if (Object().Name() == "MenuFailed") bannerFailedSpeed = 0;
}

void AnimationManager::Info() {
  if (GameObject* tutorial = Global("Tutorial")) tutorial->SetActive(true);
  CloseMenu();
}

void AnimationManager::ShowInfo() {
  if (GameObject* info = Global("BoostInfo")) info->SetActive(true);
}

void AnimationManager::PlayTutorial() {
  if (!game) return;
  game->PlayClick();
  game->rules.SetGameStatus(GameState::Playing);
}

void AnimationManager::BackToMap() { engine::Log::Info("Ugasi aplikaciju"); }

void AnimationManager::PlaySoundButton() {
  if (game) game->PlayClick();
}

void AnimationManager::SwishSound() {
  if (game) game->PlaySwish(1);
}

void AnimationManager::ShowGameOver() {
  if (game) game->PlayGameOver(1);
  // The game-over menu is looked up under "Canvas", whereas Global searches "CanvasGlobal".
  if (GameObject* canvas = engine::Scene::Current().Find("Canvas"))
    if (GameObject* over = canvas->Find("MenuGameOver")) over->SetActive(true);
  Object().SetActive(false);
}

void AnimationManager::CloseMenu() {
  const std::string name = Object().Name();
  engine::Log::Info("gameObject.name = {}", name);
  if (game) game->PlayClick();
  if (name == "MenuPlay") {
    ClearLevelTargets();
  } else if (name == "MenuComplete" && game) {
    game->rules.SetGameStatus(GameState::PrepareGame);
  } else if (name == "MenuFailed") {
    if (!keepGaming) engine::Log::Info("Ugasi aplikaciju");
    keepGaming = false;
  } else if (name == "MenuPreGameOver") {
    ShowGameOver();
  }
  // Only a game still in Pause moves on to WaitAfterClose, so a status chosen earlier by a button,
  // such as PrepareGame, is not overwritten.
  if (game && engine::SceneManager::ActiveName() == kSceneName && game->rules.GameStatus() == GameState::Pause)
    game->rules.SetGameStatus(GameState::WaitAfterClose);
  if (game) game->PlaySwish(1);
  Object().SetActive(false);
}

void AnimationManager::OnFinished() {
  if (Object().Name() == "MenuComplete") {
    // The two sequences run side by side: the score counts while the stars appear.
    Run(RevealStars());
    Run(CountScore());
  } else if (Object().Name() == "Reward") {
    Run(Fireworks());
  }
}

engine::Sequence AnimationManager::RevealStars() {
  // The star count is read once. With three stars they light at 0, 0.5 and 1 second and the
  // fireworks follow at 1.5; with none the fireworks start at once.
  const int stars = game ? game->rules.stars : 0;
  for (int n = 1; n <= stars; ++n) {
    if (GameObject* star = Part("Image/Star" + std::to_string(n) + "/Star")) star->SetActive(true);
    if (game) game->PlayStar();
    co_await engine::Seconds(0.5f);
  }
  Run(Fireworks());
}

// The run's score counts up from 0, 500 a frame.
engine::Sequence AnimationManager::CountScore() {
  GameObject* score = Part("Image/Score");
  auto* text = score ? score->Get<engine::ui::Text>() : nullptr;
  if (!text) co_return;
  int shown = 0;
  while (true) {
    // Clamping makes the last step land on the exact score: 1200 shows as 500, 1000, 1200. A score
    // of 0 is written once and ends the count.
    shown = std::min(shown + 500, LevelManager::GlobalScore);
    text->SetText(std::to_string(shown));
    if (shown >= LevelManager::GlobalScore) co_return;
    co_await engine::NextFrame();
  }
}

// Two bursts at random points around the middle, moved and played again ten times, half a second apart.
engine::Sequence AnimationManager::Fireworks() {
  constexpr float kRadius = 940;  // ten world units of the board camera, in the canvas's units
  for (GameObject* child : std::vector<GameObject*>(Object().Children()))
    if (child->Name() == "Firework") child->Destroy();  // left by a menu closed midway
  // Handles rather than pointers, because a burst can be destroyed while this sequence waits, for
  // instance by a second run clearing old ones; the tests below then skip it.
  std::vector<engine::Handle<GameObject>> bursts;
  for (int k = 0; k < 2; ++k) {
    engine::ui::Image& burst = kit::Picture(Object(), "Firework", "ui/glow_rays", {320, 320});
    // Bursts lie over the menu and must not take the clicks meant for its buttons.
    burst.raycastTarget = false;
    bursts.emplace_back(burst.Object());
  }
  for (int round = 0; round < 10; ++round) {
    for (auto& b : bursts)
      if (b) {
        const float angle = engine::Random::Range(0.0f, 6.2831853f);
        // The square root spreads the points evenly over the disc; a plain random radius would
        // crowd them near the middle.
        const float r = kRadius * std::sqrt(engine::Random::Range(0.0f, 1.0f));
        engine::ui::RectOf(*b).anchoredPosition = {r * std::cos(angle), r * std::sin(angle)};
      }
    for (float t = 0; t < 0.5f; t += engine::Time::Delta()) {
      for (auto& b : bursts)
        if (b) {
          // Over the half second the scale grows from 0.3 to about 1 while the picture fades out.
          b->SetLocalScale(0.3f + 1.4f * t);
          if (auto* image = b->Get<engine::ui::Image>()) image->color.a = 1 - t / 0.5f;
        }
      co_await engine::NextFrame();
    }
  }
  co_await engine::Seconds(1);
  for (auto& b : bursts)
    if (b) b->Destroy();
}

// ------------------------------------------------------------------ older buttons

void GUIEvents::Settings(GameObject& panel) {
  if (game) game->PlayClick();
  panel.SetActive(!panel.ActiveSelf());
}

void GUIEvents::Play() {
  if (game) game->PlayClick();
  // Shown before the load is requested, so that the notice is already up when the scene changes.
  if (GameObject* loading = Object().Find("Loading")) loading->SetActive(true);
  engine::SceneManager::Load(kSceneName);
}

void GUIEvents::Pause() {
  if (game) game->Pause();
}

// Width is linear in the aspect, with one line per layout. At 16:9 the flag gives about 750 and
// its absence about 820; the lines cross near an aspect of 2.39.
float YouWonDialogButtonFix::Width(float aspect, bool leaderboardButton) {
  return leaderboardButton ? aspect * 373.33334f + 86.26667f : aspect * 260 + 357.4f;
}

void YouWonDialogButtonFix::Start() {
  // The floor of 1 keeps a zero screen height from dividing.
  const float aspect = engine::Screen::Width() / std::max(1.0f, engine::Screen::Height());
  engine::ui::RectTransform& rect = engine::ui::RectOf(Object());
  rect.sizeDelta.x = Width(aspect, leaderboardButton);
}

}  // namespace Match3
