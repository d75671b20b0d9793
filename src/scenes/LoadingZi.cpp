/*
 * Puts a random hint picture on the sprite each time the component is enabled, choosing the list
 * by the keeper's language flag.
 */
#include "scenes/LoadingZi.h"

#include <random>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(LoadingZi)

void LoadingZi::describe(eng::FieldTable<LoadingZi>& t) {
  t.field("hint_zh", &LoadingZi::hint_zh).field("hint_en", &LoadingZi::hint_en).field("SR", &LoadingZi::SR);
}

void LoadingZi::onEnable() {
  if (!SR.get()) SR = getComponent<eng::SpriteRenderer>();
  eng::SpriteRenderer* sr = SR.get();
  const std::vector<std::string>& hints = DontDestory::Instance(runtime()).Iszh() ? hint_zh : hint_en;
  // Leaving on an empty list matters: size() - 1 would wrap to the largest size_t.
  if (!sr || hints.empty()) return;
  std::uniform_int_distribution<size_t> pick(0, hints.size() - 1);
  sr->sprite = hints[pick(runtime().random())];
}

}  // namespace game
