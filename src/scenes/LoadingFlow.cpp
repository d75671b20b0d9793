#include "scenes/LoadingFlow.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "scenes/MyGlobal.h"

namespace game {

void LoadingFlow::describe(eng::FieldTable<LoadingFlow>& t) {
  t.field("nextScene", &LoadingFlow::nextScene).field("minShowSeconds", &LoadingFlow::minShowSeconds);
}

float LoadingFlow::progress() const { return load_ ? load_->progress() : 0; }

void LoadingFlow::onStart() {
  load_ = runtime().sceneManager().loadSceneAsync(nextScene, eng::LoadMode::Additive);
  load_->allowActivation = false;
  load_->completed.add(*this, [this] { mainSceneUp(); });
}

void LoadingFlow::onUpdate() {
  shown_ += runtime().time().unscaledDeltaTime;
  // The load stops at 0.9 while held back; let it in once the screen has been up long enough.
  if (load_ && !load_->allowActivation && shown_ >= minShowSeconds) load_->allowActivation = true;
}

void LoadingFlow::mainSceneUp() {
  // A main scene with a MyGlobal removes the loading screen itself once its first scene is shown.
  if (eng::Scene* main = load_ ? load_->scene() : nullptr)
    for (auto& root : main->roots())
      if (root->getComponentInChildren<MyGlobal>(true)) return;
  if (eng::Scene* own = node().scene()) runtime().sceneManager().unloadScene(own->name());
}

ENG_REGISTER_COMPONENT(LoadingFlow)

}  // namespace game
