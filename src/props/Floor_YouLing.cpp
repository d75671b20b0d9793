/*
 * Sends a tapped ghost to another spot while it shrinks, and brings it back after a pause. The
 * steps are linked by time: two tweens out, a delayed routine, two tweens back, and the end of the
 * last scaling makes it tappable again.
 */
#include "props/Floor_YouLing.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/RoutineUtils.h"

namespace game {

ENG_REGISTER_COMPONENT(Floor_YouLing)

void Floor_YouLing::describe(eng::FieldTable<Floor_YouLing>& t) {
  t.field("endLocalPos", &Floor_YouLing::endLocalPos)
      .field("startLocalPos", &Floor_YouLing::startLocalPos)
      .method("Flee", &Floor_YouLing::Flee);
}

void Floor_YouLing::onStart() {
  MyCollButton::onStart();
  // Home is where the node stands at start, replacing any stored value.
  startLocalPos = node().localPosition();
  OnMouseClick.add(*this, [this] { Flee(); });
}

void Floor_YouLing::Flee() {
  AudioManager::Instance(runtime()).PlaySound(SoundType::ghost);
  // Blocks taps for the whole trip, so a second flight cannot overlap the first.
  canClick = false;
  eng::TweenManager& tweens = runtime().tweens();
  tweens.localMoveTo(node(), endLocalPos, kFleeSeconds).setTarget(*this);
  tweens.scaleTo(node(), 0.5f, kFleeSeconds).setTarget(*this);
  // The delayed steps check this reference, as the ghost may be destroyed during the pause.
  eng::Ref<Floor_YouLing> self(this);
  // On the shared runner, so that the ghost comes back even when its floor was hidden meanwhile.
  RoutineUtils::StartRoutine_z(
      runtime(), DelayToInvoke::DelayToInvokeDo(
                     [self] {
                       Floor_YouLing* ghost = self.live();
                       if (!ghost) return;
                       eng::TweenManager& t = ghost->runtime().tweens();
                       t.localMoveTo(ghost->node(), ghost->startLocalPos, kBackSeconds).setTarget(*ghost);
                       t.scaleTo(ghost->node(), 1, kBackSeconds).setTarget(*ghost).onComplete([self] {
                         if (Floor_YouLing* g = self.live()) g->canClick = true;
                       });
                     },
                     kFleeSeconds + kAwaySeconds));
}

}  // namespace game
