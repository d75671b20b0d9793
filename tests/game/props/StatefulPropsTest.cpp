// Props that keep a state between taps or drags: fires sharing one crackle, a pool that fills, a ghost
// that flees and comes back, a mirror, barn doors, a cart on rails, a foaming sponge and a laser.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/input/InputFixture.h"
#include "input/MyCollButton.h"
#include "items/Toys.h"
#include "props/Decorate_magic_03_Mirror.h"
#include "props/Floor_Fire.h"
#include "props/Floor_YouLing.h"
#include "props/KuangChe.h"
#include "props/Lab_LightCross.h"
#include "props/Rest_SpaceBarn.h"
#include "props/Spa_DragShowEffect.h"
#include "props/WaterPool.h"
#include "vessels/Vessel.h"

namespace {

// A prop here is a root node with a 2D box, tapped at its world position. Tests attach children
// and set the component's fields before the first step(), so the prop's first frame sees a
// complete setup.
class StatefulPropsTest : public gametest::InputFixture {
 protected:
  // The 1.5 box reaches 0.75 to each side of `at`, so props at x -3 and x 3 can be tapped
  // separately.
  eng::Node& Prop(const std::string& name, glm::vec2 at = {0, 0}) {
    eng::Node& n = main().addRoot(name);
    n.setPosition(glm::vec3(at, 0));
    n.addComponent<eng::BoxCollider2D>().size = {1.5f, 1.5f};
    return n;
  }
  // Channels sounding `sound` now (a stopped channel keeps its name a while before it is free).
  int Playing(const std::string& sound) {
    int n = 0;
    // live() is asked first because the later conditions dereference the item.
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && item->audioname == sound && item->source().isPlaying()) ++n;
    return n;
  }
  // Press and release get a frame each, so two frames have already passed when Tap returns, and
  // the waits after it start from there.
  void Tap(glm::vec2 at) {
    Down(1, Screen(at));
    step();
    Up(1);
    step();
  }
};

TEST_F(StatefulPropsTest, LitFiresShareOneCrackleThatStopsWithTheLastFire) {
  eng::Node& a = Prop("FireA", {-3, 0});
  eng::Node& b = Prop("FireB", {3, 0});
  for (eng::Node* n : {&a, &b}) {
    n->addChild("Opened").setActive(false);
    n->addChild("Closed");
    n->addComponent<game::Floor_Fire>();
  }
  step();
  Tap({-3, 0});
  Tap({3, 0});
  // Two fires are lit but only one channel sounds, so the crackle belongs to the group and not to
  // a single fire.
  EXPECT_EQ(Playing("fire"), 1);
  EXPECT_TRUE(a.child(0)->activeSelf());
  Tap({-3, 0});
  EXPECT_EQ(Playing("fire"), 1);  // the other one still burns
  EXPECT_EQ(Playing("closeFire"), 1);
  Tap({3, 0});
  step(2);
  EXPECT_EQ(Playing("fire"), 0);
  EXPECT_FALSE(b.child(0)->activeSelf());
  EXPECT_TRUE(b.child(1)->activeSelf());
}

TEST_F(StatefulPropsTest, ThePoolFillsAfterTheWaterPoursAndDrainsWhenTurnedOff) {
  eng::Node& tap = Prop("Tap");
  tap.addComponent<game::MyCollButton>();
  eng::Node& water = tap.addChild("Water");
  eng::Node& pool = tap.addChild("Pool");
  // A size that is neither 0 nor 1: the prop has to remember 0.4 before its first frame shrinks
  // the pool to nothing, and spreading then begins from that remembered value.
  pool.setLocalScale(glm::vec3(0.4f));
  tap.addComponent<game::WaterPool>();
  step();
  EXPECT_EQ(water.localScale(), glm::vec3(1, 0, 1));
  EXPECT_EQ(pool.localScale(), glm::vec3(0));

  Tap({0, 0});
  EXPECT_EQ(Playing("waterPool"), 1);
  // By now the water has reached full length while the pool is still within 0.05 of its starting
  // size, which shows that the spreading waits for the pour. After 2.1 s more the pool has reached
  // size 1.
  stepSeconds(0.55);
  EXPECT_NEAR(water.localScale().y, 1, 1e-4f);
  EXPECT_NEAR(pool.localScale().x, 0.4f, 0.05f);  // starts spreading from its own size
  stepSeconds(2.1);
  EXPECT_NEAR(pool.localScale().x, 1, 1e-4f);

  Tap({0, 0});
  // The water is compared exactly and without another step, since it is cut off at once; the pool
  // is given 2.1 s to shrink.
  EXPECT_EQ(water.localScale().y, 0);
  EXPECT_EQ(Playing("waterPool"), 0);
  stepSeconds(2.1);
  EXPECT_EQ(pool.localScale(), glm::vec3(0));
}

