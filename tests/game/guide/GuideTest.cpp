#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/MyEvent.h"
#include "game/foundation/GameFixture.h"
#include "guide/BeginnerLead.h"
#include "guide/GuideMask.h"
#include "guide/HintHand.h"
#include "guide/IDragOutEntry.h"
#include "guide/Lead_BanshiFurniture.h"
#include "scenes/DontDestory.h"
#include "scenes/SaveReadInfo.h"

namespace {

// A catalog entry whose furniture is out once `out` is set.
struct BedEntry : eng::Component, game::IDragOutEntry {
  ENG_COMPONENT(BedEntry, eng::Component)
 public:
  bool out = false;
  bool IsDragOut() const override { return out; }
};
ENG_REGISTER_COMPONENT(BedEntry)

// A hand as the game's content makes it: the tilting finger "Hand" and the burst "ClickHint".
class GuideTest : public gametest::GameFixture {
 protected:
  GuideTest() {
    eng::Node& root = main().addRoot("HintHand");
    root.addChild("Hand");
    eng::Node& burst = root.addChild("ClickHint");
    particles = &burst.addComponent<eng::ParticleSystem>();
    particles->looping = false;
    particles->playOnAwake = false;
    hand = &root.addComponent<game::HintHand>();
    finger = root.findDeep("Hand");
  }

  float fingerAngle() const {
    float z = finger->localEuler().z;
    return z > 180 ? z - 360 : z;
  }

