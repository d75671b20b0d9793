#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

// The hint on a loading screen: each time the screen shows, one hint picture at random, in the
// device's language.
class LoadingZi : public eng::Component {
  ENG_COMPONENT(LoadingZi, eng::Component)

 public:
  std::vector<std::string> hint_zh;  // sprite paths of the Chinese hints
  std::vector<std::string> hint_en;  // sprite paths of the English hints
  eng::Ref<eng::SpriteRenderer> SR;  // the node's sprite, found on first enable

  static void describe(eng::FieldTable<LoadingZi>& t);

 protected:
  void onEnable() override;
};

}  // namespace game
