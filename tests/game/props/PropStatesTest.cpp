// The monkey's watch over the props of the floor shown: carts on their rails, sliding doors at rest where
// they say they are, rows of lights in step, tap animations ready again, one picture per switcher. Each
// case plays the prop properly first (no break), then puts it into a wrong state (a break).
#include <gtest/gtest.h>

#include <string>

#include "app/PropInvariants.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/input/InputFixture.h"
#include "props/Floor_SwitchImg.h"
#include "props/KuangChe.h"
#include "props/OpenLightOrder.h"
#include "props/Rest_SpaceBarn.h"
#include "props/TapAnimation.h"
#include "scenes/MyGlobal.h"

namespace {

// The bone bears the same name as the child node that the tap animation test adds, Body. The
// second clip lasts 0.5 seconds and plays once.
constexpr const char* kTapAnims = R"({
  "bones": ["Body"],
  "animations": [
    {"name": "hd", "duration": 1, "playTimes": 0, "bones": {"Body": [{"time": 0, "rot": 0}, {"time": 1, "rot": 5}]}},
    {"name": "dj", "duration": 0.5, "playTimes": 1, "bones": {"Body": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": 30}]}}
  ]
})";

class PropStatesTest : public gametest::InputFixture {
 protected:
  PropStatesTest() {
    eng::Node& floor = main().addRoot("Floor6");
    game::MyGlobal& g = game::MyGlobal::Instance(rt());
    // The floor is entered in the globals by hand, both in the list and as the active scene,
    // because the watch looks at the props of the floor shown.
    g.sceneObj = {&floor};
    g.ActiveScene_Enum = game::SceneNameType::Floor6;
    floor_ = &floor;
  }
  // Props stand at the floor's origin, right where Tap presses, with a collider 1.5 units wide to
  // catch the finger.
  eng::Node& Prop(const std::string& name) {
    eng::Node& n = floor_->addChild(name);
    n.addComponent<eng::BoxCollider2D>().size = {1.5f, 1.5f};
    return n;
  }
  void Tap() {
    Down(1, Screen({0, 0}));
    step();
    Up(1);
    step();
  }
  // Runs the check at once, without a step, and turns its finding into text such as "prop-state:
  // out, but On1 shows"; no finding gives an empty text. A test can thus spoil a state and see it
  // reported before the prop's own update gets a chance to mend it.
  std::string Broken() {
    auto found = app::PropStates(rt());
    return found ? found->invariant + ": " + found->detail : "";
  }
  eng::Node* floor_ = nullptr;
};

TEST_F(PropStatesTest, ACartDraggedAlongItsRailIsWellAndOneOffItsRailIsNot) {
  eng::Node& l = floor_->addChild("L");
  l.setPosition({-4, -1, 0});
  eng::Node& r = floor_->addChild("R");
  r.setPosition({4, 1, 0});
  eng::Node& n = floor_->addChild("Cart");
  n.addComponent<eng::BoxCollider>().size = {1, 1, 1};
  auto& cart = n.addComponent<game::KuangChe>();
  cart.left_Tf = &l;
  cart.right_Tf = &r;
  step();
  Down(1, Screen({0, 0}));
  step();
  // The finger runs from x 0.5 to 10 at y -2, well below the rail and far past its right end at x
  // 4. The cart must stay on the rail in every frame all the same.
  for (int i = 1; i <= 20; ++i) {
    Move(1, Screen({0.5f * i, -2}));
    step();
    ASSERT_EQ(Broken(), "") << "step " << i;
  }
  Up(1);
  step();
  // The rail climbs from (-4, -1) to (4, 1), a quarter unit per unit of x. At x 2 it is at height
  // 0.5, so y 1 is off it, while (5, 1.25) fits the line but lies beyond the end.
  n.setPosition({2, 1, 0});  // above the line
  EXPECT_NE(Broken().find("off its rail's line"), std::string::npos);
  n.setPosition({5, 1.25f, 0});  // on the line's extension, past the end
  EXPECT_NE(Broken().find("beyond its rail"), std::string::npos);
}

TEST_F(PropStatesTest, SlidingDoorsAtRestStandWhereTheySayAndShowTheirInsideOnlyWhenOpen) {
  eng::Node& barn = Prop("Barn");
  barn.addComponent<game::MyCollButton>();
  eng::Node& left = barn.addChild("Left");
  eng::Node& right = barn.addChild("Right");
  // No field of the doors points to this node; only its name and its place under the barn tie it
  // to them.
  eng::Node& inside = barn.addChild("Opened");
  auto& doors = barn.addComponent<game::Rest_SpaceBarn>();
  doors.leftDoor = &left;
  doors.rightDoor = &right;
  doors.left_OpenPos = {-2, 0, 0};
  doors.right_OpenPos = {2, 0, 0};
  step();
  // Every frame is checked, so doors on their way must not count as a break either. Two taps leave
  // them shut again, which both spoiled states below rely on.
  for (int round = 0; round < 2; ++round) {  // open, shut
    Tap();
    for (int i = 0; i < 40; ++i) {
      step();
      ASSERT_EQ(Broken(), "") << "round " << round << " frame " << i;
    }
  }
  inside.setActive(true);
  EXPECT_EQ(Broken(), "prop-state: shut, but what it hides shows");
  // Hidden again first, so that the next finding can only be about the door, now halfway between
  // shut at 0 and open at -2.
  inside.setActive(false);
  left.setLocalPosition({-1, 0, 0});
  EXPECT_EQ(Broken(), "prop-state: shut, but its left door stands elsewhere");
}

TEST_F(PropStatesTest, ARowOfLightsIsInStepOnceItHasSwitchedAndALightOutOfStepIsSeen) {
  eng::Node& row = Prop("Garland");
  auto& lights = row.addComponent<game::OpenLightOrder>();
  lights.spacing = 0.1f;
  for (int i = 0; i < 3; ++i) lights.lightObjs.push_back(&row.addChild("On" + std::to_string(i)));
  step();
  step();
  EXPECT_EQ(Broken(), "");
  Tap();
  for (int i = 0; i < 40; ++i) {
    step();
    ASSERT_EQ(Broken(), "") << "frame " << i;  // switching one after another is no break
  }
  // One tap has put the row out, so lighting the middle one, On1, sets it against the others.
  EXPECT_FALSE(lights.isLighting);
  lights.lightObjs[1]->setActive(true);
  EXPECT_EQ(Broken(), "prop-state: out, but On1 shows");
}

TEST_F(PropStatesTest, ATapAnimationIsDeafOnlyWhileItsTapAnimationPlays) {
  eng::Node& frame = Prop("Portrait");
  frame.addChild("Body");
  frame.addComponent<eng::Armature>().setData(eng::parseArmatureText(kTapAnims, "tap.json"));
  auto& prop = frame.addComponent<game::Floor_HuaKuang>();
  step();
  Tap();
  // Without this the loop below could pass with no tap animation ever having started.
  ASSERT_FALSE(prop.canClick);
  for (int i = 0; i < 40; ++i) {
    step();
    ASSERT_EQ(Broken(), "") << "frame " << i;
  }
  EXPECT_TRUE(prop.canClick);
  // The animation is over by now, so nothing is left to account for the prop being deaf.
  prop.canClick = false;
  EXPECT_EQ(Broken(), "prop-state: deaf to taps, with no tap animation playing");
}

TEST_F(PropStatesTest, APictureSwitcherShowsExactlyOnePicture) {
  eng::Node& table = Prop("HoloTable");
  table.addComponent<game::MyCollButton>();
  eng::Node& fold = table.addChild("Float");
  auto& switcher = table.addComponent<game::Floor_SwitchImg>();
  switcher.floatTf = &fold;
  for (int i = 0; i < 3; ++i) {
    eng::Node& img = fold.addChild("Img" + std::to_string(i));
    img.setActive(i == 0);
    switcher.imgObjs.push_back(&img);
  }
  step();
  // Four taps on three pictures take the switcher past the last one and round to the start. The
  // pause after each tap lets the change finish before the pictures are counted.
  for (int tap = 0; tap < 4; ++tap) {
    Tap();
    stepSeconds(0.3);
    ASSERT_EQ(Broken(), "") << "tap " << tap;
  }
  // If each tap moves on by one, the fourth ends on Img1, so switching on Img2 makes two shown.
  switcher.imgObjs[2]->setActive(true);
  EXPECT_EQ(Broken(), "prop-state: 2 of its pictures shown");
}

}  // namespace
