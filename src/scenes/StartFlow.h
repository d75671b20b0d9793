#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The start screen's way on: after a short pause it replaces the start screen with the loading screen.
// Stands in for the start button until the start screen's own animation takes this over.
class StartFlow : public eng::Component {
  ENG_COMPONENT(StartFlow, eng::Component)

 public:
  static void describe(eng::FieldTable<StartFlow>& t);

  float delay = 1.0f;                 // seconds (real time) the start screen stays up
  std::string nextScene = "Loading";  // the top-level scene loaded alone afterwards

 protected:
  void onEnable() override { waited_ = 0; }
  void onUpdate() override;

 private:
  float waited_ = 0;
  bool done_ = false;
};

}  // namespace game
