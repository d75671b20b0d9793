#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <span>
#include <vector>

namespace eng {

class Camera;
class Canvas;
class Component;
class Graphic;
class Node;

// One UI element under a screen point. The pointers are good for the current frame only.
struct UiHit {
  Node* node = nullptr;
  Component* target = nullptr;  // the graphic or collider hit
  Graphic* graphic = nullptr;   // null when the element is a collider inside the canvas
  Canvas* canvas = nullptr;     // the outermost canvas it lies in
  Camera* camera = nullptr;     // the camera that shows the canvas
  glm::vec3 worldPosition{0};
};

// The UI ray cast: every UI element under the screen point, front first. The elements are the graphics
// with raycastTarget set, and the colliders (3D boxes and 2D shapes) placed inside a canvas, each seen
// by its canvas's camera; a node counts once. Order: canvases as given (front first), inside a canvas
// the reverse of the drawing order (a later sibling before an earlier one, a child before its parent).
// Skipped: inactive nodes, disabled components, nodes on a layer in ignoreLayers or on a layer the
// canvas's camera does not draw, and points outside a Mask above the element.
std::vector<UiHit> raycastCanvases(std::span<Canvas* const> canvasesFrontFirst, glm::vec2 screen,
                                   uint32_t ignoreLayers = 0);

}  // namespace eng
