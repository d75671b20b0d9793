#pragma once
#include <glm/glm.hpp>

#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/GameEvents.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class AudioSourceItem;

// Barn doors that slide open to show what is inside ("Opened") and slide shut over it, on a tap of
// their button. The left door may be missing (a single sliding door).
class Rest_SpaceBarn : public eng::Component {
  ENG_COMPONENT(Rest_SpaceBarn, eng::Component)

 public:
  eng::Ref<eng::Node> leftDoor;
  eng::Ref<eng::Node> rightDoor;
  glm::vec3 left_OpenPos{0};
  glm::vec3 right_OpenPos{0};
  float duration = 0.5f;
  bool isOpened = false;
  eng::Ref<eng::Node> opened_Obj;  // "Opened" among the descendants when not set
  glm::vec3 left_ClosePos{0};      // the doors' places at start
  glm::vec3 right_ClosePos{0};
  eng::TweenHandle leftTween;
  eng::TweenHandle rightTween;
  SoundType openBarn_SoundType = SoundType::none;
  SoundType closeBarn_SoundType = SoundType::none;
  BoolEvent onOpenCloseBarn;
  eng::Ref<AudioSourceItem> sourceItem;

  static void describe(eng::FieldTable<Rest_SpaceBarn>& t);

  void Toggle();
  // Shows or hides a node (for the things behind the doors).
  virtual void SetChildCanDrag(eng::Node& child, bool canDrag);

 protected:
  void onStart() override;
};

}  // namespace game
