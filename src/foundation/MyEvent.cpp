/*
 * Turns calls to the raise methods into a log line followed by the matching event. The methods are
 * also registered by name, which lets scene data bind to them.
 */
#include "foundation/MyEvent.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"

namespace game {

ENG_REGISTER_COMPONENT(MyEvent)

void MyEvent::describe(eng::FieldTable<MyEvent>& t) {
  // Bindings find the methods through these strings, so a changed string no longer matches data
  // that uses the old one.
  t.method("_StartLoadingScene", &MyEvent::_StartLoadingScene)
      .method("_GetMyData", &MyEvent::_GetMyData)
      .method("_LoadSceneDone", &MyEvent::_LoadSceneDone)
      .method("_CloseLoading", &MyEvent::_CloseLoading);
}

// Each raise writes a debug line first, so that a run with the log kept shows the switch's timeline.

void MyEvent::_StartLoadingScene() {
  runtime().log().debug("MyEvent startLoadingScene");
  startLoadingScene.invoke();
}

void MyEvent::_GetMyData() {
  runtime().log().debug("MyEvent GetMyData");
  GetMyData.invoke();
}

void MyEvent::_LoadSceneDone(SceneNameType scene) {
  // The explicit std::string lets the scene's name be joined to the literal with +.
  runtime().log().debug("MyEvent LoadSceneDone " + std::string(eng::enumName(scene)));
  LoadSceneDone.invoke(scene);
}

void MyEvent::_CloseLoading(SceneNameType scene) {
  runtime().log().debug("MyEvent CloseLoading " + std::string(eng::enumName(scene)));
  CloseLoading.invoke(scene);
}

void MyEvent::onStart() { runtime().markPersistent(node()); }

}  // namespace game
