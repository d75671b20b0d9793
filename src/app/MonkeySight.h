#pragma once
#include <glm/glm.hpp>
#include <vector>

namespace eng {
class Runtime;
}

namespace app {

// What a child at the screen can see to touch right now, as screen points (pixels, origin bottom-left),
// each on the screen and in front of the camera that shows it.
struct MonkeySight {
  std::vector<glm::vec2> items;    // live items a finger can pick up (a TouchItem with an enabled box)
  std::vector<glm::vec2> ways;     // floor buttons and the back control, which lead to another scene
  std::vector<glm::vec2> buttons;  // other UI buttons and touchable props
  std::vector<glm::vec2> spots;    // containers and the bin, where carried items are dropped
};

// Looks over every active node of every loaded scene.
MonkeySight lookAround(eng::Runtime& runtime);

}  // namespace app
