#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"
#include "foundation/GameEvents.h"
#include "foundation/InVesselXType.h"
#include "foundation/InVesselZBaseType.h"
#include "foundation/MyTitleEnum.h"
#include "foundation/SetFull.h"

namespace game {

// What the scene designer sets for a container: its category, capacity, outline, easing and what it
// does with the item it pushes out when full. The behaviour lives in Vessel.
class MyTitle : public eng::Component {
  ENG_COMPONENT(MyTitle, eng::Component)

 public:
  _MyTitleEnum Mytitle = _MyTitleEnum::rock;
  int maxCount = -1;   // capacity; -1: unlimited
  int itemCount = 0;   // items inside
  int pointCount = 0;  // outline points: the node's first pointCount children
  // How an entering item moves to its place; Unset: it is only sorted, not moved.
  eng::Ease putInEase = eng::Ease::OutBounce;
  SetFull howDoWenSetFull = SetFull::toOtherBox;
  glm::vec3 endPos{0};       // world target of the useEndPos and endPosOtherBox policies
  bool ObjInVessel = true;   // the whole item must fit in the outline's range, not only its pivot
  bool limitWidth = false;   // refuses items wider than itself
  bool limitHeight = false;  // refuses items taller than itself
  bool onlyInclude = false;  // taken from above only when maxCount is 0
  InVesselZBaseType zBaseType = InVesselZBaseType::thisZ;
  InVesselXType getXType = InVesselXType::limitInVessel;
  bool canOverride = true;  // read by the head slot
  GoodsEvent onChildAdded;
  GoodsEvent onChildRemoved;
  NodeEvent onVesselFull;  // with the pushed-out item's node
  GoodsEvent onGoodsRebuildInVessel;
  GoodsEvent onEatFood;

  static void describe(eng::FieldTable<MyTitle>& t);

 protected:
  void onStart() override {}
};

}  // namespace game
