#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "engine/tween/Tween.h"
#include "foundation/MonoSingleton.h"
#include "furniture/OutLineMatType.h"
#include "furniture/furnitureType.h"

namespace eng {
template <class T>
class FieldTable;
struct Sprite;
}  // namespace eng

namespace game {

// The outlines of the furniture kinds met on the shown floor, made once per kind and shared by every
// piece of that kind, and the three outline looks. Leaving a floor for the building empties the
// cache, so one floor's outline pictures are not kept on the next.
class FurnitureOutlines : public MonoSingleton<FurnitureOutlines> {
  ENG_COMPONENT(FurnitureOutlines, MonoSingleton<FurnitureOutlines>)

 public:
  static constexpr float kLineWidth = 12;  // pixels around the pictures
  static constexpr float kSoftness = 4;    // pixels over which the edge fades out
  static constexpr float kRedLow = 0.1f;   // the red look's pulse, as an edge threshold
  static constexpr float kRedHigh = 0.5f;
  static constexpr float kRedPulseSeconds = 1;  // one way

  // One kind's outline: the picture, and where its centre sits from the piece's node.
  struct Kind {
    std::shared_ptr<const eng::Sprite> sprite;
    glm::vec3 localCenter{0};
    int users = 0;            // pieces showing it
    uint64_t generation = 0;  // which filling of the cache made it
  };

  int madeCount = 0;             // outlines made since the game started
  float redThershold = kRedLow;  // the red look's edge threshold now (pulsing)

  static void describe(eng::FieldTable<FurnitureOutlines>& t);

  // The colour a look draws the white outline picture with now.
  eng::Color ColorOf(OutLineMatType look) const;

  Kind* Find(furnitureType type);
  Kind& Store(furnitureType type, std::shared_ptr<const eng::Sprite> sprite, glm::vec3 localCenter);
  // A piece no longer shows its kind's outline; the last one out drops the kind. A piece that took
  // its outline before the cache was last emptied counts for nothing in the new one.
  void Release(furnitureType type, uint64_t generation);
  uint64_t Generation() const { return generation_; }
  void Clear();
  size_t KindCount() const { return kinds_.size(); }

 protected:
  void Init() override;

 private:
  std::map<furnitureType, Kind> kinds_;
  uint64_t generation_ = 1;
  eng::TweenHandle pulse_;
};

}  // namespace game
