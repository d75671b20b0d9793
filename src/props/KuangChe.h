#pragma once
#include <glm/glm.hpp>

#include "audio/SoundType.h"
#include "engine/core/Ref.h"
#include "input/TouchItem.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

class AudioSourceItem;

// 矿车, a cart on rails: dragged along its track between the two ends (or anywhere in the rectangle
// they span), its wheels turning with the drag and its rumble heard while held.
class KuangChe : public TouchItem {
  ENG_COMPONENT(KuangChe, TouchItem)

 public:
  enum class MoveType : int { line = 0, area = 1 };

  eng::Ref<eng::Node> left_Tf;  // the track's ends
  eng::Ref<eng::Node> right_Tf;
  float wheelRotate = 90;  // degrees per world unit
  bool freezeZ = true;
  MoveType moveType = MoveType::line;
  eng::Ref<eng::Node> lWheel;  // "WheelL"
  eng::Ref<eng::Node> rWheel;  // "WheelR"
  glm::vec3 lastPos{0};
  SoundType moveSound = SoundType::none;
  eng::Ref<AudioSourceItem> sourceItem;

  static void describe(eng::FieldTable<KuangChe>& t);

  // Called on every drag step, for kinds that add to it.
  virtual void OnKuangCheMove() {}
  void DragMove() override;

 protected:
  void onStart() override;

 private:
  void Down();
  void Release();
  glm::vec3 grab_{0};  // the cart's place less the finger's at touch-down
};

}  // namespace game

template <>
struct eng::EnumNames<game::KuangChe::MoveType> {
  static constexpr std::pair<game::KuangChe::MoveType, std::string_view> table[] = {
      {game::KuangChe::MoveType::line, "line"},
      {game::KuangChe::MoveType::area, "area"},
  };
};
