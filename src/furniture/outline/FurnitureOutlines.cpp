/*
 * Keeps outline pictures in a map by furniture type, with a count of users for each, and works out
 * the tint of each look. Store puts an entry in with no users, the caller raises the count, and
 * Release lowers it and erases the entry at zero. An endless back-and-forth tween moves the
 * threshold behind the red tint.
 */
#include "furniture/outline/FurnitureOutlines.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyEvent.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(FurnitureOutlines)

void FurnitureOutlines::describe(eng::FieldTable<FurnitureOutlines>& t) {
  t.field("madeCount", &FurnitureOutlines::madeCount).field("redThershold", &FurnitureOutlines::redThershold);
}

void FurnitureOutlines::Init() {
  eng::Runtime& rt = runtime();
  eng::Ref<FurnitureOutlines> self(this);
  redThershold = kRedLow;
  pulse_ = rt.tweens()
               .tweenValue(kRedLow, kRedHigh, kRedPulseSeconds,
                           [self](float v) {
                             if (FurnitureOutlines* o = self.live()) o->redThershold = v;
                           })
               .setLoops(-1, eng::LoopType::Yoyo)
               .setUpdate(true)
               .setTarget(*this);
  MyEvent::Instance(rt).GetMyData.add(*this, [this] {
    if (DontDestory::Instance(runtime()).nextSceneName == SceneNameType::SelectRoom) Clear();
  });
}

eng::Color FurnitureOutlines::ColorOf(OutLineMatType look) const {
  switch (look) {
    case OutLineMatType::yellow:
      return eng::Color(1, 235 / 255.0f, 4 / 255.0f, 1);
    // As the threshold swings from 0.1 to 0.5, the alpha swings from 0.9 to 0.5.
    case OutLineMatType::red:
      // #fa565d; a low threshold draws the soft edge strong, a high one faint.
      return eng::Color(250 / 255.0f, 86 / 255.0f, 93 / 255.0f, 1.0f - redThershold);
    case OutLineMatType::white:
    default:
      return eng::Color(1);
  }
}

// The pointer leads into the map itself: adding other kinds leaves it valid, but erasing this kind
// or calling Clear ends it.
FurnitureOutlines::Kind* FurnitureOutlines::Find(furnitureType type) {
  auto it = kinds_.find(type);
  return it == kinds_.end() ? nullptr : &it->second;
}

FurnitureOutlines::Kind& FurnitureOutlines::Store(furnitureType type,
                                                  std::shared_ptr<const eng::Sprite> sprite,
                                                  glm::vec3 localCenter) {
  ++madeCount;
  Kind& k = kinds_[type];
  k.sprite = std::move(sprite);
  k.localCenter = localCenter;
  k.users = 0;
  k.generation = generation_;
  return k;
}

void FurnitureOutlines::Release(furnitureType type, uint64_t generation) {
  auto it = kinds_.find(type);
  // A piece that joined in generation 1 and lets go after a Clear finds either no entry or one of
  // a newer generation, whose count must not drop.
  if (it == kinds_.end() || it->second.generation != generation) return;
  if (--it->second.users <= 0) kinds_.erase(it);
}

void FurnitureOutlines::Clear() {
  kinds_.clear();
  ++generation_;
}

}  // namespace game
