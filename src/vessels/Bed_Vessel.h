#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "vessels/Vessel.h"

namespace game {

class MyCollButton;

// A bed: a character put in it lies down at its sleeping place, shuts its eyes ("Z" symbols rise) and
// takes nothing in its hands or on its head until it gets up. A tap on the bed folds the quilt back or
// spreads it again.
class Bed_Vessel : public Vessel {
  ENG_COMPONENT(Bed_Vessel, Vessel)

 public:
  static constexpr float kLieDownSeconds = 0.3f;
  static constexpr float kQuiltSeconds = 0.5f;

  Bed_Vessel();

  eng::Ref<eng::Node> quilt;
  glm::vec3 openScale{1, 1, 1};  // the quilt's scale when folded back
  bool isOpened = false;
  eng::Ref<MyCollButton> myCollButton;
  eng::Ref<eng::Node> z_Particle;  // the child "Z_Particle"

  static void describe(eng::FieldTable<Bed_Vessel>& t);

  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;
  // Folds the quilt back or spreads it again.
  void ToggleQuilt();

 protected:
  void onStart() override;

 private:
  void ShowSleep(bool on);
};

}  // namespace game
