#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "input/MyCollButton.h"

namespace eng {
class Node;
class SpriteRenderer;
}  // namespace eng

namespace game {

// A screen (the living room's TV) that shows the next picture of its list at each tap. An empty entry
// switches the screen off: the picture goes and the sleepy eyes (`eye_Obj`, when there are any) show.
class SwitchScreen : public MyCollButton {
  ENG_COMPONENT(SwitchScreen, MyCollButton)

 public:
  std::vector<std::string> screenSprs;      // picture paths; "" is a switched-off screen
  eng::Ref<eng::SpriteRenderer> screen_SR;  // the first sprite below the node when not set
  eng::Ref<eng::Node> eye_Obj;
  int nowIndex = 0;

  static void describe(eng::FieldTable<SwitchScreen>& t);

  void Next();

 protected:
  void onStart() override;

 private:
  void Show();
};

}  // namespace game
