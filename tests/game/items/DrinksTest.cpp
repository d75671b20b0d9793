#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "characters/CharaMouthVessel.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Node.h"
#include "game/vessels/VesselFixture.h"
#include "items/CoffeeMechine.h"
#include "items/Cup.h"
#include "items/Kettle.h"
#include "items/Topple.h"
#include "items/WaterMechine.h"
#include "items/food/FoodTitle.h"
#include "scenes/DontDestory.h"
#include "vessels/CantEatTitle.h"

namespace {

using game::_MyTitleEnum;

// Cups, the sources that fill them and the mouths that drink them, built in code.
class DrinksTest : public gametest::VesselFixture {
 protected:
  // A cup with the drink children of a home mug (or the given ones), empty unless `full` names one.
  game::Cup& addCup(const std::string& name, glm::vec3 pos, std::vector<std::string> drinks = {},
                    const std::string& full = "", eng::Node* parent = nullptr) {
    if (drinks.empty()) drinks = {"water", "coffee", "tea", "milk", "juice", "cocoa"};
    game::Cup& cup = addItem<game::Cup>(name, pos, {0.5f, 0.5f}, parent);
    for (const std::string& d : drinks) cup.node().addChild("water_" + d).setActive(d == full);
    cup.isEmpty = full.empty();
    return cup;
  }

  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && !item->IsFree() && item->source().isPlaying()) names.push_back(item->audioname);
    return names;
  }
  bool Heard(const std::string& sound) {
    for (const std::string& name : Playing())
      if (name == sound) return true;
    return false;
  }

  // A kettle carried on a toy, with its stream picture and its stream's area (1 x 1, below the kettle).
  game::Kettle& addKettle(glm::vec3 pos, const std::string& waterName = "tea") {
    game::Toys& toy = addItem("Kettle", pos, {0.7f, 0.5f});
    toy.node().addChild("Pic").addChild("Waterdrops");
    eng::Node& area = toy.node().addChild("WaterColl");
    area.setLocalPosition({0, -1, 0});
    area.addComponent<eng::BoxCollider2D>().size = {1, 1};
    game::Kettle& kettle = toy.node().addComponent<game::Kettle>();
    kettle.waterName = waterName;
    return kettle;
  }
};

TEST_F(DrinksTest, ACupIsEitherEmptyOrShowsTheOneDrinkItStartedWith) {
  auto& empty = addCup("Empty", {0, 0, 0});
  auto& full = addCup("Full", {2, 0, 0}, {}, "milk");
  step();
  EXPECT_TRUE(empty.isEmpty);
  EXPECT_EQ(empty.ShownDrinks(), 0);
  EXPECT_FALSE(full.isEmpty);
  EXPECT_EQ(full.ShownDrinks(), 1);
  EXPECT_TRUE(full.node().find("water_milk")->activeSelf());
  // A cup is a water item that never combines, and accepts cup holders after the shelves.
  auto* title = empty.node().getComponent<game::FoodTitle>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->foodType, game::FoodEnum::water);
  EXPECT_FALSE(title->canComplate);
  EXPECT_EQ(empty.hitTitles.back(), _MyTitleEnum::cup);
  const auto& registered = game::DontDestory::Instance(rt()).AllFoodTitleColl[game::FoodEnum::water];
  EXPECT_EQ(registered.size(), 2u);
  // Put away, it is no longer found by the sources.
  empty.node().setActive(false);
  EXPECT_EQ(registered.size(), 1u);
}

