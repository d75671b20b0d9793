/*
 * Makes a node follow the pointer in x and y while its depth stays tied to where it stood at the
 * press. onStart leaves the node with a collider of the chosen dimensionality, which the pointer
 * events need; onPointerDown then stores the depth that each onDrag uses.
 */
#include "input/ModelDrag.h"

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "input/SceneProperty.h"

namespace game {

ENG_REGISTER_COMPONENT(ModelDrag)

void ModelDrag::describe(eng::FieldTable<ModelDrag>& t) {
  t.field("dimensionality", &ModelDrag::dimensionality)
      .field("box2D", &ModelDrag::box2D)
      .field("box", &ModelDrag::box)
      .field("isClick", &ModelDrag::isClick)
      .field("offset", &ModelDrag::offset);
}

void ModelDrag::onStart() {
  eng::Runtime& rt = runtime();
  eng::EventSystem::ensure(rt);
  if (dimensionality == Dimensionality::_2D) {
    if (auto* box3 = getComponent<eng::BoxCollider>()) rt.destroy(*box3);
    box.reset();
    auto* flat = getComponent<eng::BoxCollider2D>();
    box2D = flat ? flat : &node().addComponent<eng::BoxCollider2D>();
  } else {
    if (auto* flat = getComponent<eng::BoxCollider2D>()) rt.destroy(*flat);
    box2D.reset();
    auto* box3 = getComponent<eng::BoxCollider>();
    box = box3 ? box3 : &node().addComponent<eng::BoxCollider>();
  }
}

void ModelDrag::onPointerDown(eng::PointerEventData& data) {
  isClick = true;
  // Fixed for the whole drag: with z 5 and offset.z -1 every step gives 4, where adding to the
  // current z would give 4, 3, 2.
  pressZ_ = node().position().z;
}

void ModelDrag::onDrag(eng::PointerEventData& data) {
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  if (!cam) return;
  // Only x and y of this point are used, so the node's origin goes to the pointer plus offset,
  // wherever it was grabbed.
  glm::vec3 w = cam->screenToWorldPoint(glm::vec3(data.position, 0));
  node().setPosition({w.x + offset.x, w.y + offset.y, pressZ_ + offset.z});
}

void ModelDrag::onPointerUp(eng::PointerEventData& data) { isClick = false; }

}  // namespace game