TEST_F(StatefulPropsTest, TheGhostFleesShrinkingAndDriftsBackToBeTappedAgain) {
  eng::Node& n = Prop("Ghost", {1, 1});
  auto& ghost = n.addComponent<game::Floor_YouLing>();
  ghost.endLocalPos = {4, 2, 0};
  step();
  Tap({1, 1});
  EXPECT_FALSE(ghost.canClick);
  EXPECT_EQ(Playing("ghost"), 1);
  // The flight from (1,1) to x 4 and the shrinking to half size both end within this wait. The
  // return takes far longer, and canClick stays false until the ghost is home at full size.
  stepSeconds(0.35);
  EXPECT_NEAR(n.localPosition().x, 4, 1e-4f);
  EXPECT_NEAR(n.localScale().x, 0.5f, 1e-4f);
  stepSeconds(3.1);
  EXPECT_NEAR(n.localPosition().x, 1, 1e-4f);
  EXPECT_NEAR(n.localScale().x, 1, 1e-4f);
  EXPECT_TRUE(ghost.canClick);
}

TEST_F(StatefulPropsTest, TheMirrorShowsTheNextFaceAndClearsAgainAfterAWhile) {
  eng::Node& n = Prop("Mirror");
  auto& face = n.addChild("Face").addComponent<eng::SpriteRenderer>();
  face.sprite = "Floor1/tv_fish";
  auto& mirror = n.addComponent<game::Decorate_magic_03_Mirror>();
  // The face already carries the first entry, so the first tap must advance to the rainbow and the
  // second must wrap round from the last entry to the fish.
  mirror.sprs = {"Floor1/tv_fish", "Floor1/tv_rainbow"};
  step();
  // Before any tap the face is hidden by its alpha alone.
  EXPECT_EQ(face.color.w, 0);
  Tap({0, 0});
  stepSeconds(0.55);
  EXPECT_EQ(face.sprite, "Floor1/tv_rainbow");
  EXPECT_NEAR(face.color.w, 1, 1e-4f);
  stepSeconds(3);
  Tap({0, 0});  // a new face starts the five seconds again
  // This is about 8 s after the first tap but only 4.5 s after the second. If the first tap's
  // countdown were still running, the face would have faded by now; 2 s later, at 6.5 s, the
  // second countdown is over.
  stepSeconds(4.5);
  EXPECT_EQ(face.sprite, "Floor1/tv_fish");
  EXPECT_NEAR(face.color.w, 1, 1e-4f);
  stepSeconds(2);
  EXPECT_NEAR(face.color.w, 0, 1e-4f);
}

TEST_F(StatefulPropsTest, BarnDoorsHideTheirInsideOnlyOnceShut) {
  eng::Node& barn = Prop("Barn");
  barn.addComponent<game::MyCollButton>();
  eng::Node& left = barn.addChild("Left");
  eng::Node& right = barn.addChild("Right");
  eng::Node& inside = barn.addChild("Opened");
  auto& doors = barn.addComponent<game::Rest_SpaceBarn>();
  doors.leftDoor = &left;
  doors.rightDoor = &right;
  // The doors stand at x 0 when shut and slide to -2 and 2.
  doors.left_OpenPos = {-2, 0, 0};
  doors.right_OpenPos = {2, 0, 0};
  step();
  EXPECT_FALSE(inside.activeSelf());
  Tap({0, 0});
  EXPECT_TRUE(inside.activeSelf());
  stepSeconds(0.6);
  EXPECT_NEAR(right.localPosition().x, 2, 1e-4f);
  EXPECT_NEAR(left.localPosition().x, -2, 1e-4f);
  Tap({0, 0});
  stepSeconds(0.3);
  EXPECT_TRUE(inside.activeSelf());  // still sliding shut
  stepSeconds(0.3);
  EXPECT_FALSE(inside.activeSelf());
  EXPECT_NEAR(right.localPosition().x, 0, 1e-4f);
}

