/*
 * Draws and runs the territory arena: the match object holds the rules, and the code here feeds it
 * input and time and shows its state. Fixed updates pass steering to the match and step it; frame
 * updates advance it again and lay out the share bars; late updates place the character pictures
 * and then the camera. The match reports back through the manager, which plays sounds, effects,
 * coins, banners and the loss. ArenaView turns the ground plane's x and z into flat x and y and
 * submits batches in a fixed order, caching the island, areas and trails between frames.
 */
#include "minigames/territory/arena/arena_behaviours.h"

#include <algorithm>
#include <cmath>

#include "core/audio/game_fx.h"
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

// Draw orders, lowest first. Each area takes two orders from 2 upwards, so 19 areas end at 39,
// just below the trails; more would reach into them.
constexpr int kIsland = 0, kAreas = 2, kTrails = 40, kCoins = 45;
constexpr float kIslandRadius = 25;

}  // namespace

// ------------------------------------------------------------------ the arena

engine::Bounds ArenaView::WorldBounds() const {
  // A fixed 80 by 80 square about the origin. It has to contain everything drawn: the outermost
  // cloud puffs reach about 37 units down.
  engine::Bounds b;
  b.Encapsulate({-40, -40, 0});
  b.Encapsulate({40, 40, 0});
  return b;
}

// Returns a 16-bit index, so one batch must stay below 65536 vertices. The fixed texture point
// suits the plain white texture that Draw uses.
std::uint16_t ArenaView::Batch::Vert(float x, float y, Color c) {
  verts.push_back({{x, y, 0}, {0.5f, 0.5f}, c.Packed()});
  return static_cast<std::uint16_t>(verts.size() - 1);
}

// A fan of one centre and segments + 1 rim points, the last lying on the first to close it. A low
// segment count gives a polygon, which BuildArea uses for its marks: 3 makes a triangle, 4 a
// diamond.
void ArenaView::Batch::Disc(float cx, float cy, float r, Color c, int segments) {
  const std::uint16_t centre = Vert(cx, cy, c);
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
    Vert(cx + r * std::cos(a), cy + r * std::sin(a), c);
    if (i > 0) Tri(centre, static_cast<std::uint16_t>(centre + i), static_cast<std::uint16_t>(centre + i + 1));
  }
}

// A ring about the origin, blending from c0 inside to c1 outside. Each step adds an inner and an
// outer vertex, and from the second step on two triangles join them to the previous pair.
void ArenaView::Batch::Band(float r0, float r1, Color c0, Color c1, int segments) {
  const auto base = static_cast<std::uint16_t>(verts.size());
  for (int i = 0; i <= segments; ++i) {
    const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(segments);
    Vert(r0 * std::cos(a), r0 * std::sin(a), c0);
    Vert(r1 * std::cos(a), r1 * std::sin(a), c1);
    if (i > 0) {
      const auto k = static_cast<std::uint16_t>(base + 2 * i);
      Tri(static_cast<std::uint16_t>(k - 2), static_cast<std::uint16_t>(k - 1), k);
      Tri(static_cast<std::uint16_t>(k - 1), static_cast<std::uint16_t>(k + 1), k);
    }
  }
}

// Adds the four corners of one trail segment without indices. The width given is measured from the
// centre line to each side, which is why ExtendTrail passes half the trail's width.
void ArenaView::Batch::Ribbon(Vec3 a, Vec3 b, float w, Color col) {
  Vec3 d = b - a;
  const float len = glm::length(d);
  // Two equal points have no direction; leaving here avoids a division by zero and adds no
  // corners.
  if (len <= 0) return;
  d /= len;
  const Vec3 n{-d.z * w, 0, d.x * w};
  const std::uint32_t c = col.Packed();
  for (Vec2 p :
       {Vec2(a.x + n.x, a.z + n.z), Vec2(a.x - n.x, a.z - n.z), Vec2(b.x - n.x, b.z - n.z), Vec2(b.x + n.x, b.z + n.z)})
    verts.push_back({{p.x, p.y, 0}, {0.5f, 0.5f}, c});
}

void ArenaView::Draw(const Batch& b, int order) const {
  // A batch without indices draws nothing, so a cached ribbon, which holds corners only, has to
  // pass through Submit's scratch batch.
  if (!b.indices.empty())
    engine::DrawQueue::Triangles(engine::DrawQueue::White(), b.verts.data(), b.verts.size(), b.indices.data(),
                                 b.indices.size(), {sortingLayer, order, 0}, engine::Space::World, engine::Blend::Alpha,
                                 LayerMask());
}

