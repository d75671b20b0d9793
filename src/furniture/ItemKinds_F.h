#pragma once
#include "dressup/CharaWing.h"
#include "dressup/HuaZhuang.h"
#include "dressup/TouShi.h"
#include "dressup/UndressedClothes.h"
#include "furniture/CatalogKind.h"
#include "items/Cup.h"
#include "items/food/Food.h"

namespace game {

// Food from the catalog; deleting it deletes only itself.
class Food_F : public CatalogKind<Food> {
  ENG_COMPONENT(Food_F, Food)

 public:
  static void describe(eng::FieldTable<Food_F>& t);

 protected:
  bool DelRaisesBelow() const override { return false; }
};

// A cup from the catalog; deleting it deletes only itself.
class Cup_F : public CatalogKind<Cup> {
  ENG_COMPONENT(Cup_F, Cup)

 public:
  static void describe(eng::FieldTable<Cup_F>& t);

 protected:
  bool DelRaisesBelow() const override { return false; }
};

// Headwear from the catalog; deleted with whatever catalog items lie on it, as a catalog toy is.
class TouShi_F : public CatalogKind<TouShi> {
  ENG_COMPONENT(TouShi_F, TouShi)

 public:
  static void describe(eng::FieldTable<TouShi_F>& t);
};

// A make-up tool from the catalog: silent while dragged, unless the floor gives it a sound.
class HuaZhuang_F : public CatalogKind<HuaZhuang> {
  ENG_COMPONENT(HuaZhuang_F, HuaZhuang)

 public:
  HuaZhuang_F() { dragPlaySound = SoundType::none; }

  static void describe(eng::FieldTable<HuaZhuang_F>& t);
};

// Wings from the catalog.
class CharaWing_F : public CatalogKind<CharaWing> {
  ENG_COMPONENT(CharaWing_F, CharaWing)

 public:
  static void describe(eng::FieldTable<CharaWing_F>& t);
};

// A loose outfit from the catalog.
class UndressedClothes_F : public CatalogKind<UndressedClothes> {
  ENG_COMPONENT(UndressedClothes_F, UndressedClothes)

 public:
  static void describe(eng::FieldTable<UndressedClothes_F>& t);
};

}  // namespace game
