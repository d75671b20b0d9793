/*
 * Toggles music and sound volume together after a long press. Pointer down starts the hold, the
 * update advances it and flips the setting once it completes, and pointer up ends it and may show
 * the hint. ShowIcons draws from soundOn and the hold's progress, so it has to follow changes to
 * either.
 */
#include "scenes/building/SoundSwitch.h"

#include "audio/AudioManager.h"
#include "audio/SoundSetting.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "foundation/MyUtil.h"
#include "input/SceneProperty.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(SoundSwitch)

void SoundSwitch::describe(eng::FieldTable<SoundSwitch>& t) {
  t.field("holdSeconds", &SoundSwitch::holdSeconds).field("soundOn", &SoundSwitch::soundOn);
}

void SoundSwitch::onCreate() {
  hold_ = HoldPress(holdSeconds);
  on_ = node().find("On");
  off_ = node().find("Off");
  hint_ = node().find("Hint");
  soundOn = SoundSetting::IsOn(runtime().prefs());
  if (hint_) hint_->setActive(false);
  ShowIcons();
  eng::EventSystem::ensure(runtime());
}

void SoundSwitch::onDisable() {
  // Starting afresh drops a hold cut off by the disable, so it cannot complete on return.
  hold_ = HoldPress(holdSeconds);
  hintLeft_ = 0;
  if (hint_) hint_->setActive(false);
  ShowIcons();
}

void SoundSwitch::onPointerDown(eng::PointerEventData& data) { hold_.Press(data.fingerId); }

void SoundSwitch::onPointerUp(eng::PointerEventData& data) {
  const bool over = Over(data.position);
  const bool shortTap = hold_.Release(data.fingerId);
  if (shortTap && over && hint_) {
    hint_->setActive(true);
    hintLeft_ = kHintSeconds;
  }
  ShowIcons();
}

void SoundSwitch::onUpdate() {
  // Unscaled time keeps the hold and the hint running at real speed when game time is slowed or
  // stopped.
  const float dt = runtime().time().unscaledDeltaTime;
  // Counts down only while positive, so the hint is hidden once, in the frame that reaches zero.
  if (hintLeft_ > 0 && (hintLeft_ -= dt) <= 0 && hint_) hint_->setActive(false);
  if (!hold_.Held()) return;
  // A finger that slid off has let go of the switch, even if it comes back.
  const eng::Touch* touch = runtime().input().findTouch(hold_.Finger());
  if (touch) hold_.Over(hold_.Finger(), Over(touch->position));
  if (hold_.Advance(dt)) SetSoundOn(!soundOn);
  ShowIcons();
}

// Without a camera or a collider the answer is no, so a held finger is reported as off the switch.
bool SoundSwitch::Over(glm::vec2 screen) const {
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  auto* box = getComponent<eng::BoxCollider>();
  if (!cam || !box) return false;
  return MyUtil::Contains_IgnoreZ(box->worldBounds(), cam->screenToWorldPoint(glm::vec3(screen, 0)));
}

void SoundSwitch::SetSoundOn(bool on) {
  AudioManager& audio = AudioManager::Instance(runtime());
  const float volume = on ? 1.0f : 0.0f;
  audio.ChangeMusicVolume(volume);
  audio.ChangeSoundVolume(volume);
  soundOn = on;
  SoundSetting::Keep(runtime().prefs(), on);
  runtime().log().debug(on ? "sound switched on" : "sound switched off");
  if (on) DontDestory::Instance(runtime()).PlayClickSound();  // heard: the game speaks again
  ShowIcons();
}

void SoundSwitch::ShowIcons() {
  if (on_) on_->setActive(soundOn);
  if (off_) off_->setActive(!soundOn);
  // A progress of 0.5 gives a scale of 1 + 0.2 * 0.5 = 1.1.
  const float grow = 1 + kHeldGrowth * hold_.Progress();
  for (eng::Node* icon : {on_.get(), off_.get()})
    if (icon) icon->setLocalScale(glm::vec3(grow, grow, 1));
}

}  // namespace game
