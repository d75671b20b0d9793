#include "scenes/Loading.h"

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "scenes/SaveReadInfo.h"

namespace game {

ENG_REGISTER_COMPONENT(Loading)

void Loading::describe(eng::FieldTable<Loading>& t) { t.field("delayTime", &Loading::delayTime); }

void Loading::onEnable() {
  // The start screen shows this root too, for its own purposes: no switch is on then.
  eng::Scene* active = runtime().activeScene();
  if (active && active->name() == "Start") return;
  // The sound of the control that started the switch (pressed in this frame) plays out.
  AudioManager::Instance(runtime()).StopAllSoundButThisFrame();
  startRoutine(ExchangeScene(delayTime - 0.5f));
  startRoutine(CloseScreen(delayTime));
}

void Loading::onDisable() {
  // Closed (or taken down early): another switch may come.
  auto* keeper = DontDestory::Existing(runtime());
  if (keeper) keeper->SwitchDone();
}

eng::Routine Loading::ExchangeScene(float delay) {
  co_await eng::WaitSeconds{delay};
  eng::Runtime& rt = runtime();
  SaveReadInfo& save = SaveReadInfo::Instance(rt);
  if (save.DataInfo().firstInGame) {
    save.DataInfo().firstInGame = false;
    save.CreateJson();
  }
  DontDestory& keeper = DontDestory::Instance(rt);
  keeper.EnableScene(keeper.nextSceneName);
  MyEvent::Instance(rt)._LoadSceneDone(keeper.nextSceneName);
}

eng::Routine Loading::CloseScreen(float delay) {
  co_await eng::WaitSeconds{delay};
  eng::Runtime& rt = runtime();
  if (eng::BoxCollider* mask = MyGlobal::Instance(rt).LoadingMask.get()) mask->node().setActive(false);
  MyEvent::Instance(rt)._CloseLoading(DontDestory::Instance(rt).nextSceneName);
  node().setActive(false);
}

}  // namespace game
