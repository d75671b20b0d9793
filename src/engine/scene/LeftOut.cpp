/*
 * Registers the component type and describes its two text fields for reflection.
 */
#include "engine/scene/LeftOut.h"

namespace eng {

ENG_REGISTER_COMPONENT(LeftOut)

void LeftOut::describe(FieldTable<LeftOut>& t) {
  t.field("templatePath", &LeftOut::templatePath).field("reason", &LeftOut::reason);
}

}  // namespace eng