TEST_F(DrinksTest, AFullCupHeldToAMouthIsDrunkWhileStillHeldAnEmptyOneIsNot) {
  eng::Node& mouthNode = main().addRoot("Mouth");
  mouthNode.setPosition({0, 1, 0});
  auto& mouth = mouthNode.addComponent<game::CharaMouthVessel>();
  std::vector<game::Goods*> eaten;
  mouth.onEatFood.add([&](game::Goods* g) { eaten.push_back(g); });
  auto& full = addCup("Full", {3, 0, 0}, {}, "coffee");
  auto& empty = addCup("Empty", {5, 0, 0});
  step();

  // Each frame of a drag asks what the cup is over.
  pickUp(empty);
  empty.node().setPosition({0, 1, 0});
  empty.OnTouchDrag();
  EXPECT_TRUE(eaten.empty());
  release(empty);

  pickUp(full);
  full.node().setPosition({0, 1, 0});
  full.OnTouchDrag();
  EXPECT_TRUE(full.isEmpty);
  EXPECT_EQ(full.ShownDrinks(), 0);
  ASSERT_EQ(eaten.size(), 1u);
  EXPECT_EQ(eaten[0], &full);
  EXPECT_TRUE(Heard("drink"));
  EXPECT_TRUE(full.IsHeld());  // still in the finger
  full.OnTouchDrag();
  EXPECT_EQ(eaten.size(), 1u);  // an empty cup is not drunk again
}

TEST_F(DrinksTest, AMouthThatRefusesWaterDrinksNothing) {
  eng::Node& mouthNode = main().addRoot("Mouth");
  mouthNode.setPosition({0, 1, 0});
  auto& mouth = mouthNode.addComponent<game::CharaMouthVessel>();
  mouthNode.addComponent<game::CantEatTitle>().CantEat = {game::FoodEnum::water};
  int eaten = 0;
  mouth.onEatFood.add([&](game::Goods*) { ++eaten; });
  auto& full = addCup("Full", {3, 0, 0}, {}, "tea");
  step();
  pickUp(full);
  full.node().setPosition({0, 1, 0});
  full.OnTouchDrag();
  EXPECT_EQ(eaten, 0);
  EXPECT_FALSE(full.isEmpty);
}

TEST_F(DrinksTest, AKettlePoursIntoAnEmptyCupThatStaysUnderItsStreamForTwoChecks) {
  game::Kettle& kettle = addKettle({0, 1, 0});
  auto& cup = addCup("Cup", {6, -0.2f, 0});
  auto& quick = addCup("Quick", {8, -0.2f, 0});
  auto& noTea = addCup("NoTea", {0.1f, -0.2f, 0}, {"water", "coffee"});
  auto& fullCup = addCup("Full", {-0.1f, -0.2f, 0}, {}, "milk");
  step();
  auto* item = kettle.node().getComponent<game::Toys>();
  EXPECT_FALSE(kettle.water_Coll->enabled());
  EXPECT_FALSE(kettle.effect->activeSelf());

  pickUp(*item);
  EXPECT_TRUE(kettle.Pouring());
  EXPECT_TRUE(kettle.water_Coll->enabled());
  EXPECT_TRUE(kettle.effect->activeSelf());
  // The checks come every half second; a cup must be under the stream at two in a row. One pushed
  // under just after a check, and one that passes under between two checks, are both still empty at
  // the next one.
  stepSeconds(0.1);
  cup.node().setPosition({0, -0.2f, 0});
  quick.node().setPosition({0, -0.2f, 0});
  stepSeconds(0.25);
  quick.node().setPosition({8, -0.2f, 0});
  stepSeconds(0.5);
  EXPECT_TRUE(cup.isEmpty);
  stepSeconds(0.3);
  EXPECT_FALSE(cup.isEmpty);
  EXPECT_TRUE(cup.node().find("water_tea")->activeSelf());
  EXPECT_EQ(cup.ShownDrinks(), 1);
  EXPECT_TRUE(Heard("addCoffee"));
  EXPECT_TRUE(quick.isEmpty);
  EXPECT_TRUE(noTea.isEmpty);  // has no tea to show: not filled
  EXPECT_TRUE(fullCup.node().find("water_milk")->activeSelf());
  EXPECT_FALSE(fullCup.node().find("water_tea")->activeSelf());

  release(*item);
  EXPECT_FALSE(kettle.Pouring());
  EXPECT_FALSE(kettle.water_Coll->enabled());
  EXPECT_FALSE(kettle.effect->activeSelf());
}

