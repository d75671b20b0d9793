#pragma once
#include "items/Toys.h"

namespace game {

// A pair of wings: a toy that, let go over a character's back, is worn there. Its child "Point" is the
// spot between the shoulders that meets the back.
class CharaWing : public Toys {
  ENG_COMPONENT(CharaWing, Toys)

 public:
  CharaWing();
  static void describe(eng::FieldTable<CharaWing>&) {}
  void Reset() override;

 protected:
  void onCreate() override;

 private:
  void WingDefaults();
};

}  // namespace game
