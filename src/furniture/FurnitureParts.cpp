/*
 * Turns furniture parts, either under the finger or by tween. Furniture_DragRotate lets its base
 * class do the dragging, then applies the opposite of the change in angle to a second node,
 * keeping the last angle between steps. Furniture_ins_07_Anim subscribes in onStart() to the
 * furniture's border events and the seat's child events. These handlers share isShowBorder and the
 * one rotateTween handle, so each motion is killed before another takes its place.
 */
#include "furniture/FurnitureParts.h"

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "furniture/Furniture_OnGround.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(Furniture_DragRotate)
ENG_REGISTER_COMPONENT(Furniture_ins_07_Anim)

void Furniture_DragRotate::describe(eng::FieldTable<Furniture_DragRotate>& t) {
  t.field("rotateTf", &Furniture_DragRotate::rotateTf)
      .field("reverseTf", &Furniture_DragRotate::reverseTf)
      .field("LastLicalEulerAngle", &Furniture_DragRotate::LastLicalEulerAngle);
}

eng::Node& Furniture_DragRotate::TurnedNode() { return rotateTf.get() ? *rotateTf.get() : node(); }

void Furniture_DragRotate::onStart() {
  DragRotate::onStart();
  LastLicalEulerAngle = TurnedNode().localEuler();
}

void Furniture_DragRotate::onDrag(eng::PointerEventData& data) {
  reverse = false;
  DragRotate::onDrag(data);
  const glm::vec3 now = TurnedNode().localEuler();
  // The world angle is read after the base drag, so a node below the turned one has already
  // followed it: for a turn from 10 to 25 degrees, the 15 are taken off again here.
  // LastLicalEulerAngle may be overwritten only after this difference is taken.
  if (eng::Node* back = reverseTf.get()) back->setEuler(back->euler() - (now - LastLicalEulerAngle));
  LastLicalEulerAngle = now;
}

void Furniture_ins_07_Anim::describe(eng::FieldTable<Furniture_ins_07_Anim>& t) {
  t.field("furniture", &Furniture_ins_07_Anim::furniture)
      .field("chairVessel", &Furniture_ins_07_Anim::chairVessel)
      .field("endRotateZ", &Furniture_ins_07_Anim::endRotateZ)
      .field("isShowBorder", &Furniture_ins_07_Anim::isShowBorder)
      .field("rotateTween", &Furniture_ins_07_Anim::rotateTween);
}

bool Furniture_ins_07_Anim::DollSeated() const {
  const Vessel* seat = chairVessel.get();
  return seat && seat->itemCount > 0 && seat->node().getComponentInChildren<Character>();
}

void Furniture_ins_07_Anim::onStart() {
  Furniture_OnGround* f = furniture.get();
  Vessel* seat = chairVessel.get();
  if (!f || !seat) return;
  f->onHideBorder.add(*this, [this] {
    isShowBorder = false;
    // Catches a doll that was seated while the border was shown, when the onChildAdded handler
    // ignores it.
    if (DollSeated()) PlayRotateAnim();
  });
  f->onShowBorder.add(*this, [this] {
    isShowBorder = true;
    rotateTween.kill();
    node().setLocalEuler({0, 0, 0});
  });
  seat->onChildAdded.add(*this, [this](Goods* g) {
    if (!isShowBorder && dynamic_cast<Character*>(g)) PlayRotateAnim();
  });
  seat->onChildRemoved.add(*this, [this](Goods* g) {
    if (isShowBorder || !dynamic_cast<Character*>(g)) return;
    rotateTween.kill();
    rotateTween = runtime().tweens().localRotateTo(node(), {0, 0, 0}, 0.3f).setEase(eng::Ease::InOutQuad);
  });
}

void Furniture_ins_07_Anim::PlayRotateAnim() {
  rotateTween.kill();
  // Rest to one side is half the arc and takes half the time: with endRotateZ 12, 12 degrees in
  // 0.7 s, then 24 degrees per 1.4 s pass.
  rotateTween = runtime()
                    .tweens()
                    .localRotateTo(node(), {0, 0, endRotateZ}, 0.7f)
                    .setEase(eng::Ease::InOutQuad)
                    .onComplete([this] {
                      // Stored in the same handle, so that a later kill() reaches the endless
                      // swing and not the finished lead-in.
                      rotateTween = runtime()
                                        .tweens()
                                        .localRotateTo(node(), {0, 0, -endRotateZ}, 1.4f)
                                        .setEase(eng::Ease::InOutQuad)
                                        .setLoops(-1, eng::LoopType::Yoyo);
                    });
}

}  // namespace game
