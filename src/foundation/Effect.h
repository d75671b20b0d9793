#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// Ends a short-lived effect node `delayTime` seconds after it is enabled. The end runs on the shared
// routine host, so it still comes when the effect's parent is switched off meanwhile; enabling the node
// again restarts the wait.
class Effect : public eng::Component {
  ENG_COMPONENT(Effect, eng::Component)

 public:
  enum class DestroyType : int {
    nodePoolCollect = 0,  // deactivate, so that the pool hands the node out again
    destroy = 1,          // destroy the node
    justHide = 2,         // deactivate, leaving the pool out of it
  };

  DestroyType destroyType = DestroyType::nodePoolCollect;
  float delayTime = 1;
  eng::RoutineHandle hide_Coro;  // the pending end

  static void describe(eng::FieldTable<Effect>& t);

 protected:
  void onEnable() override;

 private:
  void End();
};

}  // namespace game

template <>
struct eng::EnumNames<game::Effect::DestroyType> {
  static constexpr std::pair<game::Effect::DestroyType, std::string_view> table[] = {
      {game::Effect::DestroyType::nodePoolCollect, "nodePoolCollect"},
      {game::Effect::DestroyType::destroy, "destroy"},
      {game::Effect::DestroyType::justHide, "justHide"},
  };
};
