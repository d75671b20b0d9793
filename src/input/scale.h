#pragma once
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace game {

// A gentle pulse: after scaletiem seconds the node's scale runs between 0.85 and 1, speed per second.
class scale : public eng::Component {
  ENG_COMPONENT(scale, eng::Component)

 public:
  static constexpr float kLow = 0.85f;

  float Value = 1;
  float time = 0;        // seconds counted so far
  bool is_scale = true;  // true while shrinking, false while growing
  float speed = 0.6f;
  int id = 0;
  float scaletiem = 2;  // seconds before the pulse starts

  static void describe(eng::FieldTable<scale>& t);

 protected:
  void onUpdate() override;
};

}  // namespace game
