#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Renderer.h"

namespace eng {

// Where a particle system's particles live once emitted: moving with the node (Local), left behind
// where they were born (World), or moving with another node (Custom: `customSpace`, the world while
// it is unset or gone).
enum class ParticleSpace { Local, World, Custom };

template <>
struct EnumNames<ParticleSpace> {
  static constexpr std::pair<ParticleSpace, std::string_view> table[] = {
      {ParticleSpace::Local, "Local"}, {ParticleSpace::World, "World"}, {ParticleSpace::Custom, "Custom"}};
};

// Puffs of smoke, sparkles, bubbles, sleep symbols, splashes: many small pictures born at the node,
// each flying, turning, growing or shrinking and changing colour over its life, drawn as one item of
// the draw list. A cycle lasts `duration` seconds: it starts with `burstCount` particles, then emits
// `rateOverTime` per second and `rateOverDistance` per world unit the node moves; a looping system
// starts the next cycle at once, another stops emitting and stops once its last particle is gone.
//
// Ranges are [min, max] pairs picked from at each birth, with the system's own random numbers: seeded,
// at the first birth, by `randomSeed`, or else by a number drawn from the runtime's random when the
// system was made, so a headless run replays the same particles. Simulated in onUpdate on the game's (scaled)
// frame time. Angles are degrees, 0 along +x, counter-clockwise; sizes are the picture's height in units of
// the simulation space.
class ParticleSystem : public Renderer {
  ENG_COMPONENT(ParticleSystem, Renderer)
 public:
  std::string sprite;  // resource path; empty: a built-in soft white dot
  float duration = 1;  // seconds per cycle
  bool looping = true;
  bool playOnAwake = true;     // plays, afresh, whenever it is enabled
  float startDelay = 0;        // seconds before the first cycle
  float rateOverTime = 10;     // particles per second
  float rateOverDistance = 0;  // particles per world unit the node moves
  int burstCount = 0;          // particles at the start of each cycle
  int maxParticles = 100;      // alive at once; emission waits while full
  glm::vec2 startLifetime{1, 1};
  glm::vec2 startSpeed{1, 1};   // units per second
  float direction = 90;         // the middle of the emission cone (90: up)
  float spread = 0;             // the cone's full width (360: every way)
  float shapeRadius = 0;        // particles start anywhere in a disc of this radius...
  glm::vec2 shapeOffset{0, 0};  // ...centred here in the node's space
  glm::vec2 startSize{0.2f, 0.2f};
  glm::vec2 endSize{0.2f, 0.2f};  // one random pick sets both sizes: large particles stay large
  glm::vec2 startRotation{0, 0};
  glm::vec2 angularVelocity{0, 0};  // degrees per second
  glm::vec2 gravity{0, 0};          // world units per second squared (world directions in every space)
  float damping = 0;                // share of the speed lost per second
  Color startColor{1};              // over the lifetime from startColor to endColor
  Color endColor{1};
  std::vector<Color> tints;  // when given, each particle's colour is multiplied by one picked at birth
  ParticleSpace simulationSpace = ParticleSpace::Local;
  Ref<Node> customSpace;    // the node whose space Custom means
  uint32_t randomSeed = 0;  // 0: drawn from the runtime's random

  static void describe(FieldTable<ParticleSystem>& t);

  // ---- control (withChildren: the same for every particle system below the node, active or not)
  // Starts a cycle, resumes a paused system; nothing while it plays.
  void play(bool withChildren);
  void play() { play(true); }
  // Ends emission; the live particles finish their lives, unless clear is set.
  void stop(bool withChildren, bool clear = false);
  void stop() { stop(true, false); }
  // Freezes the particles where they are until play.
  void pause(bool withChildren);
  void pause() { pause(true); }
  // Removes every live particle.
  void clear(bool withChildren);
  void clear() { clear(true); }
  // Emits particles now, as a burst would, whether playing or not.
  void emitParticles(int count);
  // Advances the particles and the emission by dt seconds (onUpdate does, with the frame time).
  void simulate(float dt);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isEmitting() const;
  // Seconds into the current cycle (negative during the start delay).
  float time() const { return time_; }

  // The live particles, oldest first, in the simulation space; free to be steered and changed.
  std::vector<Particle>& particles() { return particles_; }
  const std::vector<Particle>& particles() const { return particles_; }
  size_t particleCount() const { return particles_.size(); }

  // Switches the simulation space, moving the live particles over so that they stay where they are.
  void setSimulationSpace(ParticleSpace space, Node* custom = nullptr);
  // From the simulation space to the world, as an affine 2D map.
  glm::mat4 simulationToWorld() const;
  // A particle's world position.
  glm::vec2 worldPosition(const Particle& p) const;

  // The picture drawn: the sprite, or the soft dot; null when the sprite cannot be found.
  std::shared_ptr<const Sprite> picture(SpriteCache& sprites);
  // The world box of the live particles, or none when there are none.
  std::optional<Bounds> bounds(SpriteCache& sprites);

  void emit(DrawContext& ctx) override;
  std::optional<Bounds> cullBounds(SpriteCache& sprites) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  enum class State { Stopped, Playing, Paused };
  void seed();
  float random01();
  float pick(glm::vec2 range) { return glm::mix(range.x, range.y, random01()); }
  // One new particle; `along` (0..1) places it along the node's path this frame and `age` ages it.
  void spawn(float along, float age);
  void spawnMany(int count, float dt);
  void startCycle();
  template <class Fn>
  void forEachSystem(bool withChildren, Fn fn);
  glm::mat4 spaceToWorld(ParticleSpace space, const Node* custom) const;

  State state_ = State::Stopped;
  float time_ = 0;
  bool burstPending_ = false;
  float emitCarry_ = 0;                 // the part of a particle owed to the next frame
  std::optional<glm::vec2> lastWorld_;  // the node's world point at the last step
  glm::vec2 stepFrom_{0};               // where the node was at the start of the current step
  std::vector<Particle> particles_;
  std::mt19937 random_;
  uint32_t runtimeSeed_ = 0;  // drawn from the runtime's random when the system was made
  bool seeded_ = false;
  std::shared_ptr<const Sprite> picture_;
  std::string resolved_;
  bool isResolved_ = false;
};

}  // namespace eng
