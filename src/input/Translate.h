#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// Turns G about z by 3 degrees every frame (a wheel, a fan).
class Translate : public eng::Component {
  ENG_COMPONENT(Translate, eng::Component)

 public:
  static constexpr float kDegreesPerFrame = 3;

  eng::Ref<eng::Node> G;
  float t = 0;

  static void describe(eng::FieldTable<Translate>& t);

 protected:
  void onUpdate() override;
};

}  // namespace game
