#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>

#include "engine/ui/PointerEventData.h"

namespace eng {

class Canvas;
class Node;
class Runtime;

// What a finger at the screen point presses: the front UI element (see raycastCanvases), else the
// nearest 3D box collider on the main camera's ray, else the 2D collider at the world point nearest
// the viewer. Colliders inside a canvas count as UI only. Layers in ignoreLayers, and layers the main
// camera does not draw, are looked through.
PointerHit raycastPointer(Runtime& runtime, std::span<Canvas* const> canvasesFrontFirst, glm::vec2 screen,
                          uint32_t ignoreLayers);

// Whether the node lies in a canvas (a Canvas on it or an ancestor).
bool isInCanvas(const Node& node);

}  // namespace eng
