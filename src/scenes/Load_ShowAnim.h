#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// The little looping scene on a loading screen: the one of the floor being entered, else of the floor
// being left, else one at random.
class Load_ShowAnim : public eng::Component {
  ENG_COMPONENT(Load_ShowAnim, eng::Component)

 public:
  std::vector<eng::Ref<eng::Node>> animObjs;  // element N-1 belongs to floor N

  static void describe(eng::FieldTable<Load_ShowAnim>& t);

  // The element shown for a switch from `last` to `next`: -1 when neither is a floor.
  static int FloorIndex(std::string_view next, std::string_view last);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void HideAll();
};

}  // namespace game
