/*
 * Moves a scene between day and night in two ways: InitDay snaps everything to the game-wide flag
 * at start and after a scene load, while ChangeDay flips that flag and animates the difference.
 * Both write to the same pictures, objects and sun node, so running_ keeps the tween handles that
 * InitDay must kill before it sets values itself. While isFinished is false, a further ChangeDay
 * is turned away.
 */
#include "props/ChangeWeather.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyEvent.h"
#include "input/MyCollButton.h"
#include "props/MyGlobalLight.h"
#include "props/Sun_Btn.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(ChangeWeather)

void ChangeWeather::describe(eng::FieldTable<ChangeWeather>& t) {
  t.field("day", &ChangeWeather::day)
      .field("night", &ChangeWeather::night)
      .field("day_Objs", &ChangeWeather::day_Objs)
      .field("night_Objs", &ChangeWeather::night_Objs)
      .field("haveSunMoon", &ChangeWeather::haveSunMoon)
      .field("sun_Spr", &ChangeWeather::sun_Spr)
      .field("moon_Spr", &ChangeWeather::moon_Spr)
      .field("sun_Tf", &ChangeWeather::sun_Tf)
      .field("sunStartPos", &ChangeWeather::sunStartPos)
      .field("isFinished", &ChangeWeather::isFinished)
      .method("InitDay", &ChangeWeather::InitDay)
      .method("ChangeDay", &ChangeWeather::ChangeDay);
}

void ChangeWeather::onCreate() {
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType) { InitDay(); });
}

// The scene's references are resolved once the whole template is loaded, so the wiring waits for start.
void ChangeWeather::onStart() {
  if (haveSunMoon) {
    if (eng::Node* sun = sun_Tf.get()) {
      // Recorded before anything moves the sun, as InitDay and the rise in SunDown both bring it
      // back to this point.
      sunStartPos = sun->localPosition();
      if (Sun_Btn* btn = sun->getComponent<Sun_Btn>()) btn->onClickSun.add(*this, [this] { ChangeDay(); });
    }
  } else if (MyCollButton* btn = getComponent<MyCollButton>()) {
    btn->OnMouseClick.add(*this, [this] { ChangeDay(); });
  }
  wired_ = true;
  InitDay();
}

void ChangeWeather::KillRunning() {
  for (const eng::TweenHandle& h : running_) h.kill();
  running_.clear();
}

void ChangeWeather::InitDay() {
  // A change left half-way (the floor was left during it) is over: the scene shows the state as it is.
  KillRunning();
  // Set by hand, because the fade that would have set it may just have been killed.
  isFinished = true;
  bool isDay = DontDestory::Instance(runtime()).isDay;
  if (haveSunMoon) {
    // Until onStart has set wired_, sunStartPos has not been read from the node, so an earlier
    // call leaves the sun where it is.
    if (eng::Node* sun = sun_Tf.get(); sun && wired_) sun->setLocalPosition(sunStartPos);
    // A change cut short during the rise leaves the collider off; without this the sun could not
    // be tapped again.
    SetSunTappable(true);
    ChangeSunMoon(isDay);
  }
  for (const auto& ref : day)
    if (eng::SpriteRenderer* sr = ref.get()) sr->color.w = isDay ? 1.0f : 0.0f;
  for (const auto& ref : night)
    if (eng::SpriteRenderer* sr = ref.get()) sr->color.w = isDay ? 0.0f : 1.0f;
  ChangeDayNightObj(isDay);
}

void ChangeWeather::ChangeDay() {
  if (!isFinished) return;
  isFinished = false;
  // Drops handles of tweens that have ended, so the list does not grow with each change.
  std::erase_if(running_, [](const eng::TweenHandle& h) { return !h.isActive(); });
  AudioManager::Instance(runtime()).PlaySound(SoundType::changeWeather);
  DontDestory& keeper = DontDestory::Instance(runtime());
  bool toDay = !keeper.isDay;
  if (haveSunMoon) SunDown(toDay);
  eng::TweenManager& tweens = runtime().tweens();
  auto fade = [&](eng::SpriteRenderer& sr, float to) {
    // The fade holds a ref and looks the renderer up at each step: when it is gone, the getter
    // gives 0 and the setter does nothing.
    eng::Ref<eng::SpriteRenderer> ref(sr);
    return tweens
        .tweenTo<float>([ref] { return ref.get() ? ref->color.w : 0.0f; },
                        [ref](float a) {
                          if (eng::SpriteRenderer* s = ref.get()) s->color.w = a;
                        },
                        to, kFadeSeconds)
        .setTarget(sr);
  };
  // Pictures pair up by index: with three day and two night pictures, the third day picture fades
  // without a partner.
  for (size_t i = 0; i < day.size(); ++i) {
    if (eng::SpriteRenderer* sr = day[i].get()) running_.push_back(fade(*sr, toDay ? 1.0f : 0.0f));
    eng::SpriteRenderer* nsr = i < night.size() ? night[i].get() : nullptr;
    if (!nsr) continue;
    running_.push_back(fade(*nsr, toDay ? 0.0f : 1.0f).onComplete([this] { isFinished = true; }));
  }
  ChangeDayNightObj(toDay);
  keeper.isDay = toDay;
  // The flag already holds the new state here, so a change to night passes true.
  MyGlobalLight::Instance(runtime()).ChangeSunLight(!keeper.isDay);
}

void ChangeWeather::ChangeSunMoon(bool isSun) {
  if (eng::Node* sun = sun_Spr.get()) sun->setActive(isSun);
  if (eng::Node* moon = moon_Spr.get()) moon->setActive(!isSun);
}

void ChangeWeather::ChangeDayNightObj(bool isDay) {
  for (const auto& ref : day_Objs)
    if (eng::Node* n = ref.get()) n->setActive(isDay);
  for (const auto& ref : night_Objs)
    if (eng::Node* n = ref.get()) n->setActive(!isDay);
}

void ChangeWeather::SetSunTappable(bool tappable) {
  if (eng::Node* sun = sun_Tf.get())
    if (eng::Collider2D* coll = sun->getComponent<eng::Collider2D>()) coll->setEnabled(tappable);
}

// Two tweens share the way down: x runs evenly while y starts slowly and speeds up, which bends
// the path into an arc. After 1.2 seconds the y tween's end starts the way up, which takes 1
// second more.
void ChangeWeather::SunDown(bool isSun) {
  eng::Node* sun = sun_Tf.get();
  if (!sun) return;
  eng::TweenManager& tweens = runtime().tweens();
  running_.push_back(tweens.localMoveXTo(*sun, kSetX, kSetSeconds).setEase(eng::Ease::Linear));
  running_.push_back(
      tweens.localMoveYTo(*sun, 0.0f, kSetSeconds).setEase(eng::Ease::InQuad).onComplete([this, isSun] {
        // Looked up again, as the node may have gone while the sun was setting.
        eng::Node* s = sun_Tf.get();
        if (!s) return;
        // The jump to the right and the swap of pictures happen together between the two legs,
        // with the collider off until the rise ends.
        s->setLocalPosition({kRiseX, 0.0f, s->localPosition().z});
        SetSunTappable(false);
        ChangeSunMoon(isSun);
        eng::TweenManager& tw = runtime().tweens();
        // Kept in running_ like the first leg, so that KillRunning also stops a sun on its way up.
        running_.push_back(tw.localMoveXTo(*s, sunStartPos.x, kRiseSeconds).setEase(eng::Ease::Linear));
        running_.push_back(
            tw.localMoveYTo(*s, sunStartPos.y, kRiseSeconds).onComplete([this] { SetSunTappable(true); }));
      }));
}

}  // namespace game
