/*
 * Simulates fingers on a running scene and compares the exact order of the enter, exit, down, up,
 * click and drag events that the nodes hear. Probes added with listen write to one shared log as
 * tag:event, so a test clears the log before a phase it wants to see alone. The fixture's down,
 * moveTo and up each run one frame, and the events of that frame are in the log when they return.
 * UI targets are placed in canvas units around the screen centre, world targets in world units.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

namespace uitest {
namespace {

using glm::vec2;
using PointerEventsTest = UiTest;

TEST_F(PointerEventsTest, EnterAndExitFollowTheFingerThroughTheHierarchy) {
  eng::RectTransform& panel = element("Panel", {0, 0}, {600, 200});
  eng::RectTransform& a = element(panel.node(), "A", {-150, 0}, {200, 200});
  eng::RectTransform& b = element(panel.node(), "B", {150, 0}, {200, 200});
  listen(panel.node(), "P");
  PointerLog& aLog = listen(a.node(), "A");
  listen(b.node(), "B");

  down(0, screenAt({-150, 0}));
  EXPECT_EQ(log, (Log{"A:enter", "P:enter", "A:down"}));
  log.clear();
  moveTo(0, screenAt({150, 0}));
  EXPECT_EQ(log, (Log{"A:exit", "B:enter"}));  // still over the panel: it hears nothing
  log.clear();
  moveTo(0, screenAt({0, 400}));
  EXPECT_EQ(log, (Log{"B:exit", "P:exit"}));
  log.clear();
  // The finger is still held from the press on A and is back over A when it lifts, so the detour
  // over B and off the panel does not cost A its click. Lifting also ends the hover, which is why
  // the exits come last, child before parent.
  moveTo(0, screenAt({-150, 0}));
  up(0);
  EXPECT_EQ(log, (Log{"A:enter", "P:enter", "A:up", "A:click", "A:exit", "P:exit"}));

  // A switched-off handler passes the events on to the next ancestor that has one.
  log.clear();
  aLog.setEnabled(false);
  down(0, screenAt({-150, 0}));
  up(0);
  EXPECT_EQ(log, (Log{"P:enter", "P:down", "P:up", "P:click", "P:exit"}));
}

TEST_F(PointerEventsTest, CollidersOfTheWorldGetPressReleaseAndClick) {
  using AddCollider = std::function<void(eng::Node&)>;
  const std::pair<const char*, AddCollider> colliders[] = {
      {"2D box", [](eng::Node& n) { n.addComponent<eng::BoxCollider2D>(); }},
      {"2D circle", [](eng::Node& n) { n.addComponent<eng::CircleCollider2D>(); }},
      {"3D box", [](eng::Node& n) { n.addComponent<eng::BoxCollider>(); }},
  };
  // One world unit covers 100 pixels in this view: 960 + 3 * 100 = 1260 and 540 + 1 * 100 = 640.
  const vec2 lampOnScreen(1260, 640);  // world (3, 1)
  for (auto& [name, addCollider] : colliders) {
    SCOPED_TRACE(name);
    log.clear();
    eng::Node& lamp = rt.createNode("Lamp");
    lamp.setPosition({3, 1, 0});
    addCollider(lamp.addChild("Shade"));
    listen(lamp, "Lamp");  // on the collider's parent: events climb to it

    down(0, lampOnScreen + vec2(20, 20));
    up(0);
    EXPECT_EQ(log, (Log{"Lamp:enter", "Lamp:down", "Lamp:up", "Lamp:click", "Lamp:exit"}));
    log.clear();
    down(0, lampOnScreen);
    // 300 pixels is 3 units, well off the lamp. The exit comes with the move, but the release
    // still goes to the node that was pressed.
    moveTo(0, lampOnScreen + vec2(300, 0));
    up(0);
    EXPECT_EQ(log, (Log{"Lamp:enter", "Lamp:down", "Lamp:exit", "Lamp:up"}));  // released elsewhere: no click
    // The next shape is placed at the same spot, so this lamp must be gone by then or it could
    // take the touch as well.
    rt.destroy(lamp);
    step();
  }
}

TEST_F(PointerEventsTest, WhatLiesInFrontTakesTheTouchUnlessItsLayerIsIgnored) {
  eng::Node& lamp = rt.createNode("Lamp");
  lamp.setPosition({3, 1, 0});
  lamp.addComponent<eng::BoxCollider2D>();
  listen(lamp, "Lamp");
  const vec2 lampOnScreen(1260, 640);
  // Only the lamp has a probe, so an empty log after the tap means that something else took the
  // touch.
  auto tapLamp = [&] {
    log.clear();
    down(0, lampOnScreen);
    up(0);
    return !log.empty();
  };

  eng::RectTransform& sheet = element("Sheet", {300, 100}, {200, 200});  // UI over the lamp
  EXPECT_FALSE(tapLamp());
  sheet.node().setActive(false);
  EXPECT_TRUE(tapLamp());

  eng::Node& wall = rt.createNode("Wall");  // a 3D box over the whole view, nearer the viewer
  // The camera is at z -10 and the lamp at z 0, so z -1 puts the wall between them.
  wall.setPosition({0, 0, -1});
  wall.setLayer(9);
  wall.addComponent<eng::BoxCollider>().size = {30, 20, 0.1f};
  EXPECT_FALSE(tapLamp());
  events().ignoreLayers = eng::layerBit(9);
  EXPECT_TRUE(tapLamp());
}

TEST_F(PointerEventsTest, DragBeginsPastTheThresholdAndStaysWithItsNode) {
  eng::RectTransform& knob = element("Knob", {0, 0}, {100, 100});
  listen(knob.node(), "K");
  // Both probes share the tag K and the log, so the expected lists also fix how pointer and drag
  // events interleave.
  listen<DragLog>(knob.node(), "K");

  down(0, screenAt({0, 0}));
  moveTo(0, screenAt({6, 0}));  // under the 10 px threshold
  EXPECT_EQ(log, (Log{"K:enter", "K:down"}));
  moveTo(0, screenAt({12, 0}));
  const eng::PointerEventData* finger = events().pointer(0);
  ASSERT_NE(finger, nullptr);
  EXPECT_TRUE(finger->dragging);
  EXPECT_EQ(finger->pressPosition, screenAt({0, 0}));
  // delta covers the last move only, 12 - 6 = 6, while pressPosition stays where the finger went
  // down.
  EXPECT_EQ(finger->delta, vec2(6, 0));
  EXPECT_EQ(finger->pressedNode.get(), &knob.node());
  moveTo(0, screenAt({300, 0}));  // off the knob: the drag goes on
  up(0);
  EXPECT_EQ(log, (Log{"K:enter", "K:down", "K:begin", "K:drag", "K:exit", "K:drag", "K:up", "K:end"}));
  EXPECT_EQ(events().pointer(0), nullptr);
}

TEST_F(PointerEventsTest, EachFingerHasItsOwnPress) {
  eng::RectTransform& a = element("A", {-300, 0}, {200, 200});
  eng::RectTransform& b = element("B", {300, 0}, {200, 200});
  listen(a.node(), "A");
  listen(b.node(), "B");
  // Both fingers go down before a single step, which the down helper cannot do because it steps
  // for each finger.
  rt.input().fingerDown(0, screenAt({-300, 0}));
  rt.input().fingerDown(1, screenAt({300, 0}));
  step();
  EXPECT_EQ(log, (Log{"A:enter", "A:down", "B:enter", "B:down"}));
  log.clear();
  up(1);
  EXPECT_EQ(log, (Log{"B:up", "B:click", "B:exit"}));
  log.clear();
  moveTo(0, screenAt({300, 0}));
  up(0);  // pressed on A, lifted over B: A is released, nobody clicked
  EXPECT_EQ(log, (Log{"A:exit", "B:enter", "A:up", "B:exit"}));
}

}  // namespace
}  // namespace uitest
