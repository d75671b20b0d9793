/*
 * Turns a referenced node by a fixed step per update, so its speed follows the frame rate: 120
 * updates make a full turn, two seconds at 60 frames per second.
 */
#include "input/Translate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(Translate)

void Translate::describe(eng::FieldTable<Translate>& t) {
  t.field("G", &Translate::G).field("t", &Translate::t);
}

void Translate::onUpdate() {
  eng::Node* g = G.live();
  if (!g) return;
  g->setLocalRotation(g->localRotation() *
                      glm::angleAxis(glm::radians(kDegreesPerFrame), glm::vec3(0, 0, 1)));
}

}  // namespace game
