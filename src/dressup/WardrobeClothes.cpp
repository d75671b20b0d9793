/*
 * Ties a hanger's touch and picture to its SetClothes component. Undressing clears the picture,
 * dressing looks up the hanger picture, and a touch passes the outfit to a loose piece through
 * TakeOutfitOff. Listeners of onChangeClose hear of both directions, with an empty name when the
 * outfit leaves.
 */
#include "dressup/WardrobeClothes.h"

#include "dressup/ClothesHolder.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(WardrobeClothes)

void WardrobeClothes::describe(eng::FieldTable<WardrobeClothes>& t) {
  t.field("setclothes", &WardrobeClothes::setclothes)
      .field("onChangeClose", &WardrobeClothes::onChangeClose)
      .field("clothes_SR", &WardrobeClothes::clothes_SR)
      .field("undressClothes", &WardrobeClothes::undressClothes);
}

namespace {

// The hanger picture of an outfit, or null.
const eng::Sprite* HangerPicture(eng::Runtime& rt, const std::string& name) {
  // Outfit "a" is looked up as "a_jia" inside group "a". An unknown group, an unknown picture and
  // an entry holding no sprite all give null.
  const auto& groups = MyGlobal::Instance(rt).allClothes_Spr;
  auto g = groups.find(name);
  if (g == groups.end()) return nullptr;
  auto it = g->second.find(name + "_jia");
  return it == g->second.end() ? nullptr : it->second.get();
}

}  // namespace

void WardrobeClothes::onCreate() {
  TouchItem::onCreate();
  SetClothes* clothes = getComponent<SetClothes>();
  // A component already on the node is kept along with its outfit name; an added one starts bare.
  if (!clothes) clothes = &node().addComponent<SetClothes>();
  setclothes = clothes;
  if (!clothes_SR.get()) clothes_SR = getComponent<eng::SpriteRenderer>();
  clothes->forHitPoint = node().find("Body/HitBodyPoint");
  clothes->undressClothes.add(*this, [this] {
    if (eng::SpriteRenderer* sr = clothes_SR.get()) sr->sprite.clear();
  });
  clothes->changeClothes.add(*this, [this](const std::string& name) {
    // ChangeClothes has already undressed the hanger, so without a picture it stays blank, yet the
    // event below is still sent.
    if (eng::SpriteRenderer* sr = clothes_SR.get())
      if (const eng::Sprite* picture = HangerPicture(runtime(), name)) sr->sprite = picture->path;
    onChangeClose.invoke(name);
  });
  // canWear is a plain function, not an event handler bound to this component, so it holds a ref
  // and checks it at each call. Once the hanger is gone it refuses every outfit.
  eng::Ref<WardrobeClothes> self(this);
  clothes->canWear = [self](const std::string& name) {
    WardrobeClothes* hanger = self.live();
    if (!hanger) return false;
    if (HangerPicture(hanger->runtime(), name)) return true;
    hanger->runtime().log().error("clothes: no hanger picture \"yifu/" + name + "_jia\"; " +
                                  hanger->node().name() + " does not take " + name);
    return false;
  };
  MyOnTouchDown.add(*this, [this] { MouseDown(); });
  MyOnTouchUp.add(*this, [this] { MouseUp(); });
  // Must follow the binding above, because the outfit is drawn by those handlers. This first
  // dressing also sends onChangeClose.
  if (clothes->IsDressed()) clothes->ChangeClothes(clothes->clothesName);
}

void WardrobeClothes::MouseDown() {
  SetClothes* clothes = setclothes.get();
  if (!clothes) return;
  // Read before TakeOutfitOff, which may leave the hanger bare. The event needs both an outfit
  // beforehand and a piece afterwards, so touching an empty hanger reports nothing.
  const bool dressed = clothes->IsDressed();
  undressClothes = TakeOutfitOff(*this, *clothes);
  if (dressed && undressClothes.get()) onChangeClose.invoke("");
}

// A touch on the hanger always ends with the hanger holding no finger (the piece took it, or it was let
// go at once), so the piece's own release is what lands the garment; nothing is left to do here.
void WardrobeClothes::MouseUp() {}

}  // namespace game
