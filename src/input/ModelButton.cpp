/*
 * Polls the touches every frame and raises a click when the finger that began on this node lifts.
 * onCreate first settles which collider the node carries, since the press is found by a physics
 * ray from the main camera. FingerID and isClick carry the armed state from the frame of the press
 * to the frame of the lift or cancel.
 */
#include "input/ModelButton.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/SceneProperty.h"
#include "input/WorldPoint.h"

namespace game {

ENG_REGISTER_COMPONENT(ModelButton)

void ModelButton::describe(eng::FieldTable<ModelButton>& t) {
  t.field("Box", &ModelButton::Box)
      .field("Box2D", &ModelButton::Box2D)
      .field("MyOnClick", &ModelButton::MyOnClick)
      .field("isClick", &ModelButton::isClick)
      .field("_space", &ModelButton::_space)
      .field("MouseDownPos", &ModelButton::MouseDownPos)
      .field("FingerID", &ModelButton::FingerID);
  t.method("AddColl", &ModelButton::AddColl);
}

// The collider of the other kind is destroyed only when the wanted kind is absent; a node that has
// both keeps both.
void ModelButton::onCreate() {
  Box = getComponent<eng::BoxCollider>();
  Box2D = getComponent<eng::Collider2D>();
  // A collider of the other kind is of no use to this button.
  if (_space == _Space::_3D && !Box.live() && Box2D.live()) {
    runtime().destroy(*Box2D.live());
    Box2D.reset();
  } else if (_space == _Space::_2D && !Box2D.live() && Box.live()) {
    runtime().destroy(*Box.live());
    Box.reset();
  }
  // ...and one of its own kind keeps it pressable.
  AddColl();
}

// An existing collider is taken over before a new one is added, so calling this again does not
// pile up colliders.
void ModelButton::AddColl() {
  if (_space == _Space::_3D) {
    if (auto* box = getComponent<eng::BoxCollider>())
      Box = box;
    else
      Box = &node().addComponent<eng::BoxCollider>();
  } else {
    if (auto* shape = getComponent<eng::Collider2D>())
      Box2D = shape;
    else
      Box2D = &node().addComponent<eng::PolygonCollider2D>();
  }
}

void ModelButton::onUpdate() {
  eng::Runtime& rt = runtime();
  // A copy, so the loop does not depend on the input's own list while listeners run.
  const std::vector<eng::Touch> touches = rt.input().touches();
  for (const eng::Touch& touch : touches) {
    if (touch.phase == eng::TouchPhase::Began) {
      eng::Camera* cam = SceneProperty::Instance(rt).MainCam();
      if (!cam) continue;
      auto hit = rt.physics().raycast(cam->screenPointToRay(touch.position));
      // The collider must sit on this very node; a hit on a child's collider does not arm the
      // button.
      if (!hit || !hit->collider || &hit->collider->node() != &node()) continue;
      FingerID = touch.fingerId;
      isClick = true;
      MouseDownPos = ScreenToWorldAtZ(*cam, touch.position, node().position().z);
    } else if (touch.fingerId == FingerID && touch.phase == eng::TouchPhase::Ended) {
      // Disarmed before the listeners run, so they see the button at rest. The lift position is
      // not tested.
      FingerID = kNoFinger;
      isClick = false;
      MyOnClick.invoke();
    } else if (touch.fingerId == FingerID && touch.phase == eng::TouchPhase::Canceled) {
      FingerID = kNoFinger;  // taken away, not lifted: no click
      isClick = false;
    }
  }
}

}  // namespace game
