#include "props/NightShadeHook.h"

#include "props/MyGlobalLight.h"

namespace game {

void ChangeNightShade(eng::Runtime& runtime, bool addDark) {
  // Only a shade that exists: a lamp does not make one in a scene that has none.
  if (MyGlobalLight* shade = MyGlobalLight::Existing(runtime); shade && shade->enabled())
    shade->ChangeLight(addDark, 1);
}

}  // namespace game
