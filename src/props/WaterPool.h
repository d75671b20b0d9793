#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class AudioSourceItem;

// A tap that fills a pool: on a tap of its button the water pours (its height grows) and the pool
// spreads out, running water heard meanwhile; another tap turns the water off and the pool drains.
class WaterPool : public eng::Component {
  ENG_COMPONENT(WaterPool, eng::Component)

 public:
  static constexpr float kPourSeconds = 0.5f;
  static constexpr float kSpreadSeconds = 2;

  eng::Ref<eng::Node> water;  // the first child when not set
  eng::Ref<eng::Node> pool;   // the second child
  bool isOpenWater = false;
  glm::vec3 startPoolScale{1};
  eng::TweenHandle pool_Tween;
  eng::TweenHandle water_Tween;
  eng::Ref<AudioSourceItem> sourceItem;

  static void describe(eng::FieldTable<WaterPool>& t);

  void Toggle();

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void StartSound();
  void StopSound();
};

}  // namespace game