  game::HintHand* hand = nullptr;
  eng::Node* finger = nullptr;
  eng::ParticleSystem* particles = nullptr;
};

// Tapping: the finger comes down from its lifted lean onto the target and bursts there, lifts again and
// comes down once more 1.8 s after the first tap; stopped, it stands upright and taps no more.
TEST_F(GuideTest, TheHandTapsOverAndOverAndStandsUprightWhenStopped) {
  step();
  ASSERT_EQ(hand->hand_Tf.get(), finger);
  hand->ClickHint();
  step();
  EXPECT_NEAR(fingerAngle(), game::HintHand::kLiftedAngle, 0.01);
  stepSeconds(0.55);  // 0.2 s wait, 0.3 s down
  EXPECT_NEAR(fingerAngle(), 0, 0.01);
  EXPECT_TRUE(particles->isPlaying());
  stepSeconds(0.8);  // lifted again by 1.3 s
  EXPECT_NEAR(fingerAngle(), game::HintHand::kLiftedAngle, 0.01);
  stepSeconds(1.2);  // the second tap has come down by 2.5 s
  EXPECT_NEAR(fingerAngle(), 0, 0.01);

  stepSeconds(0.9);
  hand->StopClickHint();
  EXPECT_NEAR(fingerAngle(), 0, 0.01);
  stepSeconds(3);
  EXPECT_NEAR(fingerAngle(), 0, 0.01);
}

// The catalog's round with a catalog button on the floor: arriving from the building, the hand taps on
// the button from the other side (mirrored) and the floor is blocked; the drag demonstration carries
// the hand from the bed to the room and hides it, again and again, until the bed entry is pressed; the
// bed let go out of the catalog sends the hand back to the button; closing the catalog ends the guide
// and saves the cleared flags, and the next start removes the guide at once.
TEST_F(GuideTest, ClosingTheCatalogEndsTheGuideForGood) {
  eng::Node& button = main().addRoot("CatalogButton");
  button.setPosition({8, -4, 0});
  eng::Node& blocker = main().addRoot("Blocker");
  blocker.setActive(false);
  eng::Node& leadRoot = main().addRoot("BeginnerLead");
  auto& lead = leadRoot.addComponent<game::BeginnerLead>();
  lead.hintHand = hand;
  lead.furniture_Btn = &button;
  lead.furnitureLeadMaskColl = &blocker;
  step();
  ASSERT_TRUE(game::SaveReadInfo::Instance(rt()).DataInfo().beginnerLead);  // a first run
  EXPECT_FALSE(hand->node().activeSelf());

  game::DontDestory::Instance(rt()).lastSceneName = game::SceneNameType::SelectRoom;
  game::MyEvent::Instance(rt())._CloseLoading(game::SceneNameType::Floor1);
  step();
  EXPECT_TRUE(hand->node().activeInHierarchy());
  EXPECT_FLOAT_EQ(hand->node().position().x, 8);
  EXPECT_FLOAT_EQ(hand->node().localScale().x, -1);
  EXPECT_TRUE(blocker.activeSelf());

  // The catalog's two covers: one open over the bed's entry while the hand shows its drag, one open over
  // the catalog's button (or whole while the list slides in).
  eng::Node& entryNode = main().addRoot("bedroom_ins_01");
  auto& entry = entryNode.addComponent<BedEntry>();
  auto& leadEntry = entryNode.addComponent<game::Lead_BanshiFurniture>();
  eng::Node& dragMask = main().addRoot("DragMask");
  auto& dragCover = dragMask.addComponent<game::GuideMask>();
  dragMask.setActive(false);
  eng::Node& closeMask = main().addRoot("CloseMask");
  auto& closeCover = closeMask.addComponent<game::GuideMask>();
  closeMask.setActive(false);
  lead.furnitureLeadMask = &dragMask;
  lead.furnitureLeadMask2 = &closeMask;
  step();

  lead.CatalogOpened();
  EXPECT_FALSE(hand->node().activeSelf());
  EXPECT_FLOAT_EQ(hand->node().localScale().x, 1);
  EXPECT_FALSE(dragMask.activeSelf());
  EXPECT_TRUE(closeMask.activeSelf());
  EXPECT_EQ(closeCover.hole.get(), nullptr);     // whole: nothing answers while the list slides in
  const glm::vec3 from(4, 1, 0), to(-2, -2, 0);  // 6.7 apart: a move of 1.68 s
  lead.ShowEntryDrag(entryNode, from, to);
  EXPECT_TRUE(dragMask.activeSelf());
  EXPECT_EQ(dragCover.hole.get(), &entryNode);
  EXPECT_FALSE(closeMask.activeSelf());
  step();
  EXPECT_TRUE(hand->node().activeSelf());
  EXPECT_NEAR(hand->node().position().x, 4, 1e-3);
  stepSeconds(0.5 + 1.68 + 0.1);
  EXPECT_NEAR(hand->node().position().x, -2, 1e-3);
  EXPECT_NEAR(hand->node().position().y, -2, 1e-3);
  stepSeconds(0.7);  // lifted and put away
  EXPECT_FALSE(hand->node().activeSelf());
  stepSeconds(0.75);  // the next round begins at the bed again, d + 2 s after the first
  EXPECT_TRUE(hand->node().activeSelf());
  EXPECT_NEAR(hand->node().position().x, 4, 1e-3);

  // The child presses the bed entry: the demonstration stops. A drag that stays on the entry changes
  // nothing when let go; one that brings the bed out sends the hand to the button to close the catalog.
  eng::PointerEventData press;
  leadEntry.onPointerDown(press);
  EXPECT_FALSE(hand->node().activeSelf());
  stepSeconds(4);
  EXPECT_FALSE(hand->node().activeSelf());
  leadEntry.onDrag(press);
  leadEntry.onPointerUp(press);
  EXPECT_FALSE(hand->node().activeSelf());
  leadEntry.onPointerDown(press);
  entry.out = true;
  leadEntry.onDrag(press);
  entry.out = false;  // the entry forgets it as it is let go
  leadEntry.onPointerUp(press);
  EXPECT_TRUE(hand->node().activeSelf());
  EXPECT_FLOAT_EQ(hand->node().position().x, 8);
  EXPECT_FLOAT_EQ(hand->node().localScale().x, -1);
  EXPECT_FALSE(dragMask.activeSelf());
  EXPECT_TRUE(closeMask.activeSelf());
  EXPECT_EQ(closeCover.hole.get(), &button);

  lead.CatalogClosed();
  step();
  EXPECT_FALSE(blocker.activeSelf());
  EXPECT_FALSE(closeMask.activeSelf());
  EXPECT_EQ(main().find("BeginnerLead"), nullptr);
  EXPECT_EQ(main().find("HintHand"), nullptr);
  const game::MyDataInfo& info = game::SaveReadInfo::Instance(rt()).DataInfo();
  EXPECT_FALSE(info.beginnerLead);
  EXPECT_FALSE(info.firstInGame);

  restart();
  eng::Node& again = main().addRoot("BeginnerLead");
  again.addComponent<game::BeginnerLead>();
  step(2);
  EXPECT_EQ(main().find("BeginnerLead"), nullptr);
}

}  // namespace
