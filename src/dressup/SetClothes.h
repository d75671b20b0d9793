#pragma once
#include <functional>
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

// What a dressable thing wears (a character, a mannequin, a wardrobe hanger, a rack): the outfit's
// name and kind, and the point where garments are dropped on it. The thing binds its own undress and
// dress handlers; they decide how the outfit is drawn.
class SetClothes : public eng::Component {
  ENG_COMPONENT(SetClothes, eng::Component)

 public:
  game::clothesType clothesType = game::clothesType::normal;
  std::string clothesName;          // the outfit worn; empty when bare
  eng::Ref<eng::Node> forHitPoint;  // garments dropped near this point go on
  eng::Event<> undressClothes;
  eng::Event<std::string> changeClothes;
  // Whether the thing has what it takes to show an outfit (its layout, its pictures); an outfit it
  // cannot show is not put on it, so the garment stays a garment. Unset: every outfit.
  std::function<bool(const std::string&)> canWear;

  static void describe(eng::FieldTable<SetClothes>& t);

  void UndressClothes();
  // Undresses, then dresses in the outfit (an empty name leaves it bare).
  void ChangeClothes(const std::string& wanted);
  bool CanWear(const std::string& name) const { return !name.empty() && (!canWear || canWear(name)); }
  bool IsDressed() const { return !clothesName.empty(); }
};

}  // namespace game
