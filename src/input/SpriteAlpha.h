#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
}  // namespace eng

namespace game {

// Lets a logo breathe: its alpha runs down from 1 to 0.3 and back, Speed per second. Works the image
// given, else the node's image, else the node's sprite.
class SpriteAlpha : public eng::Component {
  ENG_COMPONENT(SpriteAlpha, eng::Component)

 public:
  static constexpr float kLow = 0.3f;

  eng::Ref<eng::Image> Logo;  // the node's image when unset
  float alpha = 1;
  float Speed = 0.8f;
  bool change = true;  // true while fading out, false while coming back

  static void describe(eng::FieldTable<SpriteAlpha>& t);

 protected:
  void onUpdate() override;
};

}  // namespace game
