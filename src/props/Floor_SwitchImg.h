#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class MyCollButton;

// A photo frame that shows its pictures one at a time: a tap on its button flips to the next picture,
// which unfolds from a flat line (the frame's `floatTf` grows back to its height in 0.2 s).
class Floor_SwitchImg : public eng::Component {
  ENG_COMPONENT(Floor_SwitchImg, eng::Component)

 public:
  static constexpr float kUnfoldSeconds = 0.2f;

  eng::Ref<MyCollButton> btn;  // the node's own button when not set
  std::vector<eng::Ref<eng::Node>> imgObjs;
  eng::Ref<eng::Node> floatTf;  // the node itself when not set
  int nowIndex = 0;
  eng::TweenHandle floatTfScaleTween;

  static void describe(eng::FieldTable<Floor_SwitchImg>& t);

  void ShowNext();

 protected:
  void onStart() override;
};

}  // namespace game
