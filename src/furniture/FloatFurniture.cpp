/*
 * Keeps a furniture hovering in front of the camera. Adding a piece sends its characters away,
 * blocks its surfaces, makes it a child of the tray and slides its footprint into view; from then
 * on it moves with the tray, which bobs and trails the camera. Taking it off the list gives its
 * surfaces back, while its parent and outline are left to the caller.
 */
#include "furniture/FloatFurniture.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "foundation/MyUtil.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "input/SceneProperty.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(FloatFurniture)

void FloatFurniture::describe(eng::FieldTable<FloatFurniture>& t) {
  t.field("floatFurniturePar", &FloatFurniture::floatFurniturePar)
      .field("floatFurnitures", &FloatFurniture::floatFurnitures)
      .field("maxCountFloatFurniture", &FloatFurniture::maxCountFloatFurniture)
      .field("nowSorting", &FloatFurniture::nowSorting);
}

void FloatFurniture::Init() {
  eng::Runtime& rt = runtime();
  floatFurniturePar = &node();
  if (eng::Camera* cam = SceneProperty::Instance(rt).MainCam())
    MyUtil::SetX(node(), cam->node().position().x);
  eng::SortingGroup* group = node().getComponent<eng::SortingGroup>();
  if (!group) group = &node().addComponent<eng::SortingGroup>();
  group->sortingOrder = 5;
  MyUtil::SetZ(node(), kTrayZ);
  // The bob animates y alone, down and back without end, so it doesn't disturb the x that onUpdate
  // sets.
  rt.tweens()
      .localMoveYTo(node(), node().localPosition().y - kBobHeight, 1)
      .setEase(eng::Ease::InOutSine)
      .setLoops(-1, eng::LoopType::Yoyo);
}

void FloatFurniture::onStart() {
  FurnitureGlobal::Instance(runtime()).onOpenCloseFurnitureBanshi.add(*this, [this](bool open) {
    if (!open) nowSorting = 0;
  });
}

void FloatFurniture::onUpdate() {
  eng::Camera* cam = SceneProperty::Instance(runtime()).MainCam();
  if (!cam) return;
  const float x = node().position().x;
  // A tenth of the gap is closed per call: 10 units behind becomes 9, then 8.1.
  MyUtil::SetX(node(), x + (cam->node().position().x - x) / 10);
}

bool FloatFurniture::Holds(const Furniture& f) const {
  return std::any_of(floatFurnitures.begin(), floatFurnitures.end(),
                     [&](const eng::Ref<Furniture>& r) { return r.get() == &f; });
}

void FloatFurniture::AddFloatFurniture(Furniture& f) {
  eng::Runtime& rt = runtime();
  f.SetBorderMat(OutLineMatType::red);
  // Nobody stays seated on a piece that floats: the dolls on it go back to their panel.
  f.ResetFurnitureChara();
  SetSurfacesCanUse(f, false);
  f.node().setParent(&node(), true);
  MyUtil::SetLocalZ(f.node(), 0);
  f.SetThisSortingOrder(nowSorting++);

  const eng::Bounds B = f.FootprintBounds();
  const glm::vec3 T = node().position();
  const float W = DontDestory::Instance(rt).HalfScreenWidth_World();
  eng::Node* right = MyGlobal::Instance(rt).rightDownRange.live();
  const float R = right ? right->position().y : -kViewTop;
  const float dx = std::clamp(B.center.x - T.x, -W, W);
  // Low bound first: on a footprint taller than the view the low bound wins.
  const float lo = R - T.y + B.extents.y, hi = kViewTop - T.y - B.extents.y;
  // With the tray at y 0, a lower edge of -5.4 and extents.y of 1, lo and hi are -4.4 and 4.4, so
  // a footprint centre at 7 ends at 4.4.
  const float v = B.center.y - T.y;
  const float dy = v < lo ? lo : (v > hi ? hi : v);
  const glm::vec3 world = f.node().position();
  // The node moves by as much as its footprint's centre must, since the two need not coincide; the
  // goal is then made local so that the slide rides along with the tray.
  const glm::vec3 targetWorld{world.x - B.center.x + T.x + dx, world.y - B.center.y + T.y + dy, world.z};
  const glm::vec3 targetLocal = node().inverseTransformPoint(targetWorld);
  f.move_Tween.kill();
  f.move_Tween = rt.tweens().localMoveTo(f.node(), {targetLocal.x, targetLocal.y, 0}, kMoveSeconds);
  floatFurnitures.push_back(&f);

  if (int(floatFurnitures.size()) > maxCountFloatFurniture) {
    eng::Ref<Furniture> oldest = floatFurnitures.front();
    // Dropped from the list first, so the RemoveFloatFurniture call inside DeleteNow no longer
    // finds it. With a maximum of 1, the second piece makes the count 2 and the first goes.
    floatFurnitures.erase(floatFurnitures.begin());
    if (Furniture* o = oldest.live()) o->DeleteNow();
  }
}

void FloatFurniture::RemoveFloatFurniture(Furniture& f) {
  // Recorded before the erase, because callers don't check beforehand and a piece that isn't on
  // the tray must not have its surfaces switched on.
  const bool held = std::any_of(floatFurnitures.begin(), floatFurnitures.end(),
                                [&](const eng::Ref<Furniture>& r) { return r.get() == &f; });
  std::erase_if(floatFurnitures, [&](const eng::Ref<Furniture>& r) { return !r.get() || r.get() == &f; });
  if (held) SetSurfacesCanUse(f, true);
}

// A floating piece's seats and tops take nothing until it is placed again (its footprint stays).
void FloatFurniture::SetSurfacesCanUse(Furniture& f, bool canUse) {
  for (Vessel* v : f.node().getComponentsInChildren<Vessel>(true))
    if (v->node().name() != "GroundColl") v->SetVesselCanUse(canUse);
}

}  // namespace game
