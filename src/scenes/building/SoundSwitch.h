#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "input/HoldPress.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The parents' sound switch in the building: music and sounds on or off together. It answers only a
// finger held on it for two seconds, so that a child tapping around does not silence the game; while
// held the icon swells, and a short tap shows the hourglass for a moment instead, telling a grown-up
// to hold it. The choice is kept in the preferences and holds from the next start on.
//
// Children: "On" and "Off" (the two icons, one shown) and "Hint" (shown after a short tap). Sits on a
// node with a box collider.
class SoundSwitch : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
  ENG_COMPONENT(SoundSwitch, eng::Component)

 public:
  static constexpr float kHintSeconds = 1.5f;
  static constexpr float kHeldGrowth = 0.2f;  // how much larger the icon is at the end of the hold

  float holdSeconds = HoldPress::kDefaultHoldSeconds;
  bool soundOn = true;  // what the game plays now

  void onPointerDown(eng::PointerEventData& data) override;
  void onPointerUp(eng::PointerEventData& data) override;
  // Music and sounds on or off, kept for the next runs.
  void SetSoundOn(bool on);

  static void describe(eng::FieldTable<SoundSwitch>& t);

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  // Whether a screen point is over the switch.
  bool Over(glm::vec2 screen) const;
  void ShowIcons();

  HoldPress hold_;
  eng::Ref<eng::Node> on_, off_, hint_;
  float hintLeft_ = 0;  // seconds the hint stays
};

}  // namespace game
