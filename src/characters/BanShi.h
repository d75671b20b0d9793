#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "foundation/CallBack.h"
#include "foundation/GameEvents.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
class Button;
class Node;
}  // namespace eng

namespace game {

class Character;
class FitScroll;

// The character panel at the bottom of the screen: its open button slides it up, its close button (or
// ten seconds without a touch in it) slides it away. Its row holds the characters not out in a floor.
class BanShi : public MonoSingleton<BanShi> {
  ENG_COMPONENT(BanShi, MonoSingleton<BanShi>)

 public:
  static constexpr float kHiddenDrop = 2000;      // the body's distance below its place while hidden
  static constexpr float kOpenRise = 223;         // the body's rise when open
  static constexpr float kAutoCloseSeconds = 10;  // open this long after the last touch in it
  static constexpr int kPressesPerAdvert = 4;

  eng::Ref<eng::Button> open_Btn;
  eng::Ref<eng::Button> close_Btn;
  glm::vec3 start_V3{0};
  int clickOpenBtnCount = 0;
  float characterSpacingInBanshi = 0.1f;  // half the gap between two characters in the row
  bool isSizeDeltaDis = true;             // gaps take the characters' widths into account
  eng::RoutineHandle closeBanshi_Corotine;
  eng::Ref<FitScroll> fitScroll;
  bool isBanShiOpen = false;
  CharacterEvent onCharacterOutBanshi;
  CharacterEvent onCharacterInBanshi;
  std::vector<eng::Ref<Character>> outBanshiChara;

  static void describe(eng::FieldTable<BanShi>& t);

  // The panel of the loaded scenes, or null; never makes one.
  static BanShi* Find(eng::Runtime& rt);

  void OpenBanshi();
  void CloseBanShi(float duration, float delay);
  // Restarts the auto-close timer.
  void CloseBanshi_Coro();
  void ShowHideBanshi(bool isShow);
  void OpenPressed();
  void ClosePressed();

  // The sliding body (the close button's parent), or null.
  eng::Node* Body();

 protected:
  void Init() override;
  void onStart() override;

 private:
  void Find();
  void CountPress(CallBack<> then);
  eng::TweenHandle bodyTween_;
  bool found_ = false;
};

}  // namespace game