TEST_F(DrinksTest, LettingGoOfTheKettleMidCheckPoursNothing) {
  game::Kettle& kettle = addKettle({0, 1, 0});
  auto& cup = addCup("Cup", {0, -0.2f, 0});
  step();
  auto* item = kettle.node().getComponent<game::Toys>();
  pickUp(*item);
  stepSeconds(0.4);
  release(*item);
  stepSeconds(1.0);
  EXPECT_TRUE(cup.isEmpty);
}

TEST_F(DrinksTest, AWateringCanTipsAndReportsWhatStayedUnderItsSprayAndFillsNoCup) {
  game::Toys& can = addItem("Can", {0, 1, 0}, {0.7f, 0.5f});
  eng::Node& spout = can.node().addChild("Spout");
  spout.addChild("Spray").addComponent<eng::ParticleSystem>();
  eng::Node& area = can.node().addChild("HitColl");
  area.setLocalPosition({0, -1, 0});
  area.addComponent<eng::BoxCollider2D>().size = {1, 1};
  game::Topple& topple = can.node().addComponent<game::Topple>();
  game::Toys& sprout = addItem("Sprout", {0.2f, -0.2f, 0});
  auto& sproutKind = sprout.node().addComponent<game::FoodTitle>();
  sproutKind.setEnabled(false);  // listed under its kind once enabled
  sproutKind.foodType = game::FoodEnum::water;
  sproutKind.setEnabled(true);
  auto& cup = addCup("Cup", {-0.2f, -0.2f, 0});
  std::vector<std::string> watered;
  topple.onHitIn.add([&](eng::BoxCollider* c) { watered.push_back(c->node().name()); });
  step();
  EXPECT_FALSE(topple.effect->activeSelf());
  EXPECT_FALSE(topple.toHit_Coll->enabled());

  pickUp(can);
  step();
  EXPECT_TRUE(topple.effect->activeSelf());
  EXPECT_TRUE(Heard("dropWater"));
  stepSeconds(0.3);
  EXPECT_NEAR(spout.localEuler().z, 45, 0.1);
  stepSeconds(0.3);
  EXPECT_EQ(watered, (std::vector<std::string>{"Sprout", "Cup"}));
  EXPECT_TRUE(cup.isEmpty);

  release(can);
  step();
  EXPECT_FALSE(topple.effect->activeSelf());
  EXPECT_FALSE(topple.toHit_Coll->enabled());
  EXPECT_FALSE(Heard("dropWater"));
  stepSeconds(1.0);
  EXPECT_EQ(watered.size(), 2u);  // no more looks once let go
  EXPECT_NEAR(spout.localEuler().z, 0, 0.1);
}

// The three machines share the filling: a half-second wait, the stream, the drink, the rest.
struct MachineCase {
  const char* kind;
  std::string drinkChild;
  const char* sound;  // heard as the stream starts, or "" for none
};

class MachineTest : public DrinksTest, public ::testing::WithParamInterface<MachineCase> {
 protected:
  game::CupFiller& addMachine() {
    auto& v = addVessel("Machine", {0, 0, 0}, _MyTitleEnum::cup, {1, 1}, {{0, -0.5f}});
    v.maxCount = 1;
    eng::Node& stream = v.node().addChild("Stream");
    const std::string kind = GetParam().kind;
    if (kind == "CoffeeMechine") {
      v.node().addChild("bar");
      stream.setName("coffee");
      auto& m = v.node().addComponent<game::CoffeeMechine>();
      m.soundType = game::SoundType::addCoffee;
      return m;
    }
    if (kind == "WaterMechine") {
      auto& m = v.node().addComponent<game::WaterMechine>();
      m.waterName = "water_energy";
      m.water_Tf = &stream;
      return m;
    }
    auto& m = v.node().addComponent<game::Floor_WaterMechine>();
    m.waterName = "juice";
    m.water_Tf = &stream;
    return m;
  }
};

