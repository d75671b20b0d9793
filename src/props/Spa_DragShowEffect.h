#pragma once
#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class ParticleSystem;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class AudioSourceItem;
class Goods;

// On an item that foams while it is carried (a sponge, a bubble bottle): its particles flow and its
// sound plays only while a finger holds it.
class Spa_DragShowEffect : public eng::Component {
  ENG_COMPONENT(Spa_DragShowEffect, eng::Component)

 public:
  eng::Ref<eng::ParticleSystem> part;  // the first particles below the node when not set
  SoundType playSound = SoundType::none;
  eng::Ref<AudioSourceItem> sourceItem;
  float rateOverTime = 0;  // the particles' own rates, kept while they are held at 0
  float rateOverDistance = 0;
  eng::Ref<Goods> goods;

  static void describe(eng::FieldTable<Spa_DragShowEffect>& t);

 protected:
  void onStart() override;

 private:
  void Held();
  void Released();
};

}  // namespace game
