#pragma once
#include <glm/glm.hpp>

#include "engine/core/Types.h"

namespace eng {
class Node;
class SpriteRenderer;
}  // namespace eng

namespace game {

// Small position and box helpers. The box tests ignore depth because the game's items overlap in x and
// y while standing at different z.
struct MyUtil {
  MyUtil() = delete;

  // One coordinate of the world position; the other two stay.
  static void SetX(eng::Node& node, float x);
  static void SetY(eng::Node& node, float y);
  static void SetZ(eng::Node& node, float z);
  // One coordinate of the local position; the other two stay.
  static void SetLocalX(eng::Node& node, float x);
  static void SetLocalY(eng::Node& node, float y);
  static void SetLocalZ(eng::Node& node, float z);

  // The middle of the box's top face and of its bottom face.
  static glm::vec3 GetUpPoint(const eng::Bounds& box);
  static glm::vec3 GetDownPoint(const eng::Bounds& box);

  // Whether the boxes overlap once `other` is moved to `box`'s depth; touching counts.
  static bool Intersects_IgnoreZ(const eng::Bounds& box, eng::Bounds other);
  // Whether the box holds (point.x, point.y) at its own depth; the faces count as inside.
  static bool Contains_IgnoreZ(const eng::Bounds& box, glm::vec3 point);

  // Keeps the sprite's colour and sets its alpha.
  static void SetColorA(eng::SpriteRenderer& sprite, float alpha);
};

}  // namespace game
