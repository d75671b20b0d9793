#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A sign drawn by an animation: shows its Chinese or its English picture in one slot of the node's
// armature, by the game's language, shortly after start (once the armature has bound its slots).
class SetLanguage_DB : public eng::Component {
  ENG_COMPONENT(SetLanguage_DB, eng::Component)

 public:
  static constexpr float kDelaySeconds = 0.2f;

  std::string slotName;
  int index_CH = 0;
  int index_EN = 1;

  static void describe(eng::FieldTable<SetLanguage_DB>& t);

 protected:
  void onStart() override;
};

}  // namespace game