TEST_P(MachineTest, ACupPutInFillsAfterItsStreamRanAndOneTakenOutEarlyStaysEmpty) {
  game::CupFiller& machine = addMachine();
  game::Vessel& vessel = *machine.node().getComponent<game::Vessel>();
  auto& cup = addCup("Cup", {4, 0, 0}, {"water", "coffee", "energy", "juice"});
  auto& early = addCup("Early", {6, 0, 0}, {"water", "coffee", "energy", "juice"});
  auto& full = addCup("Full", {8, 0, 0}, {"water", "coffee", "energy", "juice"}, "water");
  step();
  eng::Node* stream = machine.Stream();
  ASSERT_NE(stream, nullptr);
  EXPECT_FLOAT_EQ(stream->localScale().y, 0);  // hidden until it pours

  vessel.InVessel(cup);
  stepSeconds(0.45);
  EXPECT_FLOAT_EQ(stream->localScale().y, 0);
  stepSeconds(0.3);
  EXPECT_GT(stream->localScale().y, 0.5f);
  EXPECT_TRUE(cup.isEmpty);
  if (*GetParam().sound) {
    EXPECT_TRUE(Heard(GetParam().sound));
  }
  if (auto* coffee = dynamic_cast<game::CoffeeMechine*>(&machine)) {
    EXPECT_NEAR(coffee->bar->localEuler().z, 30, 0.5);
  }
  stepSeconds(0.4);
  EXPECT_FALSE(cup.isEmpty);
  EXPECT_TRUE(cup.node().find(GetParam().drinkChild)->activeSelf());
  EXPECT_EQ(cup.ShownDrinks(), 1);
  stepSeconds(0.4);
  EXPECT_FLOAT_EQ(stream->localScale().y, 0);
  if (auto* coffee = dynamic_cast<game::CoffeeMechine*>(&machine)) {
    EXPECT_NEAR(coffee->bar->localEuler().z, 0, 0.5);
  }

  // Taken out while the stream runs: it stays empty and the machine rests.
  vessel.GetOutVessel(cup);
  vessel.InVessel(early);
  stepSeconds(0.7);
  vessel.GetOutVessel(early);
  stepSeconds(1.0);
  EXPECT_TRUE(early.isEmpty);
  EXPECT_EQ(early.ShownDrinks(), 0);
  EXPECT_FLOAT_EQ(stream->localScale().y, 0);
  if (auto* coffee = dynamic_cast<game::CoffeeMechine*>(&machine)) {
    EXPECT_NEAR(coffee->bar->localEuler().z, 0, 0.5);
  }

  // A full cup is left as it is, and the stream does not run.
  vessel.InVessel(full);
  stepSeconds(1.5);
  EXPECT_TRUE(full.node().find("water_water")->activeSelf());
  EXPECT_EQ(full.ShownDrinks(), 1);
  EXPECT_FLOAT_EQ(stream->localScale().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineTest,
                         ::testing::Values(MachineCase{"CoffeeMechine", "water_coffee", "addCoffee"},
                                           MachineCase{"WaterMechine", "water_energy", ""},
                                           MachineCase{"Floor_WaterMechine", "water_juice", "addCoffee"}),
                         [](const auto& info) { return std::string(info.param.kind); });

// Without a stream set, a dispenser looks for a node named like its drink, but not inside a cup.
TEST_F(DrinksTest, ADispenserNeverTakesTheCupsDrinkForItsStream) {
  auto& v = addVessel("Machine", {0, 0, 0}, _MyTitleEnum::cup, {1, 1}, {{0, -0.5f}});
  v.maxCount = 1;
  auto& cup = addCup("Cup", {0, -0.5f, 0}, {"energy"}, "", &v.node());
  eng::Node& stream = v.node().addChild("water_energy");
  auto& m = v.node().addComponent<game::WaterMechine>();
  m.waterName = "water_energy";
  step();
  EXPECT_EQ(m.Stream(), &stream);
  (void)cup;
}

}  // namespace
