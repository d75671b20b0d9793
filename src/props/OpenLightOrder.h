#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "input/MyCollButton.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// A row of lights (fairy lights, a chandelier's candles) switched by one tap: they go on or off one
// after another, `spacing` seconds apart, with the lamp click; the row takes no tap until the last one
// has switched, and moves the night shade one step.
class OpenLightOrder : public MyCollButton {
  ENG_COMPONENT(OpenLightOrder, MyCollButton)

 public:
  bool isLighting = true;
  float spacing = 0.2f;
  std::vector<eng::Ref<eng::Node>> lightObjs;  // shown while lighting, in the order they switch

  void Switch();

  static void describe(eng::FieldTable<OpenLightOrder>& t);

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  eng::Routine SetLights(float pause);
  void ShowAll();

  eng::RoutineHandle setting_;
};

}  // namespace game
