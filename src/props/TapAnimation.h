#pragma once
#include "engine/core/Ref.h"
#include "input/MyCollButton.h"

namespace eng {
class Armature;
}  // namespace eng

namespace game {

// A prop with an idle animation "hd" that loops and a tap animation "dj" played once: a tap plays "dj"
// (taking no tap until it is over), and when it completes the idle loop starts again.
class TapAnimation : public MyCollButton {
  ENG_COMPONENT(TapAnimation, MyCollButton)

 public:
  static constexpr float kFadeSeconds = 0.2f;

  eng::Ref<eng::Armature> UAC;  // the first armature among the descendants when not set

  static void describe(eng::FieldTable<TapAnimation>& t);

  void PlayTap();

 protected:
  void onStart() override;
  // How the tap animation starts: faded in, or at once.
  virtual bool FadesIn() const { return false; }
};

// 含羞草, a touch-me-not plant: it folds up when tapped (the tap animation fades in).
class Floor_HanXiuCao : public TapAnimation {
  ENG_COMPONENT(Floor_HanXiuCao, TapAnimation)

 public:
  static void describe(eng::FieldTable<Floor_HanXiuCao>&) {}

 protected:
  bool FadesIn() const override { return true; }
};

// 画框, a picture frame whose picture moves when tapped.
class Floor_HuaKuang : public TapAnimation {
  ENG_COMPONENT(Floor_HuaKuang, TapAnimation)

 public:
  static void describe(eng::FieldTable<Floor_HuaKuang>&) {}
};

}  // namespace game
