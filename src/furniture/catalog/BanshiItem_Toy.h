#pragma once
#include "furniture/catalog/BanshiItem_Furniture.h"

namespace game {

class Goods;

// A catalog entry that makes an ordinary item (food, a drink, a toy to wear or play with) instead of a
// piece of furniture: let go, it goes where items go.
class BanshiItem_Toy : public BanshiItem_Furniture {
  ENG_COMPONENT(BanshiItem_Toy, BanshiItem_Furniture)

 public:
  eng::Ref<Goods> toy_TCT;

  static void describe(eng::FieldTable<BanshiItem_Toy>& t);

  void CreateToyTCInstance() override;
  void ToyTCOutBanShi(glm::vec3 point) override;
  void ToyTCDrag(glm::vec3 point) override;
  void ToyTCMouseUp() override;
  void ToyTCCollect() override;
  void Reset() override;

 protected:
  eng::Node* CreatedNode() const override;
};

}  // namespace game
