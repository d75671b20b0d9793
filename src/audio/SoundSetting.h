#pragma once
#include <string_view>

namespace eng {
class Preferences;
}

namespace game {

// Whether the game is heard at all: the parents' switch in the building turns music and sounds off
// together and the choice is kept in the preferences across runs. Anything but a clear "off" kept
// there (a missing key, a text, a number other than 0 or 1) counts as on, so that a damaged store
// never leaves a child's game silent.
struct SoundSetting {
  static constexpr std::string_view kKey = "soundOn";

  static bool IsOn(const eng::Preferences& prefs);
  static void Keep(eng::Preferences& prefs, bool on);
};

}  // namespace game
