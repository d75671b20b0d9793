#pragma once

namespace eng {
class Runtime;
}  // namespace eng

namespace game {

// A lamp's one step on the room's night shade: switching a light off darkens it by a step, switching
// one on lightens it (`MyGlobalLight.ChangeLight`, one step); without a shade nothing happens, so lamps
// work in rooms that have none.
void ChangeNightShade(eng::Runtime& runtime, bool addDark);

}  // namespace game
