/*
 * Looks for props on the active floor whose parts contradict their own state. PropStates runs its
 * checks one after another through the each template, which picks the props of one type that are
 * live, enabled and started. The checks on doors, light rows and tap props let a prop pass while
 * it is in the middle of a change. The first break found ends the search.
 */
#include "app/PropInvariants.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "props/Floor_SwitchImg.h"
#include "props/KuangChe.h"
#include "props/OpenLightOrder.h"
#include "props/Rest_SpaceBarn.h"
#include "props/TapAnimation.h"
#include "scenes/MyGlobal.h"

namespace app {

namespace {

constexpr float kTolerance = 0.01f;

InvariantBreak broken(const eng::Node& n, std::string detail) {
  return InvariantBreak{"prop-state", n.path(), std::move(detail)};
}

// Compares x and y only, so a difference in depth does not count.
bool near(const glm::vec3& a, const glm::vec3& b) {
  return std::abs(a.x - b.x) <= kTolerance && std::abs(a.y - b.y) <= kTolerance;
}

std::optional<InvariantBreak> cartOnRail(game::KuangChe& cart) {
  eng::Node* l = cart.left_Tf.get();
  eng::Node* r = cart.right_Tf.get();
  if (!l || !r) return std::nullopt;
  const glm::vec3 a = l->position(), b = r->position(), at = cart.node().position();
  // The rail's ends may stand either way round, so the lower and upper bounds are sorted out
  // first.
  const float lo = std::min(a.x, b.x) - kTolerance, hi = std::max(a.x, b.x) + kTolerance;
  if (at.x < lo || at.x > hi) return broken(cart.node(), "x " + std::to_string(at.x) + " beyond its rail");
  // The test on the width keeps an upright rail, where b.x - a.x is near 0, away from the division
  // below. For ends (0, 0) and (4, 2), a cart at x 1 must have y 0 + 2 * 1 / 4 = 0.5.
  if (cart.moveType == game::KuangChe::MoveType::line && std::abs(b.x - a.x) > kTolerance) {
    const float lineY = a.y + (b.y - a.y) * (at.x - a.x) / (b.x - a.x);
    if (std::abs(at.y - lineY) > kTolerance)
      return broken(cart.node(),
                    "y " + std::to_string(at.y) + " off its rail's line at " + std::to_string(lineY));
  }
  return std::nullopt;
}

std::optional<InvariantBreak> doorsAtRest(game::Rest_SpaceBarn& barn) {
  // A moving door is between its two positions, so both doors and the hidden object are left alone
  // until neither tween is active.
  if (barn.leftTween.isActive() || barn.rightTween.isActive()) return std::nullopt;
  const bool open = barn.isOpened;
  if (eng::Node* l = barn.leftDoor.get();
      l && !near(l->localPosition(), open ? barn.left_OpenPos : barn.left_ClosePos))
    return broken(barn.node(), std::string(open ? "open" : "shut") + ", but its left door stands elsewhere");
  if (eng::Node* r = barn.rightDoor.get();
      r && !near(r->localPosition(), open ? barn.right_OpenPos : barn.right_ClosePos))
    return broken(barn.node(), std::string(open ? "open" : "shut") + ", but its right door stands elsewhere");
  if (eng::Node* inside = barn.opened_Obj.get(); inside && inside->activeSelf() != open)
    return broken(barn.node(), open ? "open, but what it hides is hidden" : "shut, but what it hides shows");
  return std::nullopt;
}

std::optional<InvariantBreak> lightsInStep(game::OpenLightOrder& row) {
  if (!row.canClick) return std::nullopt;  // switching, one light after another
  // Entries without a node are skipped; the first light out of step names the break.
  for (auto& ref : row.lightObjs)
    if (eng::Node* light = ref.get(); light && light->activeSelf() != row.isLighting)
      return broken(row.node(), std::string(row.isLighting ? "lit, but " : "out, but ") + light->name() +
                                    (light->activeSelf() ? " shows" : " is dark"));
  return std::nullopt;
}

std::optional<InvariantBreak> tapReady(game::TapAnimation& prop) {
  if (prop.canClick) return std::nullopt;
  eng::Armature* anim = prop.UAC.live();
  // Both the name and the playing state count: with "dj" finished, or another animation running, a
  // prop that cannot be clicked is a break, as is one with no live armature.
  if (anim && anim->lastAnimationName() == "dj" && anim->isPlaying()) return std::nullopt;
  return broken(prop.node(), "deaf to taps, with no tap animation playing");
}

std::optional<InvariantBreak> onePicture(game::Floor_SwitchImg& switcher) {
  int shown = 0;
  for (auto& ref : switcher.imgObjs)
    if (eng::Node* img = ref.get(); img && img->activeSelf()) ++shown;
  // A switcher with no entries passes, but one with entries must show exactly one: none or two
  // active pictures are a break.
  if (switcher.imgObjs.empty() || shown == 1) return std::nullopt;
  return broken(switcher.node(), std::to_string(shown) + " of its pictures shown");
}

template <class T, class Check>
std::optional<InvariantBreak> each(eng::Node& floor, Check check) {
  for (T* c : floor.getComponentsInChildren<T>()) {
    if (c->isDestroyed() || !c->isActiveAndEnabled() || !c->hasStarted()) continue;
    if (auto found = check(*c)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<InvariantBreak> PropStates(eng::Runtime& rt) {
  game::MyGlobal* global = game::MyGlobal::Existing(rt);
  if (!global || global->isDestroyed()) return std::nullopt;
  eng::Node* floor = global->ActiveScene_Tf();
  if (!floor) return std::nullopt;
  std::optional<InvariantBreak> found = each<game::KuangChe>(*floor, cartOnRail);
  if (!found) found = each<game::Rest_SpaceBarn>(*floor, doorsAtRest);
  if (!found) found = each<game::OpenLightOrder>(*floor, lightsInStep);
  if (!found) found = each<game::TapAnimation>(*floor, tapReady);
  if (!found) found = each<game::Floor_SwitchImg>(*floor, onePicture);
  return found;
}

}  // namespace app
