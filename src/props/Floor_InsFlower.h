#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "props/TapAnimation.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

class Furniture;

// A potted tulip of the catalog: it sways gently without end and bows when tapped ("dj", then the idle
// "hd" again). While its furniture is being edited it stands still as a plain picture (`penObj`), so
// that the outline fits what is shown.
class Floor_InsFlower : public TapAnimation {
  ENG_COMPONENT(Floor_InsFlower, TapAnimation)

 public:
  static constexpr float kSwayDegrees = 8;
  static constexpr float kSwayInSeconds = 0.6f;   // from upright to one side
  static constexpr float kSwayLegSeconds = 1.2f;  // from one side to the other

  eng::Ref<eng::Node> flowerTf;   // what sways
  eng::Ref<eng::Node> penObj;     // the still picture shown while editing
  eng::Ref<Furniture> furniture;  // the furniture among the ancestors when not set
  eng::TweenHandle flowerRotateTween;
  bool isShowBorder = false;

  static void describe(eng::FieldTable<Floor_InsFlower>& t);

  void ShowBorder();
  void HideBorder();

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  eng::Node* AnimNode() const;
};

}  // namespace game
