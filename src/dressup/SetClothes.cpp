/*
 * Keeps the name of the worn outfit and leaves the drawing to the handlers its owner has bound. A
 * change undresses first, stores the new name and only then calls the dress handlers, so they
 * start from a cleared thing.
 */
#include "dressup/SetClothes.h"

#include "audio/AudioManager.h"
#include "audio/SoundType.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(SetClothes)

void SetClothes::describe(eng::FieldTable<SetClothes>& t) {
  t.field("clothesType", &SetClothes::clothesType)
      .field("clothesName", &SetClothes::clothesName)
      .field("forHitPoint", &SetClothes::forHitPoint)
      .field("undressClothes", &SetClothes::undressClothes)
      .field("changeClothes", &SetClothes::changeClothes);
}

void SetClothes::UndressClothes() {
  // Cleared before the handlers run, so one that asks IsDressed is told the thing is bare.
  clothesName.clear();
  if (undressClothes.empty()) {
    runtime().log().error("没有绑定脱衣方法");
    return;
  }
  undressClothes();
}

void SetClothes::ChangeClothes(const std::string& wanted) {
  const std::string name = wanted;  // a copy: `wanted` may be this very clothesName, cleared below
  runtime().log().debug("换的衣服名字*********" + name);
  UndressClothes();
  clothesName = name;
  if (name.empty()) return;
  if (changeClothes.empty()) {
    runtime().log().error("没有绑定换装方法");
    return;
  }
  // Only something at or under a character makes the sound; other dressable things change
  // silently.
  if (node().getComponentInParent<Character>())
    AudioManager::Instance(runtime()).PlaySound(SoundType::ChangeClothes);
  changeClothes(name);
}

}  // namespace game
