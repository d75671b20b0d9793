/*
 * Pulls resting particles towards a target node and hides its own node when none are left.
 * Enabling starts a delay that ends by setting ParCanMove; until then onUpdate does nothing.
 * Disabling clears the flag, so the next showing waits again.
 */
#include "props/ParMove.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(ParMove)

void ParMove::describe(eng::FieldTable<ParMove>& t) {
  t.field("par", &ParMove::par)
      .field("arrCount", &ParMove::arrCount)
      .field("target", &ParMove::target)
      .field("speed", &ParMove::speed)
      .field("ParCanMove", &ParMove::ParCanMove)
      .field("delayTime", &ParMove::delayTime);
}

void ParMove::onCreate() {
  par = getComponent<eng::ParticleSystem>();
  // The buffer gets its full room here, so the per-frame copy need not grow it; a negative maximum
  // counts as 0.
  if (eng::ParticleSystem* p = par.get()) arrPar.reserve(size_t(std::max(p->maxParticles, 0)));
}

void ParMove::onEnable() {
  startRoutine(AllowMoveLater());
  if (eng::ParticleSystem* p = par.get(); p && p->isStopped()) p->play(true);
}

void ParMove::onDisable() { ParCanMove = false; }

eng::Routine ParMove::AllowMoveLater() {
  co_await eng::WaitSeconds{delayTime};
  ParCanMove = true;
}

void ParMove::SetTarget(eng::Node& rect) {
  target = &rect;
  if (eng::ParticleSystem* p = par.get()) p->setSimulationSpace(eng::ParticleSpace::Custom, &rect);
}

void ParMove::onUpdate() {
  eng::ParticleSystem* p = par.get();
  eng::Node* to = target.get();
  if (!ParCanMove || !p || !to) return;
  std::vector<eng::Particle>& live = p->particles();
  arrCount = int(live.size());
  // This is reached only after the delay, so a system that has not emitted yet is not hidden too
  // early.
  if (live.empty()) {
    node().setActive(false);
    return;
  }
  // The target's place in the particles' own space, which may be the target's, the node's or the world.
  const glm::vec4 inSpace =
      glm::inverse(p->simulationToWorld()) * glm::vec4(to->position().x, to->position().y, 0, 1);
  const glm::vec2 goal(inSpace);
  // At speed 5 a frame of 0.02 seconds covers 0.1 of the way left; one of 0.3 seconds would give
  // 1.5, and the clamp keeps it from overshooting the goal.
  const float share = std::clamp(speed * runtime().time().deltaTime, 0.0f, 1.0f);
  arrPar.assign(live.begin(), live.end());
  for (eng::Particle& particle : arrPar)
    if (particle.velocity.x == 0) particle.position += (goal - particle.position) * share;
  std::copy(arrPar.begin(), arrPar.end(), live.begin());
}

}  // namespace game
