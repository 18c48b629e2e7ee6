#include "minigames/territory/arena/arena_behaviours.h"

#include <algorithm>
#include <cmath>

#include "core/data/player_data_manager.h"
#include "core/localisation/localisation.h"
#include "core/widgets/kit.h"
#include "core/widgets/pools.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"

namespace MiniGames_Territory {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using engine::Vertex2D;

namespace {

constexpr int kIsland = 0, kAreas = 2, kTrails = 40, kCoins = 45;
constexpr float kIslandRadius = 25;

}  // namespace

// ------------------------------------------------------------------ the arena

engine::Bounds ArenaView::WorldBounds() const {
  engine::Bounds b;
  b.Encapsulate({-40, -40, 0});
  b.Encapsulate({40, 40, 0});
  return b;
}

void ArenaView::Submit() {
  if (!match) return;
  const engine::TexturePtr& white = engine::DrawQueue::White();
  const int layer = sortingLayer;
  auto flush = [&](int order) {
    if (!indices_.empty())
      engine::DrawQueue::Triangles(white, verts_.data(), verts_.size(), indices_.data(), indices_.size(),
                                   {layer, order, 0}, engine::Space::World, engine::Blend::Alpha, LayerMask());
    verts_.clear();
    indices_.clear();
  };
  auto vert = [&](float x, float y, Color c) {
    verts_.push_back({{x, y, 0}, {0.5f, 0.5f}, c.Packed()});
    return static_cast<std::uint16_t>(verts_.size() - 1);
  };
  auto tri = [&](std::uint16_t a, std::uint16_t b, std::uint16_t c) { indices_.insert(indices_.end(), {a, b, c}); };
  auto disc = [&](float cx, float cy, float r, Color c, int segments) {
    const std::uint16_t centre = vert(cx, cy, c);
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
      vert(cx + r * std::cos(a), cy + r * std::sin(a), c);
      if (i > 0) tri(centre, static_cast<std::uint16_t>(centre + i), static_cast<std::uint16_t>(centre + i + 1));
    }
  };
  auto band = [&](float r0, float r1, Color c0, Color c1, float dy, int segments) {
    const auto base = static_cast<std::uint16_t>(verts_.size());
    for (int i = 0; i <= segments; ++i) {
      const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
      vert(r0 * std::cos(a), r0 * std::sin(a) + dy, c0);
      vert(r1 * std::cos(a), r1 * std::sin(a) + dy, c1);
      if (i > 0) {
        const auto k = static_cast<std::uint16_t>(base + 2 * i);
        tri(static_cast<std::uint16_t>(k - 2), static_cast<std::uint16_t>(k - 1), k);
        tri(static_cast<std::uint16_t>(k - 1), static_cast<std::uint16_t>(k + 1), k);
      }
    }
  };

  // The island: soft cloud puffs under it, the earth of its side, the grass top in rings of two
  // greens with a scatter of flower dots, and a drawn rim.
  for (int i = 0; i < 14; ++i) {
    const float a = static_cast<float>(i) * 0.449f;
    disc(27.5f * std::cos(a), 27.5f * std::sin(a) - 2.5f, 5.5f + static_cast<float>(i % 3), Color(1, 1, 1, 0.85f), 28);
  }
  flush(kIsland);
  disc(0, -1.6f, kIslandRadius + 0.2f, Color::Hex("#B98A5E"), 128);
  disc(0, -0.8f, kIslandRadius + 0.1f, Color::Hex("#9C6B43"), 128);
  flush(kIsland + 1);
  disc(0, 0, kIslandRadius, Color::Hex("#A6E27E"), 128);
  for (int r = 23; r > 0; r -= 3)
    band(static_cast<float>(r) - 1.5f, static_cast<float>(r), Color::Hex("#98D872"), Color::Hex("#98D872"), 0, 96);
  for (int i = 0; i < 160; ++i) {
    const float a = static_cast<float>(i) * 2.39996f, rr = 23.5f * std::sqrt(static_cast<float>(i) / 160.0f);
    disc(rr * std::cos(a), rr * std::sin(a), 0.12f, i % 3 ? Color::Hex("#FFF6D8") : Color::Hex("#FFC8E0"), 6);
  }
  band(kIslandRadius - 0.35f, kIslandRadius, Color::Hex("#6FB556"), Color::Hex("#5A9A45"), 0, 128);
  flush(kIsland + 1);

