/*
 * Runs a two-state toy in which taps start an animation and its completion event settles the new
 * state. `Tapped` locks further taps through `canClick`, and the listener added in `onStart`
 * unlocks them when "dj_1" or "dj" ends.
 */
#include "props/Floor_SharkAnim.h"

#include "audio/AudioManager.h"
#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(Floor_SharkAnim)

void Floor_SharkAnim::describe(eng::FieldTable<Floor_SharkAnim>& t) {
  t.field("UAC", &Floor_SharkAnim::UAC)
      .field("isShowed", &Floor_SharkAnim::isShowed)
      .method("Tapped", &Floor_SharkAnim::Tapped);
}

void Floor_SharkAnim::onStart() {
  MyCollButton::onStart();
  if (!UAC.live()) UAC = getComponent<eng::Armature>();
  if (!UAC.live()) UAC = node().getComponentInChildren<eng::Armature>();
  eng::Armature* anim = UAC.live();
  if (!anim) {
    runtime().log().warning(node().name() + " has no animation to play");
    return;
  }
  // Holds the first frame of the jump, which is the pose shown until the first tap.
  anim->gotoAndStopByFrame("dj_1", 0);
  anim->onComplete.add(*this, [this](const std::string& name) {
    eng::Armature* a = UAC.live();
    if (name == "dj_1") {
      if (a) a->play("hd", 0);
      canClick = true;
      isShowed = true;
    } else if (name == "dj") {
      canClick = true;
      isShowed = false;
    }
  });
  OnMouseClick.add(*this, [this] { Tapped(); });
}

void Floor_SharkAnim::Tapped() {
  eng::Armature* anim = UAC.live();
  // Leaves before the lock, as without an armature no completion would ever lift it.
  if (!anim) return;
  canClick = false;
  if (isShowed) {
    AudioManager::Instance(runtime()).PlaySound(SoundType::shark);
    anim->play("dj", 1);
  } else {
    anim->play("dj_1", 1);
  }
  // Cleared only after the branch above has read it; the end of "dj_1" sets it again.
  isShowed = false;
}

}  // namespace game
