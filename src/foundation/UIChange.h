#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// A user-interface element that grows to 1.2 times its size while the pointer is over it and returns to
// its own size when the pointer leaves, or when it is disabled or hidden meanwhile (a floor button
// pressed to go into a floor is hidden with the building before the pointer leaves it).
class UIChange : public eng::Component, public eng::PointerEnterHandler, public eng::PointerExitHandler {
  ENG_COMPONENT(UIChange, eng::Component)
 public:
  static constexpr float kGrowth = 1.2f;

  void onPointerEnter(eng::PointerEventData& data) override;
  void onPointerExit(eng::PointerEventData& data) override;
  void onDisable() override;

 private:
  void restore();
  std::optional<glm::vec3> restingScale_;  // set while grown
};

}  // namespace game
