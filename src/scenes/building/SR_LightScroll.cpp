/*
 * Walks the lights in list order and flips each live one's own active flag, so a pass undoes the
 * one before it. Disabling switches the live ones off, so the next chase starts from dark.
 */
#include "scenes/building/SR_LightScroll.h"

#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(SR_LightScroll)

void SR_LightScroll::describe(eng::FieldTable<SR_LightScroll>& t) {
  t.field("lights", &SR_LightScroll::lights);
}

void SR_LightScroll::onEnable() { chase_ = startRoutine(Chase()); }

void SR_LightScroll::onDisable() {
  for (auto& light : lights)
    if (eng::Node* n = light.live()) n->setActive(false);
  index = 0;
}

eng::Routine SR_LightScroll::Chase() {
  while (!lights.empty()) {
    for (index = 0; index < int(lights.size()); ++index) {
      if (eng::Node* n = lights[size_t(index)].live()) n->setActive(!n->activeSelf());
      co_await eng::WaitSeconds{kStep};
    }
    co_await eng::WaitSeconds{kPause};
  }
}

}  // namespace game
