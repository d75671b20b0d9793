/*
 * Answers which character slots a figure offers for a title, from a map built once over its direct
 * children and filtered for slots that are still alive.
 */
#include "props/RenModel.h"

#include "characters/CharaVessel.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(RenModel)

void RenModel::describe(eng::FieldTable<RenModel>&) {}

void RenModel::Group() {
  grouped_ = true;
  for (auto& child : node().children())
    for (CharaVessel* slot : child->getComponents<CharaVessel>()) slots_[slot->Mytitle].emplace_back(slot);
}

std::vector<ICharaSlot*> RenModel::SlotsOf(_MyTitleEnum title) {
  // The scan is not repeated, so slots added to the children afterwards are not found.
  if (!grouped_) Group();
  std::vector<ICharaSlot*> out;
  if (auto it = slots_.find(title); it != slots_.end())
    for (const eng::Ref<CharaVessel>& ref : it->second)
      if (CharaVessel* slot = ref.live()) out.push_back(slot);
  return out;
}

}  // namespace game
