#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "vessels/MyTitle.h"

namespace eng {
class Collider2D;
class Node;
}  // namespace eng

namespace game {

class Goods;

// A container: takes items in as children, pushes the oldest out when full, finds where inside its
// outline an entering item rests, orders items front to back by height and animates them into place.
// Special containers override the virtual steps.
class Vessel : public MyTitle {
  ENG_COMPONENT(Vessel, MyTitle)

 public:
  bool canPutBack = false;               // read by furniture standing on the floor
  GoodsEvent onChildAddedTween;          // an entering item's placement has started
  eng::Ref<eng::Collider2D> _this_Coll;  // found on first use
  bool counting = false;                 // a dragged item hovers over the container
  float leftTime = 0;                    // seconds until the hover ends without a new report

  static constexpr float kHoverSeconds = 0.5f;

  static void describe(eng::FieldTable<Vessel>& t);

  eng::Collider2D* thisColl();

  // Takes the item in as the last child; returns the node pushed out by overflow, or nullptr.
  virtual eng::Node* PutInSth(Goods& goods);
  // Takes the item out to the active scene root.
  void GetOutVessel(Goods& goods);
  // The whole entry: pushed-out item first, then the entering item's placement.
  virtual void InVessel(Goods& goods);
  virtual void InVessel(Goods& goods, glm::vec3 dropPos);
  // Places and animates the entering item.
  virtual void HowDoInVessel(Goods& goods, glm::vec3 dropPos);
  // The local end position the item would get, without moving it (its order and depth are set).
  virtual glm::vec3 InVesselEndPos(Goods& goods, glm::vec3 dropPos);
  // A dragged item is over the container this frame.
  void HitSth_Drag();
  // Start and end of a hover.
  virtual void InHitSth_Drag() {}
  virtual void RemoveHitSth_Drag() {}
  // Takes the container out of (or back into) every drop search.
  virtual void SetVesselCanUse(bool canUse);

 protected:
  void onDisable() override;

 private:
  eng::Routine HoverCountdown();
  void ApplySetFull(eng::Node& pushed);
};

}  // namespace game
