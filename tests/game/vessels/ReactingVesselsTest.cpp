/*
 * Checks containers that react to their contents: a shower tub, a grill, a floating pool, a posing
 * stand, a scanner and a toilet. Each test builds its scene in code and steps once so the
 * components can set themselves up. It then calls InVessel and GetOutVessel directly, without
 * going through touch input. Most results are read after further steps, because sounds, smoke and
 * movement belong to running frames. Sound is judged by counting playing channels, which tells one
 * shared effect from several overlapping ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "characters/Character.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/vessels/VesselFixture.h"
#include "input/MyCollButton.h"
#include "items/food/Food.h"
#include "vessels/BarbecueVessel.h"
#include "vessels/BathTub.h"
#include "vessels/ToiletChair.h"
#include "vessels/Vessel_PRS.h"
#include "vessels/Vessel_SaoMiao.h"
#include "vessels/floatVessel.h"

namespace {

using game::_MyTitleEnum;

// Containers that do something with what enters and leaves them, built in code.
class ReactingVesselsTest : public gametest::VesselFixture {
 protected:
  // How many effect channels sound `name` now.
  int Sounding(const std::string& name) {
    int n = 0;
    // A dead entry is skipped before it is dereferenced, and one whose source has stopped playing
    // does not count. Two overlapping plays of one clip would give 2, so an expected 1 also rules
    // out doubled sounds.
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && item->audioname == name && item->source().isPlaying()) ++n;
    return n;
  }

  game::Character& addCharacter(const std::string& name, glm::vec3 pos) {
    eng::Node& n = main().addRoot(name);
    n.setPosition(pos);
    // The collider goes on before the character, as addItem does for items, so it is already on
    // the node when the component is added.
    n.addComponent<eng::BoxCollider>().size = {1.4f, 2.3f, 1};
    return n.addComponent<game::Character>();
  }
};

TEST_F(ReactingVesselsTest, TheShowerRunsWhileACharacterIsInTheTubAndToysLeaveItAlone) {
  auto& tub = addVessel("Tub", {0, 0, 0}, _MyTitleEnum::rock, {3, 1}, {{-1.2f, 0}, {1.2f, 0}});
  // The bath is handed only the button below, so it has to reach these two nodes through the tub.
  // Both start inactive, so finding them active later shows that the bath switched them on.
  eng::Node& bubble = tub.node().addChild("Bubble");
  eng::Node& water = tub.node().addChild("Waterdrops");
  bubble.setActive(false);
  water.setActive(false);
  eng::Node& head = main().addRoot("ShowerHead");
  auto& button = head.addComponent<game::MyCollButton>();
  auto& bath = tub.node().addComponent<game::BathTub>();
  bath.pentou = &button;
  auto& duck = addItem("Duck", {4, 0, 0});
  auto& deer = addCharacter("Deer", {-4, 0, 0});
  auto& fox = addCharacter("Fox", {-6, 0, 0});
  step();

  // The duck goes in alone first. With a character already inside, a toy that wrongly started the
  // water would go unnoticed.
  tub.InVessel(duck);
  step();
  EXPECT_FALSE(water.activeSelf());
  EXPECT_EQ(Sounding("huasa"), 0);

  tub.InVessel(deer);
  step();
  EXPECT_TRUE(water.activeSelf());
  EXPECT_TRUE(bubble.activeSelf());
  EXPECT_EQ(Sounding("huasa"), 1);
  tub.InVessel(fox);  // a second bather changes nothing
  step();
  EXPECT_EQ(Sounding("huasa"), 1);

  // Both bathers stay in the tub during the two clicks, so the button alone stops and restarts the
  // water and its sound.
  button.OnMouseClick();
  step();
  EXPECT_FALSE(water.activeSelf());
  EXPECT_EQ(Sounding("huasa"), 0);
  button.OnMouseClick();
  step();
  EXPECT_TRUE(water.activeSelf());
  EXPECT_EQ(Sounding("huasa"), 1);

  tub.GetOutVessel(duck);  // a toy taken out leaves the shower on
  step();
  EXPECT_TRUE(water.activeSelf());
  tub.GetOutVessel(fox);  // any bather getting out turns it off
  step();
  // The deer is still in the tub here, so the shower being off does not mean that the tub is
  // empty.
  EXPECT_FALSE(water.activeSelf());
  EXPECT_FALSE(bubble.activeSelf());
  EXPECT_EQ(Sounding("huasa"), 0);
}

TEST_F(ReactingVesselsTest, FoodOnTheGrillSmokesOnceAndAllOfItSharesOneSizzle) {
  auto& grill =
      addVessel<game::BarbecueVessel>("Grill", {0, 0, 0}, _MyTitleEnum::food, {2, 1}, {{-1, 0}, {1, 0}});
  grill.soundType = game::SoundType::fire;
  auto& sausage = addItem("Sausage", {4, 0, 0});
  auto& corn = addItem("Corn", {6, 0, 0});
  step();
  // Counts only direct children that are switched on. A hidden leftover smoke is ignored, while a
  // second visible one would raise the count to 2.
  auto smokes = [](game::Goods& g) {
    int n = 0;
    for (const auto& child : g.node().children())
      if (child->activeSelf() && child->name() == "HotSmoke") ++n;
    return n;
  };

  grill.InVessel(sausage);
  grill.InVessel(corn);
  step();
  EXPECT_EQ(smokes(sausage), 1);
  EXPECT_EQ(smokes(corn), 1);
  EXPECT_EQ(Sounding("fire"), 1);
  EXPECT_TRUE(grill.Sizzling());

  // Out and in again without a step between, so the old smoke has no frame in which to disappear
  // before the new entry.
  grill.GetOutVessel(sausage);
  grill.InVessel(sausage);  // back on: still one smoke
  step();
  EXPECT_EQ(smokes(sausage), 1);
  grill.GetOutVessel(sausage);
  step();
  EXPECT_EQ(Sounding("fire"), 1);  // the corn still sizzles
  grill.GetOutVessel(corn);
  step();
  EXPECT_EQ(Sounding("fire"), 0);
  EXPECT_FALSE(grill.Sizzling());
}

TEST_F(ReactingVesselsTest, GrilledFoodComesBackWithoutItsSmokeAndTheOtherPieceKeepsSmoking) {
  auto& grill =
      addVessel<game::BarbecueVessel>("Grill", {0, 0, 0}, _MyTitleEnum::food, {2, 1}, {{-1, 0}, {1, 0}});
  // Made as Food rather than the default Toys, because this test is about food going back to its
  // start place.
  auto& sausage = addItem<game::Food>("Sausage", {4, 0, 0});
  auto& corn = addItem<game::Food>("Corn", {6, 0, 0});
  step();
  // Unlike the counter in the test above, this also returns a switched-off smoke, so callers check
  // activeInHierarchy as well. It is looked up again after each step rather than kept, since the
  // node may have been removed meanwhile.
  auto smoke = [](game::Goods& g) -> eng::Node* {
    for (const auto& child : g.node().children())
      if (child->name() == "HotSmoke") return child.get();
    return nullptr;
  };
  grill.InVessel(sausage);
  grill.InVessel(corn);
  step();
  ASSERT_NE(smoke(sausage), nullptr);
  ASSERT_TRUE(smoke(sausage)->activeInHierarchy());

  sausage.RebuildReset();  // eaten: back at its start place
  step();
  eng::Node* left = smoke(sausage);
  // Removing the smoke and merely hiding it are both accepted; what matters is that none shows on
  // the returned food.
  EXPECT_TRUE(left == nullptr || !left->activeInHierarchy());
  ASSERT_NE(smoke(corn), nullptr);
  EXPECT_TRUE(smoke(corn)->activeInHierarchy());

  // Grilled again after coming back, it smokes again, and goes back clean again.
  grill.GetOutVessel(sausage);
  // The reset was called without GetOutVessel, so the sausage is taken out explicitly before it
  // enters again.
  grill.InVessel(sausage);
  step();
  ASSERT_NE(smoke(sausage), nullptr);
  EXPECT_TRUE(smoke(sausage)->activeInHierarchy());
  sausage.RebuildReset();
  step();
  left = smoke(sausage);
  EXPECT_TRUE(left == nullptr || !left->activeInHierarchy());
}

TEST_F(ReactingVesselsTest, ItemsFloatUpAndDownOnceTheyHaveMovedInAndStopWhenToldTo) {
  auto& pool = addVessel<game::floatVessel>("Pool", {0, 0, 0}, _MyTitleEnum::rock, {4, 1}, {{-2, 0}, {2, 0}});
  pool.putInEase = eng::Ease::OutQuad;
  pool.FloatY = 0.5f;
  // This is the time for one way, not for a full cycle: the ball is expected 0.5 above its rest
  // height after one second and back down after the next.
  pool.floatDuration = 1;
  auto& ball = addItem("Ball", {0.5f, 2, 0});
  step();
  pool.InVessel(ball);
  stepSeconds(0.25);  // the move in takes 0.2 s
  const float rest = ball.node().localPosition().y;
  EXPECT_NEAR(rest, 0, 0.05);
  stepSeconds(1.0);
  EXPECT_NEAR(ball.node().localPosition().y, rest + 0.5f, 0.05);
  stepSeconds(1.0);
  EXPECT_NEAR(ball.node().localPosition().y, rest, 0.05);

  pool.FloatObjs(false);
  // With one second each way, 2.5 s is a full cycle plus half a rise. A ball still floating would
  // be caught above its rest height, whereas a wait of 2 s could hit the bottom by chance.
  stepSeconds(2.5);
  EXPECT_NEAR(ball.node().localPosition().y, rest, 0.05);
  EXPECT_FALSE(pool.isFloat);
}

TEST_F(ReactingVesselsTest, AStandPosesItsItemLikeItsPoint) {
  auto& stand = addVessel<game::Vessel_PRS>("Stand", {0, 0, 0}, _MyTitleEnum::shelf, {1, 1}, {{0, 0}});
  // addVessel creates the outline points as the node's first children, so child 0 is the stand's
  // only point.
  eng::Node& point = *stand.node().child(0);
  point.setLocalEuler({0, 0, 30});
  point.setLocalScale({1.5f, 1.5f, 1});
  auto& crown = addItem("Crown", {3, 0, 0});
  step();
  // The test sets neither value; the stand has both by itself once it has been stepped.
  EXPECT_EQ(stand.maxCount, 1);
  EXPECT_TRUE(stand.onlyInclude);
  stand.InVessel(crown);
  stepSeconds(0.3);
  EXPECT_NEAR(crown.node().localEuler().z, 30, 0.1);
  EXPECT_NEAR(crown.node().localScale().x, 1.5f, 1e-3);
}

TEST_F(ReactingVesselsTest, AScannerLightsUpAndSweepsWhileItHoldsSomething) {
  auto& scanner =
      addVessel<game::Vessel_SaoMiao>("Scanner", {0, 0, 0}, _MyTitleEnum::shelf, {2, 1}, {{-1, 0}, {1, 0}});
  eng::Node& lights = scanner.node().addChild("Lights");
  lights.setActive(false);
  eng::Node& beam = scanner.node().addChild("Beam");
  // The start height differs from 0 so that the last check can tell a return to the beam's own
  // place from a reset to zero.
  beam.setLocalPosition({0, 0.2f, 0});
  scanner.needOpenObjs = {&lights};
  scanner.moveUpTf = &beam;
  scanner.moveUpTflocalY = 2;
  auto& box = addItem("Box", {4, 0, 0});
  step();
  scanner.InVessel(box);
  step();
  EXPECT_TRUE(lights.activeSelf());
  stepSeconds(1.05);
  EXPECT_NEAR(beam.localPosition().y, 2, 0.05);
  stepSeconds(0.8);
  // The beam does not stay at the top: 0.8 s after reaching 2 it is caught on its way at 1.5.
  EXPECT_NEAR(beam.localPosition().y, 1.5f, 0.05);
  scanner.GetOutVessel(box);
  stepSeconds(0.6);
  EXPECT_FALSE(lights.activeSelf());
  // The tolerance is far tighter than during the sweep, because by now the beam must be at rest
  // where it began.
  EXPECT_NEAR(beam.localPosition().y, 0.2f, 1e-3);
}

TEST_F(ReactingVesselsTest, TheToiletsButtonWaitsWhileSomeoneSitsOnIt) {
  auto& seat = addVessel("Toilet", {0, 0, 0}, _MyTitleEnum::chair, {1, 1}, {{0, 0}});
  // The button sits on the same node as the toilet and is never assigned to it, so the check after
  // the step shows that the toilet found it by itself.
  auto& button = seat.node().addComponent<game::MyCollButton>();
  auto& toilet = seat.node().addComponent<game::ToiletChair>();
  auto& pig = addCharacter("Pig", {4, 0, 0});
  step();
  EXPECT_EQ(toilet.myCollButton.get(), &button);
  seat.InVessel(pig);
  // No step comes between entering and this check, so the button must be locked before InVessel
  // returns, and likewise released before GetOutVessel does.
  EXPECT_FALSE(button.canClick);
  seat.GetOutVessel(pig);
  EXPECT_TRUE(button.canClick);
}

}  // namespace
