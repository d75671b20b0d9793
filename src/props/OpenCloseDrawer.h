#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "props/OpenCloseParts.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// A drawer worked by its node's MyCollButton: a tap slides the "Drawer" node out or back in 0.2 s
// with the drawer's sound. It shows "Opened" from the moment it starts opening and "Closed" once it
// has slid shut.
class OpenCloseDrawer : public eng::Component {
  ENG_COMPONENT(OpenCloseDrawer, eng::Component)

 public:
  static constexpr float kSlideSeconds = 0.2f;

  bool isOpened = false;
  glm::vec3 openStateLocalPos{0};
  glm::vec3 closeStateLocalPos{0};
  eng::Ref<eng::Node> drawerObj;  // the descendant "Drawer" when not set
  eng::Ref<eng::Node> opened_Obj;
  eng::Ref<eng::Node> closed_Obj;

  void Toggle();

  static void describe(eng::FieldTable<OpenCloseDrawer>& t);

 protected:
  void onStart() override;

 private:
  // Without sound (at start) the drawer stands in place at once.
  void ChangeOpenClose(bool open, bool withSound);

  eng::TweenHandle slide_;
};

}  // namespace game
