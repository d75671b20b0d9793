#pragma once
#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "vessels/Vessel.h"

namespace game {

class AudioSourceItem;

// A grill: food put on it smokes (one smoke per piece, however often it is put back) and the grill
// sizzles while anything lies on it, one sound for all of them.
class BarbecueVessel : public Vessel {
  ENG_COMPONENT(BarbecueVessel, Vessel)

 public:
  BarbecueVessel();

  SoundType soundType = SoundType::none;  // the sizzle, looped
  eng::Ref<AudioSourceItem> sourceItem;   // the sizzle playing

  static void describe(eng::FieldTable<BarbecueVessel>& t);

  bool Sizzling() const;

 protected:
  void onStart() override;

 private:
  void FoodOn(Goods* goods);
  void FoodOff();
};

}  // namespace game
