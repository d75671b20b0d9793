/*
 * Leaves the current scene by handing backSceneName to the keeper as an outward switch, and drops
 * the request while another switch is running.
 */
#include "scenes/BackScene.h"

#include "engine/reflect/Register.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(BackScene)

void BackScene::describe(eng::FieldTable<BackScene>& t) {
  t.field("backSceneName", &BackScene::backSceneName).method("GoBack", &BackScene::GoBack);
}

void BackScene::GoBack() {
  DontDestory& keeper = DontDestory::Instance(runtime());
  if (keeper.IsSwitching()) return;
  keeper.LoadSceneFakeAsync(backSceneName, false);
}

}  // namespace game
