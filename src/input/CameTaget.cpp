#include "input/CameTaget.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(CameTaget)

void CameTaget::describe(eng::FieldTable<CameTaget>& t) {
  t.field("Target", &CameTaget::Target).field("offset", &CameTaget::offset);
}

void CameTaget::onStart() { baseY_ = node().position().y; }

void CameTaget::onUpdate() {
  eng::Node* target = Target.live();
  // A floor's own camera cannot name the main camera, which lies outside the floor: it follows that one.
  if (!target) {
    eng::Camera* main = eng::Camera::main(runtime());
    target = main && &main->node() != &node() ? &main->node() : nullptr;
  }
  if (!target) return;
  glm::vec3 p{target->position().x + offset.x, baseY_ + offset.y, offset.z};
  if (p.x <= kMinX)
    p = {kMinX, 0, -10};
  else if (p.x >= kMaxX)
    p = {kMaxX, 0, -10};
  node().setPosition(p);
}

}  // namespace game
