/*
 * Helpers that change one coordinate of a node's position, and box tests that cancel out depth by
 * moving one operand to the other's z before comparing.
 */
#include "foundation/MyUtil.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

// The axis indexes the vector: 0 is x, 1 is y, 2 is z. The whole position is read and written back
// so the other two survive.
void setWorld(eng::Node& node, int axis, float value) {
  glm::vec3 p = node.position();
  p[axis] = value;
  node.setPosition(p);
}

void setLocal(eng::Node& node, int axis, float value) {
  glm::vec3 p = node.localPosition();
  p[axis] = value;
  node.setLocalPosition(p);
}

// Boxes are apart as soon as one axis separates them. The strict comparisons let touching ranges
// pass: 0..1 meets 1..2, but not 1.5..2.
bool overlaps(const eng::Bounds& a, const eng::Bounds& b) {
  glm::vec3 amin = a.min(), amax = a.max(), bmin = b.min(), bmax = b.max();
  for (int i = 0; i < 3; ++i)
    if (amin[i] > bmax[i] || amax[i] < bmin[i]) return false;
  return true;
}

}  // namespace

void MyUtil::SetX(eng::Node& node, float x) { setWorld(node, 0, x); }
void MyUtil::SetY(eng::Node& node, float y) { setWorld(node, 1, y); }
void MyUtil::SetZ(eng::Node& node, float z) { setWorld(node, 2, z); }
void MyUtil::SetLocalX(eng::Node& node, float x) { setLocal(node, 0, x); }
void MyUtil::SetLocalY(eng::Node& node, float y) { setLocal(node, 1, y); }
void MyUtil::SetLocalZ(eng::Node& node, float z) { setLocal(node, 2, z); }

glm::vec3 MyUtil::GetUpPoint(const eng::Bounds& box) {
  // Extents are half sizes: a centre y of 2 with an extent of 0.5 puts the top at 2.5.
  return {box.center.x, box.center.y + box.extents.y, box.center.z};
}

glm::vec3 MyUtil::GetDownPoint(const eng::Bounds& box) {
  return {box.center.x, box.center.y - box.extents.y, box.center.z};
}

bool MyUtil::Intersects_IgnoreZ(const eng::Bounds& box, eng::Bounds other) {
  // Changes only the by-value copy; the caller's box keeps its depth.
  other.center.z = box.center.z;
  return overlaps(box, other);
}

bool MyUtil::Contains_IgnoreZ(const eng::Bounds& box, glm::vec3 point) {
  point.z = box.center.z;
  glm::vec3 lo = box.min(), hi = box.max();
  return glm::all(glm::greaterThanEqual(point, lo)) && glm::all(glm::lessThanEqual(point, hi));
}

void MyUtil::SetColorA(eng::SpriteRenderer& sprite, float alpha) { sprite.color.w = alpha; }

}  // namespace game
