#pragma once
#include "dressup/TouShi.h"

namespace eng {
class SortingGroup;
}  // namespace eng

namespace game {

// Headwear with hair that falls behind the head while worn (a tiara with long hair, pigtails). Worn, the
// piece's sorting group is switched off so that its pictures sort one by one against the character's:
// the hair behind the head (order -15), the worn picture in front of it.
class TouShi_WithBackHair : public TouShi {
  ENG_COMPONENT(TouShi_WithBackHair, TouShi)

 public:
  static constexpr int kBackHairSorting = -15;

  eng::Ref<eng::Node> backHair;  // the back-hair picture, shown only while worn
  eng::Ref<eng::SortingGroup> _sortingGroup;

  static void describe(eng::FieldTable<TouShi_WithBackHair>& t);

  void EnableColl(bool isInTou) override;
};

}  // namespace game
