/*
 * Runs scene switches through DontDestory::LoadSceneFakeAsync and checks what is shown, the stack
 * of scenes to go back to, the camera, the events and the sounds. A request raises the touch
 * blocker and the loading screen at once, the scene changes 2.5 s later and the screen closes at 3
 * s. Tests therefore step 3.1 s before they look at a result or ask again, since a request made
 * during a switch is ignored. The same path is entered by direct calls, by floor buttons and by
 * the back control.
 */
#include <gtest/gtest.h>

#include <vector>

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/LeftOut.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "game/scenes/SceneSwitchFixture.h"
#include "platform/services/Services.h"
#include "scenes/Back_Btn.h"
#include "scenes/FloorButton.h"
#include "scenes/MyUI.h"
#include "scenes/OutsideServices.h"

namespace {

using Scene = game::SceneNameType;
using SceneSwitchTest = gametest::SceneSwitchFixture;

// The last entry of a stack is the scene to go back to next. With inOrOut true the scene being
// left is pushed; with false the last entry is dropped, if there is one.
struct StackCase {
  const char* what;
  Scene from;
  std::vector<Scene> stackBefore;
  Scene target;
  bool inOrOut;
  std::vector<Scene> stackAfter;
  Scene shown;
};

// Going out with a named target drops the last entry without going there: from {SelectRoom,
// Floor3} to Floor1 leaves {SelectRoom} and shows Floor1. Only with the target Nothing does the
// dropped entry become the destination.
TEST_F(SceneSwitchTest, TheStackRecordsTheWayBack) {
  const std::vector<StackCase> cases = {
      {"in from the building",
       Scene::SelectRoom,
       {},
       Scene::Floor2,
       true,
       {Scene::SelectRoom},
       Scene::Floor2},
      {"out to a target drops the top",
       Scene::Floor2,
       {Scene::SelectRoom, Scene::Floor3},
       Scene::Floor1,
       false,
       {Scene::SelectRoom},
       Scene::Floor1},
      {"out to a target on an empty stack", Scene::Floor2, {}, Scene::Floor1, false, {}, Scene::Floor1},
      {"out to Nothing goes back",
       Scene::Floor2,
       {Scene::SelectRoom, Scene::Floor1},
       Scene::Nothing,
       false,
       {Scene::SelectRoom},
       Scene::Floor1},
      {"out to Nothing on an empty stack stays", Scene::Floor2, {}, Scene::Nothing, false, {}, Scene::Floor2},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.what);
    keeper().EnableScene(c.from);
    // The cases share one runtime, so both the scene and the stack are set anew and nothing of the
    // case before is left in them.
    keeper().sceneNameLayer = c.stackBefore;
    switchTo(c.target, c.inOrOut);
    EXPECT_EQ(keeper().sceneNameLayer, c.stackAfter);
    EXPECT_EQ(global().ActiveScene_Enum, c.shown);
    EXPECT_EQ(shownRoots(), std::vector<std::string>{name(c.shown)});
    // A switch still running here would make the next case's request be ignored.
    EXPECT_FALSE(keeper().IsSwitching());
  }
}

TEST_F(SceneSwitchTest, GoingBackWithNowhereToGoShowsNoLoadingScreen) {
  // The stack is empty after the start-up, so Nothing leads nowhere. One step is enough to tell,
  // because an accepted request shows its screen at once.
  keeper().LoadSceneFakeAsync(Scene::Nothing, false);
  step();
  EXPECT_FALSE(loadingOn());
  EXPECT_FALSE(maskOn());
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(loggedError("nowhere to go back to"));
}

// The camera's x is stored for the scene being left and given back on the return. The building
// keeps 4 while Floor2 starts at 0; Floor2 is left at 7, and the building gets its 4 back.
TEST_F(SceneSwitchTest, EachSceneGetsItsCameraXBack) {
  camera().setPosition({4, 0, -10});
  switchTo(Scene::Floor2, true);
  EXPECT_FLOAT_EQ(keeper().sceneCamPos.at(Scene::SelectRoom), 4);
  EXPECT_FLOAT_EQ(camera().position().x, 0);  // first visit, no "Left"

  camera().setPosition({7, 0, -10});
  switchTo(Scene::Nothing, false);
  EXPECT_EQ(global().ActiveScene_Enum, Scene::SelectRoom);
  EXPECT_FLOAT_EQ(camera().position().x, 4);
  EXPECT_FLOAT_EQ(keeper().sceneCamPos.at(Scene::Floor2), 7);
}

