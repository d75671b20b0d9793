#pragma once
#include <glm/glm.hpp>
#include <optional>

#include "app/Script.h"

namespace eng {
class Node;
class Runtime;
}  // namespace eng

namespace app {

// The screen point (pixels, origin bottom-left) where a finger aimed at the target lands right now.
// A node target is the centre of its 3D box collider, else of its 2D collider's bounds, seen by the
// main camera, else of its UI rectangle, seen by its canvas's camera, else its position, seen by the
// main camera; the offset moves the point in world units. A node path "Main/Floor1/**/Teddy" means the
// node named Teddy anywhere below Main/Floor1 (an active one first). Throws TargetNotFound
// when the node (or the camera needed to see a world point) is not there.
glm::vec2 resolveTarget(eng::Runtime& runtime, const Target& target);

// Where a finger aimed at the node lands right now (the node rules above, no offset), with the distance
// along the view of the camera that sees it in z (negative: behind it); nullopt when no camera sees it.
std::optional<glm::vec3> aimAtNode(eng::Runtime& runtime, const eng::Node& node);

}  // namespace app