// The island: soft cloud puffs under it, each with a lilac underside so that they read as clouds and
// not as one white sheet, the earth of its side, the grass top in rings of two greens with a scatter of
// flower dots, and a drawn rim.
void ArenaView::BuildIsland() {
  // Two rings of puffs, the inner one larger and close under the rim, with sky between them; the
  // lilac pass first, so that every puff keeps its underside where it overlaps another.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 40; ++i) {
      const bool inner = i % 2 == 0;
      // Forty steps of 0.157 make about one full turn. Even puffs form the inner ring and odd ones
      // the outer, shifted by a further half step to sit in the gaps.
      const float a = static_cast<float>(i) * 0.157f + (inner ? 0 : 0.08f);
      const float d = inner ? 26.8f : 30.2f;
      const float r = (inner ? 3.6f : 2.6f) + 0.5f * static_cast<float>(i % 3);
      const float x = d * std::cos(a), y = d * std::sin(a) - 2.5f;
      if (pass == 0)
        clouds_.Disc(x, y - 0.6f, r, Color::Hex("#DCC6FA"), 28);
      else
        clouds_.Disc(x, y, r - 0.15f, Color::Hex("#FFF7FB"), 28);
    }
  }
  // The earth discs are slightly larger than the grass and lowered, so only their lower edges show
  // as the island's side.
  earth_.Disc(0, -1.6f, kIslandRadius + 0.2f, Color::Hex("#B98A5E"), 128);
  earth_.Disc(0, -0.8f, kIslandRadius + 0.1f, Color::Hex("#9C6B43"), 128);
  grass_.Disc(0, 0, kIslandRadius, Color::Hex("#A6E27E"), 128);
  // Eight bands, from 21.5-23 down to 0.5-2, leave stripes of the base green between them.
  for (int r = 23; r > 0; r -= 3)
    grass_.Band(static_cast<float>(r) - 1.5f, static_cast<float>(r), Color::Hex("#98D872"), Color::Hex("#98D872"), 96);
  for (int i = 0; i < 160; ++i) {
    // A turn of about 137.5 degrees per dot and a distance growing with the square root scatter
    // the dots evenly without visible rows.
    const float a = static_cast<float>(i) * 2.39996f, rr = 23.5f * std::sqrt(static_cast<float>(i) / 160.0f);
    grass_.Disc(rr * std::cos(a), rr * std::sin(a), 0.12f, i % 3 ? Color::Hex("#FFF6D8") : Color::Hex("#FFC8E0"), 6);
  }
  grass_.Band(kIslandRadius - 0.35f, kIslandRadius, Color::Hex("#6FB556"), Color::Hex("#5A9A45"), 128);
  // The island does not change afterwards, so Submit builds it only once.
  islandBuilt_ = true;
}

// An area over its darker lower edge, and the land's pattern, its own per character: a stitch of light
// marks along the ring (round dots, triangles, diamonds, stars of five, hexagons), spaced and sized
// apart.
void ArenaView::BuildArea(const Arena::Character& c, AreaCache& cache) const {
  // Remembered so that Submit rebuilds this area only after the character's areaVersion has moved
  // on.
  cache.version = c.areaVersion;
  const CharacterLook* look = looks[static_cast<std::size_t>(c.PlayerID)];
  const Color mid = look ? look->mid : Color::White(), edge = look ? look->edge : Color::Black();
  const Color light = look ? look->light : Color::White();
  for (Batch* b : {&cache.edge, &cache.land, &cache.pattern}) b->Clear();
  // Both layers hold the same vertices in the same order, the edge merely 0.35 lower, so one index
  // list serves both.
  for (const Vec3& p : c.mesh.vertices) cache.edge.Vert(p.x, p.z - 0.35f, edge), cache.land.Vert(p.x, p.z, mid);
  for (int t : c.mesh.triangles) cache.edge.indices.push_back(static_cast<std::uint16_t>(t));
  cache.land.indices = cache.edge.indices;
  const auto& ring = c.mesh.vertices;
  const int id = c.PlayerID;
  const int shapes[] = {12, 3, 4, 5, 6};
  // Character 0 gets a mark of size 0.08 at every 5th vertex, character 2 one of 0.11 at every
  // 7th.
  const std::size_t every = static_cast<std::size_t>(5 + id);
  const float size = 0.08f + 0.015f * static_cast<float>(id);
  for (std::size_t i = 0; i < ring.size(); i += every) {
    // Scaling by 0.985 pulls the mark slightly towards the island's centre at the origin.
    const Vec3 p = ring[i] * 0.985f;
    cache.pattern.Disc(p.x, p.z, size, light.WithAlpha(0.85f), shapes[id % 5]);
  }
}

