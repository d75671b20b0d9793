/*
 * Steps through a list of picture nodes, one per button click, keeping a single one active. The
 * change happens while the frame is squashed to zero height, and a tween then opens it again.
 */
#include "props/Floor_SwitchImg.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "input/MyCollButton.h"

namespace game {

ENG_REGISTER_COMPONENT(Floor_SwitchImg)

void Floor_SwitchImg::describe(eng::FieldTable<Floor_SwitchImg>& t) {
  t.field("btn", &Floor_SwitchImg::btn)
      .field("imgObjs", &Floor_SwitchImg::imgObjs)
      .field("floatTf", &Floor_SwitchImg::floatTf)
      .field("nowIndex", &Floor_SwitchImg::nowIndex)
      .method("ShowNext", &Floor_SwitchImg::ShowNext);
}

void Floor_SwitchImg::onStart() {
  if (!btn.live()) btn = getComponent<MyCollButton>();
  if (!floatTf.live()) floatTf = &node();
  if (MyCollButton* button = btn.live())
    button->OnMouseClick.add(*this, [this] { ShowNext(); });
  else
    runtime().log().warning(node().name() + " has no button to switch its pictures");
  if (imgObjs.empty()) runtime().log().warning(node().name() + " has no pictures to switch");
}

void Floor_SwitchImg::ShowNext() {
  // Also protects the modulo below, which would divide by zero.
  if (imgObjs.empty()) return;
  floatTfScaleTween.kill();
  eng::Node* flat = floatTf.live();
  // The frame ends at scale 1 on all axes, so its resting scale has to be 1.
  if (flat) flat->setLocalScale({1, 0, 1});
  for (auto& img : imgObjs)
    if (eng::Node* n = img.live()) n->setActive(false);
  // Wraps after the last picture: with three of them, index 2 goes to (2 + 1) % 3 = 0.
  nowIndex = (nowIndex + 1) % int(imgObjs.size());
  if (eng::Node* shown = imgObjs[size_t(nowIndex)].live()) shown->setActive(true);
  if (flat) floatTfScaleTween = runtime().tweens().scaleYTo(*flat, 1, kUnfoldSeconds);
}

}  // namespace game
