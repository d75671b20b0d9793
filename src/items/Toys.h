#pragma once
#include "engine/core/Ref.h"
#include "vessels/Goods.h"

namespace game {

// A plain toy: tilts and grows a little while held, can be given to a hand or put on a head, falls into
// a container or onto the floor when let go, and comes back to where it started after the bin.
class Toys : public Goods {
  ENG_COMPONENT(Toys, Goods)

 public:
  Toys();

  eng::Ref<eng::Node> hand_Tf;  // the hand under the toy while dragged
  float DragRotateZ = 0;        // z rotation while held, degrees

  static void describe(eng::FieldTable<Toys>& t);

  void MouseDown() override;
  void OnTouchDrag() override;
  void MouseUp() override;
  void RebuildAndInVessel() override;
  void Reset() override;

  // Per frame while dragged: what the toy is over.
  virtual void ToHitVesselOnDrag();
  // On release: where the toy goes.
  virtual void ToHitAllVessel();
  // Back to the start parent, local position, local scale and sorting order.
  void RebuildThis();

 private:
  void ToyDefaults();
};

}  // namespace game
