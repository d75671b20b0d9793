#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/tween/Tween.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
class Image;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The night shade: a full-screen image over the scenes whose opacity is the room's darkness. A change
// to night deepens it by one day-night step, lamps lighten or deepen it by their own steps. Each scene
// keeps its daytime shade: it is put away when the scene is left (the night part taken out) and brought
// back when the scene is entered (the night part added again when it is night).
class MyGlobalLight : public MonoSingleton<MyGlobalLight> {
  ENG_COMPONENT(MyGlobalLight, MonoSingleton<MyGlobalLight>)

 public:
  float maxDark = 0.75f;                               // the darkest a change to night may make the shade
  eng::Ref<eng::Image> darkImg;                        // the shade's image, on this node
  float stepA = 0.05f;                                 // one step of darkness
  float dayNightMultiple = 6;                          // steps per day-night change
  float endFade = 0;                                   // the opacity the shade is heading for
  eng::TweenHandle fadeTwen;                           // the running opacity fade
  std::map<SceneNameType, eng::Color> eachSceneLight;  // each scene's daytime shade colour

  static constexpr float kFadeSeconds = 0.2f;

  static void describe(eng::FieldTable<MyGlobalLight>& t);

  // Moves the shade by one day-night change: darker going to night, lighter going to day.
  void ChangeSunLight(bool toNight);
  // Moves the shade by `multiple` steps: darker with addDark. Lamps call it when they are switched.
  void ChangeLight(bool addDark, int multiple);
  // Fades the shade to the opacity of the current state (the night part added when toNight).
  void InitLight(bool toNight);
  // The shade's opacity as drawn now (0 without an image).
  float Opacity() const;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  float DayNightStep() const { return stepA * dayNightMultiple; }
  void Move(bool addDark, float amount);
  void FadeTo(float opacity);
  void OnGetMyData();
  void OnLoadSceneDone(SceneNameType scene);
};

}  // namespace game
