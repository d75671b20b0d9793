#pragma once
#include <string>

#include "dressup/clothesType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// What a dressable thing wears: the outfit's name and kind, and the point where garments are dropped
// on it. The thing binds its own undress and dress handlers. Dressing itself comes with the wardrobes;
// until then a character only reads the outfit it starts in.
class SetClothes : public eng::Component {
  ENG_COMPONENT(SetClothes, eng::Component)

 public:
  game::clothesType clothesType = game::clothesType::normal;
  std::string clothesName;          // the outfit worn; empty when bare
  eng::Ref<eng::Node> forHitPoint;  // garments dropped near this point go on
  eng::Event<> undressClothes;
  eng::Event<std::string> changeClothes;

  static void describe(eng::FieldTable<SetClothes>& t);

  void UndressClothes();
  // Undresses, then dresses in the outfit.
  void ChangeClothes(const std::string& name);
};

}  // namespace game
