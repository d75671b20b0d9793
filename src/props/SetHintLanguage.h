#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Node;
}  // namespace eng

namespace game {

// Labels and signs drawn twice, once per language: shows each Chinese one exactly when the device
// speaks Chinese and its English partner exactly when not. Sits on a node that is active from the
// start, so that the first frame already shows only one of each pair.
class SetHintLanguage : public eng::Component {
  ENG_COMPONENT(SetHintLanguage, eng::Component)

 public:
  std::vector<eng::Ref<eng::Node>> englishs;
  std::vector<eng::Ref<eng::Node>> chineses;  // chineses[i] says what englishs[i] says

  static void describe(eng::FieldTable<SetHintLanguage>& t);

 protected:
  void onStart() override;
};

}  // namespace game
