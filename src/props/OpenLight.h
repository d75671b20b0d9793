#pragma once
#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "input/MyCollButton.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// A lamp: its light is the first child node (a glow picture), shown while the lamp is on. A tap plays
// the lamp's sound (clickLight when none is set), switches the light and moves the night shade one step.
// A lamp whose light the scene left out says so in the log and still clicks.
class OpenLight : public MyCollButton {
  ENG_COMPONENT(OpenLight, MyCollButton)

 public:
  SoundType playSound = SoundType::none;
  eng::Ref<eng::Node> light_SR;  // the first child node when not set

  bool IsOn() const;
  void Switch();

  static void describe(eng::FieldTable<OpenLight>& t);

 protected:
  void onStart() override;

 private:
  bool on_ = false;  // what the light shows, kept also for a lamp without one
};

}  // namespace game
