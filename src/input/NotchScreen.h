#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Types.h"
#include "engine/reflect/EnumNames.h"
#include "foundation/GameEvents.h"
#include "foundation/MonoSingleton.h"

namespace eng {
class Device;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Which way the device is held. Landscape-left has the notch on the left of the screen.
enum class ScreenOrientation { Unknown, Portrait, LandscapeLeft, LandscapeRight };

// The device's orientation as far as it tells: portrait when taller than wide; in landscape the side
// of the notch, read from where the safe area leaves a margin (a notch on the right means
// landscape-right; no margin counts as landscape-left).
ScreenOrientation CurrentScreenOrientation(const eng::Device& device);

// Keeps the cameras' drawing clear of a notch: when the device turns, the viewport in force changes and
// every NotchScreen_Cam hears of it.
class NotchScreen : public MonoSingleton<NotchScreen> {
  ENG_COMPONENT(NotchScreen, MonoSingleton<NotchScreen>)

 public:
  eng::Rect _landScapeLeftRect;  // viewports (fractions of the screen), each worked out when first needed
  eng::Rect _landScapeRightRect;
  RectEvent onScreenRotate;
  ScreenOrientation screenOrientation = ScreenOrientation::Unknown;  // the last orientation seen
  eng::Rect nowCamRect{0, 0, 1, 1};                                  // the viewport in force

  static void describe(eng::FieldTable<NotchScreen>& t);

  // Drawing starts after a notch on the left / ends before a notch on the right.
  eng::Rect LandScapeLeftRect();
  eng::Rect LandScapeRightRect();

 protected:
  void Init() override;
  void onUpdate() override;

 private:
  bool haveLeft_ = false;
  bool haveRight_ = false;
};

}  // namespace game

template <>
struct eng::EnumNames<game::ScreenOrientation> {
  static constexpr std::pair<game::ScreenOrientation, std::string_view> table[] = {
      {game::ScreenOrientation::Unknown, "Unknown"},
      {game::ScreenOrientation::Portrait, "Portrait"},
      {game::ScreenOrientation::LandscapeLeft, "LandscapeLeft"},
      {game::ScreenOrientation::LandscapeRight, "LandscapeRight"},
  };
};
