#include "audio/SoundSetting.h"

#include "engine/io/Preferences.h"

namespace game {

bool SoundSetting::IsOn(const eng::Preferences& prefs) {
  // getFloat, not getInt: a fraction such as 0.5 would truncate to 0 and read as off.
  return prefs.getFloat(kKey, 1) != 0;
}

void SoundSetting::Keep(eng::Preferences& prefs, bool on) { prefs.setInt(kKey, on ? 1 : 0); }

}  // namespace game
