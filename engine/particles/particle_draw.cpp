// Particles as quads for the draw queue: squares turned by their rotation, or stretched along their
// velocity, with a frame of a sprite sheet picked by their age.
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

std::size_t ParticleSystem::BuildQuads(std::vector<Vertex2D>& out) const {
  out.clear();
  const bool local = simulationSpace == SimulationSpace::Local;
  const GameObject& o = Object();
  const float scale = local ? o.LossyScale().x : 1.0f;
  const Quat rotation = o.Rotation();
  const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
  const int tilesX = std::max(1, sheet.tilesX), tilesY = std::max(1, sheet.tilesY);
  const int frames = tilesX * tilesY;
  const float cellW = uv.width / tilesX, cellH = uv.height / tilesY;

  for (const Particle& p : particles_) {
    const Vec3 centre = local ? o.TransformPoint(p.position) : p.position;
    const float size = p.size * scale;
    const std::uint32_t color = p.color.Packed();
    Rect cell = uv;
    if (frames > 1) {
      const float t = mathf::Clamp01(p.age / p.lifetime);
      const int frame = static_cast<int>(t * frames * sheet.cycles) % frames;
      const int column = frame % tilesX, row = frame / tilesX;  // row 0 is the top one
      cell = {uv.x + column * cellW, uv.y + uv.height - (row + 1) * cellH, cellW, cellH};
    }
    Vec2 corners[4];
    const Vec3 velocity = local ? rotation * (p.velocity + velocityOverLifetime) : p.velocity + velocityOverLifetime;
    const float speed = glm::length(Vec2(velocity));
    if (renderMode == ParticleRenderMode::Stretch && speed > 1e-5f) {
      // From the tail behind the particle to its head, the texture's up along the motion.
      const Vec2 dir = Vec2(velocity) / speed;
      const Vec2 right(dir.y, -dir.x);
      const float length = size * lengthScale + speed * speedScale * scale;
      const Vec2 head(centre), tail = head - dir * length;
      const float hw = size / 2;
      corners[0] = tail - right * hw;
      corners[1] = tail + right * hw;
      corners[2] = head + right * hw;
      corners[3] = head - right * hw;
    } else {
      const float h = size / 2, c = std::cos(p.rotation * kDeg2Rad), s = std::sin(p.rotation * kDeg2Rad);
      const Vec2 offsets[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
      for (int k = 0; k < 4; ++k)
        corners[k] = Vec2(centre) + Vec2(offsets[k].x * c - offsets[k].y * s, offsets[k].x * s + offsets[k].y * c);
    }
    const Vec2 uvs[4] = {{cell.x, cell.y},
                         {cell.x + cell.width, cell.y},
                         {cell.x + cell.width, cell.y + cell.height},
                         {cell.x, cell.y + cell.height}};
    for (int k = 0; k < 4; ++k) out.push_back({Vec3(corners[k], centre.z), uvs[k], color});
  }
  return out.size() / 4;
}

namespace {

// The picture of particles without a sprite: a soft round dot, made once per scene (textures do not
// outlive their scene).
struct ParticleDot : SceneService {
  TexturePtr texture;
};

const TexturePtr& DefaultTexture(Scene& scene) {
  ParticleDot& dot = scene.Service<ParticleDot>();
  if (!dot.texture) {
    constexpr int kSize = 32;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        const float r = std::sqrt(dx * dx + dy * dy);
        // Solid in the middle, fading to nothing at the rim; stored premultiplied.
        const float t = mathf::Clamp01((r - 0.35f) / 0.65f);
        const float a = 1 - t * t * (3 - 2 * t);
        const auto v = static_cast<std::uint32_t>(std::lround(a * 255));
        pixels[static_cast<std::size_t>(y) * kSize + x] = v | v << 8 | v << 16 | v << 24;
      }
    dot.texture = Texture::FromPixels(kSize, kSize, pixels.data(), false, true);
  }
  return dot.texture;
}

}  // namespace

void ParticleSystem::DrawAll() {
  Live().ForEach([](ParticleSystem& s) {
    if (s.particles_.empty()) return;
    const std::size_t quads = s.BuildQuads(s.quads_);
    const TexturePtr& texture =
        s.sprite && s.sprite->texture ? s.sprite->texture : DefaultTexture(s.Object().OwnerScene());
    DrawQueue::Quads(texture, s.quads_.data(), quads, s.sortKey, Space::World, s.blend, s.cameraMask);
  });
}

}  // namespace engine
