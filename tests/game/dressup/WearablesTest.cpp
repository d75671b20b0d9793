/*
 * Drags headwear, make-up tools and wings onto a character and checks who holds them afterwards,
 * which picture and box are on, and what happens to the character's face. The tests build a
 * wearable in code, run a step so that it has settled, then drop or hold it at a position read
 * from the rabbit's own nodes and let game time pass before looking. The floor matters as much as
 * the rabbit: it is where replaced and released pieces must end up. The make-up tests add a tool
 * whose tip is held over the face, with the drag still open, instead of being dropped.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "characters/CharaTouVessel.h"
#include "characters/CharaWingVessel.h"
#include "characters/Character.h"
#include "characters/CharacterHand.h"
#include "dressup/CharaWing.h"
#include "dressup/HuaZhuang.h"
#include "dressup/TouShi.h"
#include "dressup/TouShi_WithBackHair.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resource/Resources.h"
#include "game/vessels/VesselFixture.h"
#include "input/TouchFrame.h"

namespace {

using game::_MyTitleEnum;
using game::CharacterFace;
using game::TouShiType;

// The rabbit of the game's content standing on a room floor, and wearables built in code beside it.
class WearablesTest : public gametest::VesselFixture {
 protected:
  // The floor's box is 2.2 high around y -3.7, so its top is -3.7 + 1.1 = -2.6, matching the upper
  // edge of the outline; keep the two in step when moving it. The rabbit is created under the
  // floor's node. A failed ASSERT here makes gtest skip the test body, so no test runs with a null
  // rabbit_.
  void SetUp() override {
    addGroundLine(-2.65f);
    floor_ = &addVessel("Ground", {0, -3.7f, 0}, _MyTitleEnum::ground, {20, 2.2f},
                        {{-10, -2.6f}, {10, -2.6f}, {10, -4.8f}, {-10, -4.8f}});
    eng::Node* n = rt().resources().instantiate("Characters/tuzi", &floor_->node(), glm::vec3(2, -3, 0));
    ASSERT_NE(n, nullptr);
    rabbit_ = n->getComponent<game::Character>();
    rabbit_->canMove = true;
    step(2);
  }

  game::Character& rabbit() { return *rabbit_; }
  game::CharaTouVessel& head() { return *rabbit_->node().find("Head")->getComponent<game::CharaTouVessel>(); }
  // Gives the position at the moment of the call, so a stored value does not follow the rabbit.
  // The path must exist below the rabbit's node, because the result of find is used without a
  // check.
  glm::vec3 at(const std::string& path) { return rabbit_->node().find(path)->position(); }

  // A piece of headwear: its hold picture on its node, the worn picture on "Head", a loose box and
  // (withWornBox) a second box around the worn picture; "Point" 0.1 below its centre.
  template <class T = game::TouShi>
  T& addHeadwear(const std::string& name, std::vector<TouShiType> kinds, glm::vec3 pos,
                 bool withWornBox = true) {
    // The order of building matters. The hold box is added before the worn box, and the tests
    // index them as 0 and 1. T comes last, when the pictures, boxes and "Point" are already there,
    // and its kinds are filled in before the first step.
    eng::Node& n = main().addRoot(name);
    n.setPosition(pos);
    n.addComponent<eng::SpriteRenderer>().sprite = "Toys/" + name + "_hold";
    n.addComponent<eng::BoxCollider>().size = {0.8f, 0.5f, 1};
    if (withWornBox) {
      auto& worn = n.addComponent<eng::BoxCollider>();
      // Same 0.9 offset as the "Head" picture below, so the box surrounds what is seen when the
      // piece is worn.
      worn.center = {0, 0.9f, 0};
      worn.size = {0.9f, 0.6f, 1};
    }
    eng::Node& pic = n.addChild("Head");
    pic.setLocalPosition({0, 0.9f, 0});
    pic.addComponent<eng::SpriteRenderer>().sprite = "Toys/" + name;
    n.addChild("Point").setLocalPosition({0, -0.1f, 0});
    T& t = n.addComponent<T>();
    t.touShiTypes = std::move(kinds);
    return t;
  }

  // A missing renderer counts as not shown, and so does an enabled one under a switched-off
  // parent.
  static bool shown(eng::SpriteRenderer* sr) { return sr && sr->enabled() && sr->node().activeInHierarchy(); }

  // The game's sound channels playing `name` now.
  int playing(const std::string& name) {
    // Empty slots are skipped, and a channel that still carries the name but has stopped does not
    // count, so 0 means silence and not that the sound was never started.
    int n = 0;
    for (const auto& ref : game::AudioManager::Instance(rt()).SourceItems)
      if (game::AudioSourceItem* item = ref.get();
          item && item->audioname == name && item->source().isPlaying())
        ++n;
    return n;
  }

  // Both pointers are borrowed from the running scene and are set in SetUp; a restart() of the
  // fixture would destroy what they point to.
  game::Vessel* floor_ = nullptr;
  game::Character* rabbit_ = nullptr;
};

// Follows one hat through its whole round: loose, worn, locked with the character, picked up and
// dropped on the floor. At each stop exactly one picture shows, and at most one of the two boxes
// is on.
TEST_F(WearablesTest, AHatIsPickedByItsWornBoxAndShowsItsWornPictureOnlyWhileOnTheHead) {
  auto& crown = addHeadwear("crown", {TouShiType::hat}, {-3, -3.2f, 0});
  step();
  std::vector<eng::BoxCollider*> boxes = crown.node().getComponents<eng::BoxCollider>();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(crown.tou_Coll.get(), boxes[1]);
  EXPECT_TRUE(boxes[0]->enabled());
  EXPECT_FALSE(boxes[1]->enabled());
  EXPECT_TRUE(shown(crown.hold_SR.get()));
  EXPECT_FALSE(shown(crown.head_SR.get()));
  EXPECT_FALSE(crown.canRebuild);
  EXPECT_FALSE(crown.canInTrash);

  dropAt(crown, at("Head/GlassesPos"));
  stepSeconds(0.5);
  EXPECT_EQ(crown.parentVessel.get(), &head());
  EXPECT_EQ(crown.node().parent(), rabbit().node().find("Head/HitTouPoint"));
  // Its "Point" rests on the head's own origin, a little nearer the viewer.
  const glm::vec3 point = crown.node().find("Point")->position();
  // Only x and y are compared with the head, because z is shifted on purpose and has its own
  // check.
  EXPECT_NEAR(point.x, at("Head").x, 1e-4);
  EXPECT_NEAR(point.y, at("Head").y, 1e-4);
  EXPECT_LT(crown.node().position().z, at("Head").z);
  EXPECT_EQ(crown.ThisSortingOrder(), 30);
  EXPECT_FALSE(boxes[0]->enabled());
  EXPECT_TRUE(boxes[1]->enabled());
  EXPECT_TRUE(shown(crown.head_SR.get()));
  EXPECT_FALSE(shown(crown.hold_SR.get()));
  EXPECT_EQ(head().wearTouShiType, std::vector<TouShiType>{TouShiType::hat});

  // The character goes into the panel and out again: the worn box still picks it.
  rabbit().SetChildCanDrag(false);
  EXPECT_FALSE(boxes[0]->enabled());
  EXPECT_FALSE(boxes[1]->enabled());
  // Allowing drags again must not simply switch on every box: the hold box stays off as long as
  // the hat is worn.
  rabbit().SetChildCanDrag(true);
  EXPECT_FALSE(boxes[0]->enabled());
  EXPECT_TRUE(boxes[1]->enabled());

  pickUp(crown);
  EXPECT_EQ(crown.parentVessel.get(), nullptr);
  EXPECT_TRUE(head().wearTouShiType.empty());
  EXPECT_TRUE(boxes[0]->enabled());
  EXPECT_FALSE(boxes[1]->enabled());
  EXPECT_TRUE(shown(crown.hold_SR.get()));
  EXPECT_FALSE(shown(crown.head_SR.get()));
  // Inside the floor's outline (x -10 to 10, y -4.8 to -2.6), so the release has the floor to land
  // on.
  crown.node().setPosition({-4, -3.5f, 0});
  release(crown);
  stepSeconds(0.5);
  EXPECT_EQ(crown.parentVessel.get(), floor_);
}

// Each kind has its place and order; a kind worn already is replaced, the old piece thrown 1.5 towards
// the middle of the floor, while pieces of other kinds stay on.
TEST_F(WearablesTest, OnePieceOfEachKindStaysOnAndANewPieceOfAKindReplacesTheOld) {
  struct Put {
    const char* name;
    std::vector<TouShiType> kinds;
    int sorting;
    std::vector<std::string> wornAfter;  // what the head wears then, oldest first
  };
  // The rows build on each other, so their order matters. The beanie pushes out the crown and
  // joins at the end of the list. The snorkel is of two kinds and pushes out both "round" and
  // "nose", leaving sleep, beanie, snorkel; its order is the 28 of a face mask, not the 40 of
  // glasses.
  const Put puts[] = {
      {"crown", {TouShiType::hat}, 30, {"crown"}},
      {"round", {TouShiType::glasses}, 40, {"crown", "round"}},
      {"sleep", {TouShiType::eyeMask}, 29, {"crown", "round", "sleep"}},
      {"nose", {TouShiType::faceMask}, 28, {"crown", "round", "sleep", "nose"}},
      {"beanie", {TouShiType::hat}, 30, {"round", "sleep", "nose", "beanie"}},
      {"snorkel", {TouShiType::glasses, TouShiType::faceMask}, 28, {"sleep", "beanie", "snorkel"}},
  };
  // Pieces start at -6, -5 and so on up to -1. Their hold boxes are 0.8 wide, so neighbours keep a
  // gap of 0.2.
  float x = -6;
  for (const Put& p : puts) {
    auto& piece = addHeadwear(p.name, p.kinds, {x, -3.2f, 0});
    x += 1;
    step();
    dropAt(piece, at("Head/GlassesPos"));
    stepSeconds(0.4);
    EXPECT_EQ(piece.parentVessel.get(), &head()) << p.name;
    EXPECT_EQ(piece.ThisSortingOrder(), p.sorting) << p.name;
    std::vector<std::string> worn;
    for (const auto& g : head().hatGoodss) worn.push_back(g.get()->node().name());
    EXPECT_EQ(worn, p.wornAfter) << p.name;
  }
  // Glasses and masks sit with their "Point" on "GlassesPos".
  eng::Node* sleep = main().find("sleep") ? main().find("sleep") : rabbit().node().find("Head/sleep");
  ASSERT_NE(sleep, nullptr);
  // The eye mask is the piece to measure here, since no later row shares its kind and it is still
  // worn.
  EXPECT_NEAR(sleep->find("Point")->position().y, at("Head/GlassesPos").y, 1e-4);
  stepSeconds(2);
  // The thrown pieces lie on the floor towards x = 0 of where they were worn, in their hold pictures.
  for (const char* name : {"crown", "round", "nose"}) {
    eng::Node* n = floor_->node().find(name);
    ASSERT_NE(n, nullptr) << name;
    auto& t = *n->getComponent<game::TouShi>();
    EXPECT_EQ(t.parentVessel.get(), floor_) << name;
    EXPECT_LT(n->position().x, at("Head").x) << name;
    EXPECT_TRUE(shown(t.hold_SR.get())) << name;
    EXPECT_FALSE(shown(t.head_SR.get())) << name;
  }
  // Three pieces but four kinds: the list follows the pieces from oldest to newest, and the
  // snorkel adds both of its own.
  EXPECT_EQ(head().wearTouShiType, (std::vector<TouShiType>{TouShiType::eyeMask, TouShiType::hat,
                                                            TouShiType::glasses, TouShiType::faceMask}));
}

TEST_F(WearablesTest, BackHairShowsBehindTheHeadOnlyWhileWorn) {
  auto& tiara = addHeadwear<game::TouShi_WithBackHair>("tiara", {TouShiType::hat}, {-3, -3.2f, 0});
  tiara.node().addComponent<eng::SortingGroup>();
  eng::Node& hair = tiara.node().addChild("BackHair");
  hair.addComponent<eng::SpriteRenderer>().sprite = "Toys/tiara_hair";
  tiara.backHair = &hair;
  // The hair is assigned after the component was added, so this call is made with backHair filled
  // in, ahead of the check that the hair is hidden.
  tiara.EnableColl(false);
  step();
  EXPECT_FALSE(hair.activeSelf());
  dropAt(tiara, at("Head/GlassesPos"));
  stepSeconds(0.4);
  ASSERT_EQ(tiara.parentVessel.get(), &head());
  EXPECT_TRUE(hair.activeInHierarchy());
  // Far below the 28 to 40 of worn pieces. The tiara's sorting group is off while the hair has
  // this order and comes back on with the pick-up.
  EXPECT_EQ(hair.getComponent<eng::SpriteRenderer>()->sortingOrder, -15);
  EXPECT_FALSE(tiara.node().getComponent<eng::SortingGroup>()->enabled());
  pickUp(tiara);
  EXPECT_FALSE(hair.activeSelf());
  EXPECT_TRUE(tiara.node().getComponent<eng::SortingGroup>()->enabled());
  release(tiara);
}

class MakeUpTest : public WearablesTest {
 protected:
  // The tip sits 0.25 above the node, half of the box's 0.5 height. The effect is not assigned
  // here, yet the tests read it after their first step.
  game::HuaZhuang& addLipstick(glm::vec3 pos) {
    auto& tool = addItem<game::HuaZhuang>("Lipstick", pos, {0.4f, 0.5f});
    tool.node().addChild("huaZhuangPoint").setLocalPosition({0, 0.25f, 0});
    eng::Node& sparkle = tool.node().addChild("Sparkle");
    sparkle.addComponent<eng::ParticleSystem>();
    return tool;
  }
  // Holds the tool with its tip at `to` for `seconds`.
  void holdTipAt(game::HuaZhuang& tool, glm::vec3 to, double seconds) {
    // The tip's offset is counted as 0.25 * 1.2 = 0.3, so for a tip at y 1 the node goes to y 0.7.
    // The tool is placed once and then stays still, and it must have been picked up before.
    tool.node().setPosition(to - glm::vec3(0, 0.25f * 1.2f, 0));
    stepSeconds(seconds);
  }
};

TEST_F(MakeUpTest, PassingOverAHeadDoesNothingButHeldStillItMakesTheCharacterUpAndEndsInItsHand) {
  auto& tool = addLipstick({-3, -3.2f, 0});
  step();
  EXPECT_FALSE(tool.effect.get()->activeSelf());
  pickUp(tool);
  EXPECT_TRUE(tool.effect.get()->activeSelf());
  // Across the face without stopping: two checks never see the same head.
  const glm::vec3 face = at("Head/GlassesPos");
  for (float dx : {-3.f, -1.5f, 0.f, 1.5f, 3.f}) holdTipAt(tool, face + glm::vec3(dx, 0, 0), 0.2);
  // Waiting half a second away from the face gives a late reaction time to appear before the face
  // is read.
  holdTipAt(tool, face + glm::vec3(4, 0, 0), 0.5);
  EXPECT_EQ(rabbit().GetNowFace(), CharacterFace::moren);
  EXPECT_EQ(playing("huaZhuang"), 0);

  holdTipAt(tool, face, 0.45);
  EXPECT_EQ(rabbit().GetNowFace(), CharacterFace::huazhuang);
  EXPECT_FALSE(rabbit().canChangeFace);
  EXPECT_EQ(playing("huaZhuang"), 1);
  // Nobody called release: making the character up ends the drag itself, so the finger must be
  // given back here or the touch count would stay at 1.
  EXPECT_EQ(tool.FingerID, -1);
  EXPECT_FALSE(tool.touchOn);
  EXPECT_EQ(game::TouchFrame::Instance(rt()).fingerCount, 0);
  EXPECT_FALSE(tool.isHitAllVessel);
  EXPECT_FALSE(tool.effect.get()->activeSelf());
  // The cast yields null if the tool went anywhere but a hand, for example to the floor.
  auto* hand = dynamic_cast<game::CharacterHand*>(tool.parentVessel.get());
  ASSERT_NE(hand, nullptr);
  EXPECT_TRUE(tool.node().isChildOf(hand->node()));
  // A cupcake or a toy given meanwhile does not change the face.
  rabbit().ChangeFace(CharacterFace::xiao);
  EXPECT_EQ(rabbit().GetNowFace(), CharacterFace::huazhuang);
  stepSeconds(2);
  EXPECT_TRUE(rabbit().canChangeFace);
  EXPECT_EQ(rabbit().GetNowFace(), CharacterFace::moren);
}

TEST_F(MakeUpTest, ACharacterSentBackToThePanelWhileMadeUpShowsItsNeutralFaceAndChangesFacesAgain) {
  auto& tool = addLipstick({-3, -3.2f, 0});
  step();
  pickUp(tool);
  holdTipAt(tool, at("Head/GlassesPos"), 0.45);
  ASSERT_EQ(rabbit().GetNowFace(), CharacterFace::huazhuang);
  rabbit().PutBackBan();  // a floor switch, well before the made-up face ends
  // No frame runs after PutBackBan, so the neutral face and the lifted lock come from that call
  // and not from the made-up face running out.
  EXPECT_EQ(rabbit().GetNowFace(), CharacterFace::moren);
  EXPECT_TRUE(rabbit().canChangeFace);
  rabbit().ChangeFace(CharacterFace::xiao);
  EXPECT_EQ(rabbit().GetNowFace(), CharacterFace::xiao);
}

TEST_F(MakeUpTest, ASleepingCharacterIsNotMadeUpAndTheDryersFanStopsWhenLetGo) {
  auto& dryer = addLipstick({-3, -3.2f, 0});
  dryer.dragPlaySound = game::SoundType::dryer;
  step();
  rabbit().ChangeFace(CharacterFace::shuijiao);
  pickUp(dryer);
  EXPECT_EQ(playing("dryer"), 1);
  // More than twice the 0.45 seconds that are enough for a character that is awake.
  holdTipAt(dryer, at("Head/GlassesPos"), 1);
  EXPECT_EQ(rabbit().GetNowFace(), CharacterFace::shuijiao);
  EXPECT_EQ(playing("huaZhuang"), 0);
  // Finger 0 still holds the tool, because without a make-up nothing ended the drag.
  EXPECT_EQ(dryer.FingerID, 0);
  dryer.node().setPosition({-4, -3.5f, 0});
  release(dryer);
  EXPECT_EQ(playing("dryer"), 0);
  EXPECT_EQ(dryer.sourceItem.get(), nullptr);
  stepSeconds(0.5);
  EXPECT_EQ(dryer.parentVessel.get(), floor_);
}

TEST_F(WearablesTest, WingsGoOnTheBackAndASecondPairPutsTheFirstBackOnTheFloor) {
  auto wings = [&](const std::string& name, float x) -> game::CharaWing& {
    eng::Node& n = main().addRoot(name);
    n.setPosition({x, -3.2f, 0});
    n.addComponent<eng::SpriteRenderer>();
    n.addComponent<eng::BoxCollider>().size = {1.8f, 1.0f, 1};
    // Has to exist before CharaWing is added, since a missing "Point" is reported as soon as the
    // component is there, without a step.
    n.addChild("Point").setLocalPosition({0, 0.1f, 0});
    return n.addComponent<game::CharaWing>();
  };
  auto& fairy = wings("Fairy", -4);
  auto& bat = wings("Bat", -6);
  step();
  EXPECT_FALSE(loggedError("子物体需要有Point点"));
  EXPECT_EQ(fairy.hitCharaTitles.front(), _MyTitleEnum::characters_Wing);
  auto* back = rabbit().node().find("Wing")->getComponent<game::CharaWingVessel>();
  dropAt(fairy, at("Wing"));
  stepSeconds(0.4);
  EXPECT_EQ(fairy.parentVessel.get(), back);
  EXPECT_NEAR(glm::distance(fairy.node().find("Point")->position(), at("Wing")), 0, 1e-4);
  EXPECT_EQ(fairy.ThisSortingOrder(), 30);
  dropAt(bat, at("Wing"));
  stepSeconds(1.5);
  EXPECT_EQ(bat.parentVessel.get(), back);
  // One and not two: the first pair leaves the back instead of sharing it.
  EXPECT_EQ(back->itemCount, 1);
  EXPECT_EQ(fairy.parentVessel.get(), floor_);
  EXPECT_LT(fairy.node().position().x, at("Wing").x);
}

TEST_F(WearablesTest, WingsWithoutAPointSayItAndMeetTheBackWithTheirOrigin) {
  auto& w = addItem<game::CharaWing>("Plain", {-4, -3.2f, 0}, {1.8f, 1.0f});
  EXPECT_TRUE(loggedError("子物体需要有Point点"));
  // The component adds the missing "Point" itself. The distance of 0 checked below shows that it
  // lies on the node's origin.
  ASSERT_GT(w.node().childCount(), 0u);
  EXPECT_EQ(w.node().child(0)->name(), "Point");
  step();
  dropAt(w, at("Wing"));
  stepSeconds(0.4);
  EXPECT_NEAR(glm::distance(w.node().position(), at("Wing")), 0, 1e-4);
}

}  // namespace
