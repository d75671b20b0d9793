/*
 * Grows an object and the glow behind it from nothing each time the component is enabled, and
 * turns the glow while it is shown. Disabling stops the tweens and puts the scales and the glow's
 * rotation back, so the next enabling starts from the same state.
 */
#include "props/ShowSpecial.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(ShowSpecial)

namespace {
constexpr float kGlowSeconds = 0.5f;
constexpr float kShowSeconds = 0.3f;
// The object starts after the glow but both are full size together: 0.2 + 0.3 = 0.5 seconds.
constexpr float kShowDelay = 0.2f;
constexpr float kDegreesPerSecond = 90;
}  // namespace

void ShowSpecial::describe(eng::FieldTable<ShowSpecial>& t) {
  t.field("showObj", &ShowSpecial::showObj).field("guang_Tf", &ShowSpecial::guang_Tf);
}

void ShowSpecial::Prepare() {
  prepared_ = true;
  if (!guang_Tf.live())
    for (auto& child : node().children())
      if (child->name() == "guang") guang_Tf = child.get();
  if (eng::Node* glow = guang_Tf.live()) glow->setLocalScale(glm::vec3(0));
  if (eng::Node* shown = showObj.live()) shown->setLocalScale(glm::vec3(0));
}

void ShowSpecial::onEnable() {
  // Only the first showing needs this to zero the scales; later ones find them zeroed by
  // onDisable.
  if (!prepared_) Prepare();
  eng::TweenManager& tweens = runtime().tweens();
  if (eng::Node* glow = guang_Tf.live()) {
    scaleTween = tweens.scaleTo(*glow, 1, kGlowSeconds).setTarget(*this);
    startRoutine(Spin());
  }
  if (eng::Node* shown = showObj.live())
    showTween_ = tweens.scaleTo(*shown, 1, kShowSeconds).setDelay(kShowDelay).setTarget(*this);
}

eng::Routine ShowSpecial::Spin() {
  for (;;) {
    co_await eng::WaitFrames{1};
    // The step is scaled by the frame time, so the speed does not depend on the frame rate: a
    // frame of 1/60 second turns the glow by 1.5 degrees.
    if (eng::Node* glow = guang_Tf.live())
      glow->setLocalRotation(
          glow->localRotation() *
          glm::angleAxis(glm::radians(kDegreesPerSecond * runtime().time().deltaTime), glm::vec3(0, 0, 1)));
  }
}

void ShowSpecial::onDisable() {
  scaleTween.kill();
  showTween_.kill();
  if (eng::Node* glow = guang_Tf.live()) {
    glow->setLocalScale(glm::vec3(0));
    glow->setLocalRotation(glm::quat(1, 0, 0, 0));
  }
  if (eng::Node* shown = showObj.live()) shown->setLocalScale(glm::vec3(0));
}

}  // namespace game
