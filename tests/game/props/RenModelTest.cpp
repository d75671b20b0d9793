// A figure model carries the character slots of its direct children: a stone dragon's mouth eats the
// food let go over it, with the dragon's munch, while a slot deeper down or a food beside the mouth is
// left alone.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "characters/CharaMouthVessel.h"
#include "characters/CharaTouVessel.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/vessels/VesselFixture.h"
#include "items/food/Food.h"
#include "items/food/FoodTitle.h"
#include "props/DragonMouth.h"
#include "props/RenModel.h"
#include "vessels/CantEatTitle.h"
#include "vessels/HitSth.h"

namespace {

using game::_MyTitleEnum;
using game::FoodEnum;

class RenModelTest : public gametest::VesselFixture {
 protected:
  // A stone dragon at (6, 1) with its mouth a little below its node, and a head slot one level too deep.
  game::RenModel& Dragon() {
    eng::Node& dragon = main().addRoot("StoneDragon");
    dragon.setPosition({6, 1, -1});
    auto& model = dragon.addComponent<game::RenModel>();
    eng::Node& mouth = dragon.addChild("Mouth");
    mouth.setLocalPosition({0, -0.3f, 0});
    mouth.addComponent<game::CharaMouthVessel>();
    mouth.addComponent<game::CantEatTitle>().CantEat = {FoodEnum::water};
    mouth.addComponent<game::DragonMouth>();
    dragon.addChild("Crest").addChild("Head").addComponent<game::CharaTouVessel>();
    return model;
  }
  game::Food& AddFood(const std::string& name, glm::vec3 pos, FoodEnum kind) {
    game::Food& food = addItem<game::Food>(name, pos);
    food.node().setActive(false);
    food.node().addComponent<game::FoodTitle>().foodType = kind;
    food.node().setActive(true);
    return food;
  }
  int Playing(const std::string& sound) {
    int n = 0;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && item->audioname == sound && item->source().isPlaying()) ++n;
    return n;
  }
  game::HitSth& hit = game::HitSth::Instance(rt());
};

TEST_F(RenModelTest, ItsSlotsAreThoseOfItsDirectChildrenByCategory) {
  game::RenModel& dragon = Dragon();
  step();
  auto mouths = dragon.SlotsOf(_MyTitleEnum::character_Mouth);
  ASSERT_EQ(mouths.size(), 1u);
  EXPECT_EQ(mouths[0]->SlotNode().name(), "Mouth");
  EXPECT_TRUE(dragon.SlotsOf(_MyTitleEnum::characters_Tou).empty());  // the crest's head is a grandchild
  EXPECT_TRUE(dragon.SlotsOf(_MyTitleEnum::characters_hand).empty());
}

TEST_F(RenModelTest, FoodLetGoOverTheDragonsMouthIsEatenWithItsMunchAndOtherFoodIsNot) {
  Dragon();
  game::Food& cake = AddFood("Cake", {6, 0.7f, -1}, FoodEnum::other);
  game::Food& water = AddFood("Water", {6, 0.7f, -1}, FoodEnum::water);
  game::Food& apple = AddFood("Apple", {3, 0.7f, -1}, FoodEnum::other);
  step();
  EXPECT_FALSE(hit.HitCharaVessel(water));  // the dragon does not eat water
  EXPECT_FALSE(hit.HitCharaVessel(apple));  // not over the mouth
  ASSERT_TRUE(hit.HitCharaVessel(cake));
  step();
  EXPECT_EQ(Playing("CEEat"), 1);
  EXPECT_FALSE(cake.thisColl()->enabled());  // swallowed: no longer picked
  stepSeconds(0.2);
  EXPECT_LT(cake.node().localScale().x, 1.0f);
}

TEST_F(RenModelTest, ASlotGoneAfterGroupingIsNoLongerOffered) {
  game::RenModel& dragon = Dragon();
  step();
  ASSERT_EQ(dragon.SlotsOf(_MyTitleEnum::character_Mouth).size(), 1u);
  rt().destroy(*dragon.node().findDeep("Mouth"));
  step();
  EXPECT_TRUE(dragon.SlotsOf(_MyTitleEnum::character_Mouth).empty());
}

}  // namespace
