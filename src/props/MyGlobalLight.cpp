#include "props/MyGlobalLight.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(MyGlobalLight)

void MyGlobalLight::describe(eng::FieldTable<MyGlobalLight>& t) {
  t.field("maxDark", &MyGlobalLight::maxDark)
      .field("darkImg", &MyGlobalLight::darkImg)
      .field("stepA", &MyGlobalLight::stepA)
      .field("dayNightMultiple", &MyGlobalLight::dayNightMultiple)
      .field("endFade", &MyGlobalLight::endFade)
      .field("eachSceneLight", &MyGlobalLight::eachSceneLight)
      .method("ChangeSunLight", &MyGlobalLight::ChangeSunLight)
      .method("InitLight", &MyGlobalLight::InitLight);
}

void MyGlobalLight::onCreate() {
  darkImg = getComponent<eng::Image>();
  if (eng::Image* img = darkImg.get()) endFade = img->color.w;
  MyEvent& events = MyEvent::Instance(runtime());
  events.GetMyData.add(*this, [this] { OnGetMyData(); });
  events.LoadSceneDone.add(*this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
}

void MyGlobalLight::onStart() {
  if (eng::Image* img = darkImg.get())
    eachSceneLight[MyGlobal::Instance(runtime()).ActiveScene_Enum] = img->color;
}

float MyGlobalLight::Opacity() const {
  eng::Image* img = darkImg.get();
  return img ? img->color.w : 0.0f;
}

void MyGlobalLight::OnGetMyData() {
  eng::Image* img = darkImg.get();
  if (!img) return;
  // The scene keeps its daytime shade: by night the night part comes out before it is put away.
  // The kept sum may go below zero (a lamp lit at night lightens more than the day's shade); what is
  // drawn never does.
  eng::Color kept = img->color;
  if (!DontDestory::Instance(runtime()).isDay) {
    kept = {0, 0, 0, img->color.w - DayNightStep()};
    img->color = {0, 0, 0, std::clamp(kept.w, 0.0f, 1.0f)};
  }
  eachSceneLight[MyGlobal::Instance(runtime()).ActiveScene_Enum] = kept;
}

void MyGlobalLight::OnLoadSceneDone(SceneNameType scene) {
  eng::Image* img = darkImg.get();
  if (!img) return;
  const std::vector<SceneNameType>& unused = MyGlobal::Instance(runtime()).unUseDayLightScenes;
  img->setEnabled(std::find(unused.begin(), unused.end(), scene) == unused.end());
  auto kept = eachSceneLight.find(scene);
  eng::Color colour = kept != eachSceneLight.end() ? kept->second : eng::Color(0, 0, 0, 0);
  endFade = colour.w;
  img->color = {colour.x, colour.y, colour.z, std::clamp(colour.w, 0.0f, 1.0f)};
  fadeTwen.kill();
  InitLight(!DontDestory::Instance(runtime()).isDay);
}

void MyGlobalLight::InitLight(bool toNight) {
  // Entering at night adds the night part to whatever the scene kept, past maxDark if need be: the
  // same amount comes out again when the scene is left, so the scene's own shade is never lost.
  if (toNight) endFade += DayNightStep();
  FadeTo(endFade);
}

void MyGlobalLight::ChangeSunLight(bool toNight) { Move(toNight, DayNightStep()); }

void MyGlobalLight::ChangeLight(bool addDark, int multiple) { Move(addDark, stepA * multiple); }

void MyGlobalLight::Move(bool addDark, float amount) {
  endFade = addDark ? std::min(maxDark, endFade + amount) : std::max(0.0f, endFade - amount);
  FadeTo(endFade);
}

void MyGlobalLight::FadeTo(float opacity) {
  eng::Image* img = darkImg.get();
  if (!img) return;
  fadeTwen.kill();
  // What is drawn stays a real opacity even when the kept sums leave [0, 1].
  float target = std::clamp(opacity, 0.0f, 1.0f);
  eng::Ref<eng::Image> ref = darkImg;
  fadeTwen = runtime()
                 .tweens()
                 .tweenValue(img->color.w, target, kFadeSeconds,
                             [ref](float a) {
                               if (eng::Image* i = ref.get()) i->color.w = a;
                             })
                 .setTarget(*this);
}

}  // namespace game
