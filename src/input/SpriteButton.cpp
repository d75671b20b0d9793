/*
 * Each button checks new presses against its own sprite, then compares its sorting order with the
 * other buttons' sprites under the same point. No central dispatcher is involved: every button
 * reaches the verdict by itself from the list it gathered at start.
 */
#include "input/SpriteButton.h"

#include <algorithm>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "input/SceneProperty.h"

namespace game {

ENG_REGISTER_COMPONENT(SpriteButton)

namespace {

// Tests x and y only, edges included, so depth plays no part; a sprite without bounds is never
// hit.
bool Covers(eng::SpriteRenderer& sprite, glm::vec2 world) {
  std::optional<eng::Bounds> b = sprite.bounds();
  if (!b) return false;
  glm::vec3 lo = b->min(), hi = b->max();
  return world.x >= lo.x && world.x <= hi.x && world.y >= lo.y && world.y <= hi.y;
}

}  // namespace

void SpriteButton::describe(eng::FieldTable<SpriteButton>& t) {
  t.field("Sr", &SpriteButton::Sr)
      .field("MyOnClick", &SpriteButton::MyOnClick)
      .field("AllSpriteBtn", &SpriteButton::AllSpriteBtn)
      .field("MaxLayer", &SpriteButton::MaxLayer);
}

void SpriteButton::onStart() {
  if (!Sr.live()) Sr = getComponent<eng::SpriteRenderer>();
  AllSpriteBtn.clear();
  eng::Scene* own = node().scene();
  runtime().forEachNode([&](eng::Node& n) {
    if (n.scene() != own) return;
    for (SpriteButton* button : n.getComponents<SpriteButton>()) {
      eng::SpriteRenderer* sprite = button->Sr.live();
      // Another button may not have started yet and so have no Sr; its node's sprite is taken
      // instead, as its own start would do.
      if (!sprite) sprite = n.getComponent<eng::SpriteRenderer>();
      if (sprite) AllSpriteBtn.emplace_back(sprite);
    }
  });
}

void SpriteButton::onUpdate() {
  eng::SpriteRenderer* own = Sr.live();
  if (!own) return;
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  if (!cam) return;
  for (const eng::Touch& touch : runtime().input().touches()) {
    if (touch.phase != eng::TouchPhase::Began) continue;
    glm::vec2 world(cam->screenToWorldPoint(glm::vec3(touch.position, 0)));
    if (!Covers(*own, world)) continue;
    // The top-most of the sprite buttons under this press answers it.
    int top = own->sortingOrder;
    // Sprites that are gone, disabled or not under the press cannot block this one.
    for (const eng::Ref<eng::SpriteRenderer>& ref : AllSpriteBtn)
      if (eng::SpriteRenderer* other = ref.live();
          other && other->isActiveAndEnabled() && Covers(*other, world))
        top = std::max(top, other->sortingOrder);
    MaxLayer = top;
    // With orders 3 and 5 under the press, both buttons compute 5 and only the second fires;
    // buttons sharing the top order all fire.
    if (own->sortingOrder == MaxLayer) MyOnClick.invoke();
    // The first new press on this sprite settles the frame, so two fingers landing together raise
    // one click.
    return;
  }
}

}  // namespace game