// The ribbon grows with the trail: only the new segments are laid; a trail that was cleared or
// replaced starts it again.
void ArenaView::ExtendTrail(const Arena::Character& c, TrailCache& cache) const {
  const auto& t = c.newAreaVertices;
  // The laid part counts as unchanged when the trail is no shorter and its first and last laid
  // points are the same. The length test comes first, so the point comparisons never read past the
  // end of a shortened trail.
  if (t.size() < cache.points ||
      (cache.points > 0 && (t.front() != cache.first || t[cache.points - 1] != cache.last))) {
    cache.ribbon.Clear();
    cache.points = 0;
  }
  // Also catches an empty trail after a restart, which keeps front and back below from being
  // called on an empty list.
  if (t.size() == cache.points) return;
  const CharacterLook* look = looks[static_cast<std::size_t>(c.PlayerID)];
  const Color col = (look ? look->mid : Color::White()).WithAlpha(0.65f);
  // Segment i joins points i - 1 and i. With 5 points laid and 7 present, i runs over 5 and 6 and
  // adds two segments; a single point adds none but is still recorded.
  for (std::size_t i = std::max<std::size_t>(cache.points, 1); i < t.size(); ++i)
    cache.ribbon.Ribbon(t[i - 1], t[i], c.trailWidth * 0.5f, col);
  cache.points = t.size();
  cache.first = t.front();
  cache.last = t.back();
}

void ArenaView::Submit() {
  if (!match) return;
  if (!islandBuilt_) BuildIsland();
  Draw(clouds_, kIsland);
  Draw(earth_, kIsland + 1);
  Draw(grass_, kIsland + 1);

  // The areas, oldest change first, each over its darker lower edge.
  const std::size_t count = match->players.size();
  // Both caches and the looks are indexed by PlayerID, so the ids must run from 0 to one less than
  // the number of players.
  areas_.resize(count);
  trails_.resize(count);
  std::vector<const Arena::Character*> order;
  // The dead and those without a whole triangle have no area to draw; the size counts indices,
  // three to a triangle.
  for (const auto& c : match->players)
    if (!c->isDead && c->mesh.triangles.size() >= 3) order.push_back(c.get());
  // The area that changed last ends up on top, so newly taken land covers what it was taken from.
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->areaStamp < b->areaStamp; });
  int k = 0;
  for (const Arena::Character* c : order) {
    AreaCache& cache = areas_[static_cast<std::size_t>(c->PlayerID)];
    if (cache.version != c->areaVersion) BuildArea(*c, cache);
    Draw(cache.edge, kAreas + 2 * k);
    Draw(cache.land, kAreas + 2 * k + 1);
    Draw(cache.pattern, kAreas + 2 * k + 1);
    ++k;
  }

  // Trails as ribbons, joined into as few batches as their indices allow, then footprints and coins.
  scratch_.Clear();
  for (const auto& c : match->players) {
    TrailCache& cache = trails_[static_cast<std::size_t>(c->PlayerID)];
    ExtendTrail(*c, cache);
    const auto& r = cache.ribbon;
    // Whole quads of four corners, so that a batch can end between any two; the ribbon keeps corners
    // only, since a long trail has more of them than one batch can index.
    for (std::size_t q = 0; q * 4 < r.verts.size();) {
      // Flushing above 60000 vertices leaves room for at least 1383 quads, so every pass of the
      // loop makes progress.
      if (scratch_.verts.size() > 60000) Draw(scratch_, kTrails), scratch_.Clear();
      // The limit of 65532 is the largest multiple of four that keeps indices within 16 bits. A
      // ribbon of 20000 quads goes out as 16383 and then 3617.
      const std::size_t room = (65532 - scratch_.verts.size()) / 4, quads = std::min(room, r.verts.size() / 4 - q);
      // Shift from the ribbon's corner numbers to those of the scratch batch. It can be negative,
      // hence the signed type: after 16383 quads and a flush it is -65532, which brings corner
      // 65532 back to 0.
      const auto base = static_cast<int>(scratch_.verts.size()) - static_cast<int>(q * 4);
      scratch_.verts.insert(scratch_.verts.end(), r.verts.begin() + static_cast<std::ptrdiff_t>(q * 4),
                            r.verts.begin() + static_cast<std::ptrdiff_t>((q + quads) * 4));
      for (std::size_t i = q; i < q + quads; ++i) {
        const auto v0 = static_cast<std::uint16_t>(static_cast<int>(4 * i) + base);
        // The corners run round the quad, so the two triangles share the diagonal from the first
        // to the third.
        scratch_.Tri(v0, static_cast<std::uint16_t>(v0 + 1), static_cast<std::uint16_t>(v0 + 2));
        scratch_.Tri(v0, static_cast<std::uint16_t>(v0 + 2), static_cast<std::uint16_t>(v0 + 3));
      }
      q += quads;
    }
  }
  // Sends what the loop left over, and the batch must be emptied before the footprints reuse it at
  // a higher order.
  Draw(scratch_, kTrails);
  scratch_.Clear();
  // Footprints over the ribbons, a step either side of the path: a pad and two toes each, in the
  // walker's dark tone, so that a bite in the making shows whose it is.
  for (const auto& c : match->players) {
    const CharacterLook* look = looks[static_cast<std::size_t>(c->PlayerID)];
    const Color ink = (look ? look->edge : Color::Black()).WithAlpha(0.85f);
    int n = 0;
    for (const Arena::StepController* s : c->myStepList) {
      // Heading 0 faces along +z, drawn as up, and the side vector then points to the right.
      const Vec3 f = {std::sin(s->heading), 0, std::cos(s->heading)}, side{f.z, 0, -f.x};
      // Steps alternate left and right by their place in the character's list, half a unit off the
      // path.
      const float sign = (n++ % 2) ? 1.0f : -1.0f;
      const Vec3 p = s->position + side * (0.5f * sign);
      scratch_.Disc(p.x, p.z, 0.17f, ink, 10);
      for (float toe : {-0.1f, 0.1f}) {
        const Vec3 q = p + f * 0.24f + side * toe;
        scratch_.Disc(q.x, q.z, 0.08f, ink, 8);
      }
    }
  }
  Draw(scratch_, kTrails + 1);
  scratch_.Clear();
  for (const Vec3& coin : match->coins) {
    // Three discs per coin, drawn in this order: a dark one set lower as its rim, the face, and a
    // small highlight.
    scratch_.Disc(coin.x, coin.z - 0.08f, 0.45f, Color::Hex("#D9861C"), 18);
    scratch_.Disc(coin.x, coin.z, 0.42f, Color::Hex("#FFD34A"), 18);
    scratch_.Disc(coin.x - 0.1f, coin.z + 0.1f, 0.16f, Color::Hex("#FFF3B0"), 10);
  }
  Draw(scratch_, kCoins);
}

