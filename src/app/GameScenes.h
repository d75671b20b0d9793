#pragma once
#include <optional>
#include <string>

namespace eng {
class Runtime;
}

namespace app {

// The game scene shown: the active root of the top-level scene "Main" among the building
// ("SelectRoom") and the six floors; the in-game loading screen is not a game scene. Empty before
// "Main" is loaded.
std::optional<std::string> shownGameScene(eng::Runtime& runtime);

}  // namespace app
