#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/Character.h"
#include "characters/CharacterHand.h"
#include "engine/anim/Armature.h"
#include "engine/core/Runtime.h"
#include "game/vessels/VesselFixture.h"
#include "vessels/HitSth.h"

namespace {

using game::_MyTitleEnum;

// Characters built in code: a torso with the parts the scene data gives, standing over a room floor.
class CharacterTest : public gametest::VesselFixture {
 protected:
  game::Vessel& floor() {
    if (!floor_)
      floor_ = &addVessel("Ground", {0, 0, 0}, _MyTitleEnum::ground, {20, 2.2f},
                          {{-10, -2.6f}, {10, -2.6f}, {10, -4.8f}, {-10, -4.8f}});
    return *floor_;
  }

  // A character named `name`; `withLimbs` gives it arms that are hands and legs.
  game::Character& addCharacter(const std::string& name, bool withLimbs) {
    eng::Node& n = main().addRoot(name);
    n.setPosition({0, 1, 0});
    n.addComponent<eng::BoxCollider>().size = {1.4f, 2.3f, 1};
    if (withLimbs) {
      n.addChild("LArm").setLocalPosition({-0.42f, 1.45f, 0});
      n.addChild("RArm").setLocalPosition({0.42f, 1.45f, 0});
      n.find("LArm")->addComponent<game::CharacterHand>();
      n.find("RArm")->addComponent<game::CharacterHand>();
      n.addChild("LLeg").setLocalPosition({-0.22f, 0.8f, 0});
      n.addChild("RLeg").setLocalPosition({0.22f, 0.8f, 0});
    }
    game::Character& c = n.addComponent<game::Character>();
    c.canMove = true;  // out in the floor
    return c;
  }

  bool logged(const std::string& text) {
    const auto& lines = rt().log().recent();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != l.npos; });
  }

  // The z angle of a node, from -180 to 180.
  static float signedZ(eng::Node& n) {
    float z = n.localEuler().z;
    return z > 180 ? z - 360 : z;
  }

 private:
  game::Vessel* floor_ = nullptr;
};

TEST_F(CharacterTest, ACharacterWithoutArmsLegsOrHeadSaysWhatIsMissingAndStillDragsAndDrops) {
  game::Vessel& ground = floor();
  game::Character& c = addCharacter("Broken", false);
  step();
  for (const char* part : {"LArm", "RArm", "LLeg", "RLeg", "Head", "Sit_Banshi"})
    EXPECT_TRUE(logged("Character Broken: no \"" + std::string(part) + "\"")) << part;

  pickUp(c);
  for (int i = 0; i < 10; ++i) {
    c.node().setPosition(c.node().position() + glm::vec3(0.2f, 0.1f, 0));
    c.OnTouchDrag();
    step();
  }
  c.node().setPosition({3, -1, 0});
  release(c);
  stepSeconds(0.5);
  EXPECT_EQ(c.parentVessel.get(), &ground);
  EXPECT_TRUE(c.node().isChildOf(ground.node()));
  EXPECT_EQ(c.GetNowFace(), game::CharacterFace::moren);  // no face armature: the neutral face
}

TEST_F(CharacterTest, AFaceArmatureWithoutTheFaceAnimationsIsNamedAndFaceChangesDoNothing) {
  floor();
  game::Character& c = addCharacter("Faceless", true);
  c.node().addChild("Head").addChild("Face").addComponent<eng::Armature>();
  step();
  for (const char* face : {"moren", "xiao", "chi", "shuijiao", "huazhuang"})
    EXPECT_TRUE(logged("Character Faceless: no \"face animation " + std::string(face) + "\"")) << face;
  EXPECT_FALSE(logged("Character Faceless: no \"Head\""));
  EXPECT_FLOAT_EQ(c.ChangeFace(game::CharacterFace::xiao), 0);
  bool called = false;
  c.ChangeFaceAMinites(game::CharacterFace::chi, 0.5f, [&] { called = true; });
  stepSeconds(0.6);
  EXPECT_TRUE(called);  // the timed face still ends on time
  bool undone = false;
  c.ChangeFaceAMinites(game::CharacterFace::chi, 2, [&] { undone = true; });
  stepSeconds(1);
  c.ChangeFace(game::CharacterFace::xiao);  // a newer face cancels the pending end of the older one
  stepSeconds(2);
  EXPECT_FALSE(undone);
  pickUp(c);
  c.node().setPosition({2, -1, 0});
  release(c);
  stepSeconds(0.5);
  EXPECT_EQ(c.parentVessel.get(), &floor());
}

