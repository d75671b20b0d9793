#pragma once
#include <glm/glm.hpp>

#include "input/MyCollButton.h"

namespace game {

// 幽灵, a ghost: a tap makes it whoosh off, shrinking, and drift back two seconds later.
class Floor_YouLing : public MyCollButton {
  ENG_COMPONENT(Floor_YouLing, MyCollButton)

 public:
  static constexpr float kFleeSeconds = 0.3f;
  static constexpr float kAwaySeconds = 2;
  static constexpr float kBackSeconds = 1;

  glm::vec3 endLocalPos{0};
  glm::vec3 startLocalPos{0};  // taken at start

  static void describe(eng::FieldTable<Floor_YouLing>& t);

  void Flee();

 protected:
  void onStart() override;
};

}  // namespace game
