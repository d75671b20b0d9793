#pragma once
#include "engine/core/Event.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The hub through which a scene switch announces itself, in this order: the loading screen shows
// (startLoadingScene), saved state is to be read and kept (GetMyData), the new scene's root is active
// (LoadSceneDone), the loading screen has closed (CloseLoading). Listeners are added and removed on the
// events themselves; a raise calls the listeners registered when it began.
class MyEvent : public MonoSingleton<MyEvent> {
  ENG_COMPONENT(MyEvent, MonoSingleton<MyEvent>)

 public:
  eng::Event<> startLoadingScene;
  eng::Event<> GetMyData;
  eng::Event<SceneNameType> LoadSceneDone;
  eng::Event<SceneNameType> CloseLoading;

  // Each raise writes a debug line naming the event (and the scene).
  void _StartLoadingScene();
  void _GetMyData();
  void _LoadSceneDone(SceneNameType scene);
  void _CloseLoading(SceneNameType scene);

  // The raise operations, for events bound in scene data.
  static void describe(eng::FieldTable<MyEvent>& t);

 protected:
  // The hub and its listener lists outlive scene loads.
  void onStart() override;
};

}  // namespace game
