/*
 * Runs each star through a cycle: a click sends it flying to the jar, its arrival scores and hides
 * it, and a timed routine places it somewhere new and shows it again. Move_Star's canMove flag
 * marks a star in flight, and active state tells the stars on screen from the caught ones. Stars
 * are held by reference across clicks, flights and waits and checked again before use.
 */
#include "props/StarCatcher.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <random>

#include "audio/AudioManager.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "input/SpriteButton.h"
#include "props/Move_Star.h"
#include "props/ParMove.h"

namespace game {

ENG_REGISTER_COMPONENT(StarCatcher)

void StarCatcher::describe(eng::FieldTable<StarCatcher>& t) {
  t.field("stars", &StarCatcher::stars)
      .field("jar", &StarCatcher::jar)
      .field("scoreIcon", &StarCatcher::scoreIcon)
      .field("sparkles", &StarCatcher::sparkles)
      .field("lRangePoint", &StarCatcher::lRangePoint)
      .field("rRangePoint", &StarCatcher::rRangePoint)
      .field("starSpeed", &StarCatcher::starSpeed)
      .field("backSeconds", &StarCatcher::backSeconds)
      .field("score", &StarCatcher::score);
}

void StarCatcher::onStart() {
  for (const eng::Ref<eng::Node>& ref : stars) {
    eng::Node* star = ref.get();
    if (!star) continue;
    if (Move_Star* move = star->getComponent<Move_Star>()) move->canMove = false;  // resting until caught
    if (SpriteButton* button = star->getComponent<SpriteButton>()) {
      eng::Ref<eng::Node> held = star;
      button->MyOnClick.add(*this, [this, held] {
        if (eng::Node* s = held.live()) Catch(*s);
      });
    }
  }
}

void StarCatcher::Catch(eng::Node& star) {
  Move_Star* move = star.getComponent<Move_Star>();
  // canMove doubles as the in-flight flag: a second tap during the flight stops here, before it
  // could add another arrival handler and score the star twice.
  if (!move || move->canMove || !jar.get()) return;  // already on its way
  move->target_Tf = jar;
  move->speed = starSpeed;
  move->canMove = true;
  eng::Ref<eng::Node> flying = &star;
  move->onMoveFinished.add(*this, [this, flying] {
    if (eng::Node* s = flying.live()) Caught(*s);
  });
}

void StarCatcher::Caught(eng::Node& star) {
  ++score;
  star.setActive(false);
  AudioManager::Instance(runtime()).PlaySound(SoundType::getCoin);
  if (eng::Node* puff = sparkles.get()) {
    // Shown afresh for each catch: its particles burst at the jar and are drawn to the score icon.
    puff->setActive(false);
    // Position and target are set while the puff is hidden, so it is already in place when it is
    // shown.
    if (eng::Node* at = jar.get()) puff->setPosition(at->position());
    if (ParMove* pull = puff->getComponent<ParMove>(); pull && scoreIcon.get())
      pull->SetTarget(*scoreIcon.get());
    puff->setActive(true);
  }
  // The wait runs on the catcher, not on the star, which has just been hidden and could not keep a
  // routine going.
  startRoutine(BackLater(&star));
}

eng::Routine StarCatcher::BackLater(eng::Ref<eng::Node> star) {
  co_await eng::WaitSeconds{backSeconds};
  eng::Node* s = star.live();
  eng::Node* l = lRangePoint.get();
  eng::Node* r = rRangePoint.get();
  if (!s) co_return;
  // Without both markers the star comes back where it was hidden.
  if (l && r) {
    const glm::vec2 a(l->localPosition()), b(r->localPosition());
    std::uniform_real_distribution<float> x(glm::min(a.x, b.x), glm::max(a.x, b.x)),
        y(glm::min(a.y, b.y), glm::max(a.y, b.y));
    // A spot clear of the other stars, so that one tap never catches two; on a crowded screen the spot
    // farthest from its nearest neighbour.
    glm::vec2 spot(0);
    // Below any real distance, so the first draw is always taken. If draws lie 0.2, 0.1 and 0.4
    // from their nearest star, the first is kept, the second rejected, and the third taken, which
    // ends the search as 0.4 passes kClearance.
    float best = -1;
    for (int i = 0; i < kMaxTries && best < kClearance; ++i) {
      const glm::vec2 p(x(runtime().random()), y(runtime().random()));
      // Stays this large when no other star is showing, so the first draw then passes at once.
      float nearest = 1e9f;
      for (const eng::Ref<eng::Node>& other : stars)
        if (eng::Node* o = other.get(); o && o != s && o->activeSelf())
          nearest = std::min(nearest, glm::distance(glm::vec2(o->localPosition()), p));
      if (nearest > best) {
        best = nearest;
        spot = p;
      }
    }
    s->setLocalPosition({spot, s->localPosition().z});
  }
  s->setActive(true);
}

}  // namespace game
