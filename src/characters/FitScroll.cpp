/*
 * Keeps the panel row's layout in terms of each item's endPos, the place it is heading for, while
 * tweens bring the visible positions there. The row is laid out once at start; after that, joining
 * and leaving shift the other items and refit the width. Callers set the newcomer's endPos and
 * make it a child before AddCharacter. Gap and width rules come from the panel, and the panel is
 * told of each character that joins or leaves.
 */
#include "characters/FitScroll.h"

#include <algorithm>

#include "characters/BanShi.h"
#include "characters/Character.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "input/MoveCam.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(FitScroll)

namespace {

// These defaults apply when there is no panel, and match the fallbacks in Character::PutInBanShi.
struct RowRule {
  float s = 0.1f;
  bool sized = true;
};

RowRule RuleOf(eng::Runtime& rt) {
  BanShi* panel = BanShi::Find(rt);
  return panel ? RowRule{panel->characterSpacingInBanshi, panel->isSizeDeltaDis} : RowRule{};
}

float WidthOf(const eng::Node& n) {
  auto* rect = n.getComponent<eng::RectTransform>();
  return rect ? rect->size().x : 0;
}

}  // namespace

void FitScroll::describe(eng::FieldTable<FitScroll>& t) {
  t.field("rect", &FitScroll::rect)
      .field("defaultLocalY", &FitScroll::defaultLocalY)
      .field("endRoom", &FitScroll::endRoom);
}

void FitScroll::onCreate() {
  if (!rect.get()) rect = node().getComponent<eng::RectTransform>();
}

void FitScroll::onStart() {
  if (!rect.get()) rect = node().getComponent<eng::RectTransform>();
  if (node().childCount() == 0) {
    runtime().log().error("FitScroll " + node().path() + ": no character in the row at start");
    return;
  }
  // Taken before the layout, which writes this height into every item's endPos.
  defaultLocalY = node().child(0)->localPosition().y;
  LayOutRow();
}

// The characters the scene puts in the row stand side by side in their sibling order, the row centred.
void FitScroll::LayOutRow() {
  const RowRule rule = RuleOf(runtime());
  float total = 0;
  for (const auto& child : node().children()) total += (rule.sized ? WidthOf(*child) : 0) + 2 * rule.s;
  // Starting at minus half the total centres the row. Widths 1 and 2 with s 0.1 total 3.4, so the
  // cursor starts at -1.7, the centres fall at -1.1 and 0.6, and it ends at 1.7.
  float cursor = -total * 0.5f;
  for (const auto& child : node().children()) {
    const float w = rule.sized ? WidthOf(*child) : 0;
    cursor += rule.s + w * 0.5f;
    if (auto* r = child->getComponent<eng::RectTransform>())
      r->setAnchoredPosition({cursor, r->anchoredPosition.y});
    // endPos must agree with the place just set, since later moves start from it.
    if (Goods* item = child->getComponent<Goods>()) item->endPos = {cursor, defaultLocalY};
    cursor += w * 0.5f + rule.s;
  }
  Fit();
}

void FitScroll::Fit() {
  eng::RectTransform* r = rect.get();
  if (!r) return;
  const RowRule rule = RuleOf(runtime());
  float sum = 0;
  size_t n = 0;
  for (const auto& child : node().children()) {
    if (child->isDestroyed()) continue;
    sum += WidthOf(*child);
    ++n;
  }
  // Widths 1 and 2 with s 0.1 give 3 + 0.2 * 3 = 3.6 when sized, and 0.2 * 2 + 0.4 = 0.8 when not.
  // A negative endRoom counts as 0.
  const float width = rule.sized ? sum + 2 * rule.s * float(n + 1) : 2 * rule.s * float(n) + 0.4f;
  r->setWidth(width + 2 * std::max(endRoom, 0.f));
}

// `direction` is only a sign: 1 opens room around q and -1 closes it. The distance is worked out
// here, so a q of width 1 with s 0.1 moves each side by 0.6.
void FitScroll::Spread(eng::Node& q, float direction) {
  eng::Runtime& rt = runtime();
  const RowRule rule = RuleOf(rt);
  const float shift = (rule.sized ? WidthOf(q) * 0.5f : 0) + rule.s;
  Goods* qItem = q.getComponent<Goods>();
  const float qx = qItem ? qItem->endPos.x : q.localPosition().x;
  eng::TweenManager& tweens = rt.tweens();
  for (const auto& child : node().children()) {
    eng::Node& d = *child;
    if (&d == &q || d.isDestroyed()) continue;
    Goods* item = d.getComponent<Goods>();
    auto* r = d.getComponent<eng::RectTransform>();
    if (!item || !r) continue;
    // The old move is dropped and the new target is reckoned from endPos, not from the visible
    // place, so moves that overlap still add up exactly.
    tweens.killTweensOf(*r);
    float x = item->endPos.x;
    if (x < qx)
      x -= direction * shift;
    else if (x > qx)
      x += direction * shift;
    else
      continue;
    item->endPos = {x, defaultLocalY};
    // The tween can outlast the item, so its callbacks go through a Ref and do nothing once the
    // rect is gone.
    eng::Ref<eng::RectTransform> ref(r);
    tweens
        .tweenTo<glm::vec2>([ref] { return ref.get() ? ref.get()->anchoredPosition : glm::vec2(0); },
                            [ref](glm::vec2 v) {
                              if (eng::RectTransform* rt = ref.get()) rt->setAnchoredPosition(v);
                            },
                            item->endPos, kMoveSeconds)
        .setTarget(*r);
  }
}

// Only the height is set here; x is the caller's choice. Fit counts q because it is already a
// child.
void FitScroll::AddCharacter(eng::Node& q) {
  const glm::vec3 p = q.localPosition();
  q.setLocalPosition({p.x, defaultLocalY, 0});
  Spread(q, 1);
  Fit();
  if (BanShi* panel = BanShi::Find(runtime()))
    if (Character* c = q.getComponent<Character>()) panel->onCharacterInBanshi(c);
}

void FitScroll::RemoveCharacter(eng::Node& q) {
  // A row move still under way would go on setting the leaving character's row place after it has left.
  if (auto* r = q.getComponent<eng::RectTransform>()) runtime().tweens().killTweensOf(*r);
  // Relies on q's endPos still being its row place, as that decides which items lie to its left
  // and right.
  Spread(q, -1);
  Fit();
  // Still a child (going back to a floor): its own width is not part of the row any more.
  if (q.parent() == &node())
    if (eng::RectTransform* r = rect.get()) r->setWidth(r->size().x - WidthOf(q) - 2 * RuleOf(runtime()).s);
  if (BanShi* panel = BanShi::Find(runtime()))
    if (Character* c = q.getComponent<Character>()) panel->onCharacterOutBanshi(c);
}

// Panning stays off until onPointerUp sets canUse again, so the two handlers must stay a pair.
void FitScroll::onPointerDown(eng::PointerEventData&) {
  MoveCam::Instance(runtime()).SetCanUse(false);
  if (BanShi* panel = BanShi::Find(runtime())) panel->CloseBanshi_Coro();
}

void FitScroll::onPointerUp(eng::PointerEventData&) {
  MoveCam::Instance(runtime()).canUse = true;
  if (BanShi* panel = BanShi::Find(runtime())) panel->CloseBanshi_Coro();
}

}  // namespace game
