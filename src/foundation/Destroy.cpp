/*
 * Subtracts each frame's game time from the remaining seconds and asks the runtime to destroy the
 * node once none are left.
 */
#include "foundation/Destroy.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"

namespace game {

ENG_REGISTER_COMPONENT(Destroy)

void Destroy::describe(eng::FieldTable<Destroy>& t) { t.field("tiem", &Destroy::tiem); }

void Destroy::onUpdate() {
  tiem -= runtime().time().deltaTime;
  if (tiem <= 0) runtime().destroy(node());
}

}  // namespace game
