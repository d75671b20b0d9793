/*
 * Adds back hair and a sorting group to the switch between loose and worn. The base swaps
 * colliders and pictures first; then the group and the hair go opposite ways, the group on while
 * loose and the hair active while worn.
 */
#include "dressup/TouShi_WithBackHair.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(TouShi_WithBackHair)

void TouShi_WithBackHair::describe(eng::FieldTable<TouShi_WithBackHair>& t) {
  t.field("backHair", &TouShi_WithBackHair::backHair)
      .field("_sortingGroup", &TouShi_WithBackHair::_sortingGroup);
}

void TouShi_WithBackHair::EnableColl(bool isInTou) {
  TouShi::EnableColl(isInTou);
  // Looked up when still unset, and a piece without a group simply skips this step.
  if (!_sortingGroup.get()) _sortingGroup = node().getComponent<eng::SortingGroup>();
  if (eng::SortingGroup* group = _sortingGroup.get()) group->setEnabled(!isInTou);
  if (eng::Node* hair = backHair.get()) {
    hair->setActive(isInTou);
    if (auto* sr = hair->getComponent<eng::SpriteRenderer>()) sr->sortingOrder = kBackHairSorting;
  }
}

}  // namespace game