TEST_F(SceneSwitchTest, AFirstVisitPutsTheScreensLeftEdgeOnLeft) {
  // A start far from the expected place, so that a camera left where it was would fail the test.
  camera().setPosition({25, 0, -10});
  switchTo(Scene::Floor1, true);
  // Half a screen to the right of the marker: 1.2 + 9.6 = 10.8.
  EXPECT_NEAR(camera().position().x, 1.2f + kHalfScreenWidth, 1e-4);
  auto* cam = camera().getComponent<eng::Camera>();
  // The same seen from the camera: pixel column 0 must fall on the marker's x.
  EXPECT_NEAR(cam->screenToWorldPoint({0, 0, 0}).x, 1.2f, 1e-4);
  EXPECT_EQ(global().leftRange.get(), &node("Floor1/Left"));
  EXPECT_EQ(global().rightDownRange.get(), &node("Floor1/Right"));
}

TEST_F(SceneSwitchTest, ASwitchFollowsItsTimeline) {
  auto& audio = game::AudioManager::Instance(rt());
  game::AudioSourceItem* chime = audio.PlaySound(game::SoundType::elevator, true);
  ASSERT_NE(chime, nullptr);
  step();
  // The sound has to be playing before the request, or its silence afterwards would prove nothing.
  ASSERT_TRUE(chime->source().isPlaying());

  const double start = rt().time().time;
  keeper().LoadSceneFakeAsync(Scene::Floor1, true);
  // There is no step between the request and these checks: blocker, loading screen and silence all
  // come within the call.
  EXPECT_TRUE(maskOn());
  EXPECT_TRUE(loadingOn());
  EXPECT_FALSE(chime->source().isPlaying());  // sounds stop with the loading screen

  // The times count from the request. Looking 0.05 s to either side of 2.5 and 3 shows that the
  // roots change while the screen still covers them, and that blocker and screen go together.
  struct Moment {
    double at;
    bool selectRoom, floor1, mask, loading;
  };
  // Just before and just after each step of the timeline.
  const std::vector<Moment> moments = {
      {2.45, true, false, true, true},
      {2.55, false, true, true, true},
      {2.95, false, true, true, true},
      {3.05, false, true, false, false},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    while (rt().time().time - start < m.at) step();
    EXPECT_EQ(node("SelectRoom").activeSelf(), m.selectRoom);
    EXPECT_EQ(node("Floor1").activeSelf(), m.floor1);
    EXPECT_EQ(maskOn(), m.mask);
    EXPECT_EQ(loadingOn(), m.loading);
  }
  ASSERT_EQ(eventNames(), (std::vector<std::string>{"startLoadingScene", "GetMyData", "LoadSceneDone Floor1",
                                                    "CloseLoading Floor1"}));
  const double expected[] = {0, 1.5, 2.5, 3};
  // An event can only be raised on a frame, so it may be up to one and a half frames of 1/60 s
  // off, which is 0.025 s.
  for (size_t i = 0; i < events.size(); ++i) EXPECT_NEAR(events[i].time - start, expected[i], 1.5 / 60);
}

TEST_F(SceneSwitchTest, TheFirstSwitchSkipsTheAdvertAndClearsTheFirstRun) {
  ASSERT_TRUE(data().firstInGame);
  auto& services = game::OutsideServices::Instance(rt()).services();
  const double start = rt().time().time;
  // The flag is cleared with the scene change and not with the request: it is still set at 2.45 s,
  // and cleared and stored 0.1 s later.
  keeper().LoadSceneFakeAsync(Scene::Floor1, true);
  while (rt().time().time - start < 2.45) step();
  EXPECT_TRUE(data().firstInGame);
  stepSeconds(0.1);
  EXPECT_FALSE(data().firstInGame);
  EXPECT_FALSE(game::MyDataInfo::fromJsonText(rt().prefs().getString("data")).firstInGame);  // saved
  EXPECT_EQ(services.interstitialCount(), 0);

  // Lets the first switch close its screen, or the way back would be ignored. That second switch
  // finds the flag cleared and so brings the first advert.
  stepSeconds(1);
  switchTo(Scene::Nothing, false);
  EXPECT_EQ(services.interstitialCount(), 1);
  EXPECT_EQ(global().ActiveScene_Enum, Scene::SelectRoom);
}

