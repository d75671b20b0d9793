#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/particles/Particle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class ParticleSystem;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Sparkles drawn to a target (the score icon): `delayTime` seconds after the node is shown, every
// particle that has come to rest (no sideways speed) is pulled towards `target`, covering the share
// `speed` × frame time of the way left each frame. Once every particle is gone the node hides itself.
class ParMove : public eng::Component {
  ENG_COMPONENT(ParMove, eng::Component)

 public:
  eng::Ref<eng::ParticleSystem> par;
  std::vector<eng::Particle> arrPar;  // the live particles of the frame, as large as the system allows
  int arrCount = 0;
  eng::Ref<eng::Node> target;
  float speed = 5;
  bool ParCanMove = false;
  float delayTime = 1;

  static void describe(eng::FieldTable<ParMove>& t);

  // Pull towards this node; the particles then live in its space, so they follow it as it moves.
  void SetTarget(eng::Node& rect);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  eng::Routine AllowMoveLater();
};

}  // namespace game
