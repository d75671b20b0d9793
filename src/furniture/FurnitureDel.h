#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class RectTransform;
}

namespace game {

// The delete tool: a bin tab at the screen's left edge that slides in while a furniture or a catalog
// item is carried. Carried within reach of it, the thing is deleted when let go.
class FurnitureDel : public eng::Component {
  ENG_COMPONENT(FurnitureDel, eng::Component)

 public:
  static constexpr float kShownX = 78;
  static constexpr float kHiddenX = -78;

  eng::Ref<eng::RectTransform> delFurniture_ReTf;
  eng::TweenHandle moveXTween;

  static void describe(eng::FieldTable<FurnitureDel>& t);

  void ShowDelTool(float duration);
  // Stays while any furniture is still carried.
  void HideDelTool(float duration);
  void UpdateHint(float) {}
  // Shown or on its way in.
  bool IsShown() const { return shown_; }

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void MoveX(float x, float duration);
  bool shown_ = false;
};

}  // namespace game