void CharacterView::Follow() {
  if (!character) return;
  const bool alive = !character->isDead;
  if (body) body->SetActive(alive);
  if (!alive) {
    // Emission has to be stopped here, as the early return skips the line that normally sets it.
    if (sparkle) sparkle->rateOverTime = 0;
    return;
  }
  // The body is drawn between physics steps; the picture stands where it is drawn.
  const Vec3 p = character->body ? character->body->Position() : Vec3(character->position.x, character->position.z, 0);
  Object().SetPosition(Vec3(p.x, p.y, -1));
  const bool moving = glm::length(character->velocity) > 0.5f && !character->pause;
  // The phase advances only while moving, so a character that stops keeps its current squash
  // instead of jumping back.
  if (moving) bob_ += engine::Time::Delta() * 12;
  // Ranges from 1 to 1.08. The width takes 2 - s, so a body stretched to 1.05 narrows to 0.95.
  const float s = 1 + 0.08f * std::abs(std::sin(bob_));
  if (body) {
    // Heading grows clockwise from up while a rotation about z grows counter-clockwise, hence the
    // minus.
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
  // Every page starts afresh: its animation at the first frame, the idle wait at zero and the next
  // button unpulsed at normal size.
  unactiveTimer = 0;
  animating = false;
  timer = 0;
  if (previousButton) previousButton->SetActive(currentPanelId > 0);
  if (nextButton) {
    // Pages run from 0 to 2, so the last one has no next button; the texts are numbered from 1 to
    // 3.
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
  // Releasing to the left of where the press began turns forward: down at 500 and up at 300 shows
  // the next page.
  if (engine::Input::PointerPosition().x < startPointerX)
    NextHint();
  else
    PreviousHint();
}

void ArenaTutorialManager::CloseTutorial() {
  // Makes a second close harmless: the preference and the callback are handled once per showing.
  // The flag is cleared before the callback, so the callback may show the tutorial again.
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
  // The timer's whole part picks the frame and wraps round: 7.4 with three frames shows frame 1.
  if (picture && !frames.empty()) picture->SetSprite(frames[static_cast<std::size_t>(timer) % frames.size()]);
  if (!animating && currentPanelId < 2) {
    // After unactiveTime seconds on a page that has a successor, the next button begins to pulse
    // between 0.92 and 1.08.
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
  // Set before the match is started, so its reports already have a receiver.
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
  // The debug switch clears the saved flag before it is read, so each run then counts as one
  // without a finished tutorial. These flags are set before StartGame so that they are in place
  // when the match starts.
  if (match.tutorialDebug) engine::Preferences::SetInt("ArenaTutorialComplete", 0);
  match.tutorialComplete = engine::Preferences::GetInt("ArenaTutorialComplete") == 1;
  match.crowdedStart = engine::Preferences::GetInt("ArenaCrowdedStart") == 1;
  match.StartGame();
  if (cameraMovement) cameraMovement->ResetCamera();
  if (match.tutorialComplete) HoldFor(startDelay);
  // Music that is already playing is left alone, so a further run does not start it over.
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
  // The player's own setting is checked as well, so that leaving the pause does not bring back
  // music that was turned off.
  if (musicSource) musicSource->SetMute(paused || (record && !record->Music()));
}

void ArenaGameManager::FixedUpdate() {
  if (steering_) {
    // Steering is the direction from the middle of the screen to the pointer, renewed at each
    // physics step while the press lasts.
    const Vec2 d = engine::Input::PointerPosition() - engine::Screen::Size() * 0.5f;
    match.User().Steer(true, d);
  }
  match.FixedStep(!CanPlay());
}

void ArenaGameManager::Update() {
  // Decided only at the moment of the press: one that begins on a button never steers, even if it
  // is dragged off, and one that begins on the field keeps steering over the interface.
  if (engine::Input::PointerDown()) steering_ = !engine::ui::EventSystem::IsPointerOverUI(0);
  if (!engine::Input::PointerHeld()) steering_ = false;
  match.FrameStep(engine::Time::Delta(), !CanPlay());
  // Comes after the match's frame step, so the bars show this frame's shares.
  LayOutBars();
}

void ArenaGameManager::LateUpdate() {
  // The pictures move first, so the camera reads positions already updated for this frame.
  for (auto& v : views)
    if (v) v->Follow();
  if (cameraMovement) cameraMovement->Follow();
}

void CameraMovement::Follow() {
  if (!target) return;
  const Vec3 p = target->Object().Position();
  // After a crash the goal is the place of the accident instead of the target, with the same
  // offset kept.
  const Vec3 goal = (playerDead ? Vec3(accidentPosition.x, accidentPosition.y, 0) : Vec3(p.x, p.y, 0)) + startOffset;
  // In play the camera sits exactly on its goal. After a crash it covers a share of the remaining
  // distance per call, so 0.1 closes a tenth each time and slows down as it nears.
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
    // Height follows the place, not the index: place 0 sits at 330 and place 2 at 454, so bars
    // trade positions as the ranking changes.
    kit::Place(*b.root, {420, 56}, -262, 330.0f + 62.0f * static_cast<float>(s.place));
    if (b.fill) b.fill->fillAmount = std::clamp(s.value, 0.0f, 1.0f);
    if (b.label) b.label->SetText(s.text);
  }
}

void ArenaGameManager::Play(const engine::AudioClipPtr& clip) const { game_fx::Play(fxAudioSource, clip); }

void ArenaGameManager::UpdateUserScore(int score) { SetScore(score); }

void ArenaGameManager::CollectCoin(int count, bool withoutSound) {
  AddCoins(count);
  if (!withoutSound) Play(coinClip);
}

void ArenaGameManager::UserDead(Vec3 crash, float gameOverDelay) {
  if (cameraMovement) cameraMovement->GoToPlayerCrash({crash.x, crash.z, 0});
  currentLevel = match.currentLevel;
  // Level and experience share are stored before Lose is called, so they are ready when the loss
  // is handled; level 3 gives 0.75.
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
  // Coins taken by others get no flying coin.
  if (!byUser) return;
  if (coinToFlyPool) coinToFlyPool->SpawnCoin({at.x, at.z, 0});
}

void ArenaGameManager::LevelBanner(int level, bool shownNow) {
  // The level is recorded even when the call only hides the banner.
  currentLevel = level;
  if (nextLevelPanel) nextLevelPanel->SetActive(shownNow);
  if (shownNow && nextLevelText) {
    std::string text = Localisation::GetString("Go to level");
    const auto at = text.find('%');
    // Only the first percent sign is replaced, by the level's number; a translation without one is
    // shown as it is.
    if (at != std::string::npos) text.replace(at, 1, std::to_string(level));
    nextLevelText->SetText(text);
  }
}

void ArenaGameManager::ShowTutorial() {
  if (arenaTutorialManager) arenaTutorialManager->ShowTutorial();
}

}  // namespace MiniGames_Territory
