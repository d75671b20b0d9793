#include "props/ClickToCreateEffect.h"

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "foundation/NodePool.h"

namespace game {

ENG_REGISTER_COMPONENT(ClickToCreateEffect)

void ClickToCreateEffect::describe(eng::FieldTable<ClickToCreateEffect>& t) {
  t.field("effect", &ClickToCreateEffect::effect)
      .field("createPoint", &ClickToCreateEffect::createPoint)
      .field("soundType", &ClickToCreateEffect::soundType)
      .field("sourceItem", &ClickToCreateEffect::sourceItem)
      .method("CreateEffect", &ClickToCreateEffect::CreateEffect);
}

void ClickToCreateEffect::onStart() {
  MyCollButton::onStart();
  OnMouseClick.add(*this, [this] { CreateEffect(); });
}

void ClickToCreateEffect::CreateEffect() {
  AudioSourceItem* playing = sourceItem.live();
  if (!playing || playing->audioname != SoundTypeName(soundType))
    sourceItem = AudioManager::Instance(runtime()).PlaySound(soundType);
  if (!template_ && !missing_ && !effect.empty()) {
    template_ = runtime().resources().loadTemplate(effect);
    missing_ = !template_;
    if (missing_) runtime().log().warning(node().name() + " has no effect " + effect);
  }
  if (!template_) return;
  eng::Node* at = createPoint.live();
  glm::vec3 where = at ? at->position() : clickPos_W;
  eng::Node& puff =
      NodePool::Instance(runtime()).CreateObject(effect, *template_, where, glm::quat(1, 0, 0, 0), nullptr);
  puff.setActive(true);
}

}  // namespace game
