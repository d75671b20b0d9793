#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/MonoSingleton.h"

namespace eng {
template <class T>
class FieldTable;
class Button;
class Image;
class Node;
}  // namespace eng

namespace game {

// The catalog's help: a "?" button that drops in while the catalog is open, and a small picture book
// (left and right arrows, a close button, and a mask behind it that closes it too).
class FurnitureHintPanel : public MonoSingleton<FurnitureHintPanel> {
  ENG_COMPONENT(FurnitureHintPanel, MonoSingleton<FurnitureHintPanel>)

 public:
  static constexpr float kButtonShown = -78, kButtonHidden = 78;

  std::vector<std::string> hintSprs;
  int nowIndex = 0;
  eng::Ref<eng::Button> furnitureHintBtn;
  eng::Ref<eng::Button> maskBtn;
  eng::Ref<eng::Button> leftBtn;
  eng::Ref<eng::Button> rightBtn;
  eng::Ref<eng::Node> panel;
  eng::Ref<eng::Image> hintImg;
  eng::Ref<eng::Button> closeBtn;
  eng::TweenHandle scaleTween;
  eng::TweenHandle furnitureHintBtnMoveYTween;

  static void describe(eng::FieldTable<FurnitureHintPanel>& t);

  void ShowFurnitureHintBtn(float duration);
  void HideFurnitureHintBtn(float duration);
  void ShowPanel();
  void HidePanel();
  void ShowPicture(int index);

 protected:
  void onStart() override;

 private:
  void MoveButtonY(float y, float duration, bool deactivateAtEnd);
};

}  // namespace game
