// Particle systems: their simulation on the runtime's clock, and what they put in the draw list and on
// the screen (offscreen video driver).
#include <filesystem>

#include "RenderFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/resource/Resources.h"

namespace {

using namespace render_test;
using glm::vec2;
using glm::vec3;

// Steps particle systems in fixed frames of a sixtieth of a second and checks the particles, the
// draw list and the pixels that result. Tests add a system, change its fields and then step the
// runtime; the burst comes out in a step, so settings made after the component is added still
// count. The simulation tests need no window, the replay test compares whole runs by seed, and the
// render tests take shots of systems stepped the same way.
constexpr float kFrame = 1 / 60.f;

// A runtime without a window: the simulation alone.
class ParticleSimTest : public ::testing::Test {
 protected:
  // gtest constructs the fixture without arguments, so the seed needs a default; a fixed one makes
  // runs repeatable.
  explicit ParticleSimTest(uint32_t seed = 1) : rt(eng::Runtime::Config{"", "", seed}) {
    rt.createScene("Main");
  }

  // The node is placed before the component exists, so the move to the starting point is not
  // movement of the emitter.
  eng::ParticleSystem& system(vec3 at = vec3(0)) {
    eng::Node& n = rt.createNode("Particles");
    n.setPosition(at);
    return n.addComponent<eng::ParticleSystem>();
  }
  // A one-off burst of n particles that live `life` seconds.
  eng::ParticleSystem& burst(int n, float life) {
    auto& ps = system();
    ps.looping = false;
    ps.duration = 0.1f;
    ps.rateOverTime = 0;
    ps.burstCount = n;
    ps.maxParticles = 1000;
    ps.startLifetime = {life, life};
    ps.startSpeed = {0.5f, 2};
    ps.spread = 360;
    return ps;
  }
  void seconds(float s) {
    // Rounded, because the quotient may fall just under a whole number and lose a frame: 0.4 s is
    // 24 steps.
    for (int i = 0, n = int(std::lround(s / kFrame)); i < n; ++i) rt.step(kFrame);
  }