  // The areas, oldest change first, each over its darker lower edge.
  std::vector<const Arena::Character*> order;
  for (const auto& c : match->players)
    if (!c->isDead && c->mesh.triangles.size() >= 3) order.push_back(c.get());
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->areaStamp < b->areaStamp; });
  int k = 0;
  for (const Arena::Character* c : order) {
    const CharacterLook* look = looks[static_cast<std::size_t>(c->PlayerID)];
    const Color mid = look ? look->mid : Color::White(), edge = look ? look->edge : Color::Black();
    const Color light = look ? look->light : Color::White();
    for (int pass = 0; pass < 2; ++pass) {
      const float dy = pass == 0 ? -0.35f : 0;
      const Color col = pass == 0 ? edge : mid;
      for (const Vec3& p : c->mesh.vertices) vert(p.x, p.z + dy, col);
      for (int t : c->mesh.triangles) indices_.push_back(static_cast<std::uint16_t>(t));
      flush(kAreas + 2 * k + pass);
    }
    // The land's pattern, its own per character: a stitch of light marks along the ring (round dots,
    // triangles, diamonds, stars of five, hexagons), spaced and sized apart.
    const auto& ring = c->mesh.vertices;
    const int id = c->PlayerID;
    const int shapes[] = {12, 3, 4, 5, 6};
    const std::size_t every = static_cast<std::size_t>(5 + id);
    const float size = 0.08f + 0.015f * static_cast<float>(id);
    for (std::size_t i = 0; i < ring.size(); i += every) {
      const Vec3 p = ring[i] * 0.985f;
      disc(p.x, p.z, size, light.WithAlpha(0.85f), shapes[id % 5]);
    }
    flush(kAreas + 2 * k + 1);
    ++k;
  }

  // Trails as ribbons, then footprints and coins.
  for (const auto& c : match->players) {
    const CharacterLook* look = looks[static_cast<std::size_t>(c->PlayerID)];
    const Color mid = look ? look->mid : Color::White();
    const auto& t = c->newAreaVertices;
    const float w = c->trailWidth * 0.5f;
    for (std::size_t i = 1; i < t.size(); ++i) {
      const Vec3 a = t[i - 1], b = t[i];
      Vec3 d = b - a;
      const float len = glm::length(d);
      if (len <= 0) continue;
      d /= len;
      const Vec3 n{-d.z * w, 0, d.x * w};
      const Color col = mid.WithAlpha(0.65f);
      const auto v0 = vert(a.x + n.x, a.z + n.z, col), v1 = vert(a.x - n.x, a.z - n.z, col);
      const auto v2 = vert(b.x - n.x, b.z - n.z, col), v3 = vert(b.x + n.x, b.z + n.z, col);
      tri(v0, v1, v2);
      tri(v0, v2, v3);
      if (verts_.size() > 60000) flush(kTrails);
    }
  }
  flush(kTrails);
  // Footprints over the ribbons, a step either side of the path: a pad and two toes each, in the
  // walker's dark tone, so that a bite in the making shows whose it is.
  for (const auto& c : match->players) {
    const CharacterLook* look = looks[static_cast<std::size_t>(c->PlayerID)];
    const Color ink = (look ? look->edge : Color::Black()).WithAlpha(0.85f);
    int n = 0;
    for (const Arena::StepController* s : c->myStepList) {
      const Vec3 f = {std::sin(s->heading), 0, std::cos(s->heading)}, side{f.z, 0, -f.x};
      const float sign = (n++ % 2) ? 1.0f : -1.0f;
      const Vec3 p = s->position + side * (0.5f * sign);
      disc(p.x, p.z, 0.17f, ink, 10);
      for (float toe : {-0.1f, 0.1f}) {
        const Vec3 q = p + f * 0.24f + side * toe;
        disc(q.x, q.z, 0.08f, ink, 8);
      }
    }
  }
  flush(kTrails + 1);
  for (const Vec3& coin : match->coins) {
    disc(coin.x, coin.z - 0.08f, 0.45f, Color::Hex("#D9861C"), 18);
    disc(coin.x, coin.z, 0.42f, Color::Hex("#FFD34A"), 18);
    disc(coin.x - 0.1f, coin.z + 0.1f, 0.16f, Color::Hex("#FFF3B0"), 10);
  }
  flush(kCoins);
}

