/*
 * Turns the component's fields into one tween and forwards the scene's method calls to its handle.
 * onEnable builds the tween once, build chooses the manager call by animation type and then
 * applies the shared options, and Restart builds again when the earlier tween is gone. With no
 * active tween the other controls do nothing.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/tween/TweenColorTarget.h"
#include "engine/tween/TweenManager.h"

namespace eng {

void TweenAnimation::describe(FieldTable<TweenAnimation>& t) {
  t.field("animationType", &TweenAnimation::animationType)
      .field("target", &TweenAnimation::target)
      .field("endValue", &TweenAnimation::endValue)
      .field("endValueFloat", &TweenAnimation::endValueFloat)
      .field("endValueColor", &TweenAnimation::endValueColor)
      .field("duration", &TweenAnimation::duration)
      .field("delay", &TweenAnimation::delay)
      .field("easeType", &TweenAnimation::easeType)
      .field("loops", &TweenAnimation::loops)
      .field("loopType", &TweenAnimation::loopType)
      .field("autoPlay", &TweenAnimation::autoPlay)
      .field("autoKill", &TweenAnimation::autoKill)
      .field("isRelative", &TweenAnimation::isRelative)
      .field("isFrom", &TweenAnimation::isFrom)
      .field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
      .field("id", &TweenAnimation::id)
      .method("Play", &TweenAnimation::Play)
      .method("Pause", &TweenAnimation::Pause)
      .method("Restart", &TweenAnimation::Restart)
      .method("Rewind", &TweenAnimation::Rewind)
      .method("PlayForward", &TweenAnimation::PlayForward)
      .method("PlayBackwards", &TweenAnimation::PlayBackwards)
      .method("Complete", &TweenAnimation::Complete)
      .method("Kill", &TweenAnimation::Kill);
}

ENG_REGISTER_COMPONENT(TweenAnimation)

namespace {

// The first component of the node that can take a colour, with the component itself for binding.
std::pair<Component*, TweenColorTarget*> colorTargetOf(Node& node) {
  // A cross-cast, as a colour target need not be a base of Component. Destroyed components still
  // in the list are passed over.
  for (auto& c : node.components())
    if (auto* target = dynamic_cast<TweenColorTarget*>(c.get()); target && !c->isDestroyed())
      return {c.get(), target};
  return {nullptr, nullptr};
}

}  // namespace

TweenHandle TweenAnimation::build() {
  TweenManager& tweens = runtime().tweens();
  // A target that is unset or already destroyed falls back to this component's node.
  Node& n = target.live() ? *target.live() : node();
  TweenHandle h;
  switch (animationType) {
    case TweenAnimationType::Move:
      h = tweens.moveTo(n, endValue, duration);
      break;
    case TweenAnimationType::LocalMove:
      h = tweens.localMoveTo(n, endValue, duration);
      break;
    case TweenAnimationType::Rotate:
      h = tweens.rotateTo(n, endValue, duration);
      break;
    case TweenAnimationType::LocalRotate:
      h = tweens.localRotateTo(n, endValue, duration);
      break;
    case TweenAnimationType::Scale:
      h = tweens.scaleTo(n, endValue, duration);
      break;
    case TweenAnimationType::Fade:
    case TweenAnimationType::Color: {
      auto [component, colored] = colorTargetOf(n);
      if (!colored) {
        // The empty handle makes later controls harmless; Restart will look for a colour target
        // again.
        runtime().log().debug("TweenAnimation on " + node().path() + ": no colour to animate");
        return {};
      }
      // The tween is bound to this component, so the coloured one may be destroyed first. The raw
      // pointer is therefore used only while ref is live.
      Ref<Component> ref(component);
      auto color = [ref, colored] { return ref.live() ? colored->tweenColor() : Color(1); };
      auto setColor = [ref, colored](const Color& c) {
        if (ref.live()) colored->setTweenColor(c);
      };
      // Fade reads the current colour at each write and replaces only its alpha, so changes made
      // to the other channels meanwhile are kept.
      if (animationType == TweenAnimationType::Fade)
        h = tweens.tweenTo<float>([color] { return color().w; },
                                  [color, setColor](float a) { setColor(Color(glm::vec3(color()), a)); },
                                  endValueFloat, duration);
      else
        h = tweens.tweenTo<Color>(color, setColor, endValueColor, duration);
      break;
    }
  }
  // Binding to this component replaces the binding to the node, but the manager still watches the
  // animated node itself.
  h.setTarget(*this)
      .setDelay(delay)
      .setEase(easeType)
      .setLoops(loops, loopType)
      .setAutoKill(autoKill)
      .setRelative(isRelative)
      .setUpdate(ignoreTimeScale)
      .setId(id);
  // Comes after the other options because it settles the values at once. The jump to the end value
  // is visible immediately, even with a delay or with autoPlay off.
  if (isFrom) h.from(isRelative);
  return h;
}

void TweenAnimation::onEnable() {
  // Enabling again neither makes a second tween nor revives one that has ended.
  if (built_) return;
  built_ = true;
  tween_ = build();
  if (!autoPlay) tween_.pause();
}

void TweenAnimation::onDestroy() { tween_.kill(); }

void TweenAnimation::Play() { tween_.play(); }
void TweenAnimation::Pause() { tween_.pause(); }
void TweenAnimation::Restart() {
  // The new tween starts from the present value: a relative move by 1 that ended at 1 now runs to
  // 2, whereas a kept tween replays from its stored start.
  if (!tween_.isActive()) tween_ = build();
  tween_.restart();
}
void TweenAnimation::Rewind() { tween_.rewind(); }
void TweenAnimation::PlayForward() { tween_.playForward(); }
void TweenAnimation::PlayBackwards() { tween_.playBackwards(); }
void TweenAnimation::Complete() { tween_.complete(); }
void TweenAnimation::Kill() { tween_.kill(); }

}  // namespace eng
