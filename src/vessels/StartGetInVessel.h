#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// On an item that the scene data puts inside a container: one frame after start the item enters its
// container as if dropped there, so it is counted, sorted and placed like any other.
class StartGetInVessel : public eng::Component {
  ENG_COMPONENT(StartGetInVessel, eng::Component)

 public:
  static void describe(eng::FieldTable<StartGetInVessel>& t);

 protected:
  void onStart() override;

 private:
  eng::Routine EnterAfterAFrame();
};

}  // namespace game
