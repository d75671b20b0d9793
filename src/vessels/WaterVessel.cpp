/*
 * Brings an item to rest in water in stages. HowDoInVessel asks _HitRock for the end point and
 * tweens the item there; on arrival the sprites switch to the water material and InWaterGoodsMove
 * starts the sink, whose completion starts the bob. The vertical stages all use the item's
 * moveY_Tween, so killing that handle ends the chain wherever it is. BackBan and BackScene take a
 * character's water material off and put it back.
 */
#include "vessels/WaterVessel.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "vessels/Goods.h"
#include "vessels/HitSth.h"

namespace game {

ENG_REGISTER_COMPONENT(WaterVessel)

WaterVessel::WaterVessel() { putInEase = eng::Ease::Unset; }

void WaterVessel::describe(eng::FieldTable<WaterVessel>& t) {
  t.field("maskColor", &WaterVessel::maskColor)
      .field("blendAlpha", &WaterVessel::blendAlpha)
      .field("spriteDefaultMat", &WaterVessel::spriteDefaultMat);
}

const std::string& WaterVessel::WaterMat() {
  static const std::string name(eng::materials::kWater);
  return name;
}

const std::string& WaterVessel::SpriteDefaultMat() {
  static const std::string name(eng::materials::kSprite);
  return name;
}

void WaterVessel::HowDoInVessel(Goods& goods, glm::vec3 dropPos) {
  eng::BoxCollider* coll = goods.thisColl();
  if (!coll) {
    runtime().log().debug("Goods " + goods.node().path() + " has no box collider to place by");
    return;
  }
  glm::vec3 end{0};
  goods.hitSth()._HitRock(*coll, dropPos, *this, end);

  eng::Node& item = goods.node();
  const glm::vec3 local = item.localPosition();
  const float d1 = std::min(0.2f, std::abs(local.x - end.x));
  // Moving 0.1 units sideways takes 0.1 seconds, and anything beyond 0.2 units takes 0.2. A height
  // difference of 4 units takes 0.4. The vertical time is never the shorter one, so the sideways
  // move has had its full time when the callback runs.
  const float d2 = std::max(d1, std::sqrt(std::abs(local.y - end.y)) * 0.5f * 0.4f);
  eng::TweenManager& tweens = runtime().tweens();
  goods.moveX_Tween.kill();
  goods.moveX_Tween = tweens.localMoveXTo(item, end.x, d1);
  eng::Ref<WaterVessel> self(this);
  eng::Ref<Goods> ref(goods);
  goods.moveY_Tween.kill();
  goods.moveY_Tween =
      tweens.localMoveYTo(item, end.y, d2).setEase(eng::Ease::InQuad).onComplete([self, ref, end] {
        WaterVessel* water = self.live();
        Goods* g = ref.live();
        // The item may have been taken out, or either object destroyed, during the fall; it must
        // not be tinted or sunk then.
        if (!water || !g || g->parentVessel.get() != water) return;
        water->SetWaterMaterial(g->node(), water->node().position().y + end.y);
        water->InWaterGoodsMove(*g, end);
      });
}

void WaterVessel::InWaterGoodsMove(Goods& goods, glm::vec3 end) {
  eng::Node& item = goods.node();
  eng::TweenManager& tweens = runtime().tweens();
  goods.moveY_Tween.kill();
  if (goods.IsCharacterItem()) {
    goods.moveY_Tween = tweens.localMoveYTo(item, end.y - kCharacterSink, kSinkSeconds);
    return;
  }
  // The height the item has at rest (a just-dropped item may still be shrinking from its held size).
  eng::BoxCollider* box = goods.thisColl();
  const float height = box ? box->size.y * std::abs(goods.startScale.y) : 0;
  const float sunk = end.y - std::min(kMaxSink, kSinkPerHeight * height);
  // A height of 0.5 sinks 0.3 and bobs 0.05; a height of 2 meets both caps, 0.8 and 0.1. Without a
  // collider the height is 0 and the item stays at the surface.
  const float bob = std::min(kMaxBob, kBobPerHeight * height);
  eng::Ref<Goods> ref(goods);
  goods.moveY_Tween = tweens.localMoveYTo(item, sunk, kSinkSeconds).onComplete([ref, sunk, bob] {
    Goods* g = ref.live();
    if (!g) return;
    g->moveY_Tween = g->runtime()
                         .tweens()
                         .localMoveYTo(g->node(), sunk + bob, kBobSeconds)
                         .setEase(eng::Ease::InOutSine)
                         .setLoops(-1, eng::LoopType::Yoyo);
  });
}

void WaterVessel::SetWaterMaterial(eng::Node& item, float surfaceY) const {
  for (eng::SpriteRenderer* sr : item.getComponentsInChildren<eng::SpriteRenderer>(true)) {
    if (sr->material == WaterMat()) continue;
    sr->material = WaterMat();
    sr->setFloat("_IfMask", 1);
    sr->setColor("_MaskColor", maskColor);
    sr->setFloat("_AlphaFactor", blendAlpha);
    sr->setFloat("_MaskThreshold", surfaceY);
  }
}

void WaterVessel::SetPlainMaterial(eng::Node& item) {
  for (eng::SpriteRenderer* sr : item.getComponentsInChildren<eng::SpriteRenderer>(true))
    if (sr->material == WaterMat()) sr->material = SpriteDefaultMat();
}

void WaterVessel::BackBan(Character& character) {
  // Replaces every sprite's material, not just the water one. BackScene needs the water material
  // gone, since SetWaterMaterial passes over sprites that already have it and would leave their
  // old surface height.
  for (eng::SpriteRenderer* sr : character.node().getComponentsInChildren<eng::SpriteRenderer>(true))
    sr->material = spriteDefaultMat.empty() ? SpriteDefaultMat() : spriteDefaultMat;
}

void WaterVessel::BackScene(Character& character) {
  // Adds back the depth a character sinks: one resting at 1.2 gets its surface at 2.0.
  SetWaterMaterial(character.node(), character.node().position().y + kCharacterSink);
}

}  // namespace game
