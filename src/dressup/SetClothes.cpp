#include "dressup/SetClothes.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/EventCodec.h"
#include "engine/scene/Node.h"

namespace game {

ENG_REGISTER_COMPONENT(SetClothes)

void SetClothes::describe(eng::FieldTable<SetClothes>& t) {
  t.field("clothesType", &SetClothes::clothesType)
      .field("clothesName", &SetClothes::clothesName)
      .field("forHitPoint", &SetClothes::forHitPoint)
      .field("undressClothes", &SetClothes::undressClothes)
      .field("changeClothes", &SetClothes::changeClothes);
}

void SetClothes::UndressClothes() {
  clothesName.clear();
  if (undressClothes.empty()) runtime().log().debug("没有绑定脱衣方法");
  undressClothes();
}

void SetClothes::ChangeClothes(const std::string& name) {
  UndressClothes();
  clothesName = name;
  changeClothes(name);
}

}  // namespace game
