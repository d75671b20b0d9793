/*
 * Checks the event hub, whose underscore methods raise the matching event and call its listeners
 * in the order they were added. There is one hub per runtime, reached through Instance. The cases
 * cover events without listeners, the scene value passed along, listeners added or removed in the
 * middle of a raise, and a hub that outlives the scene it was made in.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/MyEvent.h"
#include "game/foundation/GameFixture.h"

namespace {

using game::MyEvent;
using game::SceneNameType;
using MyEventTest = gametest::GameFixture;

TEST_F(MyEventTest, RaisingWithoutListenersDoesNothing) {
  MyEvent& hub = MyEvent::Instance(rt());
  hub._StartLoadingScene();
  hub._GetMyData();
  hub._LoadSceneDone(SceneNameType::Floor1);
  hub._CloseLoading(SceneNameType::Floor1);
  EXPECT_TRUE(hub.LoadSceneDone.empty());
}

TEST_F(MyEventTest, ListenersHearTheSceneInTheOrderTheyWereAdded) {
  MyEvent& hub = MyEvent::Instance(rt());
  std::vector<std::string> heard;
  hub.startLoadingScene.add([&] { heard.push_back("loading"); });
  hub.GetMyData.add([&] { heard.push_back("data"); });
  hub.LoadSceneDone.add([&](SceneNameType s) { heard.push_back("done1 " + std::string(eng::enumName(s))); });
  hub.LoadSceneDone.add([&](SceneNameType s) { heard.push_back("done2 " + std::string(eng::enumName(s))); });
  hub.CloseLoading.add([&](SceneNameType s) { heard.push_back("close " + std::string(eng::enumName(s))); });

  hub._StartLoadingScene();
  hub._GetMyData();
  hub._LoadSceneDone(SceneNameType::Floor3);
  hub._CloseLoading(SceneNameType::Floor3);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"loading", "data", "done1 Floor3", "done2 Floor3", "close Floor3"}));
}

TEST_F(MyEventTest, AListenerThatRemovesItselfIsStillCalledInThatRaiseOnly) {
  MyEvent& hub = MyEvent::Instance(rt());
  int selfRemoving = 0, other = 0, addedDuringRaise = 0;
  // Declared before the listener because the lambda captures it by reference; it is read only
  // during a raise, when add has already returned and filled it.
  eng::ListenerToken token;
  token = hub.CloseLoading.add([&](SceneNameType) {
    ++selfRemoving;
    hub.CloseLoading.remove(token);
    // This runs once, since the outer listener is gone after the first raise. The added one
    // therefore misses that raise and counts exactly 1 in the second.
    hub.CloseLoading.add([&](SceneNameType) { ++addedDuringRaise; });
  });
  hub.CloseLoading.add([&](SceneNameType) { ++other; });

  hub._CloseLoading(SceneNameType::SelectRoom);
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(addedDuringRaise, 0);  // from the next raise on

  hub._CloseLoading(SceneNameType::SelectRoom);
  EXPECT_EQ(selfRemoving, 1);
  EXPECT_EQ(other, 2);
  EXPECT_EQ(addedDuringRaise, 1);
}

TEST_F(MyEventTest, TheHubAndItsListenersOutliveASceneUnload) {
  MyEvent& hub = MyEvent::Instance(rt());
  int heard = 0;
  hub.LoadSceneDone.add([&](SceneNameType) { ++heard; });
  step();  // its start moves it out of "Main"
  EXPECT_EQ(hub.node().scene(), &rt().persistentScene());

  // The hub began in this scene; had it stayed there, the unload would have taken it and its
  // listeners away.
  rt().unloadScene(main());
  step();
  eng::Ref<MyEvent> kept(hub);
  ASSERT_TRUE(kept);
  EXPECT_EQ(&MyEvent::Instance(rt()), kept.get());
  // The listener added before the unload must still be attached.
  kept->_LoadSceneDone(SceneNameType::Floor1);
  EXPECT_EQ(heard, 1);
}

}  // namespace