TEST_F(CharacterTest, LimbsSwingWithTheMotionWithinTheirLimitsAndAHoldingArmStaysStill) {
  struct Case {
    glm::vec2 move;
    bool leftHolds;
    float lArm, rArm, lLeg, rLeg;
  };
  const Case cases[] = {
      {{0.01f, 0}, false, -1, -1, -0.8f, -0.8f},  // a little to the right
      {{0, 1}, false, 45, -45, 80, -80},          // fast upwards: clamped
      {{-2, 0}, false, 45, 90, 80, 80},           // fast to the left: clamped
      {{0.01f, 0}, true, 0, -1, -0.8f, -0.8f},    // the left hand holds something: that arm stays
  };
  floor();
  for (const Case& k : cases) {
    game::Character& c = addCharacter("Doll", true);
    step();
    c.lArm_Hand->isHold = k.leftHolds;
    pickUp(c);
    c.last_V3 = glm::vec2(c.node().position());
    c.node().setPosition(c.node().position() + glm::vec3(k.move, 0));
    c.OnTouchDrag();
    stepSeconds(0.3);  // the limbs turn there over 0.2 s
    EXPECT_NEAR(signedZ(c.lArm_Hand->node()), k.lArm, 0.05) << k.move.x << "," << k.move.y;
    EXPECT_NEAR(signedZ(c.rArm_Hand->node()), k.rArm, 0.05) << k.move.x << "," << k.move.y;
    EXPECT_NEAR(signedZ(*c.LLeg_Tf.get()), k.lLeg, 0.05) << k.move.x << "," << k.move.y;
    EXPECT_NEAR(signedZ(*c.RLeg_Tf.get()), k.rLeg, 0.05) << k.move.x << "," << k.move.y;

    // Let go: every free limb comes back to rest within half a second.
    c.lArm_Hand->isHold = false;
    release(c);
    stepSeconds(0.6);
    for (eng::Node* limb : {&c.lArm_Hand->node(), &c.rArm_Hand->node(), c.LLeg_Tf.get(), c.RLeg_Tf.get()})
      EXPECT_NEAR(signedZ(*limb), 0, 0.05) << limb->name();
    rt().destroy(c.node());
    step();
  }
}

// Two characters one in front of the other, both left hands under a toy carried across them: only the
// front one lifts its arm; carried away, the arm comes down within 0.2 s.
TEST_F(CharacterTest, ACarriedToyLiftsOnlyTheFrontCharactersArmAndItComesDownWhenTheToyMovesOn) {
  floor();
  game::Character& back = addCharacter("Back", true);
  game::Character& front = addCharacter("Front", true);
  back.node().setPosition({0, 1, 1});
  front.node().setPosition({0.05f, 1, -1});
  game::Toys& toy = addItem("Toy", {-0.45f, 2.3f, -5}, {1, 1});
  step();
  toy.canHitCharacter = true;
  game::HitSth& hit = game::HitSth::Instance(rt());
  eng::Ref<eng::Node> hand;
  auto lifted = [](game::Character& c) { return c.lArm_Hand->node().localEuler().z; };

  hit._HitHand_OnDrag(*toy.thisColl(), hand);
  stepSeconds(0.3);
  EXPECT_EQ(hand.get(), &front.lArm_Hand->node());
  EXPECT_NEAR(lifted(front), 345, 0.05);
  EXPECT_NEAR(lifted(back), 0, 0.05);

  toy.node().setPosition({5, 2.3f, -5});
  hit._HitHand_OnDrag(*toy.thisColl(), hand);
  stepSeconds(0.25);
  EXPECT_EQ(hand.get(), nullptr);
  EXPECT_NEAR(signedZ(front.lArm_Hand->node()), 0, 0.05);
}

}  // namespace
