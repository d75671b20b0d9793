/*
 * Switches a row of lights one by one from a routine, with canClick holding off taps meanwhile.
 * Switch flips isLighting and starts SetLights, which applies that flag to each light and gives
 * the taps back at the end.
 */
#include "props/OpenLightOrder.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "props/NightShadeHook.h"

namespace game {

ENG_REGISTER_COMPONENT(OpenLightOrder)

void OpenLightOrder::describe(eng::FieldTable<OpenLightOrder>& t) {
  t.field("isLighting", &OpenLightOrder::isLighting)
      .field("spacing", &OpenLightOrder::spacing)
      .field("lightObjs", &OpenLightOrder::lightObjs)
      .method("Switch", &OpenLightOrder::Switch);
}

void OpenLightOrder::onStart() {
  MyCollButton::onStart();
  // A pause of 0 skips the waits, so the row takes its starting state in one go.
  setting_ = startRoutine(SetLights(0));
  OnMouseClick.add(*this, [this] { Switch(); });
}

void OpenLightOrder::Switch() {
  AudioManager::Instance(runtime()).PlaySound(SoundType::clickLight);
  isLighting = !isLighting;
  canClick = false;
  stopRoutine(setting_);
  setting_ = startRoutine(SetLights(spacing));
  ChangeNightShade(runtime(), !isLighting);
}

eng::Routine OpenLightOrder::SetLights(float pause) {
  for (size_t i = 0; i < lightObjs.size(); ++i) {
    // The first light has no wait before it; with a spacing of 0.2 the third one follows 0.4
    // seconds after the first.
    if (i > 0 && pause > 0) co_await eng::WaitSeconds{pause};
    if (eng::Node* light = lightObjs[i].live()) light->setActive(isLighting);
  }
  canClick = true;
}

void OpenLightOrder::onDisable() {
  MyCollButton::onDisable();
  // Hidden half-way (the room left): its routine ends here, so the row finishes at once and takes taps
  // again when it is back.
  ShowAll();
  canClick = true;
}

void OpenLightOrder::ShowAll() {
  for (auto& ref : lightObjs)
    if (eng::Node* light = ref.live()) light->setActive(isLighting);
}

}  // namespace game
