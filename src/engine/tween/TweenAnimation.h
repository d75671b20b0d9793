#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {

class Node;
template <class T>
class FieldTable;

// What a TweenAnimation animates. Fade and Color drive a TweenColorTarget on the node (a sprite).
enum class TweenAnimationType : uint8_t { Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Color };

template <>
struct EnumNames<TweenAnimationType> {
  static constexpr std::pair<TweenAnimationType, std::string_view> table[] = {
      {TweenAnimationType::Move, "Move"},     {TweenAnimationType::LocalMove, "LocalMove"},
      {TweenAnimationType::Rotate, "Rotate"}, {TweenAnimationType::LocalRotate, "LocalRotate"},
      {TweenAnimationType::Scale, "Scale"},   {TweenAnimationType::Fade, "Fade"},
      {TweenAnimationType::Color, "Color"},
  };
};

// A tween set up in scene data: a slide's seat that moves down, a kettle that tilts. Its tween is made
// when the component is first enabled, playing at once with autoPlay and paused otherwise, so that
// scene code can restart it, rewind it or play it backwards, also by id through the TweenManager.
// Keep autoKill off for a tween that is played more than once. The tween dies with this component.
class TweenAnimation : public Component {
  ENG_COMPONENT(TweenAnimation, Component)
 public:
  TweenAnimationType animationType = TweenAnimationType::Move;
  Ref<Node> target;         // the node to animate; none: this node
  glm::vec3 endValue{0};    // Move, LocalMove, Rotate (Euler degrees), LocalRotate, Scale
  float endValueFloat = 0;  // Fade: the alpha
  Color endValueColor{1};   // Color
  float duration = 1;
  float delay = 0;
  Ease easeType = Ease::OutQuad;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool autoPlay = true;
  bool autoKill = true;
  bool isRelative = false;  // the end value is a change from the value at the start
  bool isFrom = false;      // plays from the end value to the value the node had
  bool ignoreTimeScale = false;
  std::string id;

  static void describe(FieldTable<TweenAnimation>& t);

  void Play();
  void Pause();
  // Back to the start and plays forward (a tween that autoKill removed is made again).
  void Restart();
  void Rewind();
  void PlayForward();
  void PlayBackwards();
  void Complete();
  void Kill();

  TweenHandle tween() const { return tween_; }

 protected:
  void onEnable() override;
  void onDestroy() override;

 private:
  TweenHandle build();
  TweenHandle tween_;
  bool built_ = false;
};

}  // namespace eng
