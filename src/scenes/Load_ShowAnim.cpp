/*
 * Picks which of the loading screen's animations is visible while a scene switch runs. Enabling
 * reads the keeper's next and last scene, turns them into a list index, hides everything and then
 * shows that one element; disabling hides them all again.
 */
#include "scenes/Load_ShowAnim.h"

#include <random>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Node.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(Load_ShowAnim)

namespace {

// The floor number after "Floor" in a scene name, or 0.
int FloorNumber(std::string_view scene) {
  size_t at = scene.find("Floor");
  if (at == std::string_view::npos) return 0;
  int number = 0;
  // Stops at the first non-digit, so "Floor12" gives 12 and a bare "Floor" gives 0, which
  // FloorIndex turns into -1.
  for (size_t i = at + 5; i < scene.size() && scene[i] >= '0' && scene[i] <= '9'; ++i)
    number = number * 10 + (scene[i] - '0');
  return number;
}

}  // namespace

void Load_ShowAnim::describe(eng::FieldTable<Load_ShowAnim>& t) {
  t.field("animObjs", &Load_ShowAnim::animObjs);
}

int Load_ShowAnim::FloorIndex(std::string_view next, std::string_view last) {
  if (next.find("Floor") != std::string_view::npos) return FloorNumber(next) - 1;
  if (last.find("Floor") != std::string_view::npos) return FloorNumber(last) - 1;
  return -1;
}

void Load_ShowAnim::HideAll() {
  for (auto& obj : animObjs)
    if (eng::Node* n = obj.get()) n->setActive(false);
}

void Load_ShowAnim::onEnable() {
  if (animObjs.empty()) return;
  DontDestory& keeper = DontDestory::Instance(runtime());
  int index = FloorIndex(eng::enumName(keeper.nextSceneName), eng::enumName(keeper.lastSceneName));
  // Both bounds are inclusive, hence the size minus one; the early return for an empty list keeps
  // the range valid.
  if (index < 0) index = std::uniform_int_distribution<int>(0, int(animObjs.size()) - 1)(runtime().random());
  HideAll();
  // A floor number beyond the list shows nothing: index 11 with ten elements leaves all hidden.
  if (index < int(animObjs.size()))
    if (eng::Node* shown = animObjs[index].get()) shown->setActive(true);
}

void Load_ShowAnim::onDisable() { HideAll(); }

}  // namespace game
