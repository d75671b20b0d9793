/*
 * Gives two tappable props a pooled effect. Both load their template at start through
 * LoadPropTemplate and add a click listener, and each tap then goes through MakeEffect, which
 * picks the place and asks the pool for the object. ClickToCreateEffect also plays a sound before
 * that.
 */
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
ENG_REGISTER_COMPONENT(ClickCreateDropCoin)

std::shared_ptr<const eng::Template> LoadPropTemplate(eng::Component& prop, const std::string& path,
                                                      const char* what) {
  // Both failures end in a warning with the node's name and a null result, which MakeEffect takes
  // as nothing to make; `what` serves only as wording for the warning.
  eng::Runtime& rt = prop.runtime();
  if (path.empty()) {
    rt.log().warning(prop.node().name() + " names no " + what);
    return nullptr;
  }
  auto tpl = rt.resources().loadTemplate(path);
  if (!tpl) rt.log().warning(prop.node().name() + ": " + what + " \"" + path + "\" not found");
  return tpl;
}

namespace {

// An effect from the pool at the prop's point or the tap, turned as the world, as a root of its scene.
void MakeEffect(MyCollButton& prop, const std::shared_ptr<const eng::Template>& tpl,
                const eng::Ref<eng::Node>& createPoint) {
  if (!tpl) return;
  // A createPoint that is unset or no longer live falls back to the world position of the click.
  const eng::Node* point = createPoint.live();
  glm::vec3 at = point ? point->position() : prop.clickPos_W;
  NodePool::Instance(prop.runtime()).CreateObject(*tpl, at, nullptr);
}

}  // namespace

void ClickToCreateEffect::describe(eng::FieldTable<ClickToCreateEffect>& t) {
  t.field("effect", &ClickToCreateEffect::effect)
      .field("createPoint", &ClickToCreateEffect::createPoint)
      .field("soundType", &ClickToCreateEffect::soundType)
      .field("sourceItem", &ClickToCreateEffect::sourceItem)
      .method("CreateEffect", &ClickToCreateEffect::CreateEffect);
}

void ClickToCreateEffect::onStart() {
  MyCollButton::onStart();
  effect_ = LoadPropTemplate(*this, effect, "effect");
  OnMouseClick.add(*this, [this] { CreateEffect(); });
}

void ClickToCreateEffect::CreateEffect() {
  // The item kept from an earlier tap counts as still playing while its audioname matches this
  // prop's sound. Once it is gone or carries another name, the sound starts again and the new item
  // replaces it. The effect below is made either way, so quick taps can give several effects over
  // one sound.
  AudioSourceItem* held = sourceItem.get();
  bool stillPlaying = held && held->audioname == SoundTypeName(soundType);
  if (soundType != SoundType::none && !stillPlaying)
    sourceItem = AudioManager::Instance(runtime()).PlaySound(soundType);
  MakeEffect(*this, effect_, createPoint);
}

void ClickCreateDropCoin::describe(eng::FieldTable<ClickCreateDropCoin>& t) {
  t.field("effect", &ClickCreateDropCoin::effect)
      .field("createPoint", &ClickCreateDropCoin::createPoint)
      .method("Create", &ClickCreateDropCoin::Create);
}

void ClickCreateDropCoin::onStart() {
  MyCollButton::onStart();
  effect_ = LoadPropTemplate(*this, effect, "effect");
  OnMouseClick.add(*this, [this] { Create(); });
}

void ClickCreateDropCoin::Create() { MakeEffect(*this, effect_, createPoint); }

}  // namespace game
