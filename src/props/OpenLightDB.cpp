/*
 * Plays a switching animation on each tap and settles on a resting one when it ends. Switch
 * records the animation's name in switching_ and flips isOpen at once, without waiting for the
 * end. The completion handler matches that name and picks the rest from the flipped isOpen.
 */
#include "props/OpenLightDB.h"

#include "engine/anim/Armature.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "input/MyCollButton.h"
#include "props/NightShadeHook.h"

namespace game {

ENG_REGISTER_COMPONENT(OpenLightDB)

void OpenLightDB::describe(eng::FieldTable<OpenLightDB>& t) {
  t.field("startAnimName", &OpenLightDB::startAnimName)
      .field("isOpenBackPlay", &OpenLightDB::isOpenBackPlay)
      .field("toOpenName", &OpenLightDB::toOpenName)
      .field("openedName", &OpenLightDB::openedName)
      .field("isCloseBackPlay", &OpenLightDB::isCloseBackPlay)
      .field("toCloseName", &OpenLightDB::toCloseName)
      .field("closedName", &OpenLightDB::closedName)
      .field("isOpen", &OpenLightDB::isOpen)
      .field("UAC", &OpenLightDB::UAC)
      .method("Switch", &OpenLightDB::Switch);
}

void OpenLightDB::onStart() {
  if (!UAC.live()) UAC = node().getComponentInChildren<eng::Armature>();
  eng::Armature* anim = UAC.live();
  if (!anim) {
    runtime().log().warning(node().name() + " has no animation to play");
    return;
  }
  if (!startAnimName.empty()) anim->fadeIn(startAnimName, kFadeSeconds);
  anim->onComplete.add(*this, [this](const std::string& name) {
    eng::Armature* a = UAC.live();
    // The end of another animation, such as the start one, must not trigger the rest.
    if (!a || name != switching_) return;
    switching_.clear();
    // A backwards switch leaves the time scale at -1, so it is reset before the resting animation
    // starts.
    a->timeScale = 1;
    // Without a closedName the dark rest is frame 0 of toOpenName, held still.
    if (isOpen)
      a->fadeIn(openedName, kFadeSeconds, 1);
    else if (!closedName.empty())
      a->play(closedName, 1);
    else
      a->gotoAndStopByFrame(toOpenName, 0);
  });
  if (MyCollButton* button = getComponent<MyCollButton>())
    button->OnMouseClick.add(*this, [this] { Switch(); });
  else
    runtime().log().warning(node().name() + " has no button to switch it");
}

void OpenLightDB::Switch() {
  // This runs before the flip, so isOpen is still the old state: a lit lamp passes true because it
  // is going dark.
  ChangeNightShade(runtime(), isOpen);
  if (eng::Armature* anim = UAC.live()) {
    switching_ = isOpen ? toCloseName : toOpenName;
    bool backwards = isOpen ? isCloseBackPlay : isOpenBackPlay;
    anim->timeScale = backwards ? -1 : 1;
    anim->play(switching_, 1);
  }
  isOpen = !isOpen;
}

}  // namespace game
