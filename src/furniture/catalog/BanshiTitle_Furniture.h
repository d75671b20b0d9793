#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Button;
}  // namespace eng

namespace game {

// The catalog's row of tabs: the chosen tab breathes (grows and shrinks without end) and its list is
// shown in the side panel.
class BanshiTitle_Furniture : public eng::Component {
  ENG_COMPONENT(BanshiTitle_Furniture, eng::Component)

 public:
  static constexpr float kChosenScale = 1.25f;

  std::vector<eng::Ref<eng::Button>> titleButtons;
  std::vector<eng::TweenHandle> scaleTweens;
  int nowIndex = 0;

  static void describe(eng::FieldTable<BanshiTitle_Furniture>& t);

  void SwitchTitle(int index);

 protected:
  void onStart() override;
};

}  // namespace game
