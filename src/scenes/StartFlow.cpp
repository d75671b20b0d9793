/*
 * Counts unscaled time and loads nextScene once delay is reached.
 */
#include "scenes/StartFlow.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/SceneManager.h"

namespace game {

void StartFlow::describe(eng::FieldTable<StartFlow>& t) {
  t.field("delay", &StartFlow::delay).field("nextScene", &StartFlow::nextScene);
}

void StartFlow::onUpdate() {
  if (done_) return;
  waited_ += runtime().time().unscaledDeltaTime;
  if (waited_ < delay) return;
  // Set before the load, so later updates return early; enabling again resets waited_ but not
  // this.
  done_ = true;
  runtime().sceneManager().loadScene(nextScene, eng::LoadMode::Single);
}

ENG_REGISTER_COMPONENT(StartFlow)

}  // namespace game
