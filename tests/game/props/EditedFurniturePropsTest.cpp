// Catalog pieces whose parts answer the catalog's editing: the swaying tulip, the parts that swap while
// the outline shows, and the magic toy that does its trick when picked up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/FurnitureFixture.h"
#include "props/Floor_InsFlower.h"
#include "props/Floor_Magic_ClickPlayAnim.h"
#include "props/Floor_ShowHideObjOnBorder.h"

namespace {

// One small skeleton serves both the tulip and the magic toy. The tulip bows with `dj` and idles
// with `hd`; the toy does its trick with `dj1` and goes on with `mo`. The two tricks last 0.5 s,
// so the tests wait 0.6 s to see what follows them.
constexpr const char* kTulipAnims = R"({
  "bones": ["Head"],
  "animations": [
    {"name": "hd", "duration": 1, "playTimes": 0, "bones": {"Head": [{"time": 0, "rot": 0}, {"time": 1, "rot": 4}]}},
    {"name": "dj", "duration": 0.5, "playTimes": 1, "bones": {"Head": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": 20}]}},
    {"name": "dj1", "duration": 0.5, "playTimes": 1, "bones": {"Head": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": 30}]}},
    {"name": "mo", "duration": 1, "playTimes": 0, "bones": {"Head": [{"time": 0, "rot": 0}, {"time": 1, "rot": -5}]}}
  ]
})";

// The angle of a node about z in (-180, 180].
float SwayAngle(const eng::Node& n) { return std::remainder(n.localEuler().z, 360.f); }

// Builds the tulip's parts by hand and counts sounds. The tests switch editing through the
// furniture's own start and finish calls, or raise the events a finger would raise.
class EditedFurniturePropsTest : public gametest::FurnitureFixture {
 protected:
  // A tulip pot: the pot's own picture, "Flower" swaying with the animated tulip "Anim" in it, and the
  // still tulip "Pen" shown while editing.
  game::Floor_InsFlower& Tulip(game::Furniture& pot) {
    // The swaying node and the animated one are kept apart: the sway turns "Flower", while the
    // clips turn the "Head" bone inside "Anim". The angle of one can be checked without the other
    // disturbing it.
    eng::Node& flower = pot.node().addChild("Flower");
    eng::Node& anim = flower.addChild("Anim");
    anim.addChild("Head").addComponent<eng::SpriteRenderer>();
    anim.addComponent<eng::Armature>().setData(eng::parseArmatureText(kTulipAnims, "tulip.json"));
    eng::Node& pen = pot.node().addChild("Pen");
    pen.addComponent<eng::SpriteRenderer>();
    // The still picture starts hidden, as it would be outside editing.
    pen.setActive(false);
    auto& tulip = pot.node().addComponent<game::Floor_InsFlower>();
    // Both parts are handed over before the first step, so they are known when the component
    // starts.
    tulip.flowerTf = &flower;
    tulip.penObj = &pen;
    return tulip;
  }
  eng::Node& Anim(game::Floor_InsFlower& t) { return *t.flowerTf->find("Anim"); }
  // Counts the sources that are really sounding under this name. An item that carries the name but
  // has stopped does not count.
  int Playing(const std::string& sound) {
    int count = 0;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && item->audioname == sound && item->source().isPlaying()) ++count;
    return count;
  }
};

// Follows the sway through a full round, then through editing and out of it. The swing starts
// upright and takes 0.6 s to reach 8 degrees; each leg after it covers 16 degrees in 1.2 s.
TEST_F(EditedFurniturePropsTest, TheTulipSwaysBetweenItsSidesAndStandsStillAsAPictureWhileEdited) {
  auto& pot = addFurniture("Tulip", {5, -3, 0}, {0.8f, 0.3f});
  auto& tulip = Tulip(pot);
  step();
  // Swinging in: one side after 0.6 s, then to the other side and back, 1.2 s a leg.
  stepSeconds(game::Floor_InsFlower::kSwayInSeconds);
  EXPECT_NEAR(SwayAngle(*tulip.flowerTf), 8, 0.2f);
  stepSeconds(game::Floor_InsFlower::kSwayLegSeconds);
  EXPECT_NEAR(SwayAngle(*tulip.flowerTf), -8, 0.2f);
  stepSeconds(0.6);
  // The flower is moving here, at more than 13 degrees a second on average, so a frame more or
  // less shifts the angle and the tolerance is wider than at the turning points.
  EXPECT_NEAR(SwayAngle(*tulip.flowerTf), 0, 1.5f);  // half way back: upright, passing
  stepSeconds(0.6);
  EXPECT_NEAR(SwayAngle(*tulip.flowerTf), 8, 0.2f);
  EXPECT_TRUE(Anim(tulip).activeInHierarchy());
  EXPECT_FALSE(tulip.penObj->activeInHierarchy());

  pot.StartPutFurniture();
  // The wait is longer than the 0.6 s swing in, so a sway left running would have turned the
  // flower away from 0 by now.
  stepSeconds(0.7);  // no sway goes on while the outline shows
  EXPECT_EQ(SwayAngle(*tulip.flowerTf), 0);
  EXPECT_FALSE(Anim(tulip).activeInHierarchy());
  EXPECT_TRUE(tulip.penObj->getComponent<eng::SpriteRenderer>()->isActiveAndEnabled());
  EXPECT_TRUE(tulip.isShowBorder);

  pot.FinishedPutFurniture();
  EXPECT_TRUE(Anim(tulip).activeInHierarchy());
  EXPECT_FALSE(tulip.penObj->activeInHierarchy());
  // Half of the swing in, from upright again. Only a clear lean is asked for, not the exact angle
  // on the way.
  stepSeconds(0.3);
  EXPECT_GT(SwayAngle(*tulip.flowerTf), 2);  // swinging in again
}

// The click event is raised directly, so this tests the answer to a tap and not the collider.
// `canClick` drops with the bow and returns when the idle clip takes over; without the block,
// quick taps would keep starting the bow over.
TEST_F(EditedFurniturePropsTest, ATappedTulipBowsOnceAndTakesNoTapUntilItIdlesAgain) {
  auto& pot = addFurniture("Tulip", {5, -3, 0}, {0.8f, 0.3f});
  auto& tulip = Tulip(pot);
  step();
  eng::Armature& anim = *Anim(tulip).getComponent<eng::Armature>();
  tulip.OnMouseClick.invoke();
  EXPECT_EQ(anim.lastAnimationName(), "dj");
  EXPECT_FALSE(tulip.canClick);
  stepSeconds(0.6);
  EXPECT_EQ(anim.lastAnimationName(), "hd");
  EXPECT_TRUE(tulip.canClick);
}

// The swapping part sits on a child of the furniture, not on the furniture's own node, and still
// has to follow its editing.
TEST_F(EditedFurniturePropsTest, PartsSwapWhileTheOutlineShowsAndSwapBackAfter) {
  auto& tank = addFurniture("FishTank", {8, -3, 0}, {1.5f, 0.3f});
  eng::Node& fish = tank.node().addChild("Fish");
  eng::Node& lid = tank.node().addChild("Lid");
  lid.setActive(false);
  auto& swap = tank.node().addChild("Swap").addComponent<game::Floor_ShowHideObjOnBorder>();
  swap.obj_OnBorderHide = &fish;
  swap.obj_OnBorderShow = &lid;
  // The part must have started before editing begins, or it would not hear of the change.
  step();
  struct Case {
    bool editing;
    bool fishShown, lidShown;
  };
  // No step runs between the call and the checks, so the swap has to happen within the call. The
  // third case shows that a part which has swapped back can swap again.
  for (Case c : {Case{true, false, true}, Case{false, true, false}, Case{true, false, true}}) {
    if (c.editing)
      tank.StartPutFurniture();
    else
      tank.FinishedPutFurniture();
    EXPECT_EQ(fish.activeSelf(), c.fishShown) << "editing " << c.editing;
    EXPECT_EQ(lid.activeSelf(), c.lidShown) << "editing " << c.editing;
  }
}

// The toy is not a catalog piece here but a plain node on the floor with its own collider, picture
// and sound.
TEST_F(EditedFurniturePropsTest, TheMagicToyPlaysItsTrickAndItsSoundAfreshOnEveryPickUp) {
  eng::Node& n = floor->addChild("MagicHat");
  n.setPosition({6, -2, 0});
  n.addComponent<eng::BoxCollider>().size = {0.6f, 0.6f, 1};
  eng::Node& pic = n.addChild("Anim");
  pic.addChild("Head").addComponent<eng::SpriteRenderer>();
  pic.addComponent<eng::Armature>().setData(eng::parseArmatureText(kTulipAnims, "hat.json"));
  auto& toy = n.addComponent<game::Floor_Magic_ClickPlayAnim>();
  toy.soundType = game::SoundType::shark;
  step();
  eng::Armature& anim = *pic.getComponent<eng::Armature>();
  // Puts the toy in the state of being held by finger 0, then raises the touch. The state comes
  // first so that the handler finds a finger on the toy.
  auto down = [&] {
    toy.FingerID = 0;
    toy.touchOn = true;
    toy.MyOnTouchDown();
  };
  auto up = [&] {
    toy.FingerID = -1;
    toy.touchOn = false;
    toy.MyOnTouchUp();
  };
  down();
  step();
  EXPECT_EQ(anim.lastAnimationName(), "dj1");
  EXPECT_EQ(Playing("shark"), 1);
  // Past the 0.5 s of `dj1`, with the toy still held: it has gone over to `mo`.
  stepSeconds(0.6);
  EXPECT_EQ(anim.lastAnimationName(), "mo");
  EXPECT_TRUE(anim.isPlaying());
  up();
  step();
  // Picked up again while its sound still plays: one sound, started again, and the trick again.
  down();
  step();
  // The count stays at one because the sound is started again rather than laid over the one still
  // playing.
  EXPECT_EQ(Playing("shark"), 1);
  EXPECT_EQ(anim.lastAnimationName(), "dj1");
  up();
}

// The stand has no furniture above it and no `penObj`, so nothing can tell the tulip about
// editing. It has to start without either and keep its sway and its bow.
TEST_F(EditedFurniturePropsTest, ATulipPartOutsideAnyFurnitureStillSwaysAndTakesTaps) {
  eng::Node& stand = floor->addChild("Stand");
  stand.addChild("Flower").addChild("Anim").addComponent<eng::Armature>().setData(
      eng::parseArmatureText(kTulipAnims, "tulip.json"));
  auto& tulip = stand.addComponent<game::Floor_InsFlower>();
  tulip.flowerTf = stand.find("Flower");
  step();
  stepSeconds(0.6);
  EXPECT_NEAR(SwayAngle(*tulip.flowerTf), 8, 0.2f);
  tulip.OnMouseClick.invoke();
  EXPECT_EQ(stand.find("Flower")->find("Anim")->getComponent<eng::Armature>()->lastAnimationName(), "dj");
}

}  // namespace
