/*
 * Bobs the node on an endless yoyo tween and refits its string on every update. The first enable
 * lowers the star, records the rest values and builds the tween; later ones only restart it. The
 * update works from the star's current offset, so no error builds up over time.
 */
#include "scenes/building/SR_StarFloat.h"

#include <random>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(SR_StarFloat)

void SR_StarFloat::describe(eng::FieldTable<SR_StarFloat>&) {}

void SR_StarFloat::onEnable() {
  if (!initialised_) {
    initialised_ = true;
    if (eng::Node* line = node().findDeep("Xuanze2_81"))
      lineSR = eng::Ref<eng::SpriteRenderer>(line->getComponent<eng::SpriteRenderer>());
    glm::vec3 at = node().localPosition();
    at.y -= kDrop;
    node().setLocalPosition(at);
    restY_ = at.y;
    if (eng::SpriteRenderer* line = lineSR.live()) {
      // Adding kDrop makes up for the star's own drop. With a string at local y 1.0 and height
      // 3.0, the rest values are 1.25 and 3.25; at the top of the bob `up` is 0.5, giving 0.75 and
      // 2.75.
      lineRestY_ = line->node().localPosition().y + kDrop;
      lineRestH_ = line->drawSize(runtime().graphics().sprites()).y + kDrop;
    }
    float d = std::uniform_real_distribution<float>(1, 2)(runtime().random());
    // Kept alive so that restart and rewind can reuse this one tween.
    starTween = runtime()
                    .tweens()
                    .localMoveYTo(node(), restY_ + 2 * kDrop, d)
                    .setEase(eng::Ease::InOutSine)
                    .setLoops(-1, eng::LoopType::Yoyo)
                    .setAutoKill(false);
  }
  starTween.restart();
}

void SR_StarFloat::onDisable() { starTween.rewind(); }

void SR_StarFloat::onUpdate() {
  eng::SpriteRenderer* line = lineSR.live();
  if (!line) return;
  // The string's top stays where it hangs from: as the star rises by `up`, the string (a child of the
  // star) moves down by as much and is as much shorter.
  float up = node().localPosition().y - restY_;
  glm::vec3 at = line->node().localPosition();
  at.y = lineRestY_ - up;
  line->node().setLocalPosition(at);
  line->size = glm::vec2(line->drawSize(runtime().graphics().sprites()).x, lineRestH_ - up);
}

}  // namespace game
