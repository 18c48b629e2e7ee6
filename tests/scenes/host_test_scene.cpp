/*
 * Assembles a small star-catching game on the mini-game host and runs its rules. BuildStarCatch
 * creates the canvas, the host and the pools, hands them to a StarCatch, and connects two buttons:
 * a touch on the star leads to Caught, one elsewhere on the field to Missed. OnRunStart and
 * OnRunContinue set the run going, and Update then moves the star and counts down its time.
 * Caught, Missed and Update do nothing unless running_ is set and CanPlay() agrees, so a paused or
 * lost run stays still.
 */
#include "tests/scenes/host_test_scene.h"

#include <cmath>

#include "core/localisation/localisation.h"
#include "core/minigame_host/minigame_ui.h"
#include "core/widgets/auto_disabler.h"
#include "core/widgets/kit.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"
#include "engine/ui/selectable.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace host_test {
namespace {

// A pooled sparkle: it swells and fades while it is shown, and its AutoDisabler hands it back.
class Sparkle : public engine::Behaviour {
 public:
  float life = 0.5f;
  // A pooled sparkle is shown again and again; without the reset its second showing would begin
  // already faded out.
  void OnEnable() override { t_ = 0; }
  void Update() override {
    t_ += engine::Time::Delta();
    // Held at 1 so that a long frame cannot push alpha below zero. Halfway through, the scale is
    // 0.85 and alpha 0.5.
    float k = std::min(1.0f, t_ / life);
    Object().SetLocalScale(0.4f + 0.9f * k);
    if (auto* image = Object().Get<ui::Image>()) image->color.a = 1 - k;
  }

 private:
  float t_ = 0;
};

engine::Template SparkleTemplate() {
  return [](GameObject* parent) -> GameObject& {
    ui::Image& image = ui::MakeImage(*parent, "Sparkle", "ui/glow_rays", {300, 300});
    // Otherwise a sparkle lying over the star would take the touches meant for it.
    image.raycastTarget = false;
    image.Object().Add<Sparkle>();
    // Equal to Sparkle's default life, so the object is put away as it finishes fading; change the
    // two together.
    image.Object().Add<AutoDisabler>().time = 0.5f;
    return image.Object();
  };
}

void MakeCamera() {
  GameObject& o = GameObject::Create("Main Camera");
  o.SetTag("MainCamera");
  o.SetLocalPosition({0, 0, -10});
  o.Add<engine::Camera>().clearColor = engine::Color::Hex("#DCC6FA");
}

}  // namespace

// ------------------------------------------------------------------ the run

void StarCatch::OnRunStart() {
  speed_ = startSpeed;
  running_ = true;
  NewStar(true);
}

// Unlike a fresh start, this leaves speed_ alone, so the run goes on at the pace it had reached.
void StarCatch::OnRunContinue() {
  running_ = true;
  NewStar(true);
}

void StarCatch::NewStar(bool centre) {
  timeLeft_ = starSeconds;
  float angle = engine::Random::Range(0.0f, 6.2831853f);
  // The cosine and sine form a vector of length 1, so the star moves at exactly speed_ in whatever
  // direction is drawn.
  velocity_ = Vec2(std::cos(angle), std::sin(angle)) * speed_;
  if (sadPet) sadPet->SetActive(false);
  if (star) {
    star->SetActive(true);
    // After a catch the star stays where it was and just takes a new direction; it returns to the
    // middle when a run starts or continues.
    if (centre) ui::RectOf(*star).anchoredPosition = {0, 0};
  }
}

void StarCatch::Caught() {
  if (!running_ || !CanPlay() || !star) return;
  AddScore(1);
  AddCoins(1);
  Vec3 at = star->Position();
  for (int i = 0; i < burstsPerCatch; ++i) {
    if (effects) effects->SpawnVisualEffect(kEffectStar, at, true);
    // The star's position is in screen coordinates, so it is converted to world space for the
    // coin, while the effect above takes it as it is.
    if (coins)
      if (auto* camera = engine::Camera::Main()) coins->SpawnCoin(camera->ScreenToWorld(Vec2(at.x, at.y)));
  }
  // Raised before NewStar, which builds the velocity from it. With the defaults, 260 becomes 280.8
  // after one catch and about 303 after two.
  speed_ *= speedUp;
  NewStar(false);
}

void StarCatch::Missed() {
  if (!running_ || !CanPlay()) return;
  // Cleared first, so a touch and a timeout close together lose the run once.
  running_ = false;
  if (star) star->SetActive(false);
  if (sadPet) sadPet->SetActive(true);
  Lose(0.8f);
}

