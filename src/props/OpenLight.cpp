/*
 * Switches a light node on a tap and passes each change to the night shade. At start on_ is read
 * from the light node, so the scene decides whether the lamp begins lit; after that on_ leads and
 * the node follows.
 */
#include "props/OpenLight.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "props/NightShadeHook.h"

namespace game {

ENG_REGISTER_COMPONENT(OpenLight)

void OpenLight::describe(eng::FieldTable<OpenLight>& t) {
  t.field("playSound", &OpenLight::playSound)
      .field("light_SR", &OpenLight::light_SR)
      .method("Switch", &OpenLight::Switch);
}

bool OpenLight::IsOn() const { return on_; }

void OpenLight::onStart() {
  MyCollButton::onStart();
  // The check for children comes first because child(0) needs at least one.
  if (!light_SR.live() && !node().children().empty()) light_SR = node().child(0);
  if (eng::Node* light = light_SR.live())
    on_ = light->activeSelf();
  else
    runtime().log().warning(node().name() + " has no light to switch");
  // A lamp that starts off keeps its share of the night's darkness.
  ChangeNightShade(runtime(), !IsOn());
  OnMouseClick.add(*this, [this] { Switch(); });
}

void OpenLight::Switch() {
  AudioManager::Instance(runtime()).PlaySound(playSound == SoundType::none ? SoundType::clickLight
                                                                           : playSound);
  on_ = !on_;
  if (eng::Node* light = light_SR.live()) light->setActive(on_);
  // The flag is the dark state: true when the lamp has just gone off.
  ChangeNightShade(runtime(), !on_);
}

}  // namespace game
