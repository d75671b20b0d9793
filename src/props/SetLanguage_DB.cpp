/*
 * Shortly after start, picks a display index by the game's language and sets it in the named slot
 * of an armature at or below the node.
 */
#include "props/SetLanguage_DB.h"

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "foundation/DelayToInvoke.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(SetLanguage_DB)

void SetLanguage_DB::describe(eng::FieldTable<SetLanguage_DB>& t) {
  t.field("slotName", &SetLanguage_DB::slotName)
      .field("index_CH", &SetLanguage_DB::index_CH)
      .field("index_EN", &SetLanguage_DB::index_EN);
}

void SetLanguage_DB::onStart() {
  startRoutine(DelayToInvoke::DelayToInvokeDo(
      [this] {
        // The armature is looked up when the delay is over, not at start. A missing armature and a
        // refused display index both end in the same warning.
        auto* anim = node().getComponentInChildren<eng::Armature>();
        int index = DontDestory::Instance(runtime()).Iszh() ? index_CH : index_EN;
        if (!anim || !anim->setSlotDisplay(slotName, index))
          runtime().log().warning(node().name() + " cannot show display " + std::to_string(index) +
                                  " in slot \"" + slotName + "\"");
      },
      kDelaySeconds));
}

}  // namespace game
