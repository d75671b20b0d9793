/*
 * Sits a doll on a chair, lays it in a bed and hangs it on a rope, then checks the limb angles,
 * tilt, position and body slot that result. The fixture builds the furniture's guest once per
 * test, and the tests hand it over by calling InVessel directly instead of releasing it above the
 * furniture. Poses are reached over simulated time, so steps run between InVessel and the checks
 * on them. The rope test runs once for each row of drop position and expected pose.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "characters/CharaVessel.h"
#include "characters/Character.h"
#include "characters/CharacterHand.h"
#include "dressup/SetClothes.h"
#include "engine/render/SpriteRenderer.h"
#include "game/vessels/VesselFixture.h"
#include "input/MyCollButton.h"
#include "vessels/Bed_Vessel.h"
#include "vessels/Chair.h"
#include "vessels/Vessel_Rope.h"

namespace {

using game::_MyTitleEnum;
using game::Character;

// An angle in degrees as -180 .. 180.
float signedDegrees(float d) { return std::fmod(std::fmod(d, 360.f) + 540.f, 360.f) - 180.f; }

// Furniture that takes dolls: a seat, a bed and a rope, and a doll with legs, arms and a body slot (no
// head: its faces are seen in the scripted play of the doll scene).
class CharacterFurnitureTest : public gametest::VesselFixture {
 protected:
  // Built by a member initialiser, which runs after the inherited fixture is constructed, so
  // main() can already be used in addDoll.
  Character& doll = addDoll();

  Character& addDoll() {
    eng::Node& n = main().addRoot("tuzi");
    n.setPosition({0, 3, 0});
    n.addComponent<eng::BoxCollider>().size = {1.4f, 2.3f, 1};
    // The first letter of the name picks the side: L gives a negative x, R a positive one. The
    // same names are used later to find the limbs.
    for (const char* leg : {"LLeg", "RLeg"})
      n.addChild(leg).setLocalPosition({leg[0] == 'L' ? -0.22f : 0.22f, 0.8f, 0});
    for (const char* arm : {"LArm", "RArm"}) {
      eng::Node& a = n.addChild(arm);
      a.setLocalPosition({arm[0] == 'L' ? -0.42f : 0.42f, 1.45f, 0});
      a.addComponent<game::CharacterHand>();
    }
    n.addChild("Body").addComponent<game::CharaBodyVessel>();
    n.addComponent<game::SetClothes>();
    return n.addComponent<Character>();
  }
  // A bend may be read as 340 degrees, which signedDegrees turns into -20: 340 + 540 = 880, 880
  // mod 360 = 160, 160 - 180 = -20. The name must be one that addDoll created, because the found
  // node is dereferenced at once.
  float legZ(const char* leg) { return signedDegrees(doll.node().find(leg)->localEuler().z); }
  float armZ(const char* arm) { return signedDegrees(doll.node().find(arm)->localEuler().z); }
  bool bodySlotOn() { return doll.node().find("Body")->getComponent<game::CharaBodyVessel>()->canHitVessel; }
};

TEST_F(CharacterFurnitureTest, ASeatBendsTheLegsOutAndStraightensThemWhenTheDollGetsUpButNotInADress) {
  auto& chair = addVessel<game::Chair>("Chair", {0, 0, 0}, _MyTitleEnum::chair, {1, 1}, {{0, 0}});
  step();
  chair.InVessel(doll, {0, 0.5f, 0});
  stepSeconds(0.25);
  EXPECT_NEAR(legZ("LLeg"), -20, 0.5);
  EXPECT_NEAR(legZ("RLeg"), 20, 0.5);
  doll.OutVessel();
  stepSeconds(0.55);  // limbs come back to rest over 0.5 s
  EXPECT_NEAR(legZ("LLeg"), 0, 0.5);
  EXPECT_NEAR(legZ("RLeg"), 0, 0.5);

  // The dress goes on while the doll is off the chair with its legs back at rest, so angles near 0
  // after the second sitting mean the seat left them unbent.
  doll.setClothes->clothesType = game::clothesType::dress;
  chair.InVessel(doll, {0, 0.5f, 0});
  stepSeconds(0.55);
  EXPECT_NEAR(legZ("LLeg"), 0, 0.5);
  EXPECT_NEAR(legZ("RLeg"), 0, 0.5);
}

TEST_F(CharacterFurnitureTest, ABedLaysTheDollAtItsPlaceShowsTheZsSwitchesItsSlotsOffAndFoldsItsQuiltOnATap) {
  auto& bed =
      addVessel<game::Bed_Vessel>("Bed", {0, 0, 0}, _MyTitleEnum::justCharacter, {3, 1}, {{1.4f, 0.5f}});
  // The doll is expected to take over this quarter turn: its own z angle is checked against 90
  // once it lies down.
  bed.node().child(0)->setLocalRotation(glm::quat(glm::radians(glm::vec3(0, 0, 90))));
  eng::Node& z = bed.node().addChild("Z_Particle");
  eng::Node& quilt = bed.node().addChild("Quilt");
  bed.quilt = quilt;
  bed.openScale = {0.35f, 1, 1};
  auto& button = bed.node().addComponent<game::MyCollButton>();
  step();
  EXPECT_FALSE(z.activeSelf());

  // The drop at (0.3, 1) differs from the bed's point at (1.4, 0.5) on purpose, so the position
  // check shows that the point decides where the doll lies.
  bed.InVessel(doll, {0.3f, 1, 0});
  stepSeconds(0.35);
  EXPECT_NEAR(doll.node().localPosition().x, 1.4f, 0.01);
  EXPECT_NEAR(doll.node().localPosition().y, 0.5f, 0.01);
  EXPECT_NEAR(signedDegrees(doll.node().localEuler().z), 90, 0.5);
  EXPECT_TRUE(z.activeSelf());
  EXPECT_FALSE(bodySlotOn());

  button.OnMouseClick.invoke();
  button.OnMouseClick.invoke();  // a second tap while it folds is ignored
  stepSeconds(0.55);
  // Still open after two taps, so they did not toggle it twice.
  EXPECT_TRUE(bed.isOpened);
  EXPECT_NEAR(quilt.localScale().x, 0.35f, 0.01);
  button.OnMouseClick.invoke();
  stepSeconds(0.55);
  EXPECT_NEAR(quilt.localScale().x, 1, 0.01);

  // No step follows, so the z's and the body slot must switch within the OutVessel call itself.
  doll.OutVessel();
  EXPECT_FALSE(z.activeSelf());
  EXPECT_TRUE(bodySlotOn());
}

// Right of the rope's top the doll hangs tilted to the right with its left arm up; left of it, mirrored.
struct Hanging {
  float dropX, x, tilt, lArm, rArm;
};

class RopeHanging : public CharacterFurnitureTest, public ::testing::WithParamInterface<Hanging> {};

TEST_P(RopeHanging, HangsOnTheSideItWasDroppedAtWithinTheRopesLength) {
  const Hanging h = GetParam();
  // The two points span heights 2 to -2, so a doll dropped at height 5 ends at 2.
  auto& rope = addVessel<game::Vessel_Rope>("Rope", {0, 0, 0}, _MyTitleEnum::justCharacter, {0.5f, 4},
                                            {{0, 2}, {0, -2}});
  step();
  doll.node().setPosition({h.dropX, 5, 0});
  rope.InVessel(doll, {h.dropX, 5, 0});
  stepSeconds(0.35);
  EXPECT_NEAR(doll.node().localPosition().x, h.x, 0.01);
  EXPECT_NEAR(doll.node().localPosition().y, 2, 0.01);  // clamped to the top
  EXPECT_NEAR(signedDegrees(doll.node().localEuler().z), h.tilt, 0.5);
  EXPECT_NEAR(armZ("LArm"), h.lArm, 0.5);
  EXPECT_NEAR(armZ("RArm"), h.rArm, 0.5);
}

// A drop at exactly 0 counts as the right side and gives the same pose as 0.4. A negative tilt
// turns clockwise, which leans the doll to the right.
INSTANTIATE_TEST_SUITE_P(Sides, RopeHanging,
                         ::testing::Values(Hanging{0.4f, 0.15f, -22, -80, 0}, Hanging{0, 0.15f, -22, -80, 0},
                                           Hanging{-0.4f, -0.15f, 22, 0, 80}));

}  // namespace
