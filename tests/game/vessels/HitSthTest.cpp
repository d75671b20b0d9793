/*
 * Checks three jobs of HitSth: the animation that brings back a rebuilt item, the choice of a body
 * slot for an item, and the arm that lifts while a toy is dragged over it. The animation tests
 * watch colliders, which must be off while it runs and on again however it ends. For the slot
 * choice, fake carriers write the path of the slot that was used into a log shared with the test.
 * The drag test passes the same hand reference to each call, since that is where the currently
 * lifted arm is kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharacterHand.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "game/vessels/VesselFixture.h"
#include "vessels/HitSth.h"
#include "vessels/ICharaVesselPar.h"

namespace {

using game::_MyTitleEnum;

class HitSthTest : public gametest::VesselFixture {
 protected:
  game::HitSth& hit = game::HitSth::Instance(rt());
};

TEST_F(HitSthTest, ARebuiltItemRisesGrowsAfterASecondAndDropsBackBeforeItCanBeUsed) {
  auto& box = addVessel("Box", {0, 0, 0}, _MyTitleEnum::rock, {4, 4});
  auto& item = addItem("Item", {0, 1, 0});
  // At once the item is raised by 0.5, from 1 to 1.5, shrunk to nothing, and both colliders go
  // off. It stays at scale 0 for a second, is full size by 1.53 s, and is back at height 1 with
  // the colliders on by 1.83 s.
  hit.RebuildAnim(*item.thisColl(), &box);
  EXPECT_FALSE(item.thisColl()->enabled());
  EXPECT_FALSE(box.thisColl()->enabled());
  EXPECT_NEAR(item.node().position().y, 1.5f, 1e-6);
  EXPECT_EQ(item.node().localScale(), glm::vec3(0));
  stepSeconds(0.98);
  EXPECT_EQ(item.node().localScale(), glm::vec3(0));
  stepSeconds(0.55);
  EXPECT_EQ(item.node().localScale(), glm::vec3(1));
  EXPECT_FALSE(item.thisColl()->enabled());
  stepSeconds(0.3);
  EXPECT_NEAR(item.node().position().y, 1, 1e-6);
  EXPECT_TRUE(item.thisColl()->enabled());
  EXPECT_TRUE(box.thisColl()->enabled());
}

TEST_F(HitSthTest, ARebuildCutShortNeverLeavesAColliderSwitchedOff) {
  // The animation can be cut short in two ways, by destroying the item or by killing its tweens.
  // Either way the box must get its collider back, though nothing reaches the animation's normal
  // end.
  for (bool destroyItem : {true, false}) {
    auto& box = addVessel("Box", {0, 0, 0}, _MyTitleEnum::rock, {4, 4});
    auto& item = addItem("Item", {0, 1, 0});
    hit.RebuildAnim(*item.thisColl(), &box);
    stepSeconds(0.5);
    if (destroyItem)
      rt().destroy(item.node());
    else
      item.KillTweens();
    stepSeconds(0.1);
    EXPECT_TRUE(box.thisColl()->enabled()) << destroyItem;
    // A destroyed item can no longer be looked at, so its own collider is checked only in the
    // round that killed the tweens.
    if (!destroyItem) {
      EXPECT_TRUE(item.thisColl()->enabled());
    }
    rt().destroy(box.node());
    step();
  }
}

// A character stand-in carrying body slots that take whatever they are offered.
class FakeSlot : public game::ICharaSlot {
 public:
  FakeSlot(eng::Node& node, bool willing, std::vector<std::string>& log)
      : node_(node), willing_(willing), log_(log) {}
  eng::Node& SlotNode() override { return node_; }
  bool SlotUsable() const override { return true; }
  glm::vec3 HitPoint() const override { return node_.position(); }
  bool CanInVessel(game::Goods&) override { return willing_; }
  void PutInVessel(game::Goods&) override { log_.push_back(node_.path()); }

 private:
  eng::Node& node_;
  bool willing_;
  // Held by reference, so the log must outlive each use of the slot.
  std::vector<std::string>& log_;
};

class FakeCarrier : public eng::Component, public game::ICharaVesselPar {
 public:
  std::vector<std::string>* log = nullptr;
  std::map<_MyTitleEnum, std::vector<FakeSlot>> slots;
  // Needs log to be set first, because it is dereferenced here for the new slot.
  void addSlot(_MyTitleEnum t, const std::string& name, bool willing) {
    slots[t].emplace_back(node().addChild(name), willing, *log);
  }
  eng::Node& ParNode() override { return node(); }
  // The pointers lead into the stored vector, so they hold only until another slot is added under
  // the same title. A title without slots gives an empty list.
  std::vector<game::ICharaSlot*> SlotsOf(_MyTitleEnum t) override {
    std::vector<game::ICharaSlot*> out;
    for (auto& s : slots[t]) out.push_back(&s);
    return out;
  }
};

TEST_F(HitSthTest, TheFrontMostCarrierWithAWillingSlotTakesTheItemInTheItemsOrder) {
  std::vector<std::string> log;
  auto carrier = [&](const std::string& name, float z) -> FakeCarrier& {
    eng::Node& n = main().addRoot(name);
    n.setPosition({0, 0, z});
    auto& c = n.addComponent<FakeCarrier>();
    c.log = &log;
    return c;
  };
  auto& item = addItem<game::Goods>("Item", {0, 0, 0});
  EXPECT_FALSE(hit.HitCharaVessel(item));  // nobody carries slots yet

  FakeCarrier& back = carrier("Back", 2);
  back.addSlot(_MyTitleEnum::characters_hand, "Hand", true);
  // The smaller z is in front, so -1 comes before 2. Its hand refuses, yet its head is still tried
  // before the willing hand of the carrier behind.
  FakeCarrier& front = carrier("Front", -1);
  front.addSlot(_MyTitleEnum::characters_hand, "Hand", false);
  front.addSlot(_MyTitleEnum::characters_Tou, "Head", true);
  EXPECT_TRUE(hit.HitCharaVessel(item));
  // A single entry also shows that the search ended at the first slot that took the item.
  EXPECT_EQ(log, (std::vector<std::string>{"Main/Front/Head"}));
}

// A hand a toy can be carried over: hands are found through the registry of body slots.
TEST_F(HitSthTest, AFreeLeftArmLiftsUnderATheToyAndLowersWhenItLeaves) {
  eng::Node& chara = main().addRoot("Chara");
  eng::Node& arm = chara.addChild("LArm");
  arm.addComponent<game::CharacterHand>();
  arm.setPosition({1, 1, 0});
  auto& toy = addItem("Toy", {1, 1, 0}, {1, 1});
  // Filled by the first call and cleared by the second, once the toy has left the arm.
  eng::Ref<eng::Node> hand;
  hit._HitHand_OnDrag(*toy.thisColl(), hand);
  EXPECT_EQ(hand.get(), &arm);
  stepSeconds(0.25);
  // 345 is a lift of -15 degrees written as 0 to 360.
  EXPECT_NEAR(arm.localEuler().z, 345, 1e-3);
  toy.node().setPosition({5, 1, 0});
  hit._HitHand_OnDrag(*toy.thisColl(), hand);
  EXPECT_EQ(hand.get(), nullptr);
  stepSeconds(0.25);
  // Folds an angle just under 360 to just under 0: 359.9995 + 180 = 539.9995, which leaves
  // 179.9995, minus 180 is -0.0005.
  EXPECT_NEAR(std::fmod(arm.localEuler().z + 180, 360.f) - 180, 0, 1e-3);

  toy.canHitCharacter = false;  // such an item never reaches for hands
  toy.node().setPosition({1, 1, 0});
  hit._HitHand_OnDrag(*toy.thisColl(), hand);
  EXPECT_EQ(hand.get(), nullptr);
}

}  // namespace