  eng::Runtime rt;
};

TEST_F(ParticleSimTest, ABurstLivesItsLifetimeAndThenTheSystemStops) {
  auto& ps = burst(25, 0.5f);
  EXPECT_TRUE(ps.isPlaying());  // played on enable
  rt.step(kFrame);
  EXPECT_EQ(ps.particleCount(), 25u);
  // 25 steps so far, about 0.42 s of a 0.5 s life; the 9 steps further down bring it to about 0.57
  // s, past the end.
  seconds(0.4f);
  EXPECT_EQ(ps.particleCount(), 25u);
  for (const eng::Particle& p : ps.particles()) EXPECT_GT(glm::length(p.position), 0.1f);  // they flew out
  seconds(0.15f);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_TRUE(ps.isStopped());
}

TEST_F(ParticleSimTest, RatesEmitOverTimeUpToTheLimit) {
  auto& ps = system();
  ps.rateOverTime = 30;
  // Lives longer than the test, so the count equals the number emitted.
  ps.startLifetime = {10, 10};
  ps.maxParticles = 1000;
  seconds(1);
  EXPECT_NEAR(double(ps.particleCount()), 30, 1);
  ps.maxParticles = 40;
  // Another 30 would make about 60, so the lowered limit is what holds the count at 40.
  seconds(1);
  EXPECT_EQ(ps.particleCount(), 40u);

  // Per unit moved: a still emitter makes nothing, a moving one leaves a trail.
  auto& trail = system({5, 0, 0});
  trail.rateOverTime = 0;
  trail.rateOverDistance = 10;
  trail.startLifetime = {10, 10};
  // In world space the particles stay where they were born; in local space they would travel with
  // the node and leave no trail.
  trail.simulationSpace = eng::ParticleSpace::World;
  seconds(0.5f);
  EXPECT_EQ(trail.particleCount(), 0u);
  for (int i = 1; i <= 30; ++i) {
    // 0.1 units a frame at 10 particles per unit is one particle a frame, 30 in all.
    trail.node().setPosition({5 + i * 0.1f, 0, 0});  // 3 units in all
    rt.step(kFrame);
  }
  EXPECT_NEAR(double(trail.particleCount()), 30, 1);
  float lo = INFINITY, hi = -INFINITY;
  for (const eng::Particle& p : trail.particles())
    lo = std::min(lo, p.position.x), hi = std::max(hi, p.position.x);
  EXPECT_LT(lo, 5.5f);  // spread along the path, not heaped where the node stopped
  EXPECT_GT(hi, 7.5f);
}

TEST_F(ParticleSimTest, GravityDampingAndTurning) {
  auto& ps = burst(1, 5);
  ps.startSpeed = {0, 0};
  ps.gravity = {0, -2};
  ps.angularVelocity = {90, 90};
  // The extra frame allows for the step in which the burst is born, leaving about a second of
  // motion.
  seconds(1 + kFrame);
  const eng::Particle& p = ps.particles().at(0);
  EXPECT_NEAR(p.velocity.y, -2, 0.05f);
  EXPECT_NEAR(p.position.y, -1, 0.05f);  // half g t²
  // One frame turns it 1.5 degrees, so the tolerance of 1.6 accepts a frame more or less.
  EXPECT_NEAR(p.rotation, 90, 1.6f);
  EXPECT_NEAR(p.velocity.x, 0, 1e-5f);

  auto& slow = burst(1, 5);
  slow.startSpeed = {4, 4};
  slow.direction = 0;
  // With no spread the whole speed lies along x, so one component is enough to judge the damping.
  slow.spread = 0;
  slow.damping = 1;
  seconds(1);
  // Damping of 1 leaves about 1/e of the speed after a second: 4 * 0.37 is 1.47, between the
  // bounds 1.2 and 1.6.
  EXPECT_LT(slow.particles().at(0).velocity.x, 4 * 0.4f);
  EXPECT_GT(slow.particles().at(0).velocity.x, 4 * 0.3f);
}

TEST_F(ParticleSimTest, LocalParticlesFollowTheNodeWorldOnesStay) {
  auto& local = burst(5, 5);
  local.startSpeed = {0, 0};
  auto& world = burst(5, 5);
  world.startSpeed = {0, 0};
  world.simulationSpace = eng::ParticleSpace::World;
  // The particles must be born at the origin before the nodes move, or both systems would start at
  // x = 3.
  rt.step(kFrame);
  local.node().setPosition({3, 0, 0});
  world.node().setPosition({3, 0, 0});
  rt.step(kFrame);
  EXPECT_NEAR(local.worldPosition(local.particles()[0]).x, 3, 1e-4f);
  EXPECT_NEAR(world.worldPosition(world.particles()[0]).x, 0, 1e-4f);

  // Moving the particles into another node's space keeps them where they are, then they follow it.
  eng::Node& target = rt.createNode("Target");
  target.setPosition({-2, 1, 0});
  // The call converts live particles, unlike the plain field assignment above, which came before
  // there were any. World x 0 becomes 2 relative to a target at -2, so moving the target to -1
  // puts the particle at 1.
  world.setSimulationSpace(eng::ParticleSpace::Custom, &target);
  EXPECT_NEAR(world.worldPosition(world.particles()[0]).x, 0, 1e-4f);
  target.setPosition({-1, 1, 0});
  // No step is needed in between: the world position follows the target's current place.
  EXPECT_NEAR(world.worldPosition(world.particles()[0]).x, 1, 1e-4f);
}

TEST_F(ParticleSimTest, StopPauseClearAndPlayReachTheChildren) {
  auto& parent = system();
  parent.startLifetime = {10, 10};
  eng::Node& childNode = parent.node().addChild("Child");
  auto& child = childNode.addComponent<eng::ParticleSystem>();
  child.startLifetime = {10, 10};
  seconds(0.5f);
  size_t before = child.particleCount();
  // Guards the indexing of the first particle below and gives the later comparisons a count that
  // means something.
  ASSERT_GT(before, 3u);

  parent.stop();
  EXPECT_FALSE(child.isEmitting());
  seconds(0.5f);
  EXPECT_EQ(child.particleCount(), before);  // nothing new; the live ones go on

  parent.play();
  parent.pause();
  // A copy, not a reference, so that it keeps the old value while the particle may move.
  vec2 frozen = child.particles()[0].position;
  seconds(0.5f);
  EXPECT_EQ(child.particles()[0].position, frozen);
  EXPECT_TRUE(child.isPaused());

  parent.play();
  seconds(0.2f);
  EXPECT_NE(child.particles()[0].position, frozen);
  // Playing after a pause resumes emission too, not just the motion of particles already there.
  EXPECT_GT(child.particleCount(), before);

  parent.clear();
  EXPECT_EQ(parent.particleCount() + child.particleCount(), 0u);
  // With false as the first argument the child is left out, which is why it still plays below.
  parent.stop(false, true);
  EXPECT_TRUE(parent.isStopped());
  EXPECT_TRUE(child.isPlaying());
}

TEST_F(ParticleSimTest, ShowingItAgainReplaysTheEffect) {
  auto& ps = burst(8, 0.3f);
  // Longer than the 0.3 s lives, so the effect has run out before the node is switched off and on.
  seconds(0.5f);
  EXPECT_TRUE(ps.isStopped());
  ps.node().setActive(false);
  ps.node().setActive(true);
  EXPECT_TRUE(ps.isPlaying());
  rt.step(kFrame);
  EXPECT_EQ(ps.particleCount(), 8u);
}

// Positions after a second of a busy system, made in a runtime of the given seed.
std::vector<vec2> positionsAfterASecond(uint32_t runtimeSeed, uint32_t systemSeed) {
  // A runtime of its own for each call, so no random state carries over from an earlier run.
  eng::Runtime rt(eng::Runtime::Config{"", "", runtimeSeed});
  rt.createScene("Main");
  auto& ps = rt.createNode("P").addComponent<eng::ParticleSystem>();
  // Zero leaves the choice to the runtime's seed; another value, such as 99, makes the result
  // independent of it.
  ps.randomSeed = systemSeed;
  ps.rateOverTime = 40;
  ps.burstCount = 10;
  ps.startSpeed = {0.5f, 3};
  ps.spread = 360;
  ps.shapeRadius = 0.5f;
  ps.startLifetime = {0.5f, 2};
  ps.gravity = {0, -1};
  for (int i = 0; i < 60; ++i) rt.step(kFrame);
  std::vector<vec2> out;
  for (const eng::Particle& p : ps.particles()) out.push_back(p.position);
  return out;
}

TEST(ParticleReplay, TheSameSeedGivesTheSameParticles) {
  auto a = positionsAfterASecond(7, 0);
  EXPECT_GT(a.size(), 30u);
  // Exact equality of the floats, with no tolerance: a replay must not drift at all.
  EXPECT_EQ(a, positionsAfterASecond(7, 0));
  EXPECT_NE(a, positionsAfterASecond(8, 0));
  // A seed of its own wins over the runtime's.
  EXPECT_EQ(positionsAfterASecond(7, 99), positionsAfterASecond(8, 99));
}

// The same on the screen.
class ParticleRenderTest : public RenderFixture {
 protected:
  // Dots with no start speed stay where they are born within 1.5 units of the node, so one step is
  // enough before looking at them.
  eng::ParticleSystem& dots(int n, vec3 at) {
    eng::Node& node = rt.createNode("Dots");
    node.setPosition(at);
    auto& ps = node.addComponent<eng::ParticleSystem>();
    ps.looping = false;
    ps.rateOverTime = 0;
    ps.burstCount = n;
    ps.startLifetime = {5, 5};
    ps.startSpeed = {0, 0};
    ps.shapeRadius = 1.5f;
    ps.startSize = ps.endSize = {0.3f, 0.3f};
    ps.maxParticles = 1000;
    return ps;
  }
};

TEST_F(ParticleRenderTest, ManyParticlesAreOneDrawItem) {
  auto& ps = dots(300, {0, 0, 0});
  rt.step(kFrame);
  ASSERT_EQ(ps.particleCount(), 300u);
  eng::DrawListBuilder builder(rt, graphics.sprites());
  eng::DrawList list = builder.build(eng::TargetMapping::identity({1920, 1080}));
  ASSERT_EQ(list.passes.size(), 1u);
  ASSERT_EQ(list.passes[0].items.size(), 1u);
  // Two triangles for each particle, six vertices, 1800 in one item.
  EXPECT_EQ(list.passes[0].items[0].vertexCount, 300u * 6);
  EXPECT_EQ(list.passes[0].items[0].source, &ps);
  renderer.render();
  EXPECT_EQ(renderer.lastStats().drawCalls, 1u);
}

TEST_F(ParticleRenderTest, ParticlesShowWhereTheyAre) {
  auto& ps = dots(40, {-4, 2, 0});
  // Equal start and end colours keep the colour independent of age.
  ps.startColor = ps.endColor = {1, 0.5f, 0, 1};
  rt.step(kFrame);
  eng::Texture2D s = shot();
  keepShot(s, "particles_dots");
  // Every particle's centre is lit in its colour; nothing is drawn beyond the disc they were born in.
  for (const eng::Particle& p : ps.particles()) {
    vec2 w = ps.worldPosition(p);
    eng::Pixel px = s.getPixel(int(960 + w.x * 100), int(540 + w.y * 100));
    EXPECT_GT(px.x, 150) << w.x << ", " << w.y;
    EXPECT_GT(px.y, 60);
    EXPECT_LT(px.z, 20);
  }
  // The disc's radius of 1.5 units is 150 pixels. A dot centred on its rim reaches 22 further:
  // half the diagonal of a 30 pixel square, 21.2, rounded up.
  int outside = 0;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x)
      if (s.getPixel(x, y).x > 8 && glm::distance(vec2(x, y), vec2(960 - 400, 540 + 200)) > 150 + 22)
        ++outside;
  EXPECT_EQ(outside, 0);
  // Faded out at the end of their lives, they leave no trace.
  ps.endColor.w = 0;
  // Ages are set directly instead of stepping. Just short of the lifetime the alpha is about
  // 0.001, too little to show in a byte.
  for (eng::Particle& p : ps.particles()) p.age = p.lifetime * 0.999f;
  eng::Texture2D faded = shot();
  int lit = 0;
  for (eng::Pixel p : faded.pixels()) lit += p.x > 8;
  EXPECT_EQ(lit, 0);
}

