#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace eng {
template <class T>
class FieldTable;
}

namespace game {

class Furniture;

// The float tray: a strip hovering over the view that holds a furniture no site took, outlined in red,
// until it is dragged again. It holds one; a second pushes the older one out, deleted.
class FloatFurniture : public MonoSingleton<FloatFurniture> {
  ENG_COMPONENT(FloatFurniture, MonoSingleton<FloatFurniture>)

 public:
  static constexpr float kTrayZ = -6;
  static constexpr float kViewTop = 5.4f;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kBobHeight = 0.2f;

  eng::Ref<eng::Node> floatFurniturePar;             // the tray: this node
  std::vector<eng::Ref<Furniture>> floatFurnitures;  // oldest first
  int maxCountFloatFurniture = 1;
  int nowSorting = 0;  // order of the next furniture put on the tray

  static void describe(eng::FieldTable<FloatFurniture>& t);

  void AddFloatFurniture(Furniture& f);
  // Takes it off the list only.
  void RemoveFloatFurniture(Furniture& f);
  bool Holds(const Furniture& f) const;

 private:
  static void SetSurfacesCanUse(Furniture& f, bool canUse);

 protected:
  void Init() override;
  void onStart() override;
  void onUpdate() override;
};

}  // namespace game
