/*
 * Moves the lift to a target height, timing the sound and the callback from the length of the
 * ride.
 */
#include "scenes/SR_Elevator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(SR_Elevator)

void SR_Elevator::describe(eng::FieldTable<SR_Elevator>& t) {
  t.field("floorLevelText", &SR_Elevator::floorLevelText)
      .method("SetFloorLevel", &SR_Elevator::SetFloorLevel);
}

void SR_Elevator::SetFloorLevel(int floorLevel) {
  if (eng::TextRenderer* text = floorLevelText.live()) text->text = std::to_string(floorLevel);
}

void SR_Elevator::ElevatorMove(eng::Node& targetPoint, std::function<void()> onMoveComplate) {
  glm::vec3 at = node().position();
  if (eng::Camera* camera = eng::Camera::main(runtime())) {
    float c = camera->node().position().y, h = camera->orthographicSize;
    // With the camera at y 0 and a half height of 5, the start is held between -10.5 and 5.3, so a
    // car at -30 starts at -10.5.
    at.y = std::clamp(at.y, c - h - kBelowScreen, c + h + kAboveScreen);
    node().setPosition(at);
  }
  moveYTween.kill();
  float targetY = targetPoint.position().y;
  float d = std::abs(at.y - targetY) / kSpeed;
  // A distance of 20 takes 4 seconds and sounds after 2.8; a ride shorter than 1.2 seconds sounds
  // at once.
  startRoutine(PlaySoundAfter(std::max(0.0f, d - kSoundBefore)));
  eng::Ref<SR_Elevator> self(this);
  auto arrived = [self, done = std::move(onMoveComplate)] {
    if (SR_Elevator* lift = self.live()) lift->startRoutine(lift->CallBackAfter(kWaitAfter, done));
  };
  // The car is already at the height: no tween is needed, but the callback still comes after
  // kWaitAfter, not within this call.
  if (d <= 0) {
    arrived();
    return;
  }
  moveYTween = runtime().tweens().moveYTo(node(), targetY, d).onComplete(arrived);
}

eng::Routine SR_Elevator::PlaySoundAfter(float seconds) {
  if (seconds > 0) co_await eng::WaitSeconds{seconds};
  AudioManager::Instance(runtime()).PlaySound(SoundType::elevator);
}

eng::Routine SR_Elevator::CallBackAfter(float seconds, std::function<void()> done) {
  co_await eng::WaitSeconds{seconds};
  if (done) done();
}

}  // namespace game
