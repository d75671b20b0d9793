#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

class MyCollButton;

// The start screen, on its camera: once the maker's logo has played, the rabbit and the lion slide in
// from the sides, the title drops in, the wings grow behind it and the start button spins in; when the
// wings are out the button pulses and a tap on it leads to the first load.
class Start_Anim : public eng::Component {
  ENG_COMPONENT(Start_Anim, eng::Component)

 public:
  static constexpr float kSlideSeconds = 1.0f;  // each tween of the intro
  static constexpr float kStepWait = 0.8f;      // between the slides, the title and the wings
  static constexpr float kPressedGrey = 0.78f;  // the button's tint while a finger holds it

  eng::Ref<eng::Node> tuzi;
  eng::Ref<eng::Node> shizi;
  eng::Ref<eng::Node> gameName_Tf;
  eng::Ref<eng::Node> chiBang_Tf;
  eng::Ref<eng::Image> startImg;
  eng::Ref<MyCollButton> startBtn;
  eng::Ref<eng::Node> UI;

  static void describe(eng::FieldTable<Start_Anim>& t);

  // Starts the intro; the logo intro calls it when it is over. A second call does nothing.
  void PlayStartAnim();
  eng::Routine PlayStartAnim_IEnumer();
  // Half the visible width and height in world units, seen by the camera on this node.
  glm::vec2 GetHalfScreenWH_W() const;

  // The button takes taps (the intro is over).
  bool IsReady() const;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void WireStartButton();
  void StartButtonClicked();
  void ButtonReady();

  bool started_ = false;
};

}  // namespace game
