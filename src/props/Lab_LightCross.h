#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "input/MyCollButton.h"

namespace eng {
class Node;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Vessel;

// A laser that makes things float: switched on by a tap its beam shines and its float container takes
// items; switched off, the beam fades and everything floating in it falls.
class Lab_LightCross : public MyCollButton {
  ENG_COMPONENT(Lab_LightCross, MyCollButton)

 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kWarmUpSeconds = 1.6f;

  eng::Ref<eng::ParticleSystem> point_Part;  // "whitePoint"
  eng::Ref<eng::ParticleSystem> line_Part;   // "whiteLine"
  eng::Ref<eng::SpriteRenderer> light_SR;    // "Light"
  eng::TweenHandle tween;
  bool isOpened = false;
  eng::Ref<Vessel> vessel_Float;  // "FloatVessel"

  static void describe(eng::FieldTable<Lab_LightCross>& t);

  void Switch();

 protected:
  void onStart() override;

 private:
  void DropAll();
  eng::RoutineHandle pending_;
};

}  // namespace game