TEST_F(SceneSwitchTest, ASecondRequestDuringASwitchIsIgnored) {
  // Two floor buttons, 4 world units left and right of the screen's centre (100 pixels a unit).
  eng::EventSystem::ensure(rt());
  struct Button {
    const char* name;
    float x;
    Scene scene;
  };
  for (const Button& b :
       {Button{"Floor1Button", -4, Scene::Floor1}, Button{"Floor2Button", 4, Scene::Floor2}}) {
    eng::Node& n = node("SelectRoom").addChild(b.name);
    n.setPosition({b.x, 0, 0});
    n.addComponent<eng::BoxCollider>().size = {2, 2, 0.2f};
    n.addComponent<game::FloorButton>().sceneType = b.scene;
  }
  step();
  // Two fingers tap the two buttons in the same frames.
  rt().input().fingerDown(0, {560, 540});
  // The screen's centre is at pixel 960, so x 4 is at 960 + 400 = 1360 and x -4 at 560.
  rt().input().fingerDown(1, {1360, 540});
  step();
  rt().input().fingerUp(0);
  rt().input().fingerUp(1);
  step();
  // A third request comes by direct call, so the refusal cannot rest on the buttons alone.
  keeper().LoadSceneFakeAsync(Scene::Floor3, true);
  stepSeconds(3.1);

  // A second accepted request would have pushed another entry; a single SelectRoom shows that just
  // the first finger's tap counted.
  EXPECT_EQ(keeper().sceneNameLayer, std::vector<Scene>{Scene::SelectRoom});
  EXPECT_EQ(shownRoots(), std::vector<std::string>{"Floor1"});
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"startLoadingScene", "GetMyData", "LoadSceneDone Floor1",
                                                    "CloseLoading Floor1"}));
  // Once the screen has closed the next request goes through.
  switchTo(Scene::Nothing, false);
  EXPECT_EQ(shownRoots(), std::vector<std::string>{"SelectRoom"});
}

TEST_F(SceneSwitchTest, AFloorThatCouldNotBeReadIsGreyedAndRefusesTheTapWithASound) {
  // The mark is set before the buttons get their first step, by the end of which they must have
  // found their floor and set their lock.
  node("Floor2").addComponent<eng::LeftOut>().templatePath = "Floors/Floor2";  // as a damaged file leaves it
  struct Button {
    Scene scene;
    bool locked;
  };
  std::vector<game::FloorButton*> buttons;
  for (const Button& b : {Button{Scene::Floor1, false}, Button{Scene::Floor2, true}}) {
    eng::Node& n = node("SelectRoom").addChild(name(b.scene) + "Button");
    n.addComponent<eng::SpriteRenderer>();
    // The number has a colour of its own, so the check below can tell multiplying by the shade
    // from simply setting a grey. Alpha stays 1.
    n.addChild("Number").addComponent<eng::TextRenderer>().color = {0.7f, 0.3f, 0.2f, 1};
    buttons.push_back(&n.addComponent<game::FloorButton>());
    buttons.back()->sceneType = b.scene;
  }
  step();
  EXPECT_FALSE(buttons[0]->locked);
  EXPECT_EQ(buttons[0]->node().getComponent<eng::SpriteRenderer>()->color, eng::Color(1));
  ASSERT_TRUE(buttons[1]->locked);
  const float shade = game::FloorButton::kLockedShade;
  EXPECT_EQ(buttons[1]->node().getComponent<eng::SpriteRenderer>()->color,
            eng::Color(shade, shade, shade, 1));
  EXPECT_EQ(buttons[1]->node().find("Number")->getComponent<eng::TextRenderer>()->color,
            eng::Color(0.7f * shade, 0.3f * shade, 0.2f * shade, 1));

  buttons[1]->Click();
  step();
  // The sound may be on any of the manager's sources, so the names of all of them are looked
  // through.
  bool refused = false;
  for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
    refused = refused || item->audioname == game::SoundTypeName(game::FloorButton::kLockedSound);
  EXPECT_TRUE(refused);
  // Long enough for a whole switch, so one started by mistake would be seen in the roots and in
  // the stack.
  stepSeconds(3.1);
  EXPECT_EQ(shownRoots(), std::vector<std::string>{"SelectRoom"});
  EXPECT_TRUE(keeper().sceneNameLayer.empty());
  keeper().LoadSceneFakeAsync(Scene::Floor2, true);  // nor does any other way in
  stepSeconds(3.1);
  EXPECT_EQ(shownRoots(), std::vector<std::string>{"SelectRoom"});

  // This also shows that the refused requests did not leave the keeper in the middle of a switch.
  buttons[0]->Click();  // the other floors still open
  stepSeconds(3.1);
  EXPECT_EQ(shownRoots(), std::vector<std::string>{"Floor1"});
}

