#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class BoxCollider;
struct Touch;
}  // namespace eng

namespace game {

class DragMoveCam;

// Something a finger can pick up: the node carries a 3D box collider, the touch dispatcher (TouchFrame)
// decides which finger holds it, and while held the item follows that finger in its own update.
// Item kinds (goods, furniture, clothes racks, ...) derive from it and call the base lifecycle hooks.
class TouchItem : public eng::Component {
  ENG_COMPONENT(TouchItem, eng::Component)

 public:
  eng::Ref<eng::BoxCollider> _this_Coll;  // the node's box, found on first use
  int FingerID = -1;                      // the finger holding the item; -1 when idle
  bool canMove = false;                   // follows its finger while held (set by the item kinds)
  bool touchOn = false;                   // held
  bool ignoreUI = false;                  // may be picked where the touch also lies over the UI
  bool hitUI = false;                     // the holding touch began over the UI
  // Carried by a finger of the UI (pulled out of a list) rather than by one of the dispatcher's: no other
  // finger may pick it until that carrier has let it go, or two carriers would each put it somewhere.
  bool carriedFromUI = false;
  eng::Event<> MyOnTouchDown;
  eng::Event<> MyOnTouchClick;
  eng::Event<> MyOnTouchUp;
  glm::vec3 offset{0};           // added to the finger's world point while following it
  glm::vec3 startTouchPos_W{0};  // the finger's world point at pick-up (z of the item)
  glm::vec3 touchPos_W{0};       // the finger's world point in the latest frame (z of the item)
  glm::vec2 touchPos{0};         // the finger's screen point in the latest frame
  eng::Ref<DragMoveCam> dragMoveCam;

  static void describe(eng::FieldTable<TouchItem>& t);

  // The node's box collider, looked up once.
  eng::BoxCollider* thisColl();

  // Moves the item to the finger (touchPos_W + offset), then lets the camera pan at the screen edges.
  virtual void DragMove();
  // Places the node at a world position.
  virtual void SetPosition(glm::vec3 world);
  // Called every frame while held and not blocked by the UI: item kinds test what they are over here.
  virtual void OnTouchDrag() {}
  // Switches the box collider: an item without one cannot be picked.
  virtual void SetCanDrag(bool canDrag);

  bool IsHeld() const { return FingerID >= 0; }
  // Let go while its scene was away, and about to land now that the scene is back.
  bool ReleasePending() const { return releaseOnReturn_; }

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  // Follows one touch of the holding finger.
  void Follow(const eng::Touch& touch);

  eng::Routine ReleaseAfterReturn();

  bool releaseOnReturn_ = false;  // disabled while held: raise the release once enabled again
};

}  // namespace game
