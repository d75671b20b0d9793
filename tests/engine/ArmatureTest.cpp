/*
 * Plays the animations of a small JSON doll and checks the poses, events and states an
 * eng::Armature produces. The fixture builds nodes that match the bone and slot paths, hands the
 * parsed data to the armature and records the raised events as text in heard. Tests then start
 * animations, advance the runtime, mostly in frames of 1/64 s, and compare the arm's angle, the
 * face's sprite and the recorded events. The last two tests check the error locations of the
 * parser and the cat's face from the game's content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"

namespace {

// A frame that adds up exactly in binary, so key times are met on the frame they fall on.
constexpr float kFrame = 1.0f / 64;

// A doll with an arm (a bone resting at (1, 2)) and a face (a slot) below the armature's node.
constexpr const char* kDoll = R"({
  "frameRate": 10,
  "bones": ["Arm"],
  "slots": [{"name": "Face", "node": "Head/Face", "displays": ["Faces/plain", "Faces/happy"]}],
  "animations": [
    {"name": "wave", "duration": 0.5, "playTimes": 2,
     "bones": {"Arm": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": 90}]},
     "events": [{"time": 0.25, "name": "clap"}]},
    {"name": "blink", "duration": 0.25, "playTimes": 0,
     "slots": {"Face": {"pictures": [{"time": 0, "display": 0}, {"time": 0.125, "sprite": "Faces/closed"}]}}},
    {"name": "nod", "frames": 5,
     "bones": {"Arm": [{"frame": 0, "pos": [0, 0], "ease": "InQuad"}, {"frame": 5, "pos": [0, 1]}]}},
    {"name": "raise", "duration": 1, "playTimes": 0,
     "bones": {"Arm": [{"time": 0, "rot": 10}]}}
  ]
})";

class ArmatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.createScene("Main");
    doll = &rt.createNode("Doll");
    arm = &doll->addChild("Arm");
    // This position and the face's sprite below are the rest pose: tests expect the arm at (1, 2)
    // and "Faces/rest" wherever the current animation keys nothing.
    arm->setLocalPosition({1, 2, 0});
    face = &doll->addChild("Head").addChild("Face").addComponent<eng::SpriteRenderer>();
    face->sprite = "Faces/rest";
    armature = &doll->addComponent<eng::Armature>();
    armature->setData(eng::parseArmatureText(kDoll, "doll.json"));
    // Each listener puts its kind before the name, so one list keeps both the order and the number
    // of events across all four kinds.
    armature->onAnimationStart.add([this](std::string n) { heard.push_back("start:" + n); });
    armature->onLoopComplete.add([this](std::string n) { heard.push_back("loop:" + n); });
    armature->onComplete.add([this](std::string n) { heard.push_back("complete:" + n); });
    armature->onFrameEvent.add([this](std::string n) { heard.push_back("event:" + n); });
  }

  void step(int frames = 1) {
    // 64 frames make exactly one second, 32 one pass of "wave".
    for (int i = 0; i < frames; ++i) rt.step(kFrame);
  }
  int count(const std::string& what) const { return int(std::count(heard.begin(), heard.end(), what)); }
  float armAngle() const {
    float z = arm->localEuler().z;
    // Brings angles above 180 into the negative range, so a hair below zero reads as -0.01 and not
    // 359.99, and passes EXPECT_NEAR against 0.
    return z > 180 ? z - 360 : z;
  }
  bool logged(const std::string& part) {
    for (const std::string& line : rt.log().recent())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  eng::Runtime rt{{}};
  eng::Node* doll = nullptr;
  eng::Node* arm = nullptr;
  eng::SpriteRenderer* face = nullptr;
  eng::Armature* armature = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ArmatureTest, CompletesOnceAfterTheLastPassAndNotBefore) {
  struct Case {
    int playTimes;
    int passes;
  };
  // -1 takes the animation's own count (2).
  for (Case c : {Case{-1, 2}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    SCOPED_TRACE(c.playTimes);
    heard.clear();
    ASSERT_TRUE(armature->play("wave", c.playTimes));
    step(32 * c.passes - 1);  // one frame short of passes × 0.5 s
    EXPECT_EQ(count("complete:wave"), 0);
    EXPECT_TRUE(armature->isPlaying());
    step();
    EXPECT_EQ(count("complete:wave"), 1);
    // The last pass raises its loop event too, so three passes give three loops and one complete.
    EXPECT_EQ(count("loop:wave"), c.passes);
    EXPECT_EQ(count("start:wave"), 1);
    step(64);
    EXPECT_EQ(count("complete:wave"), 1);
    EXPECT_FALSE(armature->isPlaying());
    EXPECT_NEAR(armAngle(), 90, 0.01) << "a finished animation holds its last pose";
  }
}

TEST_F(ArmatureTest, FrameEventFiresOncePerPassWhateverTheStep) {
  // Two seconds of a looping half-second animation are four passes, whether the frames are short or
  // jump over the event, or over whole passes.
  for (float frame : {kFrame, 0.4f, 1.0f, 2.0f}) {
    SCOPED_TRACE(frame);
    heard.clear();
    armature->play("wave", 0);
    // The events fall at 0.25, 0.75, 1.25 and 1.75 s. A frame of 0.4 takes five steps, and one of
    // 2.0 a single step that crosses all four; the margin of 1e-4 keeps rounding in t from adding
    // a step.
    for (float t = 0; t < 2.0f - 1e-4f; t += frame) rt.step(frame);
    EXPECT_EQ(count("event:clap"), 4);
  }
  // ... and at its time: the frame that reaches 0.25 s raises it.
  heard.clear();
  armature->play("wave", 0);
  // 15/64 is 0.234 s, just short of the event.
  step(15);
  EXPECT_EQ(count("event:clap"), 0);
  step();
  EXPECT_EQ(count("event:clap"), 1);
}

TEST_F(ArmatureTest, ALoopReportsEachPassAndNeverCompletes) {
  armature->play("blink");  // its own count: forever
  step(64);                 // 1 s: four passes of 0.25 s
  EXPECT_EQ(count("loop:blink"), 4);
  EXPECT_EQ(count("complete:blink"), 0);
  EXPECT_TRUE(armature->isPlaying());
}

TEST_F(ArmatureTest, SlotPictureSwapsAtItsKeyAndReturnsToRest) {
  armature->play("blink");
  EXPECT_EQ(face->sprite, "Faces/plain") << "a play shows its first pose at once";
  step(7);  // 0.109 s
  EXPECT_EQ(face->sprite, "Faces/plain");
  step();  // 0.125 s
  EXPECT_EQ(face->sprite, "Faces/closed");
  // 16 frames since the start are 0.25 s, the length of a pass, so the display is back at the
  // first key.
  step(8);  // the next pass
  EXPECT_EQ(face->sprite, "Faces/plain");
  armature->play("wave");  // keys no picture: the slot shows its rest picture again
  EXPECT_EQ(face->sprite, "Faces/rest");
  EXPECT_TRUE(armature->setSlotDisplay("Face", 1));
  EXPECT_EQ(face->sprite, "Faces/happy");
  // Face lists two displays, so 2 is past the end; an unknown slot is refused in the same way.
  EXPECT_FALSE(armature->setSlotDisplay("Face", 2));
  EXPECT_FALSE(armature->setSlotDisplay("Nose", 0));
}

TEST_F(ArmatureTest, BoneChannelsInterpolateFromTheRestPose) {
  armature->play("wave");
  step(8);  // 0.125 s of 0 → 90 degrees over 0.5 s
  EXPECT_NEAR(armAngle(), 22.5, 0.01);
  step(8);
  EXPECT_NEAR(armAngle(), 45, 0.01);
  EXPECT_EQ(arm->localPosition(), glm::vec3(1, 2, 0)) << "wave keys no position";

  armature->play("nod");  // 5 frames at 10 per second, in-quad from 0 to 1 up
  EXPECT_NEAR(armAngle(), 0, 0.01) << "the rotation no longer keyed goes back to rest";
  step(16);  // half way: in-quad covers a quarter
  EXPECT_NEAR(arm->localPosition().x, 1, 1e-5);
  // Position keys are offsets from rest: 2 at rest plus a quarter of 1.
  EXPECT_NEAR(arm->localPosition().y, 2.25, 1e-4);
}

TEST_F(ArmatureTest, TimeScaleMinusOnePlaysFromTheEndBackwards) {
  // Set before play, since the sign decides which end the animation starts from: 90 degrees at 0.5
  // s, 67.5 after 8 frames, 0 after 32.
  armature->timeScale = -1;
  armature->play("wave", 1);
  EXPECT_NEAR(armAngle(), 90, 0.01);
  step(8);
  EXPECT_NEAR(armAngle(), 67.5, 0.01);
  step(24);
  EXPECT_EQ(count("complete:wave"), 1);
  EXPECT_NEAR(armAngle(), 0, 0.01);
  EXPECT_EQ(count("event:clap"), 1);
}

TEST_F(ArmatureTest, GotoAndStopHoldsAPoseWithoutPlaying) {
  ASSERT_TRUE(armature->gotoAndStopByFrame("wave", 1));  // 0.1 s at 10 frames per second
  step(20);
  // 0.1 s of the 0.5 s turn is a fifth of 90 degrees; the 20 frames stepped since add nothing.
  EXPECT_NEAR(armAngle(), 18, 0.01);
  EXPECT_FALSE(armature->isPlaying());
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(armature->lastAnimationName(), "wave");
}

TEST_F(ArmatureTest, HigherLayerWinsWhereBothKeyTheSameBone) {
  // After the name come the fade time in seconds, the play count (0 is forever), the layer and the
  // group. Wave and blink share layer 0 but differ in group, so neither replaces the other.
  armature->fadeIn("wave", 0, 0, 0, "arms");
  armature->fadeIn("blink", 0, 0, 0, "face");
  armature->fadeIn("raise", 0, 0, 1, "arms");  // another layer: fades out nothing of layer 0
  step(8);
  EXPECT_EQ(armature->stateCount(), 3u);
  EXPECT_NEAR(armAngle(), 10, 0.01) << "layer 1 keys the arm";
  EXPECT_EQ(face->sprite, "Faces/closed") << "layer 0 still drives what layer 1 does not key";
  // A number picks a layer and a string picks a group. With a fade of 0 the state goes at once,
  // which is why no step is needed before the next check.
  armature->fadeOut(1, 0);
  EXPECT_NEAR(armAngle(), 22.5, 0.01) << "with layer 1 gone the wave shows again";
}

TEST_F(ArmatureTest, FadeOutStopsOnlyTheChosenStatesOverTheFade) {
  struct Case {
    const char* name;
    bool byGroup;
  };
  for (Case c : {Case{"by group", true}, Case{"by layer", false}}) {
    SCOPED_TRACE(c.name);
    // On the second row the blink of the first is still playing; a fade of 0 in the same layer and
    // group replaces it, so both rows start with two states.
    armature->fadeIn("wave", 0, 0, 0, "arms");
    armature->fadeIn("blink", 0, 0, 1, "face");
    step(16);  // the wave at 0.25 s: 45 degrees
    if (c.byGroup)
      armature->fadeOut("arms", 0.25f);
    else
      armature->fadeOut(0, 0.25f);
    // The wave keeps moving while it fades: 8 of 16 fade frames leave half the weight, and 67.5 ×
    // 0.5 is 33.75.
    step(8);  // the wave at 0.375 s (67.5 degrees) at half weight
    EXPECT_NEAR(armAngle(), 33.75, 0.05);
    EXPECT_EQ(armature->stateCount(), 2u);
    step(8);
    EXPECT_EQ(armature->stateCount(), 1u);
    EXPECT_NEAR(armAngle(), 0, 0.01) << "faded out: the arm is back at rest";
    EXPECT_TRUE(armature->isPlaying()) << "the face keeps blinking";
    step(8);  // the blink at 0.125 s of its third pass
    EXPECT_EQ(face->sprite, "Faces/closed");
  }
}

TEST_F(ArmatureTest, FadeInCrossFadesTheSameLayerAndGroupOnly) {
  armature->fadeIn("blink", 0, 0, 0, "face");
  armature->fadeIn("wave", 0, 0, 0, "arms");
  armature->fadeIn("nod", 0.25f, 1, 0, "arms");
  EXPECT_EQ(armature->stateCount(), 3u) << "the wave fades out while the nod fades in";
  // The fade takes 16 frames, so 17 are past its end; blink and nod remain.
  step(17);
  EXPECT_EQ(armature->stateCount(), 2u);
  EXPECT_EQ(armature->lastAnimationName(), "nod");
  EXPECT_NEAR(armAngle(), 0, 0.01);
}

TEST_F(ArmatureTest, NamesAndLengths) {
  EXPECT_EQ(armature->lastAnimationName(), "") << "nothing played yet";
  armature->play("blink");
  EXPECT_EQ(armature->lastAnimationName(), "blink");
  struct Case {
    const char* name;
    float length;
    bool known;
  };
  // nod gives "frames": 5 in place of a duration, which at 10 frames per second is 0.5 s; an
  // unknown name has length 0.
  for (Case c : {Case{"wave", 0.5f, true}, Case{"nod", 0.5f, true}, Case{"blink", 0.25f, true},
                 Case{"swim", 0, false}}) {
    EXPECT_FLOAT_EQ(armature->animationLength(c.name), c.length) << c.name;
    EXPECT_EQ(armature->hasAnimation(c.name), c.known) << c.name;
  }
}

TEST_F(ArmatureTest, AnUnknownAnimationLogsAndChangesNothing) {
  armature->play("wave", 0);
  step(16);
  // All three ways to start must refuse the name and leave the wave where it was, 0.25 s in at 45
  // degrees.
  EXPECT_FALSE(armature->play("swim"));
  EXPECT_FALSE(armature->fadeIn("swim", 0.2f));
  EXPECT_FALSE(armature->gotoAndStop("swim", 0));
  EXPECT_TRUE(logged("swim"));
  EXPECT_EQ(armature->lastAnimationName(), "wave");
  EXPECT_EQ(armature->stateCount(), 1u);
  EXPECT_TRUE(armature->isPlaying());
  EXPECT_NEAR(armAngle(), 45, 0.01);
}

TEST_F(ArmatureTest, NothingIsRaisedOnceTheArmatureIsDestroyed) {
  armature->play("wave", 1);
  // 10 frames are 0.156 s, before the event at 0.25 s, so neither event nor end has been reached
  // when the doll goes.
  step(10);
  rt.destroy(*doll);
  step(64);
  EXPECT_EQ(count("complete:wave"), 0);
  EXPECT_EQ(count("event:clap"), 0);

  // A listener that destroys the armature stops what the same step would still have raised.
  auto& other = rt.createNode("Other");
  other.addChild("Arm");
  auto& a = other.addComponent<eng::Armature>();
  a.setData(eng::parseArmatureText(kDoll, "doll.json"));
  heard.clear();
  a.onFrameEvent.add([&](std::string n) {
    heard.push_back("event:" + n);
    // The destruction comes from inside the listener, in a step that has also passed the end of
    // the animation; that end must stay unraised.
    rt.destroy(other);
  });
  a.onComplete.add([&](std::string n) { heard.push_back("complete:" + n); });
  a.play("wave", 1);
  rt.step(1.0f);  // passes the event and the end in one step
  rt.step(1.0f);
  EXPECT_EQ(heard, std::vector<std::string>{"event:clap"});
}

TEST(ArmatureData, MalformedFilesNameTheirFault) {
  struct Case {
    const char* json;
    const char* location;
  };
  // The path is as deep as the fault allows: an event at 2 s in an animation of 1 s is laid on the
  // animation as a whole, a picture key without "time" on that key, and an unknown display on its
  // "display" value.
  const Case cases[] = {
      {R"({"bones": ["A"], "animations": [{"name": "x", "bones": {"B": [{"time": 0, "rot": 1}]}}]})",
       "/animations/0/bones/B"},
      {R"({"animations": [{"name": "x", "duration": 1, "events": [{"time": 2, "name": "e"}]}]})",
       "/animations/0"},
      {R"({"bones": ["A"], "animations": [{"name": "x", "bones": {"A": [{"time": 0, "ease": "Wobbly"}]}}]})",
       "/animations/0/bones/A/0/ease"},
      {R"({"animations": [{"name": "x", "speed": 2}]})", "/animations/0/speed"},
      {R"({"slots": ["S"], "animations": [{"name": "x", "slots": {"S": {"pictures": [{"display": 1}]}}}]})",
       "/animations/0/slots/S/pictures/0"},
      {R"({"slots": ["S"], "animations": [{"name": "x", "slots": {"S": {"pictures": [{"time": 0, "display": 1}]}}}]})",
       "/animations/0/slots/S/pictures/0/display"},
  };
  for (const Case& c : cases) {
    try {
      eng::parseArmatureText(c.json, "bad.json");
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const eng::LoadError& e) {
      EXPECT_EQ(e.location(), c.location) << e.what();
    }
  }
}

// The cat's face armature from the game's content: every face shows its own picture.
TEST(ArmatureContent, CatFaceShowsEachFacePicture) {
  eng::Runtime rt({DOLLHOUSE_TEST_CONTENT, "", 1});
  rt.createScene("Main");
  auto& faceNode = rt.createNode("Head").addChild("Face");
  auto& sprite = faceNode.addComponent<eng::SpriteRenderer>();
  sprite.sprite = "Characters/mao/mao_moren";
  auto& face = faceNode.addComponent<eng::Armature>();
  face.data = "Anim/mao_face";
  face.animationName = "moren";
  // data and animationName are plain fields; after this first step the data is loaded and the
  // animation has started.
  rt.step(kFrame);
  ASSERT_NE(face.armatureData(), nullptr);
  EXPECT_EQ(face.lastAnimationName(), "moren") << "the autoplay counts as played";

  for (const char* name : {"moren", "xiao", "chi", "shuijiao", "huazhuang"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(face.play(name));
    rt.step(kFrame);
    // Each animation's name is the end of its picture's name; the sprite began as moren, so the
    // other four prove that a swap took place.
    EXPECT_EQ(sprite.sprite, std::string("Characters/mao/mao_") + name);
    EXPECT_TRUE(rt.resources().find(sprite.sprite)) << "the picture exists";
    EXPECT_GT(face.animationLength(name), 0);
  }
  face.play("chi");  // munching squashes the face and loops
  for (int i = 0; i < 64; ++i) rt.step(kFrame);
  EXPECT_TRUE(face.isPlaying());
  EXPECT_NE(faceNode.localScale(), glm::vec3(1)) << "mid-munch";
  // No step follows: play shows the new pose itself, so the squash must already be undone at the
  // next check.
  face.play("moren");
  EXPECT_EQ(faceNode.localScale(), glm::vec3(1)) << "the neutral face rests";
}

}  // namespace
