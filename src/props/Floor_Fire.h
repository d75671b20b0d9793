#pragma once
#include "engine/core/Ref.h"
#include "input/MyCollButton.h"

namespace eng {
class Node;
class Runtime;
}  // namespace eng

namespace game {

// A fireplace lit and put out by a tap. Every fire of the loaded floors shares one crackle: the first
// fire lit starts it and it stops only when no fire burns any more.
class Floor_Fire : public MyCollButton {
  ENG_COMPONENT(Floor_Fire, MyCollButton)

 public:
  bool isOpened = false;
  eng::Ref<eng::Node> opened_Obj;  // "Opened" among the descendants when not set
  eng::Ref<eng::Node> closed_Obj;  // "Closed"

  static void describe(eng::FieldTable<Floor_Fire>& t);

  void ChangeOpenClose(bool open);
  // A fire burns somewhere in the loaded floors (active and lit).
  static bool AnyOpen(eng::Runtime& rt);

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void StartCrackle();
  void StopCrackleWhenNoneBurns();
};

}  // namespace game
