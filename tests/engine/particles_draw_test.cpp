// Particles on a real (offscreen) renderer: the quads reach the screen where the particles are.
#include "engine/particles/particle_system.h"
#include "engine/render/draw.h"
#include "tests/engine/render_fixture.h"

namespace engine::test {
namespace {

class ParticlesDrawTest : public RenderTest {
 protected:
  // A burst of gold and pink sparkles that fly out, fall a little, shrink and fade.
  static ParticleSystem& Sparkles(GameObject& o) {
    auto& ps = o.Add<ParticleSystem>();
    ps.looping = false;
    ps.duration = 1;
    ps.rateOverTime = 0;
    ps.bursts = {{0, 40}};
    ps.shape.type = ParticleShape::Point;
    ps.startSpeed = {2, 5};
    ps.startSize = {0.25f, 0.6f};
    ps.startLifetime = {0.8f, 1.4f};
    ps.startColor = {Color::Hex("#FFE27A"), Color::Hex("#FF9AD5")};
    ps.gravityModifier = 0.5f;
    ps.sizeOverLifetime = Curve::FromTo(1, 0.2f, Ease::Smooth);
    ps.SetColorOverLifetime(Gradient({{0, Color::White()}}, {{0, 1}, {0.7f, 0.9f}, {1, 0}}));
    ps.blend = Blend::Additive;
    ps.randomSeed = 12345;
    return ps;
  }
  static Vec2 Logical(Vec3 world) { return {540 + world.x * 100, 960 + world.y * 100}; }
};

TEST_F(ParticlesDrawTest, SparklesShowWhereTheParticlesAreAndNowhereElse) {
  const Color night = Color::Hex("#1E1433");
  ParticleSystem* ps = nullptr;
  modules::RegisterParticles();
  Build([&] { ps = &Sparkles(GameObject::Create("Sparkles")); }, night);
  for (int i = 0; i < 12; ++i) Draw();
  ASSERT_EQ(ps->ParticleCount(), 40);
  EXPECT_GE(DrawQueue::LastDrawCalls(), 1);
  int lit = 0;
  for (const Particle& p : ps->Particles()) lit += !Near(At(Logical(p.position).x, Logical(p.position).y), night, 0.1f);
  EXPECT_GE(lit, 36);  // a few may sit off screen or under the fading rim of another
  EXPECT_TRUE(Near(At(20, 20), night));
  EXPECT_TRUE(Near(At(1060, 1900), night));
}

TEST_F(ParticlesDrawTest, DISABLED_Screenshot) {
  modules::RegisterParticles();
  Build(
      [&] {
        Sparkles(GameObject::Create("Sparkles"));
        auto& streaks = Sparkles(GameObject::Create("Streaks"));
        streaks.Object().SetLocalPosition(Vec3(0, -5, 0));
        streaks.renderMode = ParticleRenderMode::Stretch;
        streaks.startSize = {0.1f, 0.2f};
        streaks.speedScale = 0.15f;
        streaks.startSpeed = {4, 8};
      },
      Color::Hex("#1E1433"));
  for (int i = 0; i < 12; ++i) Draw();
  ASSERT_TRUE(Renderer::Screenshot("/tmp/particles_check.png"));
}

}  // namespace
}  // namespace engine::test
