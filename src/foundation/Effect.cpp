/*
 * Each enabling schedules End on the shared routine host and keeps its handle in hide_Coro; End
 * then pools, destroys or hides the node.
 */
#include "foundation/Effect.h"

#include "engine/reflect/Register.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/NodePool.h"
#include "foundation/RoutineUtils.h"

namespace game {

ENG_REGISTER_COMPONENT(Effect)

void Effect::describe(eng::FieldTable<Effect>& t) {
  t.field("destroyType", &Effect::destroyType)
      .field("delayTime", &Effect::delayTime)
      .field("hide_Coro", &Effect::hide_Coro);
}

void Effect::onEnable() {
  eng::Runtime& rt = runtime();
  // Without this stop, an effect enabled again 0.6 s into a 1 s wait would end after 0.4 s.
  if (hide_Coro) RoutineUtils::StopRoutine_z(rt, hide_Coro);
  // The wait runs outside this component, so the callback holds a Ref and does nothing once the
  // component is gone.
  eng::Ref<Effect> self(this);
  hide_Coro = RoutineUtils::StartRoutine_z(rt, DelayToInvoke::DelayToInvokeDo(
                                                   [self] {
                                                     if (Effect* e = self.live()) e->End();
                                                   },
                                                   delayTime));
}

void Effect::End() {
  hide_Coro = {};
  switch (destroyType) {
    case DestroyType::nodePoolCollect:
      NodePool::Instance(runtime()).MyDestory(node());
      break;
    case DestroyType::destroy:
      runtime().destroy(node());
      break;
    case DestroyType::justHide:
      node().setActive(false);
      break;
  }
}

}  // namespace game
