#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class SpriteRenderer;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A star hanging on a string from the sky: it bobs half a unit up and down (1 to 2 s a way) while its
// string, hung from a fixed point above, grows and shrinks to stay tied to it.
class SR_StarFloat : public eng::Component {
  ENG_COMPONENT(SR_StarFloat, eng::Component)

 public:
  static constexpr float kDrop = 0.25f;
  eng::Ref<eng::SpriteRenderer> lineSR;  // the descendant "Xuanze2_81": the string, its pivot at its top
  eng::TweenHandle starTween;

  static void describe(eng::FieldTable<SR_StarFloat>& t);

 protected:
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  bool initialised_ = false;
  float restY_ = 0;      // the star's local y after the first drop
  float lineRestY_ = 0;  // the string's local y (its top) then
  float lineRestH_ = 0;  // the string's height then
};

}  // namespace game
