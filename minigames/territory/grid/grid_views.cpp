/*
 * Draws the grid match and keeps its players and camera in step with it. MapView::Submit gathers
 * the tiles in the camera's view into textured quads, one pass per draw order, and reads the glows
 * that Shimmer has stored. PlayerView::Follow places a player between two positions and animates
 * its body. The score and coin popups run as timed sequences that share sizeShow, so that the coin
 * text can stand above the score.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "minigames/territory/grid/grid_behaviours.h"

namespace MiniGames_Territory {
namespace {

using engine::Sprite;
using engine::Vec2;
using engine::Vec3;
using engine::Vertex2D;

// A steady number per tile, so that flowers and trees keep their places.
std::uint32_t Hash(int x, int y) {
  // The casts to unsigned give the negative coordinates beyond the hedge a defined value and let
  // the products wrap without undefined behaviour.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

// Each pass of Submit takes one of these as its draw order, from the ground up.
constexpr int kGround = 0, kLand = 1, kHedge = 2, kTrail = 3, kGlow = 4, kScenery = 5;

}  // namespace

// ------------------------------------------------------------------ map

const Sprite* MapView::SpriteOf(const std::string& name) const {
  // Whatever Find returns is kept, a null included, so a name is looked up once. The quad builder
  // in Submit skips null sprites.
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  const Sprite* s = engine::Sprites::Find(name);
  sprites_.emplace(name, s);
  return s;
}

// Old glows are dropped here, at the next call; until then Submit passes over those whose time is
// up.
void MapView::Shimmer(const std::vector<int>& indices) {
  const double now = engine::Time::Now();
  shimmer_.erase(
      std::remove_if(shimmer_.begin(), shimmer_.end(), [&](const Glow& g) { return now - g.start > shimmerSeconds; }),
      shimmer_.end());
  for (int i : indices) shimmer_.push_back({i, now});
}

engine::Bounds MapView::WorldBounds() const {
  engine::Bounds b;
  // The margin of 40 tiles leaves room for the grass and trees outside the map. With no map the
  // box runs from -40 to 40.
  const float n = map ? static_cast<float>(map->mapSize) : 0;
  b.Encapsulate({-40, -40, 0});
  b.Encapsulate({n + 40, n + 40, 0});
  return b;
}

void MapView::Submit() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !map) return;
  const Vec3 c = camera->Object().Position();
  const float halfH = camera->orthographicSize, halfW = halfH * camera->Aspect();
  // The visible range is widened by a tile or two so that pictures reaching over their own tile
  // don't vanish at the screen edge. With c.x 10 and halfW 5.5, x runs from 3 to 17.
  const int x0 = static_cast<int>(std::floor(c.x - halfW)) - 1, x1 = static_cast<int>(std::ceil(c.x + halfW)) + 1;
  const int y0 = static_cast<int>(std::floor(c.y - halfH)) - 2, y1 = static_cast<int>(std::ceil(c.y + halfH)) + 1;
  const int n = map->mapSize;
  const int layer = sortingLayer;

  engine::TexturePtr texture;
  int order = 0;
  // Sends the waiting quads as one batch. The order is read at this moment, so a pass has to flush
  // before the next one changes it, or its last quads would go out under the wrong order.
  auto flush = [&] {
    if (!quads_.empty() && texture)
      engine::DrawQueue::Quads(texture, quads_.data(), quads_.size() / 4, {layer, order, 0}, engine::Space::World,
                               engine::Blend::Alpha, LayerMask());
    quads_.clear();
  };
  auto put = [&](const Sprite* s, float x, float y, engine::Color tint, float scale = 1) {
    if (!s) return;
    // The flush comes before the assignment because the waiting quads belong to the old texture.
    if (s->texture != texture) flush(), texture = s->texture;
    const float w = s->size.x / engine::kPixelsPerUnit * scale, h = s->size.y / engine::kPixelsPerUnit * scale;
    // The pivot is a fraction of the sprite's size: at 0.5 the tile's coordinate falls on the
    // middle of the picture, at 0 on its left or bottom edge.
    const float left = x - s->pivot.x * w, bottom = y - s->pivot.y * h;
    const std::uint32_t col = tint.Packed();
    const engine::Rect& uv = s->uv;
    quads_.push_back({{left, bottom, 0}, {uv.x, uv.y}, col});
    quads_.push_back({{left + w, bottom, 0}, {uv.x + uv.width, uv.y}, col});
    quads_.push_back({{left + w, bottom + h, 0}, {uv.x + uv.width, uv.y + uv.height}, col});
    quads_.push_back({{left, bottom + h, 0}, {uv.x, uv.y + uv.height}, col});
  };
  auto inMap = [&](int x, int y) { return x >= 0 && y >= 0 && x < n && y < n; };
  const engine::Color white = engine::Color::White();

  // The meadow, with flowers here and there, and the grass beyond the hedge.
  order = kGround;
  const Sprite* meadow[] = {SpriteOf("territory_grid/meadow"), SpriteOf("territory_grid/meadow_flowers"),
                            SpriteOf("territory_grid/meadow_daisies"), SpriteOf("territory_grid/meadow_clover")};
  const Sprite* beyond = SpriteOf("territory_grid/beyond");
  // Rows run from the top down, so a tall picture in a lower row is drawn over the row behind it.
  for (int y = y1; y >= y0; --y)
    for (int x = x0; x <= x1; ++x) {
      if (!inMap(x, y)) {
        put(beyond, static_cast<float>(x), static_cast<float>(y), white);
        continue;
      }
      // Only the presence of a background tile counts here; the picture comes from the hash, not
      // from the tile's own graphic.
      if (!map->background.Get(x, y)) continue;
      const std::uint32_t h = Hash(x, y) % 100;
      // Of the hundred remainders, 84 give plain meadow, 7 flowers, 5 daisies and 4 clover; 92,
      // for example, gives daisies.
      put(meadow[h < 84 ? 0 : h < 91 ? 1 : h < 96 ? 2 : 3], static_cast<float>(x), static_cast<float>(y), white);
    }
  flush();

  // Clips the visible range to the map, so the layer is asked only for tiles that lie on it.
  auto drawLayer = [&](const TileLayer& tiles, int o) {
    order = o;
    for (int y = std::min(y1, n - 1); y >= std::max(y0, 0); --y)
      for (int x = std::max(x0, 0); x <= std::min(x1, n - 1); ++x)
        if (const TileGraphic* g = tiles.Get(x, y))
          put(SpriteOf(g->sprite), static_cast<float>(x), static_cast<float>(y), g->color);
    flush();
  };
  drawLayer(map->worldField, kLand);
  drawLayer(map->border, kHedge);
  drawLayer(map->playersTail, kTrail);

  // A shimmer over new land, fading out.
  order = kGlow;
  const double now = engine::Time::Now();
  const Sprite* glow = SpriteOf("territory_grid/shimmer");
  for (const Glow& g : shimmer_) {
    const float age = static_cast<float>(now - g.start) / shimmerSeconds;
    // Undoes MapManager::Index: on a map 100 wide, index 203 is x 3, y 2.
    const int x = g.index % n, y = g.index / n;
    if (age < 0 || age >= 1 || x < x0 || x > x1 || y < y0 || y > y1) continue;
    // The delay grows with x + y, so the light sweeps diagonally. A tile with remainder 0 peaks at
    // age 0.25 and is dark again at 0.5; one with remainder 6 starts at 0.18 and ends at 0.68.
    const float wave = std::clamp(age * 2 - static_cast<float>((x + y) % 7) * 0.06f, 0.0f, 1.0f);
    put(glow, static_cast<float>(x), static_cast<float>(y), engine::Color(1, 1, 1, std::sin(wave * 3.14159f) * 0.9f));
  }
  flush();

  // Trees and bushes beyond the hedge, the farther rows first.
  order = kScenery;
  const Sprite* scenery[] = {SpriteOf("territory_grid/tree"), SpriteOf("territory_grid/bush"),
                             SpriteOf("territory_grid/tree_round")};
  for (int y = y1 + 2; y >= y0; --y)
    for (int x = x0 - 1; x <= x1 + 1; ++x) {
      // Leaves the lines just outside the map empty, so that no tree stands right against the
      // hedge.
      if (inMap(x, y) || x == -1 || y == -1 || x == n || y == n) continue;
      const std::uint32_t h = Hash(x + 1000, y + 1000);
      if (h % 3 != 0) continue;
      // The same hash picks the plant and shifts it sideways by -0.15 to 0.15, which breaks up the
      // grid yet stays the same from frame to frame.
      put(scenery[(h / 3) % 3], static_cast<float>(x) + static_cast<float>(h % 7) * 0.05f - 0.15f,
          static_cast<float>(y), white);
    }
  flush();
}

// ------------------------------------------------------------------ players

void PlayerView::Awake() {
  // Both popups move the coin text, so its resting place is noted before either has run.
  if (coinsText) coinTextOriginalLocal = coinsText->Object().LocalPosition();
}

// The fraction is how far the step has come: 0 shows lastPosition, 1 shows position, and values
// outside that range are clamped. The object's own z is kept.
void PlayerView::Follow(float fraction) {
  if (!player) return;
  const PlayerMovement& m = player->playerMovement;
  const glm::vec2 p = m.lastPosition + (m.position - m.lastPosition) * std::clamp(fraction, 0.0f, 1.0f);
  Object().SetPosition(Vec3(p.x, p.y, Object().Position().z));
  if (!body) return;
  body->SetActive(player->active);
  const bool moving = m.position != m.lastPosition;
  // Face the way of the step under way, turning quickly rather than snapping.
  const Int3 d = m.nextPos - m.currentPos;
  // With no step under way the target is the present facing, so a standing player doesn't turn.
  const float target = d == kUp ? 0.0f : d == kLeft ? 90.0f : d == kDown ? 180.0f : d == kRight ? -90.0f : facing_;
  float delta = std::fmod(target - facing_ + 540.0f, 360.0f) - 180.0f;
  // Closes part of the remaining angle each frame, about 0.3 of it at 60 frames a second. The cap
  // at 1 keeps a long frame from overshooting.
  facing_ += delta * std::min(1.0f, engine::Time::Delta() * 18);
  if (moving) bob_ += engine::Time::Delta() * 11;
  // Squash and stretch: a height of 1.07 goes with a width of 0.93. The phase advances only while
  // moving, so a halted body holds its shape.
  const float s = 1 + 0.07f * std::abs(std::sin(bob_));
  body->SetLocalEuler({0, 0, facing_});
  body->SetLocalScale(Vec3(2 - s, s, 1));
  if (paintEffect) paintEffect->rateOverTime = moving && player->active ? 30.0f : 0.0f;
}

void PlayerView::ShowScore(int gain) {
  if (!sizeText || player->isDead) return;
  // The running fade is stopped first, or two sequences would write the same text's alpha.
  Stop(scoreFade_);
  sizeText->SetText("+" + std::to_string(gain));
  sizeText->Object().SetActive(true);
  sizeShow = true;
  if (coinsText && coinsText->Object().ActiveSelf())
    coinsText->Object().SetLocalPosition(coinTextOriginalLocal + Vec3(0, 1, 0));
  scoreFade_ = Run(FadeScore());
}

void PlayerView::ShowCoins(int count) {
  if (!coinsText) return;
  Stop(coinFade_);
  coinsText->SetText("+" + std::to_string(count));
  coinsText->Object().SetActive(true);
  // The place is set from the resting position, not added to the present one, so repeated popups
  // don't climb.
  coinsText->Object().SetLocalPosition(coinTextOriginalLocal + Vec3(0, sizeShow ? 1.0f : 0.0f, 0));
  coinFade_ = Run(FadeCoins());
}

// A stopped fade doesn't reach its closing lines, so the texts are hidden and sizeShow is cleared
// here. Left set, it would lift the next coin popup for no score.
void PlayerView::StopPopups() {
  Stop(scoreFade_);
  Stop(coinFade_);
  sizeShow = false;
  if (sizeText) sizeText->Object().SetActive(false);
  if (coinsText) coinsText->Object().SetActive(false);
}

engine::Sequence PlayerView::FadeScore() {
  float alpha = 1;
  const Vec3 home{0, 0.9f, 0};
  while (alpha > 0) {
    sizeText->style.color = engine::Color::White().WithAlpha(alpha);
    sizeText->style.outlineColor = sizeText->style.outlineColor.WithAlpha(alpha);
    sizeText->Object().SetLocalPosition(home + Vec3(0, (1 - alpha) * 0.6f, 0));
    // Alpha falls by a tenth per wait, so the whole fade lasts about disableTime.
    co_await engine::Seconds(disableTime / 10);
    alpha -= 0.1f;
  }
  sizeText->Object().SetActive(false);
  sizeShow = false;
}

engine::Sequence PlayerView::FadeCoins() {
  float alpha = 1;
  while (alpha > 0) {
    coinsText->style.color = engine::Color::Hex("#FFE58A").WithAlpha(alpha);
    coinsText->style.outlineColor = coinsText->style.outlineColor.WithAlpha(alpha);
    if (coinsSprite) coinsSprite->color = engine::Color::White().WithAlpha(alpha);
    co_await engine::Seconds(disableTime / 10);
    alpha -= 0.1f;
  }
  coinsText->Object().SetActive(false);
  coinsText->Object().SetLocalPosition(coinTextOriginalLocal);
}

void CameraFolowPlayer::Follow() {
  if (!player || !player->player || !player->player->active) return;
  const Vec3 p = player->Object().Position();
  // The height comes from the offset alone, while x and y are added to the player's. An inactive
  // player leaves the camera where it was.
  Object().SetPosition(Vec3(p.x + cameraOffset.x, p.y + cameraOffset.y, cameraOffset.z));
}

}  // namespace MiniGames_Territory