TEST_F(StatefulPropsTest, TheCartStaysOnItsTrackAndStopsAtItsEnd) {
  eng::Node& track = main().addRoot("Track");
  eng::Node& l = track.addChild("L");
  // The track climbs 2 over a length of 8, a slope of 0.25, so the cart at x 3 must be at height
  // 0.75.
  l.setPosition({-4, -1, 0});
  eng::Node& r = track.addChild("R");
  r.setPosition({4, 1, 0});
  eng::Node& n = main().addRoot("Cart");
  n.addComponent<eng::BoxCollider>().size = {1, 1, 1};
  eng::Node& wheel = n.addChild("WheelL");
  auto& cart = n.addComponent<game::KuangChe>();
  cart.left_Tf = &l;
  cart.right_Tf = &r;
  step();
  Down(1, Screen({0, 0}));
  step();
  for (int i = 1; i <= 10; ++i) {
    // The finger moves 0.3 a frame up to x 3 and stays at height 2, well above the line.
    Move(1, Screen({0.3f * i, 2}));
    step();
  }
  EXPECT_NEAR(n.position().x, 3, 1e-3f);
  EXPECT_NEAR(n.position().y, 0.75f, 1e-3f);  // on the line, whatever the finger's height
  EXPECT_NE(wheel.localRotation(), glm::quat(1, 0, 0, 0));
  for (int i = 1; i <= 10; ++i) {
    // The finger ends at x 8, past the right end, so the cart must stay at that end, (4, 1).
    Move(1, Screen({3 + 0.5f * i, 2}));
    step();
  }
  Up(1);
  step();
  EXPECT_NEAR(n.position().x, 4, 1e-3f);
  EXPECT_NEAR(n.position().y, 1, 1e-3f);
}

TEST_F(StatefulPropsTest, TheSpongeFoamsOnlyWhileHeld) {
  eng::Node& n = main().addRoot("Sponge");
  n.addComponent<eng::BoxCollider>().size = {1, 1, 1};
  n.addComponent<game::Toys>();
  auto& foam = n.addChild("Foam").addComponent<eng::ParticleSystem>();
  // Both rates are set before the first frame: the effect has to keep them, show 0 while idle and
  // give back exactly 12 and 3 when the sponge is held.
  foam.rateOverTime = 12;
  foam.rateOverDistance = 3;
  auto& effect = n.addComponent<game::Spa_DragShowEffect>();
  effect.playSound = game::SoundType::waterPool;
  step();
  EXPECT_EQ(foam.rateOverTime, 0);
  Down(1, Screen({0, 0}));
  step(3);
  EXPECT_EQ(foam.rateOverTime, 12);
  EXPECT_EQ(foam.rateOverDistance, 3);
  EXPECT_EQ(Playing("waterPool"), 1);
  Up(1);
  step();
  EXPECT_EQ(foam.rateOverTime, 0);
  EXPECT_EQ(foam.rateOverDistance, 0);
  EXPECT_EQ(Playing("waterPool"), 0);
}

TEST_F(StatefulPropsTest, SwitchingTheLaserOffDropsEverythingFloatingInIt) {
  eng::Node& ground = main().addRoot("Ground");
  ground.setPosition({0, -4, 0});
  auto& floor = ground.addComponent<game::Vessel>();
  floor.Mytitle = game::_MyTitleEnum::ground;
  ground.addComponent<eng::BoxCollider2D>().size = {12, 1};
  eng::Node& laser = Prop("Laser", {0, 2});
  laser.addChild("Light").addComponent<eng::SpriteRenderer>().sprite = "Floor1/lamp_glow";
  eng::Node& hover = laser.addChild("FloatVessel");
  // Relative to the laser at height 2 this puts the floating things at height 0, above the
  // ground's box, whose top is at -3.5.
  hover.setLocalPosition({0, -2, 0});
  hover.addComponent<game::Vessel>();
  for (int i = 0; i < 2; ++i) {
    eng::Node& item = hover.addChild("Thing" + std::to_string(i));
    item.addComponent<eng::BoxCollider>();
    item.addComponent<game::Toys>();
  }
  auto& beam = laser.addComponent<game::Lab_LightCross>();
  step(2);
  Tap({0, 2});
  EXPECT_EQ(Playing("OpenLaser"), 1);
  stepSeconds(1.7);
  // The second tap waits until the prop accepts clicks again.
  EXPECT_TRUE(beam.canClick);
  Tap({0, 2});
  EXPECT_EQ(Playing("CloseLaser"), 1);
  stepSeconds(2);
  EXPECT_TRUE(hover.children().empty());
  // The ground starts without children, so a count of two means that both things were handed over
  // from the float vessel.
  EXPECT_EQ(ground.children().size(), 2u);
}

}  // namespace
