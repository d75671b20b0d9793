#include "props/SetHintLanguage.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(SetHintLanguage)

void SetHintLanguage::describe(eng::FieldTable<SetHintLanguage>& t) {
  t.field("englishs", &SetHintLanguage::englishs).field("chineses", &SetHintLanguage::chineses);
}

void SetHintLanguage::onStart() {
  // Unpaired lists would hide a label with no partner to take its place: leave every label alone.
  if (englishs.size() != chineses.size()) {
    runtime().log().debug("中英文个数不一样");
    return;
  }
  bool zh = DontDestory::Instance(runtime()).Iszh();
  for (size_t i = 0; i < chineses.size(); ++i) {
    if (eng::Node* label = chineses[i].get()) label->setActive(zh);
    if (eng::Node* label = englishs[i].get()) label->setActive(!zh);
  }
}

}  // namespace game
