/*
 * Disposes of items dropped into a container instead of storing them: InVessel skips the base
 * class's PutInSth, so the item is not made a child here and the item count stays as it was. The
 * item slides and shrinks through tweens held on the item itself, and when the shrink completes,
 * OnInTrash takes over. A routine runs alongside to turn the item's collider back on if the shrink
 * is interrupted.
 */
#include "vessels/Trash.h"

#include <memory>

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenManager.h"
#include "scenes/MyGlobal.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(Trash)

Trash::Trash() {
  Mytitle = _MyTitleEnum::trash;
  pointCount = 1;
  putInEase = eng::Ease::OutCubic;
}

void Trash::describe(eng::FieldTable<Trash>& t) { t.field("gaizi", &Trash::gaizi); }

eng::Node* Trash::Lid() {
  if (!gaizi.get()) gaizi = node().find("Gaizi");
  return gaizi.get();
}

void Trash::MoveLid(float y, float delay) {
  eng::Node* lid = Lid();
  if (!lid) return;
  // Killing the last move first keeps two tweens from pulling the lid towards different heights,
  // for example a delayed close and a new opening.
  lidTween_.kill();
  lidTween_ = runtime().tweens().localMoveYTo(*lid, y, 0.2f).setDelay(delay);
}

void Trash::InHitSth_Drag() {
  if (eng::Node* lid = Lid(); lid && lid->localPosition().y != kLidOpenY) MoveLid(kLidOpenY, 0);
}

void Trash::RemoveHitSth_Drag() {
  if (eng::Node* lid = Lid(); lid && lid->localPosition().y == kLidOpenY) MoveLid(0, 0);
}

void Trash::InVessel(Goods& goods, glm::vec3 dropPos) {
  AudioManager::Instance(runtime()).PlaySound(SoundType::PutInTrash);
  if (eng::Collider2D* coll = thisColl()) goods.wasInVessels.push_back(coll);

  eng::Node& item = goods.node();
  const glm::vec3 inner = node().childCount() > 0 ? node().child(0)->position() : node().position();
  eng::TweenManager& tweens = runtime().tweens();
  goods.moveY_Tween.kill();
  goods.moveX_Tween.kill();
  goods.scaleTween.kill();
  goods.moveY_Tween = tweens.moveYTo(item, inner.y, 0.5f);
  goods.moveX_Tween = tweens.moveXTo(item, inner.x, 0.3f);
  eng::BoxCollider* box = goods.thisColl();
  if (box) box->setEnabled(false);

  eng::Ref<Goods> ref(goods);
  eng::Ref<Trash> self(this);
  // Shared by the callback and the routine: the shrink's handle goes inactive both when it
  // completes and when it is killed, and this flag tells the two apart.
  auto swallowed = std::make_shared<bool>(false);
  // The delay equals the x slide's 0.3 seconds, so shrinking starts as the sideways move ends and
  // finishes at 0.8 seconds, after the y slide's 0.5.
  goods.scaleTween = tweens.scaleTo(item, 0.f, 0.5f).setDelay(0.3f).onComplete([ref, self, swallowed] {
    *swallowed = true;
    Goods* g = ref.get();
    if (!g) return;
    g->moveY_Tween.kill();
    g->moveX_Tween.kill();
    if (Trash* t = self.live()) {
      t->MoveLid(0, 0.5f);
      // A puff where the item went in.
      MyGlobal& global = MyGlobal::Instance(t->runtime());
      global.ShowEffect(global.Smoke_Food(), g->node().position());
    }
    g->OnInTrash();
  });
  if (box) startRoutine(WatchSwallow(ref, box, goods.scaleTween, swallowed));
}

eng::Routine Trash::WatchSwallow(eng::Ref<Goods> goods, eng::Ref<eng::BoxCollider> coll,
                                 eng::TweenHandle shrink, std::shared_ptr<bool> swallowed) {
  // The shrink may be cut short (its tween killed by another movement of the item): the item must not
  // stay untouchable then.
  while (goods.live() && shrink.isActive()) co_await eng::WaitFrames{1};
  if (*swallowed) co_return;
  if (eng::BoxCollider* c = coll.live()) c->setEnabled(true);
}

}  // namespace game
