#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A user-interface element that grows to 1.2 while the pointer is over it and returns to 1 when it leaves.
class UIChange : public eng::Component, public eng::PointerEnterHandler, public eng::PointerExitHandler {
  ENG_COMPONENT(UIChange, eng::Component)
 public:
  void onPointerEnter(eng::PointerEventData& data) override;
  void onPointerExit(eng::PointerEventData& data) override;
};

}  // namespace game
