#pragma once

namespace eng {
class Node;
}  // namespace eng

namespace game {

// Puts a loose item under the active scene root, keeping its world place. Without a known active
// scene root (a bare game state) it becomes a root of its own scene.
void MoveToActiveScene(eng::Node& node);

}  // namespace game
