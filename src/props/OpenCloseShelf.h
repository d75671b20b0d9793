#pragma once
#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "foundation/GameEvents.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// A thing with two looks that a tap swaps (a toilet lid, a chest): "Opened" shows only while open,
// "Closed" only while shut, each change with its sound. Worked by the node's own MyCollButton, or else
// by a button on each look.
class OpenCloseShelf : public eng::Component {
  ENG_COMPONENT(OpenCloseShelf, eng::Component)

 public:
  eng::Ref<eng::Node> opened_Obj;  // the descendant "Opened" when not set
  eng::Ref<eng::Node> closed_Obj;  // the descendant "Closed" when not set
  bool isOpened = false;
  BoolEvent onOpenCloseShelf;  // the new state, after every tap
  SoundType openShlf_Sound = SoundType::none;
  SoundType closeShlf_Sound = SoundType::none;

  void Toggle();
  virtual void ChangeState(bool open);
  // Shows the state without a sound (at start).
  virtual void Init(bool open);
  // Shows "Opened" or "Closed".
  virtual void ChangeOpenClose(bool open);

  static void describe(eng::FieldTable<OpenCloseShelf>& t);

 protected:
  void onStart() override;
};

}  // namespace game
