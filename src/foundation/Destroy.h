#pragma once
#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Destroys its node once `tiem` seconds of game time have run out (at its first frame when 0).
class Destroy : public eng::Component {
  ENG_COMPONENT(Destroy, eng::Component)

 public:
  float tiem = 0;  // seconds left

  static void describe(eng::FieldTable<Destroy>& t);

 protected:
  void onUpdate() override;
};

}  // namespace game
