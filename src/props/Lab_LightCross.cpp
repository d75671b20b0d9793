/*
 * Runs a light that opens and closes a container. Switching on makes the container usable at once,
 * while the light fades in and a delayed routine gives clicks back; switching off fades the light
 * first, and only then closes the container and drops what is in it. The tween and routine handles
 * hold the work in progress, and Switch ends both before starting anything new.
 */
#include "props/Lab_LightCross.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/DelayToInvoke.h"
#include "props/FadeSprite.h"
#include "props/OpenCloseParts.h"
#include "vessels/Goods.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(Lab_LightCross)

void Lab_LightCross::describe(eng::FieldTable<Lab_LightCross>& t) {
  t.field("point_Part", &Lab_LightCross::point_Part)
      .field("line_Part", &Lab_LightCross::line_Part)
      .field("light_SR", &Lab_LightCross::light_SR)
      .field("isOpened", &Lab_LightCross::isOpened)
      .field("vessel_Float", &Lab_LightCross::vessel_Float)
      .method("Switch", &Lab_LightCross::Switch);
}

void Lab_LightCross::onStart() {
  MyCollButton::onStart();
  auto find = [this](const char* name) { return FindDescendant(node(), name); };
  if (!point_Part.live())
    if (eng::Node* n = find("whitePoint")) point_Part = n->getComponent<eng::ParticleSystem>();
  if (!line_Part.live())
    if (eng::Node* n = find("whiteLine")) line_Part = n->getComponent<eng::ParticleSystem>();
  if (!light_SR.live())
    if (eng::Node* n = find("Light")) light_SR = n->getComponent<eng::SpriteRenderer>();
  if (!vessel_Float.live())
    if (eng::Node* n = find("FloatVessel")) vessel_Float = n->getComponent<Vessel>();
  if (!vessel_Float.live())
    runtime().log().warning(node().name() + " has no \"FloatVessel\" to float things in");
  // The container starts closed and the light fully transparent, which is the state that the first
  // switch on fades up from.
  if (Vessel* v = vessel_Float.live()) v->SetVesselCanUse(false);
  if (eng::SpriteRenderer* light = light_SR.live()) light->color = {1, 1, 1, 0};
  if (eng::ParticleSystem* point = point_Part.live()) point->node().setActive(false);
  OnMouseClick.add(*this, [this] { Switch(); });
}

void Lab_LightCross::Switch() {
  canClick = false;
  isOpened = !isOpened;
  if (eng::ParticleSystem* point = point_Part.live()) point->node().setActive(isOpened);
  tween.kill();
  if (eng::ParticleSystem* line = line_Part.live()) line->play();
  // The routine left from an earlier switch on would pause the beam and give clicks back in the
  // middle of this change. Switch is also registered as a method, so it can be reached without a
  // click.
  stopRoutine(pending_);
  AudioManager& audio = AudioManager::Instance(runtime());
  eng::SpriteRenderer* light = light_SR.live();
  if (isOpened) {
    audio.PlaySound(SoundType::OpenLaser);
    if (Vessel* v = vessel_Float.live()) v->SetVesselCanUse(true);
    if (light) tween = FadeSprite(*light, 1, kFadeSeconds);
    // Clicks come back after 1.6 seconds, well after the 0.5 second fade has ended, and the beam's
    // particles are paused at the same moment until the next switch plays them again.
    pending_ = startRoutine(DelayToInvoke::DelayToInvokeDo(
        [this] {
          canClick = true;
          if (eng::ParticleSystem* line = line_Part.live()) line->pause();
        },
        kWarmUpSeconds));
    return;
  }
  audio.PlaySound(SoundType::CloseLaser);
  auto off = [this] {
    canClick = true;
    DropAll();
  };
  // The items stay up until the light has gone; without a light there is no fade to wait for, so
  // they drop at once.
  if (light)
    tween = FadeSprite(*light, 0, kFadeSeconds).onComplete(off);
  else
    off();
}

void Lab_LightCross::DropAll() {
  Vessel* v = vessel_Float.live();
  if (!v) return;
  v->SetVesselCanUse(false);
  // Last in, first to fall, each as if let go where the laser is.
  std::vector<eng::Ref<Goods>> floating;
  // The items are gathered before the first one is let go, so a change of parent during the drop
  // cannot upset the walk over the children. Holding refs lets the second loop pass over an item
  // that is gone by its turn.
  for (auto& child : v->node().children())
    if (auto* goods = child->getComponent<Goods>()) floating.emplace_back(goods);
  glm::vec2 from(node().position());
  for (auto it = floating.rbegin(); it != floating.rend(); ++it)
    if (Goods* goods = it->live()) {
      goods->KillTweens();
      goods->HitVessel(from);
    }
  v->itemCount = 0;
}

}  // namespace game
