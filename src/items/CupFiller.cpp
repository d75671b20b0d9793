/*
 * Runs the timed filling of a cup when the Vessel on the same node reports that something was put
 * in or taken out. CupIn starts the Fill routine and CupOut cancels it, and both work through the
 * handle in addCoff. Derived machines plug in through Stream, DrinkChildName, OnStreamStart and
 * OnRest.
 */
#include "items/CupFiller.h"

#include "engine/core/Runtime.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "items/Cup.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(CupFiller)

void CupFiller::describe(eng::FieldTable<CupFiller>& t) {
  t.field("tween_bar", &CupFiller::tween_bar)
      .field("tween_coffee", &CupFiller::tween_coffee)
      .field("addCoff", &CupFiller::addCoff);
}

void CupFiller::onStart() {
  HideStream();
  Vessel* vessel = node().getComponent<Vessel>();
  if (!vessel) return;
  vessel->onChildAdded.add(*this, [this](Goods* goods) { CupIn(goods); });
  vessel->onChildRemoved.add(*this, [this](Goods*) { CupOut(); });
}

void CupFiller::HideStream() {
  if (eng::Node* stream = Stream()) stream->setLocalScale({1, 0, 1});
}

void CupFiller::CupIn(Goods* goods) {
  if (!goods) return;
  // Stopping the earlier routine keeps at most one fill going, even if a second item arrives
  // before the first has left.
  stopRoutine(addCoff);
  addCoff = startRoutine(Fill(eng::Ref<eng::Node>(goods->node())));
}

void CupFiller::CupOut() {
  // The routine is stopped before the stream is hidden, so it cannot start the stream again
  // afterwards.
  stopRoutine(addCoff);
  addCoff = {};
  tween_bar.kill();
  tween_coffee.kill();
  HideStream();
  OnRest();
}

eng::Routine CupFiller::Fill(eng::Ref<eng::Node> cupNode) {
  eng::Node* t = cupNode.live();
  Cup* cup = t ? t->getComponent<Cup>() : nullptr;
  const std::string drinkName = DrinkChildName();
  // Goods that are no cup, cups without this drink and full cups end here, before anything moves.
  if (!cup || !t->find(drinkName) || !cup->isEmpty) co_return;
  tween_bar.kill();
  tween_coffee.kill();
  // Counted from the cup going in, the stream starts at 0.5 s, the cup turns full at 0.9 s and the
  // machine rests at 1.1 s.
  co_await eng::WaitSeconds{kWaitSeconds};

  if (eng::Node* stream = Stream()) tween_coffee = runtime().tweens().scaleYTo(*stream, 1.f, kStreamSeconds);
  OnStreamStart();
  co_await eng::WaitSeconds{kRunSeconds};

  // The cup may have been destroyed during the waits, so the pointers from before them are fetched
  // again.
  t = cupNode.live();
  cup = t ? t->getComponent<Cup>() : nullptr;
  if (!cup) co_return;
  if (eng::Node* drink = t->find(drinkName)) drink->setActive(true);
  cup->isEmpty = false;
  co_await eng::WaitSeconds{kFullSeconds};

  HideStream();
  OnRest();
  addCoff = {};
}

}  // namespace game
