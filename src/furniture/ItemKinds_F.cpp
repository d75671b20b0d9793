/*
 * Registers the catalog versions of six item classes with the engine and exposes the same two
 * inherited catalog fields on each of them through one shared template.
 */
#include "furniture/ItemKinds_F.h"

namespace game {

ENG_REGISTER_COMPONENT(Food_F)
ENG_REGISTER_COMPONENT(Cup_F)
ENG_REGISTER_COMPONENT(TouShi_F)
ENG_REGISTER_COMPONENT(HuaZhuang_F)
ENG_REGISTER_COMPONENT(CharaWing_F)
ENG_REGISTER_COMPONENT(UndressedClothes_F)

namespace {

// The two fields every catalog kind adds to its base.
template <class T>
void DescribeCatalogFields(eng::FieldTable<T>& t) {
  // The address of an inherited member has the type of the base that declares it, so the cast
  // restates it as a member of T, the type the table is built for.
  t.field("isReadyDel", static_cast<bool T::*>(&T::isReadyDel))
      .field("onDel", static_cast<eng::Event<> T::*>(&T::onDel));
}

}  // namespace

void Food_F::describe(eng::FieldTable<Food_F>& t) { DescribeCatalogFields(t); }
void Cup_F::describe(eng::FieldTable<Cup_F>& t) { DescribeCatalogFields(t); }
void TouShi_F::describe(eng::FieldTable<TouShi_F>& t) { DescribeCatalogFields(t); }
void HuaZhuang_F::describe(eng::FieldTable<HuaZhuang_F>& t) { DescribeCatalogFields(t); }
void CharaWing_F::describe(eng::FieldTable<CharaWing_F>& t) { DescribeCatalogFields(t); }
void UndressedClothes_F::describe(eng::FieldTable<UndressedClothes_F>& t) { DescribeCatalogFields(t); }

}  // namespace game
