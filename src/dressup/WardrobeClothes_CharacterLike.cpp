/*
 * Lets a mannequin wear outfits through SetClothes, with OutfitPieces doing the drawing. Creation
 * binds the handlers and then dresses the figure; a touch passes the outfit to a loose piece
 * through TakeOutfitOff and reports an empty name to listeners.
 */
#include "dressup/WardrobeClothes_CharacterLike.h"

#include "dressup/ClothesHolder.h"
#include "dressup/OutfitPieces.h"
#include "dressup/SetClothes.h"
#include "dressup/UndressedClothes.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(WardrobeClothes_CharacterLike)

void WardrobeClothes_CharacterLike::describe(eng::FieldTable<WardrobeClothes_CharacterLike>& t) {
  t.field("setclothes", &WardrobeClothes_CharacterLike::setclothes)
      .field("onChangeClose", &WardrobeClothes_CharacterLike::onChangeClose)
      .field("undressClothes", &WardrobeClothes_CharacterLike::undressClothes)
      .field("haveClothes", &WardrobeClothes_CharacterLike::haveClothes);
}

void WardrobeClothes_CharacterLike::onCreate() {
  TouchItem::onCreate();
  SetClothes* clothes = getComponent<SetClothes>();
  if (!clothes) clothes = &node().addComponent<SetClothes>();
  setclothes = clothes;
  pieces_ = std::make_shared<OutfitPieces>(node());
  clothes->forHitPoint = node().find("Body/HitBodyPoint");
  // The handlers hold their own share of the pieces, so these live as long as a handler can use
  // them.
  auto pieces = pieces_;
  clothes->undressClothes.add(*this, [pieces] { pieces->Clear(); });
  clothes->changeClothes.add(*this, [this, pieces](const std::string& name) {
    // An outfit absent from the layout draws nothing and leaves the pieces cleared, but listeners
    // are still told its name.
    if (SetClothes* s = setclothes.get()) pieces->Draw(*s, name);
    onChangeClose.invoke(name);
  });
  eng::Runtime& rt = runtime();
  clothes->canWear = [&rt](const std::string& name) { return OutfitPieces::Knows(rt, name); };
  MyOnTouchDown.add(*this, [this] { MouseDown(); });
  MyOnTouchUp.add(*this, [this] { MouseUp(); });
  // Called for an empty name too: the undress handler then wipes any pictures the figure was
  // placed with, and ChangeClothes returns before onChangeClose is sent.
  clothes->ChangeClothes(clothes->clothesName);
}

void WardrobeClothes_CharacterLike::MouseDown() {
  SetClothes* clothes = setclothes.get();
  if (!clothes) return;
  // Noted before the outfit is taken, since the test below needs the state at the touch.
  haveClothes = clothes->IsDressed();
  undressClothes = TakeOutfitOff(*this, *clothes);
  if (haveClothes && undressClothes.get()) onChangeClose.invoke("");
}

// The piece took the finger at the touch, and its own release lands it.
void WardrobeClothes_CharacterLike::MouseUp() {}

}  // namespace game
