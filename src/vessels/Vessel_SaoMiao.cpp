/*
 * Drives lights and a beam from the container's child events: an added item opens the scanner, a
 * removed one closes it. The beam goes through one handle, moveTween, which holds the rise, then
 * the endless sweep, or the sink, so killing it stops whichever is running.
 */
#include "vessels/Vessel_SaoMiao.h"

#include "engine/core/Runtime.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"

namespace game {

ENG_REGISTER_COMPONENT(Vessel_SaoMiao)

void Vessel_SaoMiao::describe(eng::FieldTable<Vessel_SaoMiao>& t) {
  t.field("needOpenObjs", &Vessel_SaoMiao::needOpenObjs)
      .field("moveUpTf", &Vessel_SaoMiao::moveUpTf)
      .field("moveUpTflocalY", &Vessel_SaoMiao::moveUpTflocalY)
      .field("moveUpTfStartLocalY", &Vessel_SaoMiao::moveUpTfStartLocalY)
      .field("moveTween", &Vessel_SaoMiao::moveTween);
}

void Vessel_SaoMiao::onStart() {
  Vessel::onStart();
  if (eng::Node* beam = moveUpTf.get()) moveUpTfStartLocalY = beam->localPosition().y;
  onChildAdded.add(*this, [this](Goods*) { Open(true); });
  onChildRemoved.add(*this, [this](Goods*) { Open(false); });
}

void Vessel_SaoMiao::Open(bool open) {
  for (auto& ref : needOpenObjs)
    if (eng::Node* n = ref.get()) n->setActive(open);
  // The sweep loops without end, so it must be killed here or it would fight the next move of the
  // beam.
  moveTween.kill();
  eng::Node* beam = moveUpTf.get();
  if (!beam) return;
  eng::TweenManager& tweens = runtime().tweens();
  if (!open) {
    moveTween = tweens.localMoveYTo(*beam, moveUpTfStartLocalY, kSinkSeconds);
    return;
  }
  eng::Ref<eng::Node> beamRef(beam);
  eng::Ref<Vessel_SaoMiao> self(this);
  // With moveUpTflocalY at 2, the beam rises to 2 and then swings between 2 and 1.5, taking 0.8
  // seconds each way.
  moveTween = tweens.localMoveYTo(*beam, moveUpTflocalY, kRiseSeconds).onComplete([self, beamRef] {
    Vessel_SaoMiao* scanner = self.live();
    eng::Node* b = beamRef.live();
    if (!scanner || !b) return;
    scanner->moveTween = scanner->runtime()
                             .tweens()
                             .localMoveYTo(*b, scanner->moveUpTflocalY - kSweep, kSweepSeconds)
                             .setEase(eng::Ease::InOutSine)
                             .setLoops(-1, eng::LoopType::Yoyo);
  });
}

}  // namespace game
