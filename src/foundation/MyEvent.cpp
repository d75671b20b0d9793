#include "foundation/MyEvent.h"

#include "engine/reflect/Register.h"

namespace game {

ENG_REGISTER_COMPONENT(MyEvent)

void MyEvent::describe(eng::FieldTable<MyEvent>& t) {
  t.method("_StartLoadingScene", &MyEvent::_StartLoadingScene)
      .method("_GetMyData", &MyEvent::_GetMyData)
      .method("_LoadSceneDone", &MyEvent::_LoadSceneDone)
      .method("_CloseLoading", &MyEvent::_CloseLoading);
}

void MyEvent::onStart() { runtime().markPersistent(node()); }

}  // namespace game
