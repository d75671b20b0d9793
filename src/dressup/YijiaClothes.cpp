/*
 * Runs a clothes rack that wears an outfit like a figure and gives it up as a dragged preview.
 * Creation works out the outfit, binds the drawing handlers and redraws. A touch takes a preview
 * from the pool, gives it the outfit and the finger, and only then undresses the rack. In every
 * case the rack ends the touch holding no finger.
 */
#include "dressup/YijiaClothes.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "dressup/DragedClothes.h"
#include "dressup/OutfitPieces.h"
#include "dressup/SetClothes.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/FindHelper.h"
#include "foundation/NodePool.h"
#include "input/TouchFrame.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(YijiaClothes)

void YijiaClothes::describe(eng::FieldTable<YijiaClothes>& t) {
  t.field("dragClothes_Obj", &YijiaClothes::dragClothes_Obj)
      .field("onUndressClothes", &YijiaClothes::onUndressClothes);
}

void YijiaClothes::onCreate() {
  TouchItem::onCreate();
  SetClothes* clothes = getComponent<SetClothes>();
  if (!clothes) clothes = &node().addComponent<SetClothes>();
  clothes->forHitPoint = node().find("Body/HitBodyPoint");
  // A rack placed with its pictures only: the outfit is the one its body picture belongs to.
  if (!clothes->IsDressed())
    if (eng::Node* body = FindHelper::FindChild(node(), "CBody"))
      if (auto* sr = body->getComponent<eng::SpriteRenderer>(); sr && !sr->sprite.empty()) {
        // The folder is cut off first, then everything from the first underscore: "x/ab_c" becomes
        // "ab_c" and then "ab". With no slash, find_last_of gives npos, and adding 1 wraps to 0,
        // so the whole string is kept; with no underscore the whole picture name is the outfit.
        std::string picture = sr->sprite.substr(sr->sprite.find_last_of('/') + 1);
        clothes->clothesName = picture.substr(0, picture.find('_'));
      }
  pieces_ = std::make_shared<OutfitPieces>(node());
  auto pieces = pieces_;
  eng::Ref<SetClothes> self(clothes);
  clothes->undressClothes.add(*this, [pieces] { pieces->Clear(); });
  clothes->changeClothes.add(*this, [pieces, self](const std::string& name) {
    if (SetClothes* s = self.get()) pieces->Draw(*s, name);
  });
  eng::Runtime& rt = runtime();
  clothes->canWear = [&rt](const std::string& name) { return OutfitPieces::Knows(rt, name); };
  MyOnTouchDown.add(*this, [this] { MouseDown(); });
  MyOnTouchUp.add(*this, [this] { MouseUp(); });
  // The name found above has drawn nothing yet; this clears the placed pictures and draws the
  // outfit through the handlers. An empty name only clears.
  clothes->ChangeClothes(clothes->clothesName);
}

void YijiaClothes::MouseDown() {
  eng::Runtime& rt = runtime();
  SetClothes* clothes = getComponent<SetClothes>();
  MyGlobal& global = MyGlobal::Instance(rt);
  DragedClothes* preview = nullptr;
  if (clothes && clothes->IsDressed() && global.dragedClothes_Obj) {
    eng::Node& n = NodePool::Instance(rt).CreateObject(DragedClothes::kPoolKey, *global.dragedClothes_Obj,
                                                       node().position(), glm::quat(1, 0, 0, 0), nullptr);
    preview = n.getComponent<DragedClothes>();
    // A node without the component goes back unused, and the rack keeps its outfit.
    if (!preview) n.setActive(false);
  }
  if (preview) {
    dragClothes_Obj = &preview->node();
    // The order matters: the name is passed on before UndressClothes clears it, and the finger
    // before FingerID is reset below.
    preview->_StartDrag(clothes->clothesName);
    preview->TakeFingerFrom(*this);
    clothes->UndressClothes();
    onUndressClothes.invoke();
  } else if (FingerID >= 0) {
    TouchFrame& frame = TouchFrame::Instance(rt);
    // With no preview to take the finger, it is dropped from the count here, which never goes
    // below 0.
    frame.fingerCount = std::max(0, frame.fingerCount - 1);
  }
  // The finger is the preview's now (one finger, one held thing), or let go.
  FingerID = -1;
  touchOn = false;
}

void YijiaClothes::MouseUp() {
  // A preview that still holds a finger is left to its own release; only one no longer held is
  // landed from here.
  if (eng::Node* n = dragClothes_Obj.live())
    if (auto* preview = n->getComponent<DragedClothes>(); preview && !preview->IsHeld()) preview->_MouseUp();
}

}  // namespace game
