#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {

// Clips the UI below its node to its rectangle: images are cut at its edges (turned ones too) and a
// finger outside it hits nothing below it. The rectangle is the RectTransform on the same node. Sprites
// of the world placed below it are not clipped.
class Mask : public Component {
  ENG_COMPONENT(Mask, Component)
 public:
  bool showMaskGraphic = true;  // whether the image on the mask's own node is drawn

  static void describe(FieldTable<Mask>& t);

  // Whether the world point, seen along the node's local z, lies inside the rectangle.
  bool containsWorldPoint(const glm::vec3& world) const;
  // Cuts a convex world polygon (corners in order around it, in the mask's plane) to the rectangle.
  void clip(std::vector<glm::vec3>& polygon) const;

  // The same for every enabled mask on the node and its ancestors.
  static bool visibleThroughMasks(const Node& node, const glm::vec3& world);
  // Returns whether any mask applied.
  static bool clipByMasks(const Node& node, std::vector<glm::vec3>& polygon);

 protected:
  void onCreate() override;
};

}  // namespace eng
