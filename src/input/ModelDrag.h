#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class BoxCollider;
class BoxCollider2D;
}  // namespace eng

namespace game {

enum class Dimensionality { _2D = 0, _3D = 1 };

// A thing dragged straight with the pointer through the engine's pointer events on its collider.
class ModelDrag : public eng::Component,
                  public eng::PointerDownHandler,
                  public eng::DragHandler,
                  public eng::PointerUpHandler {
  ENG_COMPONENT(ModelDrag, eng::Component)

 public:
  Dimensionality dimensionality = Dimensionality::_2D;
  eng::Ref<eng::BoxCollider2D> box2D;
  eng::Ref<eng::BoxCollider> box;
  bool isClick = false;  // held
  glm::vec3 offset{0};

  static void describe(eng::FieldTable<ModelDrag>& t);

  void onPointerDown(eng::PointerEventData& data) override;
  void onDrag(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;

 protected:
  void onStart() override;

 private:
  float pressZ_ = 0;  // the node's z at the press: offset.z is added to it once
};

}  // namespace game

template <>
struct eng::EnumNames<game::Dimensionality> {
  static constexpr std::pair<game::Dimensionality, std::string_view> table[] = {
      {game::Dimensionality::_2D, "_2D"}, {game::Dimensionality::_3D, "_3D"}};
};