void CharacterView::Follow() {
  if (!character) return;
  const bool alive = !character->isDead;
  if (body) body->SetActive(alive);
  if (!alive) {
    if (sparkle) sparkle->rateOverTime = 0;
    return;
  }
  // The body is drawn between physics steps; the picture stands where it is drawn.
  const Vec3 p = character->body ? character->body->Position() : Vec3(character->position.x, character->position.z, 0);
  Object().SetPosition(Vec3(p.x, p.y, -1));
  const bool moving = glm::length(character->velocity) > 0.5f && !character->pause;
  if (moving) bob_ += engine::Time::Delta() * 12;
  const float s = 1 + 0.08f * std::abs(std::sin(bob_));
  if (body) {
    body->SetLocalEuler({0, 0, -character->heading * engine::kRad2Deg});
    body->SetLocalScale(Vec3(2 - s, s, 1));
  }
  if (sparkle) sparkle->rateOverTime = character->trailEmitting && moving ? 28.0f : 0.0f;
}

// ------------------------------------------------------------------ the tutorial

void ArenaTutorialManager::ShowTutorial() {
  currentPanelId = 0;
  shown = true;
  if (panel) panel->SetActive(true);
  ShowCurrentHint();
}

void ArenaTutorialManager::ShowCurrentHint() {
  unactiveTimer = 0;
  animating = false;
  timer = 0;
  if (previousButton) previousButton->SetActive(currentPanelId > 0);
  if (nextButton) {
    nextButton->SetActive(currentPanelId < 2);
    nextButton->SetLocalScale(Vec3(1, 1, 1));
  }
  for (std::size_t i = 0; i < dots.size(); ++i)
    if (dots[i]) dots[i]->SetSprite(static_cast<int>(i) == currentPanelId ? "ui/page_dot_active" : "ui/page_dot");
  if (hintText) hintText->SetText(Localisation::GetString("ArenaTutorial" + std::to_string(currentPanelId + 1)));
}

void ArenaTutorialManager::NextHint() {
  if (currentPanelId >= 2) return;
  ++currentPanelId;
  ShowCurrentHint();
}

void ArenaTutorialManager::PreviousHint() {
  if (currentPanelId <= 0) return;
  --currentPanelId;
  ShowCurrentHint();
}

void ArenaTutorialManager::SwipePointerDown() { startPointerX = engine::Input::PointerPosition().x; }

void ArenaTutorialManager::SwipePointerUp() {
  if (engine::Input::PointerPosition().x < startPointerX)
    NextHint();
  else
    PreviousHint();
}

void ArenaTutorialManager::CloseTutorial() {
  if (!shown) return;
  shown = false;
  engine::Preferences::SetInt("ArenaTutorialComplete", 1);
  if (panel) panel->SetActive(false);
  if (closed) closed();
}

void ArenaTutorialManager::Update() {
  if (!shown) return;
  timer += engine::Time::Delta() * speed;
  const auto& frames = hints[static_cast<std::size_t>(currentPanelId)];
  if (picture && !frames.empty()) picture->SetSprite(frames[static_cast<std::size_t>(timer) % frames.size()]);
  if (!animating && currentPanelId < 2) {
    unactiveTimer += engine::Time::Delta();
    if (unactiveTimer >= unactiveTime) animating = true;
  }
  if (animating && nextButton) {
    const float s = 1 + 0.08f * std::sin(static_cast<float>(engine::Time::Now()) * 8);
    nextButton->SetLocalScale(Vec3(s, s, 1));
  }
}

// ------------------------------------------------------------------ the game manager

void ArenaGameManager::Awake() {
  HostedGame::Awake();
  Instance = *this;
  match.events = this;
  match.rng.seed(engine::Random::Next());  // the game's seed, so that a seeded run replays exactly
  creditsOnQuit = true;
}

void ArenaGameManager::Start() {
  HostedGame::Start();
  match.PauseGame(true);
  auto* record = PlayerDataManager::Instance.Get();
  if (musicSource) musicSource->SetMute(record && !record->Music());
}

void ArenaGameManager::OnRunStart() {
  if (match.tutorialDebug) engine::Preferences::SetInt("ArenaTutorialComplete", 0);
  match.tutorialComplete = engine::Preferences::GetInt("ArenaTutorialComplete") == 1;
  match.crowdedStart = engine::Preferences::GetInt("ArenaCrowdedStart") == 1;
  match.StartGame();
  if (cameraMovement) cameraMovement->ResetCamera();
  if (match.tutorialComplete) HoldFor(startDelay);
  if (musicSource && music && !musicSource->IsPlaying()) {
    musicSource->SetClip(music);
    musicSource->SetLoop(true);
    musicSource->Play();
  }
}

