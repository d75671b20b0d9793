/*
 * Brings in the main scene behind the first loading screen in a single routine. The load starts
 * with activation held back, showValue then climbs one step a frame, and the scene is let in only
 * when it reaches kFull. The load's completed event leads to mainSceneUp, which settles who
 * removes the loading screen; load_ is the state the two share.
 */
#include "scenes/AsyncLoading.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/MyGlobal.h"

namespace game {

void AsyncLoading::describe(eng::FieldTable<AsyncLoading>& t) {
  t.field("nextScene", &AsyncLoading::nextScene)
      .field("targetValue", &AsyncLoading::targetValue)
      .field("showValue", &AsyncLoading::showValue);
}

float AsyncLoading::progress() const { return load_ ? load_->progress() : 0; }

void AsyncLoading::onStart() { startRoutine(Load()); }

eng::Routine AsyncLoading::Load() {
  co_await eng::WaitFrames{1};
  load_ = runtime().sceneManager().loadSceneAsync(nextScene, eng::LoadMode::Additive);
  load_->allowActivation = false;
  load_->completed.add(*this, [this] { mainSceneUp(); });
  targetValue = showValue = 0;
  // A held-back load stops at 0.9.
  while (load_->progress() < 0.9f) {
    // A failed load ends the routine here, with activation still held back, so the loading screen
    // stays up.
    if (load_->failed()) {
      runtime().log().debug("the first load found no scene " + nextScene);
      co_return;
    }
    targetValue = static_cast<int>(load_->progress() * kFull);
    if (showValue < targetValue) ++showValue;
    co_await eng::WaitFrames{1};
  }
  // The rest is pure counting: with showValue at 40, sixty more frames pass before activation.
  targetValue = kFull;
  while (showValue < kFull) {
    ++showValue;
    co_await eng::WaitFrames{1};
  }
  load_->allowActivation = true;
}

void AsyncLoading::mainSceneUp() {
  // A main scene with a MyGlobal removes the loading screen itself once its first scene is shown.
  if (eng::Scene* main = load_ ? load_->scene() : nullptr)
    for (auto& root : main->roots())
      if (root->getComponentInChildren<MyGlobal>(true)) return;
  if (eng::Scene* own = node().scene()) runtime().sceneManager().unloadScene(own->name());
}

ENG_REGISTER_COMPONENT(AsyncLoading)

}  // namespace game
