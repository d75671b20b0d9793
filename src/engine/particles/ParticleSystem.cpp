/*
 * Simulates a node's particles and turns them into textured quads. simulate moves and ages the
 * live particles, drops the expired ones, then works out how many births are owed by bursts, time
 * and distance and passes them to spawn; emit draws what is alive. Particles stay in the
 * simulation space, and simulationToWorld carries them over for drawing and bounds. spawn places
 * births between stepFrom_ and the node's present position, so stepFrom_ must be set first, as
 * simulate and emitParticles do.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/particles/SoftDot.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER_COMPONENT(ParticleSystem)

namespace {

// Particles per draw item: four vertices each must stay within the item's 16-bit indices.
constexpr size_t kParticlesPerItem = 16000;

// The added fourth component decides whether the map's translation counts: 1 for points, and 0 in
// applyDirection for velocities and offsets, which must turn and scale but not shift.
glm::vec2 apply(const glm::mat4& m, glm::vec2 p) { return glm::vec2(m * glm::vec4(p, 0, 1)); }
glm::vec2 applyDirection(const glm::mat4& m, glm::vec2 d) { return glm::vec2(m * glm::vec4(d, 0, 0)); }

// The mean length of the map's x and y axes: how much a size grows going through it.
float sizeScale(const glm::mat4& m) {
  // A particle has a single size, so uneven scaling is averaged: axes stretched by 2 and 4 give 3.
  return (glm::length(glm::vec2(m[0])) + glm::length(glm::vec2(m[1]))) * 0.5f;
}

glm::vec2 unitAt(float degrees) {
  float r = glm::radians(degrees);
  return {std::cos(r), std::sin(r)};
}

}  // namespace

// The casts pick the overloads without arguments, which act on child systems too; the bare names
// would be ambiguous.
void ParticleSystem::describe(FieldTable<ParticleSystem>& t) {
  t.field("sprite", &ParticleSystem::sprite)
      .field("duration", &ParticleSystem::duration)
      .field("looping", &ParticleSystem::looping)
      .field("playOnAwake", &ParticleSystem::playOnAwake)
      .field("startDelay", &ParticleSystem::startDelay)
      .field("rateOverTime", &ParticleSystem::rateOverTime)
      .field("rateOverDistance", &ParticleSystem::rateOverDistance)
      .field("burstCount", &ParticleSystem::burstCount)
      .field("maxParticles", &ParticleSystem::maxParticles)
      .field("startLifetime", &ParticleSystem::startLifetime)
      .field("startSpeed", &ParticleSystem::startSpeed)
      .field("direction", &ParticleSystem::direction)
      .field("spread", &ParticleSystem::spread)
      .field("shapeRadius", &ParticleSystem::shapeRadius)
      .field("shapeOffset", &ParticleSystem::shapeOffset)
      .field("startSize", &ParticleSystem::startSize)
      .field("endSize", &ParticleSystem::endSize)
      .field("startRotation", &ParticleSystem::startRotation)
      .field("angularVelocity", &ParticleSystem::angularVelocity)
      .field("gravity", &ParticleSystem::gravity)
      .field("damping", &ParticleSystem::damping)
      .field("startColor", &ParticleSystem::startColor)
      .field("endColor", &ParticleSystem::endColor)
      .field("tints", &ParticleSystem::tints)
      .field("simulationSpace", &ParticleSystem::simulationSpace)
      .field("customSpace", &ParticleSystem::customSpace)
      .field("randomSeed", &ParticleSystem::randomSeed)
      .method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::play))
      .method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::stop))
      .method("Pause", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::pause))
      .method("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::clear));
}

// ---- lifecycle

void ParticleSystem::onCreate() { runtimeSeed_ = runtime().random()(); }

// Forgetting lastWorld_ keeps a node that was moved while switched off from emitting along the
// jump. The state has to be Stopped before play, which begins a new cycle only from there.
void ParticleSystem::onEnable() {
  lastWorld_.reset();
  if (playOnAwake) {
    particles_.clear();
    state_ = State::Stopped;
    play(false);
  }
}

void ParticleSystem::onDisable() {
  // A switched-off effect starts afresh when it is shown again (a pooled puff).
  state_ = State::Stopped;
  particles_.clear();
  emitCarry_ = 0;
}

void ParticleSystem::onUpdate() { simulate(runtime().time().deltaTime); }

// Seeding waits for the first random number, so randomSeed can still be set after creation. Later
// changes to it have no effect, and enabling the system again continues the sequence instead of
// repeating it.
void ParticleSystem::seed() {
  if (seeded_) return;
  random_.seed(randomSeed != 0 ? randomSeed : runtimeSeed_);
  seeded_ = true;
}

float ParticleSystem::random01() {
  seed();
  // Dropping 8 of the 32 bits leaves at most 16777215 / 16777216, so the result stays below 1.
  return float(random_() >> 8) * (1.0f / 16777216.0f);  // 24 bits: exact in a float, the same everywhere
}

// ---- control

template <class Fn>
void ParticleSystem::forEachSystem(bool withChildren, Fn fn) {
  if (!withChildren) {
    fn(*this);
    return;
  }
  for (ParticleSystem* ps : node().getComponentsInChildren<ParticleSystem>(true)) fn(*ps);
}

// The delay is a negative time: with startDelay 2 the clock starts at -2, and simulate releases
// the pending burst once it reaches 0.
void ParticleSystem::startCycle() {
  time_ = -std::max(0.0f, startDelay);
  burstPending_ = true;
  emitCarry_ = 0;
}

void ParticleSystem::play(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& ps) {
    // A paused system skips startCycle and so keeps its time, its carried fraction and a burst
    // still pending.
    if (ps.state_ == State::Stopped) ps.startCycle();
    ps.state_ = State::Playing;
  });
}

void ParticleSystem::stop(bool withChildren, bool clear) {
  forEachSystem(withChildren, [clear](ParticleSystem& ps) {
    ps.state_ = State::Stopped;
    if (clear) ps.particles_.clear();
  });
}

void ParticleSystem::pause(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& ps) {
    if (ps.state_ == State::Playing) ps.state_ = State::Paused;
  });
}

void ParticleSystem::clear(bool withChildren) {
  forEachSystem(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// This is true during the start delay as well. A system that does not loop may be Playing without
// emitting, while its last particles live on.
bool ParticleSystem::isEmitting() const { return state_ == State::Playing && (looping || time_ < duration); }

// ---- simulation

glm::mat4 ParticleSystem::spaceToWorld(ParticleSpace space, const Node* custom) const {
  switch (space) {
    case ParticleSpace::Local:
      return node().localToWorld();
    case ParticleSpace::World:
      return glm::mat4(1);
    case ParticleSpace::Custom:
      return custom ? custom->localToWorld() : glm::mat4(1);
  }
  return glm::mat4(1);
}

glm::mat4 ParticleSystem::simulationToWorld() const {
  return spaceToWorld(simulationSpace, customSpace.live());
}

glm::vec2 ParticleSystem::worldPosition(const Particle& p) const {
  return apply(simulationToWorld(), p.position);
}

// The map goes from the old space through the world to the new one, and must be computed before
// the fields change, because simulationToWorld reads them. Leaving a node scaled by 2 for the
// world turns a size of 0.2 into 0.4, which keeps its world size.
void ParticleSystem::setSimulationSpace(ParticleSpace space, Node* custom) {
  glm::mat4 from = simulationToWorld();
  glm::mat4 to = glm::inverse(spaceToWorld(space, custom));
  glm::mat4 move = to * from;
  float grow = sizeScale(move);
  for (Particle& p : particles_) {
    p.position = apply(move, p.position);
    p.velocity = applyDirection(move, p.velocity);
    p.startSize *= grow;
    p.endSize *= grow;
  }
  simulationSpace = space;
  customSpace = custom;
}

// The order of the random draws is part of what a seed means: adding, removing or swapping one
// changes the particles that a given randomSeed replays. A particle already older than its
// lifetime is not added.
void ParticleSystem::spawn(float along, float age) {
  Particle p;
  p.lifetime = std::max(1e-4f, pick(startLifetime));
  if (age >= p.lifetime) return;
  // The cone is centred on direction: 90 with a spread of 30 gives angles from 75 to 105.
  float angle = direction + (random01() - 0.5f) * spread;
  float speed = pick(startSpeed);
  // The square root spreads births evenly over the disc's area. The inner half of the radius
  // covers a quarter of the area, and draws below 0.25 are the ones that land there.
  float around = random01() * 360.0f, reach = shapeRadius * std::sqrt(random01());
  float sizePick = random01();
  p.startSize = glm::mix(startSize.x, startSize.y, sizePick);
  p.endSize = glm::mix(endSize.x, endSize.y, sizePick);
  p.rotation = pick(startRotation);
  p.angularVelocity = pick(angularVelocity);
  if (!tints.empty()) p.tint = tints[std::min(tints.size() - 1, size_t(random01() * float(tints.size())))];

  glm::vec2 offset = shapeOffset + unitAt(around) * reach;  // in the node's space
  glm::vec2 velocity = unitAt(angle) * speed;
  const glm::mat4& nodeToWorld = node().localToWorld();
  if (simulationSpace == ParticleSpace::Local) {
    p.position = offset;
    p.velocity = velocity;
  } else {
    // Born along the node's path this step, in the node's turn and scale, then kept in the space.
    glm::mat4 toSpace = glm::inverse(simulationToWorld());
    // The map's fourth column is the node's present position, and `along` 0.25 lies a quarter of
    // the way there from stepFrom_. The offset is added as a direction, since the origin already
    // carries the position.
    glm::vec2 origin = glm::mix(stepFrom_, glm::vec2(nodeToWorld[3]), along);
    glm::vec2 world = origin + applyDirection(nodeToWorld, offset);
    p.position = apply(toSpace, world);
    p.velocity = applyDirection(toSpace, applyDirection(nodeToWorld, velocity));
    float grow = sizeScale(toSpace * nodeToWorld);
    p.startSize *= grow;
    p.endSize *= grow;
  }
  // Makes up for the part of the step already lived, in a straight line; gravity and damping begin
  // with the next simulate. The velocity must be in the simulation space by now.
  p.position += p.velocity * age;
  p.rotation += p.angularVelocity * age;
  p.age = age;
  particles_.push_back(p);
}

void ParticleSystem::spawnMany(int count, float dt) {
  // Spread over the step: the first is the oldest and was born where the node was when the step began.
  for (int k = 0; k < count && int(particles_.size()) < maxParticles; ++k) {
    // Four births in a step of 0.1 s sit at 0.125, 0.375, 0.625 and 0.875 of the path, with ages
    // 0.0875, 0.0625, 0.0375 and 0.0125.
    float along = (float(k) + 0.5f) / float(count);
    spawn(along, dt * (1 - along));
  }
}

void ParticleSystem::emitParticles(int count) {
  stepFrom_ = glm::vec2(node().position());
  for (int k = 0; k < count && int(particles_.size()) < maxParticles; ++k) spawn(1, 0);
}

void ParticleSystem::simulate(float dt) {
  if (state_ == State::Paused || dt < 0) return;
  glm::vec2 here(node().position());
  // The first step after enabling has no earlier position, so it starts and ends at the same point
  // and counts no distance.
  stepFrom_ = lastWorld_.value_or(here);
  lastWorld_ = here;

  // The live particles move on.
  if (!particles_.empty()) {
    glm::mat4 toWorld = simulationToWorld();
    glm::mat3 linear(toWorld);
    glm::vec2 g = gravity;
    // Gravity is given in world directions but velocities are in the simulation space, so it is
    // mapped back. For a local system on a node turned by 90 degrees, (0, -9) becomes (-9, 0),
    // which the node turns down again. A node scaled to nothing has no inverse.
    if (glm::determinant(glm::mat2(linear)) != 0) g = glm::inverse(glm::mat2(linear)) * gravity;
    // Damping 2 over 0.1 s keeps 0.8 of the speed; the floor at 0 stops a long step from reversing
    // the motion.
    float keep = std::max(0.0f, 1 - damping * dt);
    for (Particle& p : particles_) {
      p.age += dt;
      p.velocity = (p.velocity + g * dt) * keep;
      p.position += p.velocity * dt;
      p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  }

  // Stopped systems get this far, so particles left after stop finish their flight.
  if (state_ != State::Playing) return;
  float before = time_;
  time_ += dt;
  if (time_ < 0) return;  // still in the start delay

  int owed = 0;
  if (burstPending_) {
    burstPending_ = false;
    owed += burstCount;
    // Time spent in the delay earns no particles: going from -0.03 to 0.07 counts as 0.07 s.
    before = std::max(before, 0.0f);
  }
  // Without looping, the step is cut at the cycle's end: from 0.95 to 1.05 with duration 1 leaves
  // 0.05 s.
  float span = looping ? time_ - before : std::max(0.0f, std::min(time_, duration) - std::max(before, 0.0f));
  float moved = glm::length(here - stepFrom_);
  float due = emitCarry_ + rateOverTime * span + (span > 0 || looping ? rateOverDistance * moved : 0);
  // Whole particles are born now and the rest is carried: 2.5 due gives 2 now, and another 2.5
  // next step gives 3.
  int byRate = int(std::floor(due));
  emitCarry_ = due - float(byRate);
  // Bursts of the cycles that began during this step.
  if (looping && duration > 0)
    while (time_ >= duration) {
      // One step can pass several cycle ends: time 1.2 with duration 0.5 owes two bursts and
      // leaves 0.2. A duration of zero is kept out, as the loop would not end.
      time_ -= duration;
      owed += burstCount;
    }
  if (owed > 0) {
    for (int k = 0; k < owed && int(particles_.size()) < maxParticles; ++k) spawn(1, 0);
  }
  spawnMany(byRate, dt);

  // Ending in Stopped lets the next play begin a fresh cycle.
  if (!looping && time_ >= duration && particles_.empty()) state_ = State::Stopped;
}

// ---- drawing

std::shared_ptr<const Sprite> ParticleSystem::picture(SpriteCache& sprites) {
  if (sprite.empty()) return softDotSprite();
  // The flag also remembers a failed lookup, so a missing sprite is not asked for again until the
  // name changes.
  if (!isResolved_ || resolved_ != sprite) {
    picture_ = sprites.get(sprite);
    resolved_ = sprite;
    isResolved_ = true;
  }
  return picture_;
}

std::optional<Bounds> ParticleSystem::bounds(SpriteCache& sprites) {
  if (particles_.empty()) return std::nullopt;
  auto pic = picture(sprites);
  float aspect = pic && pic->pixelSize.y > 0 ? pic->pixelSize.x / pic->pixelSize.y : 1.0f;
  glm::mat4 toWorld = simulationToWorld();
  // 0.7072 is just above half the square root of 2. A picture wider than high is treated as a
  // square of its width, so the radius allows for any rotation.
  float grow = sizeScale(toWorld) * std::max(1.0f, aspect) * 0.7072f;  // half the diagonal of a turned square
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const Particle& p : particles_) {
    glm::vec2 w = apply(toWorld, p.position);
    float r = std::abs(p.size()) * grow;
    lo = glm::min(lo, w - r);
    hi = glm::max(hi, w + r);
  }
  float z = node().position().z;
  return Bounds::fromMinMax(glm::vec3(lo, z), glm::vec3(hi, z));
}

std::optional<Bounds> ParticleSystem::cullBounds(SpriteCache& sprites) {
  auto b = bounds(sprites);
  return b ? b : std::optional<Bounds>(Bounds{glm::vec3(INFINITY), glm::vec3(0)});  // nothing to draw
}

void ParticleSystem::emit(DrawContext& ctx) {
  if (particles_.empty()) return;
  auto pic = picture(ctx.sprites());
  if (!pic) return;
  float aspect = pic->pixelSize.y > 0 ? pic->pixelSize.x / pic->pixelSize.y : 1.0f;
  glm::mat4 toWorld = simulationToWorld();

  std::vector<WorldVertex> vertices;
  std::vector<uint16_t> indices;
  auto flush = [&] {
    ctx.add(pic, vertices, indices);
    vertices.clear();
    indices.clear();
  };
  vertices.reserve(std::min(particles_.size(), kParticlesPerItem) * 4);
  indices.reserve(std::min(particles_.size(), kParticlesPerItem) * 6);
  for (const Particle& p : particles_) {
    float t = p.progress();
    Color c = glm::mix(startColor, endColor, t) * p.tint;
    if (c.w <= 0) continue;
    float h = p.size() * 0.5f, w = h * aspect;
    // These are the picture's right and up directions, turned in the simulation space before
    // toWorld, so a local particle also follows the node's turn and scale.
    glm::vec2 along = unitAt(p.rotation), across(-along.y, along.x);
    auto corner = [&](float x, float y, glm::vec2 uv) {
      return WorldVertex{apply(toWorld, p.position + along * x + across * y), uv, c};
    };
    uint16_t base = uint16_t(vertices.size());
    // Bottom-left, bottom-right, top-right, top-left; v runs down from the picture's top row.
    vertices.push_back(corner(-w, -h, {0, 1}));
    vertices.push_back(corner(w, -h, {1, 1}));
    vertices.push_back(corner(w, h, {1, 0}));
    vertices.push_back(corner(-w, h, {0, 0}));
    // Two triangles share the diagonal from bottom-left to top-right; the second quad, with base
    // 4, gets 4, 5, 6 and 4, 6, 7.
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) indices.push_back(uint16_t(base + i));
    // At 16000 quads the highest index is 63999, which still fits 16 bits. Flushing empties the
    // vertices, so the next base is 0 again.
    if (vertices.size() >= kParticlesPerItem * 4) flush();
  }
  if (!vertices.empty()) flush();
}

}  // namespace eng
