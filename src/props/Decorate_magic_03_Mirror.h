#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "input/MyCollButton.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

// A magic mirror: clear glass until tapped, then the next face in it fades in and fades away again
// five seconds later.
class Decorate_magic_03_Mirror : public MyCollButton {
  ENG_COMPONENT(Decorate_magic_03_Mirror, MyCollButton)

 public:
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kShowSeconds = 5;
  static constexpr float kFadeOutSeconds = 1;

  std::vector<std::string> sprs;
  eng::Ref<eng::SpriteRenderer> SR;  // the first sprite below the node when not set
  int nowIndex = 0;
  eng::TweenHandle fadeTween;

  static void describe(eng::FieldTable<Decorate_magic_03_Mirror>& t);

  void ShowNext();

 protected:
  void onStart() override;

 private:
  eng::RoutineHandle fadeOut_;
};

}  // namespace game
