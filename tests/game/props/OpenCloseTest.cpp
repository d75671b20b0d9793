/*
 * Tests for props that open, shut or light up at a tap: lamps, a drawer, a cupboard, a lid and a
 * row of lights. Each test builds a prop from named child pictures, lets it start, then taps it
 * and checks which pictures show, which sounds play and which colliders are on. The state at the
 * start matters as much as the change, since props take their first look silently. The child names
 * and the settings have to be in place before the first step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/input/InputFixture.h"
#include "input/MyCollButton.h"
#include "input/TouchItem.h"
#include "props/OpenCloseDrawer.h"
#include "props/OpenCloseShelf.h"
#include "props/OpenCloseShelf_Coll.h"
#include "props/OpenLight.h"
#include "props/OpenLightOrder.h"
#include "vessels/Vessel.h"

namespace {

// Props worked by a real tap (a press and release on their 2D collider at the origin).
class OpenCloseTest : public gametest::InputFixture {
 protected:
  // The prop stands at the origin with a collider reaching 1 unit each way, which is where `Tap`
  // presses. A second prop in the same test has to be moved aside.
  eng::Node& Prop(const std::string& name) {
    eng::Node& n = main().addRoot(name);
    n.addComponent<eng::BoxCollider2D>().size = {2, 2};
    return n;
  }
  // The name matters more than the sprite: props look up children such as "Closed" and "Opened" by
  // it.
  eng::Node& Picture(eng::Node& parent, const std::string& name,
                     const std::string& sprite = "Floor1/fridge") {
    eng::Node& n = parent.addChild(name);
    n.addComponent<eng::SpriteRenderer>().sprite = sprite;
    return n;
  }
  // Press and release fall in separate frames, so this takes two steps, and anything timed has
  // already moved on a little when it returns.
  void Tap() {
    Down(1, Screen({0, 0}));
    step();
    Up(1);
    step();
  }
  // Lists the sounds whose source is still in use; an item that is free again may be there but is
  // left out.
  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && !item->IsFree()) names.push_back(item->audioname);
    return names;
  }
  bool Heard(const std::string& sound) {
    for (const std::string& name : Playing())
      if (name == sound) return true;
    return false;
  }
};

TEST_F(OpenCloseTest, APropWithoutItsPicturesSaysSoAndStillAnswers) {
  eng::Node& lamp = Prop("BareLamp");
  auto& light = lamp.addComponent<game::OpenLight>();
  eng::Node& drawer = Prop("BareDrawer");
  // Moved 5 units aside, so that the two colliders do not overlap and a tap at the origin reaches
  // the lamp alone.
  drawer.setPosition({5, 0, 0});
  drawer.addComponent<game::MyCollButton>();
  auto& slide = drawer.addComponent<game::OpenCloseDrawer>();
  step();
  // The missing parts are reported when the props start, before any tap, each message naming the
  // node so that it can be found.
  EXPECT_TRUE(loggedError("BareLamp has no light to switch"));
  EXPECT_TRUE(loggedError("BareDrawer has no \"Drawer\" to slide"));
  EXPECT_TRUE(loggedError("BareDrawer has no \"Opened\" picture"));
  EXPECT_TRUE(loggedError("BareDrawer has no \"Closed\" picture"));

  Tap();
  EXPECT_TRUE(light.IsOn());
  EXPECT_TRUE(Heard("clickLight"));
  Tap();
  EXPECT_FALSE(light.IsOn());  // a lamp without a light still keeps its state

  // The drawer is away from the origin, so the press and release are written out here.
  Down(1, Screen({5, 0}));
  step();
  Up(1);
  step();
  EXPECT_TRUE(slide.isOpened);
  EXPECT_TRUE(Heard("openChouTi"));
}

TEST_F(OpenCloseTest, ALampShowsItsLightOnlyWhileOnWithItsSound) {
  eng::Node& lamp = Prop("Lamp");
  eng::Node& glow = Picture(lamp, "Light", "Floor1/lamp_glow");
  // The glow starts hidden, in line with a lamp that begins switched off.
  glow.setActive(false);
  auto& light = lamp.addComponent<game::OpenLight>();
  step();
  EXPECT_FALSE(light.IsOn());
  Tap();
  EXPECT_TRUE(glow.activeSelf());
  EXPECT_TRUE(Heard("clickLight"));
  stepSeconds(1.5);
  Tap();
  EXPECT_FALSE(glow.activeSelf());
}

// The order differs between the two ways. Opening swaps the pictures first and then slides;
// closing slides first and swaps at the end, because the front shown too early would cover the
// inside while the drawer is still out.
TEST_F(OpenCloseTest, ADrawerShowsItsInsideAtOnceAndItsFrontOnlyOnceSlidShut) {
  eng::Node& box = Prop("DrawerBox");
  box.addComponent<game::MyCollButton>();
  eng::Node& drawer = box.addChild("Drawer");
  // Both pictures are children of the sliding "Drawer", so they travel with it and need no
  // movement of their own.
  eng::Node& closed = Picture(drawer, "Closed");
  eng::Node& opened = Picture(drawer, "Opened");
  auto& slide = box.addComponent<game::OpenCloseDrawer>();
  slide.openStateLocalPos = {0, -0.5f, 0};
  step();
  EXPECT_FALSE(opened.activeSelf());  // shut at start, without a sound
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_FALSE(Heard("closeChouTi"));

  Tap();
  EXPECT_TRUE(opened.activeSelf());
  EXPECT_FALSE(closed.activeSelf());
  EXPECT_TRUE(Heard("openChouTi"));
  // Long enough for the slide to end, so the drawer can be compared with its exact open place.
  stepSeconds(0.3);
  EXPECT_NEAR(drawer.localPosition().y, -0.5f, 1e-4f);

  Tap();
  EXPECT_TRUE(Heard("closeChouTi"));
  step();
  EXPECT_TRUE(opened.activeSelf());  // still sliding in
  stepSeconds(0.3);
  EXPECT_NEAR(drawer.localPosition().y, 0, 1e-4f);
  EXPECT_FALSE(opened.activeSelf());
  EXPECT_TRUE(closed.activeSelf());
}

// Unlike the lid and the drawer, the cupboard keeps "Opened" active and switches its pictures and
// colliders instead. Hiding the whole node would take the things on the shelf with it.
TEST_F(OpenCloseTest, ACupboardLetsItsInsideBeUsedOnlyWhileOpen) {
  eng::Node& fridge = Prop("Fridge");
  fridge.addComponent<game::MyCollButton>();
  eng::Node& closed = Picture(fridge, "Closed");
  eng::Node& opened = Picture(fridge, "Opened", "Floor1/fridge_open");
  eng::Node& door = Picture(opened, "Door", "Floor1/fridge_door_open");
  // The shelf and the milk stand for what the cupboard holds: a place that takes things and a
  // thing that can be picked up. They sit 3 units above the point that is tapped.
  eng::Node& shelf = opened.addChild("Shelf");
  shelf.setPosition({0, 3, 0});
  shelf.addComponent<game::Vessel>();
  auto& shelfColl = shelf.addComponent<eng::BoxCollider2D>();
  eng::Node& milk = shelf.addChild("Milk");
  milk.addComponent<eng::BoxCollider>();
  auto& milkItem = milk.addComponent<game::TouchItem>();
  auto& milkPicture = milk.addComponent<eng::SpriteRenderer>();
  auto& cupboard = fridge.addComponent<game::OpenCloseShelf_Coll>();
  cupboard.openShifSound = game::SoundType::openClothesShelf;
  std::vector<bool> told;
  cupboard.onOpenCloseShelf.add([&told](bool open) { told.push_back(open); });
  step();

  struct Look {
    bool closedShown, insideDrawn, doorDrawn, shelfTakes, milkPickable;
  };
  // Gathers the five signs of open or shut in one go. An item without a collider reads as not
  // pickable instead of failing on a null pointer.
  auto look = [&] {
    return Look{closed.activeSelf(), opened.getComponent<eng::SpriteRenderer>()->enabled(),
                door.getComponent<eng::SpriteRenderer>()->enabled(), shelfColl.enabled(),
                milkItem.thisColl() && milkItem.thisColl()->enabled()};
  };
  // The first round checks the state at the start: `open` is false and nothing has been told, so
  // no tap is made. The second round taps to open, and in the third `told` has an entry, so it
  // taps to shut.
  for (bool open : {false, true, false}) {
    SCOPED_TRACE(open);
    if (open || !told.empty()) Tap();
    Look l = look();
    EXPECT_EQ(l.closedShown, !open);
    EXPECT_EQ(l.insideDrawn, open);
    EXPECT_EQ(l.doorDrawn, open);
    EXPECT_EQ(l.shelfTakes, open);
    EXPECT_EQ(l.milkPickable, open);
    EXPECT_TRUE(opened.activeSelf());    // what stands inside keeps its place
    EXPECT_TRUE(milkPicture.enabled());  // and its own picture, covered by the door
  }
  // Two entries for two taps: the shut look at the start is not announced to the listeners.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_TRUE(Heard("openClothesShelf"));
}

// The lid is the simple case, where the two pictures take turns being active.
TEST_F(OpenCloseTest, ALidSwapsItsLooksWithItsOpeningSoundAndSaysEachChange) {
  eng::Node& lid = Prop("Lid");
  lid.addComponent<game::MyCollButton>();
  eng::Node& closed = Picture(lid, "Closed", "Floor1/toilet_lid");
  eng::Node& opened = Picture(lid, "Opened", "Floor1/toilet_lid_open");
  auto& shelf = lid.addComponent<game::OpenCloseShelf>();
  shelf.openShlf_Sound = game::SoundType::openToilet;
  std::vector<bool> told;
  shelf.onOpenCloseShelf.add([&told](bool open) { told.push_back(open); });
  step();
  EXPECT_FALSE(opened.activeSelf());  // shown shut at start, silently
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_TRUE(told.empty());
  Tap();
  EXPECT_TRUE(opened.activeSelf());
  EXPECT_FALSE(closed.activeSelf());
  EXPECT_TRUE(Heard("openToilet"));
  // The opening sound has to run out here, or the check after the second tap could not tell an old
  // sound from a new one.
  stepSeconds(1.5);
  Tap();
  EXPECT_FALSE(opened.activeSelf());
  EXPECT_TRUE(closed.activeSelf());
  EXPECT_FALSE(Heard("openToilet"));
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// The lights change one by one about 0.2 s apart, starting with the tap itself, so three lights go
// 3, 2, 1, 0. Taps are refused meanwhile, since a change of direction half-way would leave the row
// mixed.
TEST_F(OpenCloseTest, ARowOfLightsSwitchesOneAfterAnotherAndTakesNoTapUntilTheLast) {
  eng::Node& string = Prop("FairyString");
  auto& row = string.addComponent<game::OpenLightOrder>();
  std::vector<eng::Node*> bulbs;
  for (int i = 0; i < 3; ++i) {
    eng::Node& bulb = Picture(string, "On" + std::to_string(i), "Floor1/fairy_bulb_on");
    // The lights begin hidden, so finding three lit after the first step shows that the row turned
    // them on itself.
    bulb.setActive(false);
    bulbs.push_back(&bulb);
    row.lightObjs.push_back(&bulb);
  }
  // Reads each light's own switch, so the count stays right while the whole string is inactive.
  auto lit = [&] {
    int n = 0;
    for (eng::Node* b : bulbs) n += b->activeSelf();
    return n;
  };
  step();
  EXPECT_EQ(lit(), 3);  // all on at once at start

  Tap();
  EXPECT_TRUE(Heard("clickLight"));
  EXPECT_EQ(lit(), 2);  // the first goes out with the tap
  EXPECT_FALSE(row.canClick);
  Tap();  // refused while the row is switching
  // `isLighting` is the direction the row is going. It stays false, so the second tap has not
  // turned the row round.
  EXPECT_FALSE(row.isLighting);
  stepSeconds(0.22);
  EXPECT_EQ(lit(), 1);
  stepSeconds(0.22);
  EXPECT_EQ(lit(), 0);
  EXPECT_TRUE(row.canClick);

  Tap();
  EXPECT_EQ(lit(), 1);
  // Hiding the node stops its timed steps, and a row left like that would refuse taps for good. No
  // step runs before the checks, so the rest of the lights come on within these two calls.
  string.setActive(false);  // the room is left half-way: the row finishes and takes taps again
  string.setActive(true);
  EXPECT_EQ(lit(), 3);
  EXPECT_TRUE(row.canClick);
}

}  // namespace
