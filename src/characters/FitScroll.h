#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class Node;
class RectTransform;
}  // namespace eng

namespace game {

// The panel row's content ("ScrollRange"): keeps the characters in one centred row with even gaps, and
// sizes itself to fit them. A character joining pushes its neighbours apart, one leaving closes the gap.
// `endRoom` is left free at both ends of the row, so that the panel's own controls over the row's ends
// (its close button) never cover the first or last character once the row is scrolled to that end.
class FitScroll : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
  ENG_COMPONENT(FitScroll, eng::Component)

 public:
  static constexpr float kMoveSeconds = 0.3f;

  eng::Ref<eng::RectTransform> rect;
  float defaultLocalY = 0;  // the row's height: the first character's local y at start
  float endRoom = 0;        // free room at each end of the row, in the row's units

  static void describe(eng::FieldTable<FitScroll>& t);

  void Fit();
  // Places the row's children side by side in their sibling order, centred (at start).
  void LayOutRow();
  void AddCharacter(eng::Node& charaTf);
  void RemoveCharacter(eng::Node& charaTf);

  // A finger on the row stops the floor from panning and keeps the panel open.
  void onPointerDown(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  // Moves every other child by `shift` away from (positive) or towards q's place.
  void Spread(eng::Node& q, float shift);
};

}  // namespace game
