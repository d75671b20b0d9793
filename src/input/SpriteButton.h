#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

// A picture that reacts to a press inside its bounds. Of overlapping sprite buttons under the press only
// the top-most (highest sorting order) reacts.
class SpriteButton : public eng::Component {
  ENG_COMPONENT(SpriteButton, eng::Component)

 public:
  eng::Ref<eng::SpriteRenderer> Sr;  // its picture; the node's sprite when unset
  eng::Event<> MyOnClick;
  std::vector<eng::Ref<eng::SpriteRenderer>> AllSpriteBtn;  // the pictures of every sprite button
  int MaxLayer = -10000;                                    // the top sorting order under the latest press

  static void describe(eng::FieldTable<SpriteButton>& t);

 protected:
  void onStart() override;
  void onUpdate() override;
};

}  // namespace game
