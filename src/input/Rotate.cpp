/*
 * Adds to a stored y angle by frame time (0.02 s gives 2 degrees) and writes all three angles
 * back, overwriting turns made elsewhere.
 */
#include "input/Rotate.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(Rotate)

void Rotate::describe(eng::FieldTable<Rotate>& t) { t.field("angle", &Rotate::angle); }

void Rotate::onStart() { angle = node().euler(); }

void Rotate::onUpdate() {
  angle.y += kDegreesPerSecond * runtime().time().deltaTime;
  node().setEuler(angle);
}

}  // namespace game
