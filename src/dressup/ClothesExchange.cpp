/*
 * Finds who a dropped garment belongs to and carries out the swap of outfits. TargetNear picks the
 * wearer, and Dress first turns the outfit being worn into a pooled loose piece, then puts the new
 * one on. Characters additionally get a sound and a short smile. Nothing is kept here between
 * calls; the state lives in the wearer, the pool and HitSth.
 */
#include "dressup/ClothesExchange.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "audio/AudioManager.h"
#include "audio/SoundType.h"
#include "characters/Character.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "foundation/NodePool.h"
#include "input/TouchItem.h"
#include "scenes/MyGlobal.h"
#include "vessels/HitSth.h"
#include "vessels/Vessel.h"

namespace game {

float ClothesExchange::Reach() {
  // The body's entry in the shared distance table decides; 0.7 serves only when the table has no
  // such entry.
  auto it = HitSth::hitCharaVesselDis.find(_MyTitleEnum::characters_body);
  return it == HitSth::hitCharaVesselDis.end() ? 0.7f : it->second;
}

UndressedClothes* ClothesExchange::MakeLoosePiece(eng::Runtime& rt, const std::string& name, glm::vec3 at) {
  MyGlobal& global = MyGlobal::Instance(rt);
  if (!global.floorClothes) {
    rt.log().error("no \"FloorClothes\" template: the outfit \"" + name + "\" cannot come off");
    return nullptr;
  }
  eng::Node& n = NodePool::Instance(rt).CreateObject(UndressedClothes::kPoolKey, *global.floorClothes, at,
                                                     glm::quat(1, 0, 0, 0), global.ActiveScene_Tf());
  auto* piece = n.getComponent<UndressedClothes>();
  if (!piece) {
    rt.log().error("the \"FloorClothes\" template has no UndressedClothes");
    // The node already came from the pool and is active in the scene, so it is switched off rather
    // than left lying there.
    n.setActive(false);
    return nullptr;
  }
  piece->SetClothes(name);
  return piece;
}

namespace {

// A thing that is touched to be used (a hanger) is out of use while its box is off (a shut wardrobe).
bool InUse(SetClothes& s) {
  TouchItem* item = s.node().getComponent<TouchItem>();
  // Characters are touch items too, but their box does not decide whether they can be dressed.
  if (!item || dynamic_cast<Character*>(item)) return true;
  eng::BoxCollider* box = item->thisColl();
  return !box || box->isActiveAndEnabled();
}

}  // namespace

SetClothes* ClothesExchange::TargetNear(eng::Runtime& rt, glm::vec2 point, const std::string& outfit) {
  std::vector<SetClothes*> all = HitSth::Instance(rt).FindAllTypes<SetClothes>();
  // Smaller z comes first, so the first match below is the frontmost. The sort is stable: things
  // at equal z keep the order in which they were found.
  std::stable_sort(all.begin(), all.end(), [](SetClothes* a, SetClothes* b) {
    return a->node().position().z < b->node().position().z;
  });
  const float reach = Reach();
  for (SetClothes* s : all) {
    eng::Node* hit = s->forHitPoint.live();
    if (!hit || s->node().name() == outfit) continue;
    // Distance only filters; a nearer hit point does not beat a thing further in front.
    if (glm::distance(glm::vec2(hit->position()), point) > reach) continue;
    if (!InUse(*s) || !s->CanWear(outfit)) continue;
    return s;
  }
  return nullptr;
}

void ClothesExchange::Dress(SetClothes& target, const std::string& outfit, bool avoidFullSeat) {
  eng::Runtime& rt = target.runtime();
  eng::Node& wearer = target.node();
  if (target.IsDressed()) {
    const glm::vec3 at = wearer.position();
    // Must come before ChangeClothes, while clothesName still names the old outfit. If no piece
    // can be made, the old outfit is simply replaced.
    if (UndressedClothes* old = MakeLoosePiece(rt, target.clothesName, at)) {
      if (avoidFullSeat)
        if (Vessel* seat = wearer.getComponentInParent<Vessel>();
            seat && seat->maxCount > 0 && seat->itemCount >= seat->maxCount)
          if (eng::Collider2D* coll = seat->thisColl()) old->wasInVessels.emplace_back(coll);
      // A piece at x = 3 goes to 2 and one at x = -3 to -2; at exactly 0 it goes to 1.
      const float x = old->node().position().x;
      HitSth::Instance(rt).LastTfReInVessel(old->node(), {x > 0 ? x - 1 : x + 1, at.y});
    }
  }
  target.ChangeClothes(outfit);
  if (Character* c = wearer.getComponent<Character>()) {
    AudioManager::Instance(rt).PlaySound(SoundType::ChangeClothes);
    const CharacterFace face = c->GetNowFace();
    if (face != CharacterFace::shuijiao && face != CharacterFace::huazhuang) {
      // The callback runs a second later, when the character may be gone, so it holds a Ref and
      // checks it.
      eng::Ref<Character> ref(c);
      c->ChangeFaceAMinites(CharacterFace::xiao, 1.f, [ref] {
        if (Character* live = ref.live()) live->ChangeFace(CharacterFace::moren);
      });
    }
  }
}

}  // namespace game
