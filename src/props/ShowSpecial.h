#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Something special that pops up with a turning glow ("guang", 光) behind it whenever it is shown, and
// shrinks away when hidden.
class ShowSpecial : public eng::Component {
  ENG_COMPONENT(ShowSpecial, eng::Component)

 public:
  eng::Ref<eng::Node> showObj;
  eng::Ref<eng::Node> guang_Tf;  // the direct child "guang" when not set
  eng::TweenHandle scaleTween;

  static void describe(eng::FieldTable<ShowSpecial>& t);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void Prepare();
  // Turns the glow for as long as it shows (routines end when the node is hidden).
  eng::Routine Spin();
  bool prepared_ = false;
  eng::TweenHandle showTween_;
};

}  // namespace game
