/*
 * Fades a cover image by counting its opacity down in game time, then destroys the node once
 * nothing is left to see.
 */
#include "scenes/LoadingPanel.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace game {

ENG_REGISTER_COMPONENT(LoadingPanel)

void LoadingPanel::describe(eng::FieldTable<LoadingPanel>& t) {
  t.field("image", &LoadingPanel::image).field("value", &LoadingPanel::value);
}

void LoadingPanel::onCreate() { image = getComponent<eng::Image>(); }

void LoadingPanel::onUpdate() {
  if (value > 0) value -= runtime().time().deltaTime;
  // The last step can overshoot below zero, so the alpha is clamped.
  if (eng::Image* img = image.get()) img->color = {1, 1, 1, std::max(value, 0.0f)};
  if (value <= 0) runtime().destroy(node());
}

}  // namespace game
