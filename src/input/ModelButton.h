#pragma once
#include <climits>
#include <glm/glm.hpp>
#include <string_view>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class BoxCollider;
class Collider2D;
}  // namespace eng

namespace game {

enum class _Space { _2D = 0, _3D = 1 };

// A button read from the touches themselves: a finger that begins on its 3D box arms it, and that
// finger's lift raises MyOnClick.
class ModelButton : public eng::Component {
  ENG_COMPONENT(ModelButton, eng::Component)

 public:
  static constexpr int kNoFinger = INT_MIN;

  eng::Ref<eng::BoxCollider> Box;
  eng::Ref<eng::Collider2D> Box2D;
  eng::Event<> MyOnClick;
  bool isClick = false;  // armed
  _Space _space = _Space::_3D;
  glm::vec3 MouseDownPos{0};
  int FingerID = kNoFinger;

  static void describe(eng::FieldTable<ModelButton>& t);

  // Adds a box (3D) or a polygon (2D) collider when the node has none of that kind.
  void AddColl();

 protected:
  void onCreate() override;
  void onUpdate() override;
};

}  // namespace game

template <>
struct eng::EnumNames<game::_Space> {
  static constexpr std::pair<game::_Space, std::string_view> table[] = {{game::_Space::_2D, "_2D"},
                                                                        {game::_Space::_3D, "_3D"}};
};
