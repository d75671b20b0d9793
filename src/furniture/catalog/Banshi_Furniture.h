#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/CallBack.h"
#include "foundation/GameEvents.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"
#include "furniture/catalog/BanshiPanelShowType.h"

namespace eng {
template <class T>
class FieldTable;
class Button;
class Image;
class Node;
class RectTransform;
class ScrollView;
}  // namespace eng

namespace game {

class Banshi_Furniture_Content;
class FurnitureDel;

// The furniture catalog: a sofa button on every floor opens it. Open, the floor is being redecorated:
// the dolls leave in a puff, a row of tabs slides in at the top and a side panel with the tab's
// entries slides in from the right; an entry dragged leftwards out of the list becomes a new piece in
// the room. The handle tucks the side panel away and back; the button (now a tick) closes it all and
// the dolls come back. Every fourth close waits for an interstitial.
class Banshi_Furniture : public MonoSingleton<Banshi_Furniture> {
  ENG_COMPONENT(Banshi_Furniture, MonoSingleton<Banshi_Furniture>)

 public:
  // Anchored x of the tab row in and out, and of the side panel by its state.
  static constexpr float kTitleIn = 0, kTitleOut = 640;
  static constexpr float kPanelShow = -223, kPanelHalf = 147, kPanelHide = 250;
  // Anchored y of the back button while the catalog is open (above the screen's top).
  static constexpr float kBackHidden = 110;
  static constexpr int kClosesPerAdvert = 4;
  // How far leftwards (world units) the first-run guide's hand pulls the bed out of the list.
  static constexpr float kBedHintPull = 5;

  std::string furnitureSpr;  // the open button's picture while closed
  eng::Ref<eng::Button> furniture_Btn;
  eng::Ref<eng::Button> banOpenClose_Btn;
  eng::Ref<eng::RectTransform> furnitureTitlePanel_RectTf;
  eng::Ref<eng::RectTransform> furnitureBanshiPanel_RectTf;
  eng::Ref<eng::ScrollView> banScrollRect;
  std::string confirmSpr;  // the open button's picture while open: the button's own, taken on start
  eng::Ref<eng::Image> furniture_Img;
  bool titlePanel_isShow = false;
  BanshiPanelShowType banshiPanel_showType = BanshiPanelShowType::hide;
  bool furniture_Btn_CanClick = true;
  bool banOpenClose_Btn_CanClick = true;
  eng::Ref<eng::ScrollView> banshiScrollRect;
  std::vector<eng::Ref<Banshi_Furniture_Content>> furnitureContent;
  eng::Ref<eng::Node> arrowTf;
  eng::Ref<eng::Node> roomFullPanel;
  int closedFurnitureBanshiCount = 0;

  static void describe(eng::FieldTable<Banshi_Furniture>& t);

  // The catalog of the loaded scenes, or null; never makes one.
  static Banshi_Furniture* Find(eng::Runtime& rt);

  void ShowHideTitlePanel(bool isShow, float duration, float delay, CallBack<> onPlayFinished);
  void ShowHideBanshiPanel(BanshiPanelShowType showType, float duration, CallBack<> onPlayFinished);
  void ChangeFurnitureTitle(int titleIndex);
  void ChangeFurnitureImg(const std::string& spr);
  void SetScrollCanUse(bool canUse);
  // The delete tool, shown while a piece is carried.
  FurnitureDel* furnitureDel();
  // The catalog is offered on the floors that have rooms to furnish.
  bool CanFurnish(SceneNameType scene);
  bool IsOpen() const { return banshiPanel_showType != BanshiPanelShowType::hide; }

  void Furniture_BtnClick();
  void OpenClose_BtnClick();
  void ClosedFurnitureBanshi();
  // While the first-run guide leads: its hand shows the guided entry's drag out of the open list.
  void ShowBedDragHint();

 protected:
  void onStart() override;
  void onUpdate() override;

 private:
  bool listShown_ = true;
  void HideCharacters();
  void ShowCharacters();
  void MoveBackButton(bool hide, float duration);
  // A call after `seconds` of real time, gone with this component.
  void After(float seconds, CallBack<> action);
  std::optional<float> backRestY_;
  eng::TweenHandle titleTween_, panelTween_, imgTween_, arrowTween_, backTween_;
};

}  // namespace game
