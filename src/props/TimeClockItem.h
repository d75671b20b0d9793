#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/io/Device.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class TextRenderer;
}  // namespace eng

namespace game {

// A digital clock face on a text node: the device's hour and minute ("9:05"), the colon shown for the
// first half of every second and hidden (drawn transparent, so the digits keep their place) for the
// second half.
class TimeClockItem : public eng::Component {
  ENG_COMPONENT(TimeClockItem, eng::Component)

 public:
  static constexpr float kColonSeconds = 0.5f;

  eng::Ref<eng::TextRenderer> textMesh;  // the node's text, taken once
  bool isInit = false;

  static void describe(eng::FieldTable<TimeClockItem>& t);

  // Shows the time with the colon, and hides the colon half a second later.
  void UpdateTime(eng::LocalTime t);

  // "9:05", or "9<color=#00000000>:</color>05" with the colon hidden.
  static std::string FaceText(eng::LocalTime t, bool colonShown);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  eng::ListenerToken listening_{};
};

}  // namespace game
