#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"
#include "vessels/Vessel.h"

namespace game {

// A path that carries items from point to point: a dropped item first settles on the nearest point of
// the path, then travels along it in `direction` at `speed` until the last point.
class ConveyorVessel : public Vessel {
  ENG_COMPONENT(ConveyorVessel, Vessel)

 public:
  enum class Direction : int { left = 0, right = 1 };

  static constexpr float kSettleSeconds = 0.3f;

  float speed = 1;  // world units per second
  Direction direction = Direction::right;
  GoodsEvent onMoveFinished;  // the item reached the end of the path

  static void describe(eng::FieldTable<ConveyorVessel>& t);

  void HowDoInVessel(Goods& goods, glm::vec3 dropPos) override;
  // Starts the travel from the segment the item settled on.
  virtual void ChuanSong(Goods& goods, eng::Node* leftPoint, eng::Node* rightPoint);
  // Moves the item to path point `indexPoint`, then on to the next one.
  virtual void MoveToNext(eng::Node& node, Goods& goods, int indexPoint);
  // Called as the item sets off towards a point; nothing here.
  virtual void StepMoved(Goods& /*goods*/, int /*indexPoint*/) {}

 private:
  int PathPointCount() const;
};

}  // namespace game

template <>
struct eng::EnumNames<game::ConveyorVessel::Direction> {
  static constexpr std::pair<game::ConveyorVessel::Direction, std::string_view> table[] = {
      {game::ConveyorVessel::Direction::left, "left"},
      {game::ConveyorVessel::Direction::right, "right"},
  };
};