void StarCatch::Update() {
  if (!running_ || !CanPlay() || !star || !field) return;
  float dt = engine::Time::Delta();
  timeLeft_ -= dt;
  // With one of four seconds left the bar is a quarter full; the last step can overshoot, hence
  // the floor at zero.
  if (timeFill) timeFill->fillAmount = std::max(0.0f, timeLeft_ / starSeconds);
  if (timeLeft_ <= 0) {
    Missed();
    return;
  }
  // Bounces off the field's edges, the star's half size inside them.
  auto& rect = ui::RectOf(*star);
  // The farthest the star's centre may go from the field's: a field 1000 wide and a star of 220
  // give 390.
  Vec2 half = (ui::RectOf(*field).Size() - rect.sizeDelta) * 0.5f;
  Vec2 p = rect.anchoredPosition + velocity_ * dt;
  if (std::abs(p.x) > half.x) {
    // Puts the star back on the edge as well as turning it. If it were left outside, a shorter
    // next step might not bring it in, and the velocity would flip again.
    p.x = std::copysign(half.x, p.x);
    velocity_.x = -velocity_.x;
  }
  if (std::abs(p.y) > half.y) {
    p.y = std::copysign(half.y, p.y);
    velocity_.y = -velocity_.y;
  }
  rect.anchoredPosition = p;
}

// ------------------------------------------------------------------ the scene

StarCatch& BuildStarCatch(const MiniGameSO& game, engine::Orientation orientation, int coinPoolSize,
                          int effectPoolSize) {
  bool landscape = orientation == engine::Orientation::Landscape;
  for (const char* atlas : {"ui", "unicorn", "test"}) engine::Sprites::LoadAtlas(atlas);
  Localisation::EnsureLoaded();
  MakeCamera();
  GameObject& canvas = ui::MakeCanvas("GameCanvas", 0).Object();
  ui::MakePanel(canvas, "Backdrop", landscape ? "test/meadow_wide" : "test/meadow").raycastTarget = false;

  // The field: a touch on it that misses the star loses the run.
  GameObject& field = canvas.AddChild("Field");
  ui::RectOf(field).Stretch();
  ui::RectOf(field).SetOffsetMin({40, landscape ? 150.0f : 260.0f});
  // The margins keep the HUD at the top and the bar and hint at the bottom out of the field, so a
  // touch there is not a miss.
  ui::RectOf(field).SetOffsetMax({-40, -kHostHudHeight - 10});
  ui::Image& touch = field.Add<ui::Image>();
  // Fully transparent, yet it still gives the button an area to receive touches.
  touch.color = engine::Color(1, 1, 1, 0);
  ui::Button& miss = field.Add<ui::Button>();
  // The star is a child of the field, so a field that shrank when pressed would shrink the star
  // too.
  miss.pressedScale = 1;

  ui::Image& pet = ui::MakeImage(canvas, "SadUnicorn", "unicorn/unicorn_sad", {420, 525});
  pet.preserveAspect = true;
  pet.raycastTarget = false;
  pet.Object().SetActive(false);

  ui::Text& hint = kit::Label(canvas, "Hint", "Лови звезду!", kit::OutlinedStyle(56));
  hint.Rect().SetAnchor({0.5f, 0}, {900, 90}, {0, landscape ? 70.0f : 170.0f});
  hint.raycastTarget = false;

  GameObject& bar = ui::MakeImage(canvas, "TimeBar", "ui/bar_back", {landscape ? 700.0f : 800.0f, 56}).Object();
  ui::RectOf(bar).SetAnchor({0.5f, 0}, {landscape ? 700.0f : 800.0f, 56}, {0, landscape ? 30.0f : 90.0f});
  bar.Get<ui::Image>()->raycastTarget = false;
  ui::Image& fill = ui::MakeImage(bar, "Fill", "ui/bar_fill_sun", {landscape ? 700.0f : 800.0f, 56});
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.fillOrigin = ui::FillOrigin::Left;
  fill.raycastTarget = false;

  // As a child of the field the star lies above it and receives its own touches, and its position
  // is measured within the field.
  ui::Image& starImage = ui::MakeImage(field, "Star", "ui/icon_star", {220, 220});
  starImage.preserveAspect = true;
  ui::Button& catchIt = starImage.Object().Add<ui::Button>();

  auto& effects = canvas.AddChild("Effects").Add<VisualEffectsPool>();
  ui::RectOf(effects.Object()).Stretch();
  effects.prefabsList = {{SparkleTemplate(), kEffectStar, effectPoolSize}};

  MinigameCanvasController& host = AddMinigameHost(game, orientation);
  auto& coinPool = MakeFlyingCoins(host.Object(), coinPoolSize);

  auto& run = GameObject::Create("StarCatch").Add<StarCatch>();
  run.host = host;
  run.currentMinigameData = game;
  run.star = starImage.Object();
  run.field = field;
  run.timeFill = fill;
  run.sadPet = pet.Object();
  run.coins = coinPool;
  run.effects = effects;
  // The lambdas refer to the StarCatch itself, which its game object keeps after this function
  // returns, so it must live as long as the buttons can be pressed.
  catchIt.onClick.Connect([&run] { run.Caught(); });
  miss.onClick.Connect([&run] { run.Missed(); });
  return run;
}

void Build(engine::Scene&) {
  engine::GameObject::Create("PlayerDataManager").Add<PlayerDataManager>();
  MiniGameSO game;
  game.id = kId;
  game.gameName = kName;
  game.keyScore = kKeyScore;
  BuildStarCatch(game, engine::Orientation::Portrait, 24, 4);
}

}  // namespace host_test
