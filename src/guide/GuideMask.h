#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
class RectTransform;
}  // namespace eng

namespace game {

// A dim cover over the whole view with one hole: only the control in the hole can be reached, taps
// anywhere else land on the cover. Its four parts ("Top", "Bottom", "Left", "Right": a 1 × 1 unit
// picture and a box each) are laid out around the hole every frame, so the hole follows its control
// while the view or the control moves. Without a hole the cover is whole.
// On a node with a RectTransform (inside a canvas) the cover is its own rectangle instead, the parts are
// pictures of the canvas that catch the taps, the hole is the control's rectangle, and `padding` and
// `margin` are in the canvas's units.
class GuideMask : public eng::Component {
  ENG_COMPONENT(GuideMask, eng::Component)

 public:
  eng::Ref<eng::Node> hole;  // the control left uncovered (its box collider's bounds), or none
  float padding = 0.15f;     // world units of free space around the control
  float margin = 2;          // how far the cover reaches beyond the view, for wide screens and shakes

  static void describe(eng::FieldTable<GuideMask>& t);

  // Opens the hole over `control`, or closes it (nullptr).
  void SetHole(eng::Node* control);

 protected:
  void onEnable() override;
  void onUpdate() override;

 private:
  void Layout();
  void LayoutInCanvas(eng::RectTransform& own);
};

}  // namespace game