// The game's effect templates, side by side a few frames after they start.
TEST_F(ParticleRenderTest, EffectTemplatesDrawSomething) {
  namespace fs = std::filesystem;
  // The runtime loads from the fixture's own content folder, so the templates must be there before
  // they are instantiated.
  fs::copy(fs::path(DOLLHOUSE_TEST_CONTENT) / "resources" / "Effect", contentDir() / "resources" / "Effect",
           fs::copy_options::recursive);
  camera->clearColor = {0.35f, 0.42f, 0.55f, 1};
  const char* names[] = {"Smoke_Food",  "ChangeClothes",   "HotSmoke",
                         "Smoke_Chara", "Smoke_HuaZhuang", "Z_Particle"};
  std::vector<eng::Node*> effects;
  for (int i = 0; i < 6; ++i) {
    eng::Node* n = rt.resources().instantiate(std::string("Effect/") + names[i], nullptr,
                                              vec3(-7.5f + 3 * i, i == 1 || i == 3 ? -2.0f : -0.5f, 0));
    ASSERT_TRUE(n) << names[i];
    effects.push_back(n);
  }
  for (int i = 0; i < 12; ++i) rt.step(kFrame);
  eng::Texture2D s = shot();
  keepShot(s, "particles_effects");
  // The corner lies left of the first column, which begins at x = 60, so no effect is expected
  // there.
  eng::Pixel background = s.getPixel(5, 5);
  for (int i = 0; i < 6; ++i) {
    int changed = 0;
    // Columns are 300 pixels wide, one per effect and centred on it: the first spans 60 to 360
    // around world x -7.5.
    for (int y = 100; y < 1000; ++y)
      for (int x = 960 + (-9 + 3 * i) * 100; x < 960 + (-6 + 3 * i) * 100; ++x)
        changed += !near(s.getPixel(x, y), background, 12);
    EXPECT_GT(changed, 200) << names[i];
  }
}

}  // namespace
