/*
 * Shows an effect on the eater's head a short while after the bite. EatFoodCall finds the
 * Character above the target vessel, loads the template and schedules the rest; a missing path,
 * eater, template or head just means no effect. The delayed step holds the eater and the template
 * itself and uses nothing of the food.
 */
#include "items/food/Food_HeadEffect.h"

#include <algorithm>

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "foundation/DelayToInvoke.h"
#include "foundation/NodePool.h"
#include "foundation/RoutineUtils.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(Food_HeadEffect)

void Food_HeadEffect::describe(eng::FieldTable<Food_HeadEffect>& t) {
  t.field("effect", &Food_HeadEffect::effect);
}

void Food_HeadEffect::EatFoodCall(Vessel& target) {
  if (effect.empty()) return;
  Character* eater = target.node().getComponentInParent<Character>();
  if (!eater) return;
  eng::Runtime& rt = runtime();
  auto tpl = rt.resources().loadTemplate(effect);
  if (!tpl) return;
  // A Ref and not a plain pointer, because the eater may be gone when the delay ends; live() is
  // checked then.
  eng::Ref<Character> who(eater);
  // On the shared runner: the food itself is shrinking away and respawning meanwhile.
  RoutineUtils::StartRoutine_z(rt, DelayToInvoke::DelayToInvokeDo(
                                       [&rt, who, tpl] {
                                         Character* c = who.live();
                                         if (!c) return;
                                         eng::Node* head = c->node().find("Head");
                                         if (!head) return;
                                         const std::string name = NodePool::TemplateName(*tpl);
                                         // Placed 0.1 below the head's position. glm::quat takes w
                                         // first, so these values mean no rotation.
                                         eng::Node& shown = NodePool::Instance(rt).CreateObject(
                                             name, *tpl, head->position() - glm::vec3(0, 0.1f, 0),
                                             glm::quat(1, 0, 0, 0), head);
                                         shown.setName(name);
                                         // Counts the effect itself as a child of the head: with
                                         // one other child the count is 2 and the index 1, with
                                         // five others it is held at 2.
                                         shown.setSiblingIndex(std::min<int>(2, int(head->childCount()) - 1));
                                       },
                                       kDelay));
}

}  // namespace game
