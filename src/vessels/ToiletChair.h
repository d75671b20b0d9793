#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class MyCollButton;

// Beside a toilet's seat: its button (the flush) does nothing while someone sits on it.
class ToiletChair : public eng::Component {
  ENG_COMPONENT(ToiletChair, eng::Component)

 public:
  eng::Ref<MyCollButton> myCollButton;  // the nearest button on this node or above

  static void describe(eng::FieldTable<ToiletChair>& t);

 protected:
  void onStart() override;
};

}  // namespace game
