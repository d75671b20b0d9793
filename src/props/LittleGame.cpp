/*
 * Keeps at most one instance of a template alive, driven by the scene-loaded event: the load of
 * thisSceneType creates it under this node, and a later load that finds thisSceneType as the last
 * scene destroys it.
 */
#include "props/LittleGame.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(LittleGame)

void LittleGame::describe(eng::FieldTable<LittleGame>& t) {
  t.field("game_Obj", &LittleGame::game_Obj)
      .field("thisSceneType", &LittleGame::thisSceneType)
      .field("go", &LittleGame::go);
}

void LittleGame::onCreate() {
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this,
                                                 [this](SceneNameType scene) { OnLoadSceneDone(scene); });
}

void LittleGame::OnLoadSceneDone(SceneNameType scene) {
  eng::Runtime& rt = runtime();
  if (scene == thisSceneType) {
    if (go.live()) return;  // already there: one game at a time
    go = rt.resources().instantiate(game_Obj, &node());
    if (!go.get()) rt.log().warning(node().name() + ": no game \"" + game_Obj + "\" to set up");
    return;
  }
  // This relies on lastSceneName still naming the scene just left when the event arrives. A change
  // between two other scenes stops here.
  if (DontDestory::Instance(rt).lastSceneName != thisSceneType) return;
  if (eng::Node* made = go.live()) rt.destroy(*made);
  go.reset();
}

}  // namespace game
