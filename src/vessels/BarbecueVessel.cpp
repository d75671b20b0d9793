#include "vessels/BarbecueVessel.h"

#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "foundation/NodePool.h"
#include "items/food/Food.h"
#include "scenes/MyGlobal.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(BarbecueVessel)

BarbecueVessel::BarbecueVessel() { Mytitle = _MyTitleEnum::food; }

void BarbecueVessel::describe(eng::FieldTable<BarbecueVessel>& t) {
  t.field("soundType", &BarbecueVessel::soundType).field("sourceItem", &BarbecueVessel::sourceItem);
}

void BarbecueVessel::onStart() {
  Vessel::onStart();
  onChildAdded.add(*this, [this](Goods* goods) { FoodOn(goods); });
  onChildRemoved.add(*this, [this](Goods*) { FoodOff(); });
}

bool BarbecueVessel::Sizzling() const {
  const AudioSourceItem* s = sourceItem.get();
  return s && s->audioname == eng::enumName(soundType);
}

void BarbecueVessel::FoodOn(Goods* goods) {
  if (!goods) return;
  eng::Node& food = goods->node();
  MyGlobal& global = MyGlobal::Instance(runtime());
  if (auto smoke = global.HotSmoke_Effect()) {
    const std::string name = NodePool::TemplateName(*smoke);
    bool smoking = false;
    for (const auto& child : food.children())
      if (child->activeSelf() && (child->name() == name || child->name() == name + "(Clone)")) smoking = true;
    if (!smoking) {
      eng::BoxCollider* box = goods->thisColl();
      const glm::vec3 at = box ? box->worldBounds().center : food.position();
      eng::Node& made =
          NodePool::Instance(runtime()).CreateObject(name, *smoke, at, glm::quat(1, 0, 0, 0), &food);
      // Food that goes back to its place (eaten, binned) leaves the grill's smoke behind: a fresh piece
      // does not come back smoking. Its listeners are dropped after each respawn, so one bind per smoke.
      if (auto* eatable = dynamic_cast<Food*>(goods)) {
        eng::Ref<eng::Node> smokeRef(&made);
        eatable->onFoodRebuild.add(*this, [this, smokeRef](Food* back) {
          // The pool may have handed the smoke on to another piece meanwhile: only this piece's own.
          eng::Node* s = smokeRef.live();
          if (s && back && s->activeSelf() && s->parent() == &back->node())
            NodePool::Instance(runtime()).MyDestory(*s);
        });
      }
    }
  }
  if (!Sizzling()) sourceItem = AudioManager::Instance(runtime()).PlaySound(soundType, true);
}

void BarbecueVessel::FoodOff() {
  if (itemCount > 0 || !Sizzling()) return;
  AudioManager::Instance(runtime()).StopSound(sourceItem.get());
  sourceItem.reset();
}

}  // namespace game
