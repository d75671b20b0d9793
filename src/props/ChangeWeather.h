#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/SceneNameType.h"

namespace eng {
class Node;
class SpriteRenderer;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Day and night of one scene. A tap on the sun (or on a switch where a floor has no sun) sets the sun
// to the left; it comes back up from the right as the moon while the day pictures cross-fade into
// their night pictures, day-only things go, night-only things come and the night shade deepens. The
// state is the one game-wide flag DontDestory.isDay, so every scene shows it when it is entered.
class ChangeWeather : public eng::Component {
  ENG_COMPONENT(ChangeWeather, eng::Component)

 public:
  std::vector<eng::Ref<eng::SpriteRenderer>> day;    // pictures shown by day
  std::vector<eng::Ref<eng::SpriteRenderer>> night;  // their night pictures, in the same order
  std::vector<eng::Ref<eng::Node>> day_Objs;         // shown only by day
  std::vector<eng::Ref<eng::Node>> night_Objs;       // shown only by night
  bool haveSunMoon = true;                           // the sun node switches day and night
  eng::Ref<eng::Node> sun_Spr;                       // the sun's picture, a child of sun_Tf
  eng::Ref<eng::Node> moon_Spr;                      // the moon's picture, a child of sun_Tf
  eng::Ref<eng::Node> sun_Tf;                        // the sun node, with a Sun_Btn and a 2D collider
  glm::vec3 sunStartPos{0};                          // sun_Tf's local position at creation
  bool isFinished = true;                            // no change is running

  static constexpr float kFadeSeconds = 1.0f;
  static constexpr float kSetSeconds = 1.2f;
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kSetX = -14.0f;  // local x the sun sets to (off to the left)
  static constexpr float kRiseX = 12.0f;  // local x it comes back up from (off to the right)

  static void describe(eng::FieldTable<ChangeWeather>& t);

  // Shows the current state at once, without animation.
  void InitDay();
  // The animated change; ignored while a change is running.
  void ChangeDay();
  // Shows the sun picture (isSun) or the moon picture.
  void ChangeSunMoon(bool isSun);
  // Day-only things shown by day, night-only things by night.
  void ChangeDayNightObj(bool isDay);
  // Sets the sun node to the left and brings it back up from the right as the sun or the moon.
  void SunDown(bool isSun);

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  void SetSunTappable(bool tappable);
  void KillRunning();
  std::vector<eng::TweenHandle> running_;  // the fades and the sun's moves of the change under way
  bool wired_ = false;
};

}  // namespace game
