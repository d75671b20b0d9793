#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/vessels/VesselFixture.h"
#include "vessels/Trash.h"

namespace {

using game::_MyTitleEnum;
using game::Trash;

class TrashTest : public gametest::VesselFixture {
 protected:
  // A bin at (4, 0): its inner point first, then its lid.
  Trash& bin = addVessel<Trash>("Bin", {4, 0, 0}, _MyTitleEnum::trash, {1.5f, 2}, {{4, -0.5f}});
  eng::Node& lid = bin.node().addChild("Gaizi");
  eng::Node& shelf = main().addRoot("StartShelf");

  game::Toys& toyAt(glm::vec3 pos) {
    auto& toy = addItem("Toy", pos, {0.5f, 0.5f}, &shelf);
    step();  // records its start place
    return toy;
  }
  // Carries the toy over `pos` for `seconds`, reporting what it is over every frame as a held toy does.
  void hover(game::Toys& toy, glm::vec3 pos, double seconds) {
    toy.node().setPosition(pos);
    double end = rt().time().time + seconds;
    while (rt().time().time < end) {
      toy.OnTouchDrag();
      step();
    }
  }
};

TEST_F(TrashTest, ATrashedToySlidesInShrinksAwayAndComesBackWhereItStarted) {
  auto& toy = toyAt({-2, 0.5f, 0});
  lid.setLocalPosition({0, Trash::kLidOpenY, 0});
  bool trashed = false;
  toy.OnInTrash.add([&] { trashed = true; });
  dropAt(toy, {4.5f, 0.5f, 0});
  EXPECT_FALSE(toy.thisColl()->enabled());
  stepSeconds(0.29);
  EXPECT_NEAR(toy.node().position().x, 4, 1e-3);  // slid to the inner point in 0.3 s
  EXPECT_GT(toy.node().localScale().x, 0.95f);    // still whole until the shrink starts
  stepSeconds(0.45);
  EXPECT_FALSE(trashed);
  stepSeconds(0.1);
  ASSERT_TRUE(trashed);                    // shrunk away 0.8 s after the drop
  EXPECT_EQ(toy.node().parent(), &shelf);  // back at its start place, small and raised
  EXPECT_NEAR(toy.node().localPosition().y, 1.0f, 1e-4);
  stepSeconds(0.35);
  EXPECT_NEAR(lid.localPosition().y, Trash::kLidOpenY, 1e-6);  // the lid waits 0.5 s...
  stepSeconds(0.4);
  EXPECT_NEAR(lid.localPosition().y, 0, 1e-6);  // ...then closes in 0.2 s
  stepSeconds(1.5);
  EXPECT_NEAR(glm::distance(toy.node().localPosition(), glm::vec3(-2, 0.5f, 0)), 0, 1e-4);
  EXPECT_EQ(toy.node().localScale(), glm::vec3(1));
  EXPECT_TRUE(toy.thisColl()->enabled());
}

TEST_F(TrashTest, TheLidOpensOnceWhileSomethingHoversAndClosesHalfASecondAfter) {
  auto& toy = toyAt({-2, 0.5f, 0});
  pickUp(toy);
  hover(toy, {4, 2.5f, 0}, 1.0);  // above the bin: its downward ray finds it
  EXPECT_EQ(lid.localPosition().y, Trash::kLidOpenY);
  EXPECT_TRUE(bin.counting);
  hover(toy, {-2, 2.5f, 0}, 0.45);
  EXPECT_EQ(lid.localPosition().y, Trash::kLidOpenY);
  stepSeconds(0.3);
  EXPECT_EQ(lid.localPosition().y, 0);
  EXPECT_FALSE(bin.counting);
}

TEST_F(TrashTest, AToyThatCannotComeBackEndsInactiveWholeAndTouchable) {
  auto& toy = toyAt({-2, 0.5f, 0});
  toy.canRebuild = false;
  dropAt(toy, {4, 0.5f, 0});
  stepSeconds(1);
  EXPECT_FALSE(toy.node().activeSelf());
  EXPECT_EQ(toy.node().localScale(), glm::vec3(1));
  EXPECT_TRUE(toy.thisColl()->enabled());
}

TEST_F(TrashTest, ASwallowCutShortLeavesTheToyTouchable) {
  auto& toy = toyAt({-2, 0.5f, 0});
  dropAt(toy, {4, 0.5f, 0});
  stepSeconds(0.5);
  toy.KillTweens();
  stepSeconds(0.1);
  EXPECT_TRUE(toy.thisColl()->enabled());
}

}  // namespace
