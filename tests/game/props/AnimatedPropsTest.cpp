// Props that answer with an animation: the tap-and-idle pattern, the shark, random idles, animated
// lamps, next-animation taps, eating mouths, language signs and the pop-up glow.
#include <gtest/gtest.h>

#include <string>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/input/InputFixture.h"
#include "props/DragonMouth.h"
#include "props/Floor_SharkAnim.h"
#include "props/MyGlobalLight.h"
#include "props/OpenLightDB.h"
#include "props/PlayAnimClick.h"
#include "props/PlayAnimRandomTime.h"
#include "props/SetLanguage_DB.h"
#include "props/ShowSpecial.h"
#include "props/TapAnimation.h"
#include "vessels/Vessel.h"

namespace {

// Every animation the props ask for, half a second long ("hd" loops), and a sign slot with two pictures.
constexpr const char* kAnims = R"({
  "bones": ["Body"],
  "slots": [{"name": "Sign", "node": "Sign", "displays": ["Floor1/plaque_zh", "Floor1/plaque_en"]}],
  "animations": [
    {"name": "hd", "duration": 1, "playTimes": 0, "bones": {"Body": [{"time": 0, "rot": 0}, {"time": 1, "rot": 5}]}},
    {"name": "dj", "duration": 0.5, "playTimes": 1, "bones": {"Body": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": 30}]}},
    {"name": "dj_1", "duration": 0.5, "playTimes": 1, "bones": {"Body": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": 20}]}},
    {"name": "wave", "duration": 0.5, "playTimes": 1, "bones": {"Body": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": 10}]}},
    {"name": "close", "duration": 0.5, "playTimes": 1, "bones": {"Body": [{"time": 0, "rot": 0}, {"time": 0.5, "rot": -10}]}},
    {"name": "lit", "duration": 1, "playTimes": 0, "bones": {"Body": [{"time": 0, "rot": 0}]}},
    {"name": "dark", "duration": 0.5, "playTimes": 1, "bones": {"Body": [{"time": 0, "rot": -10}]}}
  ]
})";

// Supplies props that can be tapped and animated with the shared data, so a test adds the
// component it is about and then reads the last animation's name, the sounds and the component's
// flags.
class AnimatedPropsTest : public gametest::InputFixture {
 protected:
  // The animation data refers to nodes named Body and Sign, so both children exist before setData
  // is called. The box of 1.5 by 1.5 is what a tap hits.
  eng::Node& Prop(const std::string& name, glm::vec2 at = {0, 0}) {
    eng::Node& n = main().addRoot(name);
    n.setPosition(glm::vec3(at, 0));
    n.addComponent<eng::BoxCollider2D>().size = {1.5f, 1.5f};
    n.addChild("Body");
    n.addChild("Sign").addComponent<eng::SpriteRenderer>();
    auto& anim = n.addComponent<eng::Armature>();
    anim.setData(eng::parseArmatureText(kAnims, "props.json"));
    return n;
  }
  // The pointer is not checked, so this is for nodes made by Prop, which gives them an armature.
  eng::Armature& Anim(eng::Node& n) { return *n.getComponent<eng::Armature>(); }
  // Counts sources that are sounding at this moment; one that has finished no longer adds to it.
  int Playing(const std::string& sound) {
    int count = 0;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && item->audioname == sound && item->source().isPlaying()) ++count;
    return count;
  }
  // Press and release fall in separate steps, so the input sees the finger down for a frame before
  // it lifts. Two frames have passed when this returns, and an animation the tap started is
  // already running.
  void Tap(glm::vec2 at = {0, 0}) {
    Down(1, Screen(at));
    step();
    Up(1);
    step();
  }
};

TEST_F(AnimatedPropsTest, ATapPlaysItsAnimationOnceThenIdlesAndASecondTapMeanwhileDoesNothing) {
  eng::Node& plant = Prop("Plant");
  auto& prop = plant.addComponent<game::Floor_HanXiuCao>();
  step();
  Tap();
  EXPECT_EQ(Anim(plant).lastAnimationName(), "dj");
  EXPECT_FALSE(prop.canClick);
  // "dj" lasts 0.5 seconds, so the second tap comes about halfway through. A restart there would
  // keep "dj" running until about 0.75 seconds, and the check for "hd" at about 0.6 would fail.
  stepSeconds(0.25);
  Tap();  // mid-animation: ignored
  stepSeconds(0.35);
  EXPECT_EQ(Anim(plant).lastAnimationName(), "hd");
  EXPECT_TRUE(prop.canClick);
  // "hd" has playTimes 0 and so loops, which is why the armature still counts as playing.
  EXPECT_TRUE(Anim(plant).isPlaying());
}

// The two ways use different animations: coming out plays "dj_1" silently, going back plays "dj"
// with the sound.
TEST_F(AnimatedPropsTest, TheSharkJumpsOutOnATapAndGoesBackWithItsSoundOnTheNext) {
  eng::Node& n = Prop("Shark");
  auto& shark = n.addComponent<game::Floor_SharkAnim>();
  step();
  Tap();
  EXPECT_EQ(Anim(n).lastAnimationName(), "dj_1");
  EXPECT_EQ(Playing("shark"), 0);
  // 0.6 seconds outlast the half-second animation. isShowed is checked after it, and the next tap
  // is made once the shark is idling again.
  stepSeconds(0.6);
  EXPECT_TRUE(shark.isShowed);
  EXPECT_EQ(Anim(n).lastAnimationName(), "hd");
  Tap();
  EXPECT_EQ(Anim(n).lastAnimationName(), "dj");
  EXPECT_EQ(Playing("shark"), 1);
  stepSeconds(0.6);
  EXPECT_FALSE(shark.isShowed);
  EXPECT_TRUE(shark.canClick);
}

TEST_F(AnimatedPropsTest, RandomIdlePlaysAsManyTimesAsItsCountThenStaysOnItsStart) {
  eng::Node& n = Prop("Owl");
  auto& idle = n.addComponent<game::PlayAnimRandomTime>();
  idle.startAnimName = "hd";
  idle.animNames = {"wave"};
  idle.randomPlay = true;
  idle.delayTime1 = 1;
  idle.delayTime2 = 1.2f;
  idle.loopsTimes = 3;
  int played = 0, back = 0;
  idle.onTargetAnimPlay.add([&] { ++played; });
  idle.onAnimBackPlay.add([&] { ++back; });
  step();
  // With delays of 1 and 1.2 seconds and a wave of 0.5, three rounds end well within ten seconds.
  // Counts of exactly 3 therefore also show that no fourth round follows.
  stepSeconds(10);
  EXPECT_EQ(played, 3);
  EXPECT_EQ(back, 3);
  EXPECT_EQ(Anim(n).lastAnimationName(), "hd");
}

TEST_F(AnimatedPropsTest, AnAnimatedLampTappedWhileOnPlaysItsClosingAndDarkensTheShade) {
  // The shade is in the scene before the lamp, and starts at 0.3 so there is room for it to change
  // in both directions.
  eng::Node& shadeNode = main().addRoot("MyGlobalLight");
  shadeNode.addComponent<eng::Image>().color = {0, 0, 0, 0.3f};
  shadeNode.addComponent<game::MyGlobalLight>();
  eng::Node& n = Prop("Lamp");
  n.addComponent<game::MyCollButton>();
  auto& lamp = n.addComponent<game::OpenLightDB>();
  lamp.startAnimName = "lit";
  lamp.toCloseName = "close";
  lamp.closedName = "dark";
  // Opening uses the same "close" animation, and isOpenBackPlay has it run backwards, so the lamp
  // needs no opening animation of its own.
  lamp.toOpenName = "close";
  lamp.isOpenBackPlay = true;
  lamp.openedName = "lit";
  step(3);
  // The expected shade is relative to this value, because a lit lamp may already have changed it
  // from the starting 0.3.
  float before = game::MyGlobalLight::Instance(rt()).Opacity();
  Tap();
  EXPECT_FALSE(lamp.isOpen);
  EXPECT_EQ(Anim(n).lastAnimationName(), "close");
  // The sum is longer than both the fade and the half-second closing, so both have ended when the
  // shade and the "dark" animation are checked.
  stepSeconds(game::MyGlobalLight::kFadeSeconds + 0.6);
  // Putting this lamp out darkens the shade by a single step of 0.05.
  EXPECT_NEAR(game::MyGlobalLight::Instance(rt()).Opacity(), before + 0.05f, 1e-4f);
  EXPECT_EQ(Anim(n).lastAnimationName(), "dark");
  Tap();  // on again: the closing animation backwards, then the lit loop
  stepSeconds(0.8);
  EXPECT_TRUE(lamp.isOpen);
  EXPECT_EQ(Anim(n).lastAnimationName(), "lit");
}

TEST_F(AnimatedPropsTest, TapsStepThroughTheAnimationsInOrderAndWrap) {
  eng::Node& n = Prop("Flower");
  auto& taps = n.addComponent<game::PlayAnimRandom_Click>();
  taps.animNames = {"dj", "wave", "dj_1"};
  step(2);  // the button it adds for itself starts a frame later
  std::string seen;
  for (int i = 0; i < 4; ++i) {
    Tap();
    seen += Anim(n).lastAnimationName() + " ";
  }
  // The first tap gives "wave", because the place in the list moves on before playing and starts
  // at the first name. The third tap wraps round to "dj".
  EXPECT_EQ(seen, "wave dj_1 dj wave ");
}

TEST_F(AnimatedPropsTest, AFedMouthMunchesInAPuffOfSmoke) {
  eng::Node& n = main().addRoot("DragonMouth");
  n.setPosition({2, 1, 0});
  // Built without Prop, since feeding the mouth needs neither a tap nor an armature. The Vessel
  // and its collider are in place before DragonMouth is added.
  auto& mouth = n.addComponent<game::Vessel>();
  n.addComponent<eng::BoxCollider2D>().size = {1, 1};
  n.addComponent<game::DragonMouth>();
  step();
  // The event is raised by hand with no food, so the sound and the smoke must not depend on what
  // was eaten.
  mouth.onEatFood.invoke(nullptr);
  step();
  EXPECT_EQ(Playing("CEEat"), 1);
  bool smoke = false;
  // The smoke is looked for among the roots of all scenes, since it need not belong to the main
  // one. Its place is compared in x and y alone, which leaves its depth free.
  for (eng::Scene* scene : rt().scenes())
    for (auto& root : scene->roots())
      if (root->name() == "Smoke_Food" && root->activeInHierarchy())
        smoke = glm::distance(glm::vec2(root->position()), glm::vec2(2, 1)) < 1e-3f;
  EXPECT_TRUE(smoke);
}

TEST_F(AnimatedPropsTest, ASignShowsThePictureOfTheGamesLanguage) {
  eng::Node& n = Prop("Sign");
  auto& sign = n.addComponent<game::SetLanguage_DB>();
  // The slot name must match the one in the animation data, and the indices count that slot's
  // displays from 0: plaque_zh is 0 and plaque_en is 1.
  sign.slotName = "Sign";
  sign.index_CH = 0;
  sign.index_EN = 1;
  step();
  stepSeconds(0.3);
  // The test machine speaks English.
  EXPECT_EQ(n.find("Sign")->getComponent<eng::SpriteRenderer>()->sprite, "Floor1/plaque_en");
}

TEST_F(AnimatedPropsTest, TheSpecialThingPopsUpWithItsGlowAndShrinksAwayWhenHidden) {
  eng::Node& n = main().addRoot("Special");
  eng::Node& glow = n.addChild("guang");
  eng::Node& star = n.addChild("Star");
  // The glow is not handed over, unlike the star, so the component has to find it by itself among
  // the children.
  n.addComponent<game::ShowSpecial>().showObj = &star;
  step();
  stepSeconds(0.6);
  EXPECT_NEAR(glow.localScale().x, 1, 1e-4f);
  EXPECT_NEAR(star.localScale().x, 1, 1e-4f);
  // Saved once the pop-up is over, so a later difference comes from the steady turning.
  glm::quat turned = glow.localRotation();
  stepSeconds(0.5);
  EXPECT_NE(glow.localRotation(), turned);  // still turning
  n.setActive(false);
  // No step lies between hiding and this check: both scales must be zero at once, because a hidden
  // node would not play a shrinking movement. The next showing then grows from nothing again.
  EXPECT_EQ(glow.localScale(), glm::vec3(0));
  EXPECT_EQ(star.localScale(), glm::vec3(0));
  n.setActive(true);
  stepSeconds(0.6);
  EXPECT_NEAR(star.localScale().x, 1, 1e-4f);
}

}  // namespace