void ArenaGameManager::OnRunContinue() {
  match.ContinueGame();
  if (cameraMovement) cameraMovement->ResetCamera();
}

void ArenaGameManager::OnPause(bool paused) {
  auto* record = PlayerDataManager::Instance.Get();
  if (musicSource) musicSource->SetMute(paused || (record && !record->Music()));
}

void ArenaGameManager::FixedUpdate() {
  if (steering_) {
    const Vec2 d = engine::Input::PointerPosition() - engine::Screen::Size() * 0.5f;
    match.User().Steer(true, d);
  }
  match.FixedStep(!CanPlay());
}

void ArenaGameManager::Update() {
  if (engine::Input::PointerDown()) steering_ = !engine::ui::EventSystem::IsPointerOverUI(0);
  if (!engine::Input::PointerHeld()) steering_ = false;
  match.FrameStep(engine::Time::Delta(), !CanPlay());
  LayOutBars();
}

void ArenaGameManager::LateUpdate() {
  for (auto& v : views)
    if (v) v->Follow();
  if (cameraMovement) cameraMovement->Follow();
}

void CameraMovement::Follow() {
  if (!target) return;
  const Vec3 p = target->Object().Position();
  const Vec3 goal = (playerDead ? Vec3(accidentPosition.x, accidentPosition.y, 0) : Vec3(p.x, p.y, 0)) + startOffset;
  const Vec3 at =
      playerDead ? Object().Position() + (goal - Object().Position()) * std::clamp(speedToCrash, 0.0f, 1.0f) : goal;
  Object().SetPosition(at);
}

void ArenaGameManager::LayOutBars() {
  const auto& sliders = match.scorePanelController.slidersList;
  for (std::size_t i = 0; i < bars.size() && i < sliders.size(); ++i) {
    const auto& s = sliders[i];
    ShareBarView& b = bars[i];
    if (!b.root) continue;
    b.root->SetActive(s.shown);
    kit::Place(*b.root, {420, 56}, -262, 330.0f + 62.0f * static_cast<float>(s.place));
    if (b.fill) b.fill->fillAmount = std::clamp(s.value, 0.0f, 1.0f);
    if (b.label) b.label->SetText(s.text);
  }
}

void ArenaGameManager::Play(const engine::AudioClipPtr& clip) const {
  auto* record = PlayerDataManager::Instance.Get();
  if (clip && fxAudioSource && (!record || record->Sound())) fxAudioSource->PlayOneShot(clip);
}

void ArenaGameManager::UpdateUserScore(int score) { SetScore(score); }

void ArenaGameManager::CollectCoin(int count, bool withoutSound) {
  AddCoins(count);
  if (!withoutSound) Play(coinClip);
}

void ArenaGameManager::UserDead(Vec3 crash, float gameOverDelay) {
  if (cameraMovement) cameraMovement->GoToPlayerCrash({crash.x, crash.z, 0});
  currentLevel = match.currentLevel;
  lossExperienceShare = 0.25f * static_cast<float>(match.currentLevel);
  Play(loseClip);
  Lose(gameOverDelay);
}

void ArenaGameManager::PlayerKillsBot() { Play(killClip); }

void ArenaGameManager::CloseZone(const Arena::Character&) { Play(closeZoneClip); }

void ArenaGameManager::CharacterDied(const Arena::Character& c) {
  if (auto* pool = VisualEffectsPool::Instance.Get())
    pool->SpawnVisualEffect(c.playerParam ? c.playerParam->dethEffectId : 0, {c.position.x, c.position.z, -2}, false);
}

void ArenaGameManager::CoinTaken(Vec3 at, bool byUser) {
  if (!byUser) return;
  if (coinToFlyPool) coinToFlyPool->SpawnCoin({at.x, at.z, 0});
}

void ArenaGameManager::LevelBanner(int level, bool shownNow) {
  currentLevel = level;
  if (nextLevelPanel) nextLevelPanel->SetActive(shownNow);
  if (shownNow && nextLevelText) {
    std::string text = Localisation::GetString("Go to level");
    const auto at = text.find('%');
    if (at != std::string::npos) text.replace(at, 1, std::to_string(level));
    nextLevelText->SetText(text);
  }
}

void ArenaGameManager::ShowTutorial() {
  if (arenaTutorialManager) arenaTutorialManager->ShowTutorial();
}

}  // namespace MiniGames_Territory