TEST_F(SceneSwitchTest, TheBackControlGoesBackWithItsSound) {
  switchTo(Scene::Floor1, true);
  auto& back = node("Floor1").addChild("Back").addComponent<game::Back_Btn>();
  // The click handler is called directly with a default event, so neither a collider nor a finger
  // is needed.
  eng::PointerEventData tap;
  back.onPointerClick(tap);
  step();
  bool backSound = false;
  for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
    backSound = backSound || item->audioname == "BackBtn";
  EXPECT_TRUE(backSound);
  stepSeconds(3.1);
  EXPECT_EQ(shownRoots(), std::vector<std::string>{"SelectRoom"});
  // The way in had pushed SelectRoom; going back must use up that entry.
  EXPECT_TRUE(keeper().sceneNameLayer.empty());
}

// A panel over the floor (the furniture catalog) makes the back control unusable; taps then do nothing,
// not even a click, and the next loading screen makes it usable again, whichever way it was started.
TEST_F(SceneSwitchTest, AnUnusableBackControlWaitsForTheNextLoadingScreen) {
  switchTo(Scene::Floor1, true);
  eng::Node& backNode = node("Floor1").addChild("Back");
  // SetUsable() also sets interactable on the eng::Button of the same node, so the two are checked
  // together.
  auto& button = backNode.addComponent<eng::Button>();
  auto& back = backNode.addComponent<game::Back_Btn>();
  step();
  back.SetUsable(false);
  EXPECT_FALSE(button.interactable);
  back.Click();
  step();
  // A free source plays nothing, so with all of them free the tap made no sound.
  for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
    EXPECT_TRUE(item->IsFree()) << item->audioname;
  stepSeconds(3.1);
  EXPECT_EQ(shownRoots(), std::vector<std::string>{"Floor1"});

  keeper().LoadSceneFakeAsync(Scene::SelectRoom, false);  // another way out starts a loading screen
  // One step is far short of the scene change at 2.5 s, so it is the start of the loading screen
  // that gives the control back, not its end.
  step();
  EXPECT_TRUE(back.Usable());
  EXPECT_TRUE(button.interactable);
}

// The panel shows the back button in every scene with a way back and hides it in those without one; the
// first-run guide may hide it in between.
TEST_F(SceneSwitchTest, ThePanelShowsTheBackButtonWhereThereIsAWayBack) {
  game::MyGlobal::Instance(rt()).hideBackBtnScenes = {Scene::SelectRoom};
  eng::Node& panel = main().addRoot("MyUI");
  eng::Node& backNode = panel.addChild("Back_Btn");
  backNode.addComponent<game::Back_Btn>();
  panel.addComponent<game::MyUI>();
  step();
  // Hides the fixture's list of the same name for the rest of this test.
  game::MyEvent& events = game::MyEvent::Instance(rt());
  // The event is raised by hand without a switch, which is why Floor6 can be used although the
  // fixture has no root for it. SelectRoom comes twice, to see the button hidden at first and
  // again after it was shown.
  for (Scene scene : {Scene::SelectRoom, Scene::Floor1, Scene::SelectRoom, Scene::Floor6}) {
    events._LoadSceneDone(scene);
    EXPECT_EQ(backNode.activeSelf(), scene != Scene::SelectRoom) << eng::enumName(scene);
  }
  game::MyUI::Instance(rt()).ShowHideBackBtn(false);
  EXPECT_FALSE(backNode.activeSelf());
  game::MyUI::Instance(rt()).ShowHideBackBtn(true);
  EXPECT_TRUE(backNode.activeSelf());
}

}  // namespace
