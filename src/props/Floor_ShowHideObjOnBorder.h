#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Swaps two parts of a furniture while it is being edited: `obj_OnBorderShow` appears and
// `obj_OnBorderHide` goes while the furniture among the ancestors shows its outline, and back when the
// outline goes (a fish tank's fish hide while the tank is carried about).
class Floor_ShowHideObjOnBorder : public eng::Component {
  ENG_COMPONENT(Floor_ShowHideObjOnBorder, eng::Component)

 public:
  eng::Ref<eng::Node> obj_OnBorderHide;
  eng::Ref<eng::Node> obj_OnBorderShow;

  static void describe(eng::FieldTable<Floor_ShowHideObjOnBorder>& t);

  void ShowBorder(bool shown);

 protected:
  void onStart() override;
};

}  // namespace game
