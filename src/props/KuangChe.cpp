/*
 * Drags a cart along a sloping line or within a rectangle, both set by two end nodes. Touch-down
 * records the offset between cart and finger, each drag step turns that offset into a wanted
 * position and clamps it between the ends, and release stops the sound. The camera pan is enabled
 * for as long as the cart is held and is told of each step that places the cart.
 */
#include "props/KuangChe.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "input/DragMoveCam.h"
#include "props/OpenCloseParts.h"

namespace game {

ENG_REGISTER_COMPONENT(KuangChe)

void KuangChe::describe(eng::FieldTable<KuangChe>& t) {
  t.field("left_Tf", &KuangChe::left_Tf)
      .field("right_Tf", &KuangChe::right_Tf)
      .field("wheelRotate", &KuangChe::wheelRotate)
      .field("freezeZ", &KuangChe::freezeZ)
      .field("moveType", &KuangChe::moveType)
      .field("lWheel", &KuangChe::lWheel)
      .field("rWheel", &KuangChe::rWheel)
      .field("moveSound", &KuangChe::moveSound);
}

void KuangChe::onStart() {
  TouchItem::onStart();
  if (!lWheel.live()) lWheel = FindDescendant(node(), "WheelL");
  if (!rWheel.live()) rWheel = FindDescendant(node(), "WheelR");
  if (!left_Tf.live() || !right_Tf.live()) runtime().log().warning(node().name() + " has no track to run on");
  canMove = true;
  MyOnTouchDown.add(*this, [this] { Down(); });
  MyOnTouchUp.add(*this, [this] { Release(); });
}

void KuangChe::Down() {
  // Keeping this offset stops the cart from jumping to the finger: a cart at x 5 touched at 4.5
  // gives 0.5, so a finger at 6 asks for 6.5.
  grab_ = node().position() - touchPos_W;
  lastPos = touchPos_W;
  if (moveSound != SoundType::none) sourceItem = AudioManager::Instance(runtime()).PlaySound(moveSound, true);
  if (DragMoveCam* pan = dragMoveCam.live()) pan->canMove = true;
}

void KuangChe::Release() {
  AudioSourceItem* held = sourceItem.get();
  // The item is stopped only while it still carries this cart's sound name, so one that has since
  // taken another sound plays on.
  if (held && held->audioname == SoundTypeName(moveSound))
    if (AudioManager* audio = AudioManager::Existing(runtime())) audio->StopSound(held);
  sourceItem.reset();
  if (DragMoveCam* pan = dragMoveCam.live()) pan->canMove = false;
}

void KuangChe::DragMove() {
  OnKuangCheMove();
  eng::Node* left = left_Tf.live();
  eng::Node* right = right_Tf.live();
  if (!left || !right) return;
  glm::vec3 a = left->position(), b = right->position();
  float minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
  glm::vec3 at = node().position();
  glm::vec3 wanted = touchPos_W + grab_;
  // The wheels turn only if the cart stood strictly between the ends before this step, so pushing
  // on against an end does not spin them. At 90 degrees per unit, a finger moving 0.5 turns them
  // by 45.
  if (eng::Node* wheel = lWheel.live(); wheel && at.x > minX && at.x < maxX) {
    float degrees = wheelRotate * (touchPos_W.x - lastPos.x);
    wheel->setLocalRotation(wheel->localRotation() *
                            glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, -1)));
    if (eng::Node* other = rWheel.live()) other->setLocalRotation(wheel->localRotation());
  }
  glm::vec3 next = at;
  next.x = std::clamp(wanted.x, minX, maxX);
  if (moveType == MoveType::area) {
    next.y = std::clamp(wanted.y, std::min(a.y, b.y), std::max(a.y, b.y));
  } else {
    // On a line, x alone decides y: with ends at (0, 0) and (10, 2), x 5 gives t 0.5 and y 1. Ends
    // sharing one x would divide by zero, so t is then 0 and the cart takes the left end's y.
    float t = maxX > minX ? (next.x - a.x) / (b.x - a.x) : 0;
    next.y = a.y + t * (b.y - a.y);
  }
  if (!freezeZ) next.z = next.y;
  node().setPosition(next);
  lastPos = touchPos_W;
  if (DragMoveCam* pan = dragMoveCam.live()) pan->MouseDrag();
}

}  // namespace game
