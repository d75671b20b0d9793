#pragma once
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "vessels/ICharaVesselPar.h"

namespace eng {
template <class T>
class FieldTable;
}

namespace game {

class CharaVessel;

// A figure that is no character but takes what is put on it as one would: a bust that wears a wig, a
// stone dragon whose mouth eats. Its body slots are the character slots on its direct children,
// grouped by their category the first time a drop asks for them.
class RenModel : public eng::Component, public ICharaVesselPar {
  ENG_COMPONENT(RenModel, eng::Component)
 public:
  static void describe(eng::FieldTable<RenModel>& t);
  eng::Node& ParNode() override { return node(); }
  std::vector<ICharaSlot*> SlotsOf(_MyTitleEnum title) override;

 private:
  void Group();
  bool grouped_ = false;
  std::map<_MyTitleEnum, std::vector<eng::Ref<CharaVessel>>> slots_;
};

}  // namespace game
