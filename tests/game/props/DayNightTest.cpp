/*
 * Checks the night shade drawn over a scene, how its value is kept for each scene, and how the sun
 * starts a change between day and night. Tests alter the shade directly or through two shared
 * events: GetMyData when a scene is left and LoadSceneDone when one is entered. Leaving files the
 * shade under the scene still marked active, so that mark is set before the event. Day or night is
 * one shared flag, which the scene-switch tests set by hand and ChangeWeather flips by itself.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "foundation/MyEvent.h"
#include "game/foundation/GameFixture.h"
#include "props/ChangeWeather.h"
#include "props/MyGlobalLight.h"
#include "props/SunTfMove.h"
#include "props/Sun_Btn.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace {

using game::ChangeWeather;
using game::MyGlobalLight;
using game::SceneNameType;

class DayNightTest : public gametest::GameFixture {
 protected:
  // A night shade whose scene starts at the given opacity.
  MyGlobalLight& Shade(float opacity) {
    // The Image with its opacity is added before the light component, which takes its starting
    // shade from it. The three steps let the component start before it is used.
    eng::Node& n = main().addRoot("MyGlobalLight");
    n.addComponent<eng::Image>().color = {0, 0, 0, opacity};
    n.addComponent<MyGlobalLight>();
    step(3);
    return MyGlobalLight::Instance(rt());
  }
  // Opacity moves gradually towards its goal, so this waits slightly longer than the fade before
  // reading it.
  float Settled(MyGlobalLight& light) {
    stepSeconds(MyGlobalLight::kFadeSeconds + 0.05);
    return light.Opacity();
  }
  // Returned by reference, so a test can both read the flag and assign to it.
  bool& isDay() { return game::DontDestory::Instance(rt()).isDay; }
  // The switch's moment of putting away: the scene being left is still the shown one.
  void Leave(SceneNameType scene) {
    // The active scene is set first because the event's listeners use it as the key for what they
    // store.
    game::MyGlobal::Instance(rt()).ActiveScene_Enum = scene;
    game::MyEvent::Instance(rt()).GetMyData.invoke();
  }
};

// A step is 0.05, so a day-night change of six steps is 0.3 and a lamp's three steps are 0.15. The
// shade stays between 0 and 0.75: from 0.6, night would give 0.9 but stops at 0.75, and day then
// leads to 0.45 and not back to 0.6.
TEST_F(DayNightTest, ShadeMovesByDayNightChangesAndLampSteps) {
  struct Case {
    const char* what;
    float start;
    std::vector<std::pair<bool, int>> moves;  // (darker, steps); 6 steps is a day-night change
    float expected;
  };
  const Case cases[] = {
      {"to night from a clear scene", 0.0f, {{true, 6}}, 0.3f},
      {"night and back", 0.0f, {{true, 6}, {false, 6}}, 0.0f},
      {"a shaded scene stops at maxDark", 0.6f, {{true, 6}}, 0.75f},
      {"and comes back from there", 0.6f, {{true, 6}, {false, 6}}, 0.45f},
      {"a lamp lit at night lightens", 0.0f, {{true, 6}, {false, 3}}, 0.15f},
      {"and put out darkens again", 0.0f, {{true, 6}, {false, 3}, {true, 3}}, 0.3f},
      {"never lighter than clear", 0.0f, {{false, 6}, {false, 3}}, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from a fresh game, so the shade left by the previous case does not count towards this
    // one.
    restart();
    MyGlobalLight& light = Shade(c.start);
    for (auto [darker, steps] : c.moves) {
      if (steps == 6)
        light.ChangeSunLight(darker);
      else
        light.ChangeLight(darker, steps);
    }
    // endFade is the goal and is right at once, before any time passes; the opacity is compared
    // after the fade has reached it.
    EXPECT_NEAR(light.endFade, c.expected, 1e-5);
    EXPECT_NEAR(Settled(light), c.expected, 1e-5);
  }
}

TEST_F(DayNightTest, EachSceneKeepsItsShadeAcrossSwitchesAndNeverDrawsANegativeOpacity) {
  MyGlobalLight& light = Shade(0.0f);
  game::MyEvent& events = game::MyEvent::Instance(rt());
  // Floor1 is given a clear daytime shade, so the numbers below come from the night's 0.3 and the
  // lamp's 0.15 alone.
  light.eachSceneLight[SceneNameType::Floor1] = {0, 0, 0, 0};
  events.LoadSceneDone.invoke(SceneNameType::Floor1);
  Settled(light);
  isDay() = false;
  light.ChangeSunLight(true);
  light.ChangeLight(false, 3);  // a lamp lit in Floor1
  EXPECT_NEAR(Settled(light), 0.15f, 1e-5);

  Leave(SceneNameType::Floor1);  // at night: its daytime shade is the lamp's -0.15
  events.LoadSceneDone.invoke(SceneNameType::Floor2);
  // Floor2 has no stored shade, so it gets the scene's clear start plus the night's 0.3, without
  // the lamp lit in Floor1.
  EXPECT_NEAR(Settled(light), 0.3f, 1e-5) << "a scene seen for the first time at night";
  Leave(SceneNameType::Floor2);

  events.LoadSceneDone.invoke(SceneNameType::Floor1);
  // The stored -0.15 plus the night's 0.3 gives 0.15 again. Had the store been cut off at 0, the
  // lamp would be lost and this would read 0.3.
  EXPECT_NEAR(Settled(light), 0.15f, 1e-5) << "the lamp still lightens Floor1";
  Leave(SceneNameType::Floor1);

  isDay() = true;  // day came in another floor
  events.LoadSceneDone.invoke(SceneNameType::Floor1);
  // By day the stored -0.15 stands alone and is drawn as 0. It is read both straight after
  // entering and after the fade, so neither the first frame nor the end may go below zero.
  EXPECT_EQ(light.Opacity(), 0.0f);
  EXPECT_EQ(Settled(light), 0.0f) << "by day the lamp's lightening leaves the shade clear";
}

TEST_F(DayNightTest, LeavingAtNightWithALampLitKeepsTheLampButDrawsNoNegativeShade) {
  MyGlobalLight& light = Shade(0.0f);
  game::MyEvent& events = game::MyEvent::Instance(rt());
  light.eachSceneLight[SceneNameType::Floor1] = {0, 0, 0, 0};
  events.LoadSceneDone.invoke(SceneNameType::Floor1);
  isDay() = false;
  light.ChangeSunLight(true);
  light.ChangeLight(false, 3);
  Settled(light);

  Leave(SceneNameType::Floor1);
  // Read before and after a step, since the stored value turns negative at this very moment and
  // must reach the image in neither frame.
  EXPECT_GE(light.Opacity(), 0.0f);
  step();
  EXPECT_GE(light.Opacity(), 0.0f);
  // The stored value does stay negative: 0.15 at night less the night's 0.3. That is what keeps
  // the lamp for the next visit.
  EXPECT_NEAR(light.eachSceneLight[SceneNameType::Floor1].w, -0.15f, 1e-5);
}

TEST_F(DayNightTest, TheSunFollowsItsPathAndTheWallTakesTapsMeantForIt) {
  eng::Node& root = main().addRoot("Floor");
  eng::Node& path = root.addChild("SunPath");
  const glm::vec2 points[] = {{0, 0}, {10, 2}, {20, 1}};
  game::SunTfMove& move = root.addChild("SunMove").addComponent<game::SunTfMove>();
  for (glm::vec2 p : points) {
    eng::Node& point = path.addChild("Point");
    // The parents stand at the origin, so these local points are also the world points the sun's
    // position is compared with.
    point.setLocalPosition({p, 0});
    move.sunPathPoints.emplace_back(point);
  }
  struct Case {
    float x, y;
  };
  // Between two points the height is interpolated: x 5 gives 1, and x 15 gives 1.5, halfway from 2
  // to 1. At 25 and -1 the path has no segment, so the node's own height of 7 comes back.
  for (Case c : {Case{5, 1}, Case{10, 2}, Case{15, 1.5f}, Case{20, 1}, Case{25, 7}, Case{-1, 7}}) {
    move.node().setPosition({c.x, 7, 0});
    EXPECT_NEAR(move.GetYPosInLine(), c.y, 1e-5) << "at x " << c.x;
  }

  eng::Node& wall = root.addChild("Wall");
  wall.setLocalPosition({0, 5, 0});
  eng::BoxCollider2D& box = wall.addComponent<eng::BoxCollider2D>();
  box.size = {4, 1};
  box.setEnabled(false);  // a shape for the sun's check only
  game::Sun_Btn& sun = root.addChild("Sun").addComponent<game::Sun_Btn>();
  sun.wallcoll2D = &box;
  // The wall's box covers x from -2 to 2 and y from 4.5 to 5.5. A point counts if it is in the box
  // or above it within that width, so (1, 9) does, while (0, 3) below it and (3, 9) beside it do
  // not.
  EXPECT_FALSE(sun.IsOnWall({0, 3})) << "the sky below the wall";
  EXPECT_TRUE(sun.IsOnWall({1, 5.2f})) << "on the wall";
  EXPECT_TRUE(sun.IsOnWall({1, 9})) << "the wall lies straight below";
  EXPECT_FALSE(sun.IsOnWall({3, 9})) << "beside the wall";
}

TEST_F(DayNightTest, AChangeLeftHalfWayIsShownWholeWhenTheSceneIsEnteredAgain) {
  Shade(0.0f);
  eng::Node& root = main().addRoot("Floor");
  eng::Node& dayPic = root.addChild("Window");
  dayPic.addComponent<eng::SpriteRenderer>();
  eng::Node& nightPic = dayPic.addChild("Night");
  // The night picture starts fully transparent, as it would by day; a change fades the two
  // pictures against each other.
  nightPic.addComponent<eng::SpriteRenderer>().color.w = 0;
  eng::Node& stars = root.addChild("Stars");
  eng::Node& sun = root.addChild("Sun");
  sun.setLocalPosition({0, 3, 0});
  sun.addComponent<eng::CircleCollider2D>();
  sun.addComponent<game::Sun_Btn>();
  eng::Node& sunPic = sun.addChild("SunSpr");
  eng::Node& moonPic = sun.addChild("MoonSpr");
  ChangeWeather& weather = root.addChild("DayNight").addComponent<ChangeWeather>();
  weather.day = {dayPic.getComponent<eng::SpriteRenderer>()};
  weather.night = {nightPic.getComponent<eng::SpriteRenderer>()};
  weather.night_Objs = {stars};
  weather.sun_Tf = sun;
  weather.sun_Spr = sunPic;
  weather.moon_Spr = moonPic;
  step();
  EXPECT_FALSE(stars.activeSelf());
  EXPECT_FALSE(moonPic.activeSelf());

  weather.ChangeDay();
  stepSeconds(0.5);
  // The first call has already turned the flag to night. A second one taken here would turn it
  // back, so the check for night also shows that it was ignored.
  weather.ChangeDay();  // ignored: the change runs
  EXPECT_FALSE(isDay());
  EXPECT_TRUE(stars.activeSelf());
  EXPECT_LT(sun.localPosition().x, -1);

  // Entering a scene in mid-change must bring everything to its end state at once: sun back at its
  // place, moon shown, pictures fully swapped.
  game::MyEvent::Instance(rt()).LoadSceneDone.invoke(SceneNameType::Floor1);
  EXPECT_TRUE(weather.isFinished);
  EXPECT_EQ(sun.localPosition(), glm::vec3(0, 3, 0));
  EXPECT_TRUE(moonPic.activeSelf());
  EXPECT_FALSE(sunPic.activeSelf());
  EXPECT_EQ(dayPic.getComponent<eng::SpriteRenderer>()->color.w, 0.0f);
  EXPECT_EQ(nightPic.getComponent<eng::SpriteRenderer>()->color.w, 1.0f);
  // A whole change fits in 2.5 seconds, so a movement that had survived would have shifted the sun
  // or the colours by now.
  stepSeconds(2.5);
  EXPECT_EQ(sun.localPosition(), glm::vec3(0, 3, 0)) << "the killed moves stay killed";
  EXPECT_EQ(nightPic.getComponent<eng::SpriteRenderer>()->color.w, 1.0f);
  EXPECT_TRUE(sun.getComponent<eng::CircleCollider2D>()->enabled());

  // A change cut short must leave the switch usable, so a full one back to day is run to its end.
  weather.ChangeDay();
  stepSeconds(2.5);
  EXPECT_TRUE(isDay());
  EXPECT_TRUE(sunPic.activeSelf());
  EXPECT_FALSE(stars.activeSelf());
  EXPECT_EQ(dayPic.getComponent<eng::SpriteRenderer>()->color.w, 1.0f);
}

}  // namespace
