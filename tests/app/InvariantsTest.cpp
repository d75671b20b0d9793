/*
 * Runs the invariant checker over a small floor built in code and over the game's scripted plays.
 * Ordinary play, with fingers going through the real input, must give no break in any checked
 * frame. The parameterized cases start from the same settled floor, spoil one piece of state
 * behind the game's back and expect the matching invariant name and node path. The scripted plays
 * load the real content into a fresh runtime and check after each step. The food tests reuse the
 * small floor, adding food, stacks and a fridge.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <sstream>

#include "app/Invariants.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "characters/CharaTouVessel.h"
#include "characters/Character.h"
#include "dressup/SetClothes.h"
#include "dressup/TouShi.h"
#include "dressup/UndressedClothes.h"
#include "dressup/WardrobeClothes.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Preferences.h"
#include "engine/io/StateDump.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/scene/LeftOut.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/Effect.h"
#include "foundation/MyEvent.h"
#include "foundation/RoutineUtils.h"
#include "furniture/catalog/BanshiItem_Toy.h"
#include "game/vessels/VesselFixture.h"
#include "input/MyCollButton.h"
#include "input/TouchFrame.h"
#include "items/Cup.h"
#include "items/food/Food.h"
#include "items/food/FoodTitle.h"
#include "items/food/StackFood_StackTarget.h"
#include "props/ChangeWeather.h"
#include "props/MyGlobalLight.h"
#include "props/OpenCloseShelf_Coll.h"
#include "props/SwitchScreen.h"
#include "props/TellingTime.h"
#include "props/paint/Paint.h"
#include "props/photo/TakePicture.h"
#include "scenes/SaveReadInfo.h"
#include "scenes/Start_Anim.h"
#include "vessels/StartGetInVessel.h"
#include "vessels/Trash.h"

namespace {

using game::_MyTitleEnum;

// A small floor as the game has one: "Left" at -9.6 and "Right" at (20, -3), the ground line at -3, a
// shelf holding a cup (entering it one frame after start, as scene data does), a ball loose on the
// floor and a bin; a main camera and the touch dispatcher, so that fingers really pick things up.
class InvariantsTest : public gametest::VesselFixture {
 public:
  // The items below are default member initializers, so they exist before this body runs. The
  // checker is built by then too, which is why playSeconds can already be used here, and a break
  // while the floor settles is kept in firstBreak.
  InvariantsTest() {
    eng::Node& camera = main().addRoot("Main Camera");
    camera.setPosition({0, 0, -10});
    cam = &camera.addComponent<eng::Camera>();
    cam->isMain = true;

    floor.addChild("Left").setPosition({-9.6f, 0, 0});
    floor.addChild("Right").setPosition({20, -3, 0});
    addGroundLine(-3);
    bin.node().addChild("Gaizi");
    cup.node().addComponent<game::StartGetInVessel>();

    game::TouchFrame::Instance(rt());
    game::MyGlobal& g = global();
    g.sceneObj = {eng::Ref<eng::Node>(floor)};
    g.ActiveScene_Enum = game::SceneNameType::Floor1;
    game::MyEvent::Instance(rt())._LoadSceneDone(game::SceneNameType::Floor1);
    playSeconds(1.5);  // the cup has entered its shelf and come to rest
  }

  // Steps the game, checking after every frame; the first break is kept.
  void playFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      step();
      // The check runs on each frame even after a break was found, because the checker compares
      // some counts with earlier ones; only the storing is skipped. A test that wants a later
      // break must reset firstBreak first.
      if (auto b = checker.check(rt()); b && !firstBreak) firstBreak = b;
    }
  }
  // Rounds to whole frames at 60 a second, so 1.5 seconds are 90 frames.
  void playSeconds(double seconds) { playFrames(int(std::lround(seconds * 60))); }

  // Input takes screen points, so a test states its targets in world units and converts them
  // through the main camera.
  glm::vec2 screen(glm::vec3 world) { return glm::vec2(cam->worldToScreenPoint(world)); }
  // A finger picks the item up, carries it to `to` over a few frames and lifts there.
  void carry(game::Goods& item, glm::vec2 to) {
    const glm::vec3 from = item.node().position();
    rt().input().fingerDown(0, screen(from));
    // One frame passes after each input event so that the dispatcher sees the press, each move and
    // the lift separately.
    playFrames(1);
    // A failed assertion here returns from carry alone; the calling test goes on and its own
    // expectations run as well.
    ASSERT_EQ(item.FingerID, 0) << "the finger did not pick " << item.node().name();
    for (int i = 1; i <= 10; ++i) {
      // Ten equal parts of the way: from (-4, -3) to (3.5, -0.8), the fifth move is at (-0.25,
      // -1.9) and the tenth at the target.
      const glm::vec2 at = glm::mix(glm::vec2(from), to, float(i) / 10);
      rt().input().fingerMove(0, screen({at.x, at.y, 0}));
      playFrames(1);
    }
    rt().input().fingerUp(0);
    playFrames(1);
  }

  std::string path(const eng::Node& n) { return eng::dumpPath(n); }
  eng::Runtime& runtime() { return rt(); }

  eng::Camera* cam = nullptr;
  // The order of these members matters: each initializer uses earlier ones. The shelf and the bin
  // need the floor, and the cup needs the shelf; moving one above what it refers to would use an
  // unbuilt reference.
  eng::Node& floor = main().addRoot("Floor1");
  game::Vessel& shelf =
      addVessel("Shelf", {3, -1, 0}, _MyTitleEnum::rock, {3, 1}, {{1.5f, -1.2f}, {4.5f, -1.2f}}, &floor);
  game::Trash& bin =
      addVessel<game::Trash>("Bin", {7, -2, 0}, _MyTitleEnum::trash, {1.5f, 2}, {{7, -2.5f}}, &floor);
  game::Toys& cup = addItem("Cup", {3, -1.2f, 0}, {0.5f, 0.5f}, &shelf.node());
  game::Toys& ball = addItem("Ball", {-4, -3, 0}, {0.5f, 0.5f}, &floor);
  game::Cup& mug = addMug();

  // An empty mug on the floor that can hold tea or milk.
  game::Cup& addMug() {
    game::Cup& m = addItem<game::Cup>("Mug", {-6, -3, 0}, {0.5f, 0.5f}, &floor);
    for (const char* drink : {"water_tea", "water_milk"}) m.node().addChild(drink).setActive(false);
    return m;
  }

  // One checker serves the whole test, so what it remembers from earlier frames also counts in
  // direct calls to check.
  app::InvariantChecker checker;
  std::optional<app::InvariantBreak> firstBreak;
};

std::string describe(const std::optional<app::InvariantBreak>& b) {
  return b ? b->invariant + " at " + b->nodePath + ": " + b->detail : "none";
}

TEST_F(InvariantsTest, PlayingTheFloorKeepsEveryInvariant) {
  ASSERT_EQ(shelf.itemCount, 1);  // the cup entered its shelf
  // The target is 4 units above the ground line at -3, so the cup has to fall before it can rest.
  carry(cup, {-2, 1});            // dropped above the floor: falls to the ground line and rests there
  playSeconds(1.5);
  EXPECT_EQ(cup.node().parent(), &floor);
  EXPECT_NEAR(cup.node().position().y, -3, 0.05);

  carry(ball, {3.5f, -0.8f});  // into the shelf
  playSeconds(1);
  EXPECT_EQ(ball.parentVessel.get(), &shelf);

  // The bin stands at (7, -2), so the finger lifts inside it. Four seconds, 240 frames, cover the
  // swallowing and the return to the shelf.
  carry(cup, {7, -1.8f});  // into the bin: swallowed, then back in the shelf where it started
  playSeconds(4);
  EXPECT_EQ(cup.parentVessel.get(), &shelf);
  // The ball carried in before and the cup that came back: the count must have gone down when the
  // cup left and up again on its return.
  EXPECT_EQ(shelf.itemCount, 2);
  // An item back from the bin must be touchable again, or no finger could pick it up.
  EXPECT_TRUE(cup.thisColl()->enabled());
  EXPECT_EQ(game::TouchFrame::Instance(rt()).fingerCount, 0);
  EXPECT_TRUE(rt().prefs().has(game::SaveReadInfo::kPrefsKey));  // the save is there and was read

  EXPECT_FALSE(firstBreak) << describe(firstBreak);
}

// A finger takes the pajamas off a hanger and lets go on a doll: the doll wears them, its tee lies on the
// floor, and every outfit is still in exactly one place. An outfit that appears from nothing is seen.
TEST_F(InvariantsTest, DressingKeepsEveryOutfitInOnePlace) {
  // The hanger is built from inline JSON, so the test sets the outfit itself. The nested
  // Body/HitBodyPoint has the same path as the body point looked up on the doll below.
  eng::Template hangerTpl{"", "hanger", nlohmann::json::parse(R"({
    "name": "Hanger",
    "components": [{"type": "SpriteRenderer", "sprite": ""}, {"type": "BoxCollider", "size": [0.9, 1.3, 1]},
                   {"type": "SetClothes", "clothesName": "pajama"}, {"type": "WardrobeClothes"}],
    "children": [{"name": "Body", "children": [{"name": "HitBodyPoint"}]}]})")};
  auto& hanger = *runtime()
                      .resources()
                      .instantiate(hangerTpl, &floor, glm::vec3(-6, 0, 0))
                      .getComponent<game::WardrobeClothes>();
  eng::Node* cat = runtime().resources().instantiate("Characters/mao", &floor, glm::vec3(2, -3, -1));
  ASSERT_NE(cat, nullptr);
  cat->getComponent<game::Character>()->canMove = true;
  playSeconds(0.5);

  rt().input().fingerDown(0, screen(hanger.node().position()));
  playFrames(2);
  // The garment is carried so that its middle comes to the doll's body point (0.65 above the finger).
  const glm::vec3 body = cat->find("Body/HitBodyPoint")->position() - glm::vec3(0, 0.65f, 0);
  for (int i = 1; i <= 10; ++i) {
    // The start is read anew on each pass, but at i = 10 the weight is 1, so the last move ends
    // exactly at the body point wherever the hanger's node is by then.
    rt().input().fingerMove(0, screen(glm::mix(hanger.node().position(), body, float(i) / 10)));
    playFrames(1);
  }
  rt().input().fingerUp(0);
  playSeconds(1.5);
  EXPECT_EQ(cat->getComponent<game::SetClothes>()->clothesName, "pajama");
  EXPECT_EQ(hanger.setclothes->clothesName, "");
  int teeOnFloor = 0;
  // Adds 1 for each piece that is a tee and lies in no container; a tee lying in a vessel would
  // not count as being on the floor.
  for (auto* piece : floor.getComponentsInChildren<game::UndressedClothes>())
    teeOnFloor += piece->clothesName == "tee" && piece->parentVessel.get() == nullptr;
  EXPECT_EQ(teeOnFloor, 1);
  EXPECT_FALSE(firstBreak) << describe(firstBreak);

  // One tee already lies on the floor, so naming a second one here raises the count from 1 to 2
  // with no outfit having left another place.
  hanger.setclothes->clothesName = "tee";  // a tee from nowhere
  playFrames(1);
  ASSERT_TRUE(firstBreak);
  EXPECT_EQ(firstBreak->invariant, "outfit-in-one-place");
  EXPECT_NE(firstBreak->detail.find("\"tee\" was worn or lying in 1, now in 2"), std::string::npos)
      << firstBreak->detail;
}

// Uses finger 3 to show that the hold is known by the finger's own id, not by the number of
// fingers down.
TEST_F(InvariantsTest, AHeldItemIsInOnePlaceAndCountedByTheDispatcher) {
  rt().input().fingerDown(3, screen(ball.node().position()));
  playFrames(5);
  ASSERT_EQ(ball.FingerID, 3);
  EXPECT_FALSE(firstBreak) << describe(firstBreak);

  // Only the ball is held, so the right count is 1. The check is called at once, with no frame in
  // which the dispatcher could change the number.
  game::TouchFrame::Instance(rt()).fingerCount = 2;  // a second hold nobody has
  auto b = checker.check(rt());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->invariant, "finger-count");
  EXPECT_EQ(b->nodePath, path(game::TouchFrame::Instance(rt()).node()));
}

// A piece hanging at y = 1 over a ground line at -3 is a break only when nobody carries it. The
// same height is tried twice, with the entry dragging the ball and after it let go, so the entry
// alone decides the result.
TEST_F(InvariantsTest, AToyCarriedOutOfTheCatalogIsNotAtRestAboveTheFloor) {
  // The catalog entry keeps the finger while its piece follows it: the piece shows no finger of its own.
  eng::Node& entryNode = main().addRoot("CatalogEntry");
  auto& entry = entryNode.addComponent<game::BanshiItem_Toy>();
  entry.siteType = game::FurnitureSiteType::toy;
  entry.toy_TCT = &ball;
  entry.isDragOut = true;
  playFrames(2);
  // Called directly, with no finger in the input: the entry is the carrier here.
  ball.MouseDown();
  ball.node().setPosition({-4, 1, ball.node().position().z});
  playSeconds(1.5);
  EXPECT_FALSE(firstBreak) << describe(firstBreak);

  // Let go by the entry without being placed, it would hang there: that is a break again.
  entry.isDragOut = false;
  entry.toy_TCT = {};
  playSeconds(1.5);
  ASSERT_TRUE(firstBreak);
  EXPECT_EQ(firstBreak->invariant, "item-in-floor");
  EXPECT_EQ(firstBreak->nodePath, path(ball.node()));
}

// One way to spoil the settled floor, with the break it must cause. The function gets the running
// fixture, so it can reach its public members and may play frames of its own before spoiling
// anything.
struct BrokenCase {
  // Also becomes the test's name, so it must be unique in the list and made of letters, digits and
  // underscores.
  const char* name;
  // Breaks the floor; returns the node the break must name (null: none).
  std::function<const eng::Node*(InvariantsTest&)> breakIt;
  // An upper bound, since the loop stops at the first break. A value of 1 means no step at all, 3
  // means at most two steps, and 6 * 60 at most 359 steps, just under six seconds.
  int checks;  // checks after breaking it, a frame apart (the first one at once)
  const char* invariant;
};

// The fixture is built anew for each case, so what one case spoils does not reach the next.
class InvariantsBrokenTest : public InvariantsTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(InvariantsBrokenTest, IsReportedWithItsNameAndNode) {
  // If the floor were already broken after settling, the case would prove nothing about its own
  // change.
  ASSERT_FALSE(firstBreak) << describe(firstBreak);
  const BrokenCase& c = GetParam();
  const eng::Node* culprit = c.breakIt(*this);
  std::optional<app::InvariantBreak> b;
  for (int i = 0; i < c.checks && !b; ++i) {
    // Steps the game directly instead of through playFrames, which would check by itself and put
    // the break in firstBreak rather than in b.
    if (i > 0) step();
    b = checker.check(rt());
  }
  // Must stop the test here: the lines after it read the break.
  ASSERT_TRUE(b) << c.name << " went unnoticed";
  EXPECT_EQ(b->invariant, c.invariant) << describe(b);
  EXPECT_EQ(b->nodePath, culprit ? path(*culprit) : std::string()) << describe(b);
  EXPECT_FALSE(b->detail.empty());
}

// NaN compares false with every number, so a test such as x < left || x > right lets it pass. That
// is why the cases below expect a separate invariant for finite values.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    EachInvariant, InvariantsBrokenTest,
    ::testing::Values(
        BrokenCase{"shelf_count_too_high",
                   [](InvariantsTest& t) {
                     // The shelf holds just the cup, so the true count is 1.
                     t.shelf.itemCount = 3;
                     return &t.shelf.node();
                   },
                   3, "vessel-count"},
        BrokenCase{"shelf_count_too_low",  // an item slipped in without being counted
                   [](InvariantsTest& t) {
                     // The parent and parentVessel are set to agree, so the ball itself is in
                     // order and only the count, still 1 for two items, is wrong.
                     t.ball.node().setParent(&t.shelf.node());
                     t.ball.parentVessel = &t.shelf;
                     return &t.shelf.node();
                   },
                   3, "vessel-count"},
        BrokenCase{"bin_holds_an_item",
                   [](InvariantsTest& t) {
                     // Nothing is in the bin, so a count of 1 has no item behind it.
                     t.bin.itemCount = 1;
                     return &t.bin.node();
                   },
                   3, "vessel-count"},
        BrokenCase{"nan_position",
                   [](InvariantsTest& t) {
                     // One bad coordinate is enough; y and z stay ordinary.
                     t.ball.node().setLocalPosition({kNaN, -3, 0});
                     return &t.ball.node();
                   },
                   1, "finite-transform"},
        BrokenCase{"infinite_scale",
                   [](InvariantsTest& t) {
                     // Here the break must name the child whose scale is infinite, not the shelf
                     // above it.
                     t.shelf.node().child(0)->setLocalScale({1, kInf, 1});
                     return t.shelf.node().child(0);
                   },
                   1, "finite-transform"},
        BrokenCase{"nan_rotation",
                   [](InvariantsTest& t) {
                     // The first argument of glm's quaternion constructor is w, so only w is NaN.
                     t.cup.node().setLocalRotation(glm::quat(kNaN, 0, 0, 1));
                     return &t.cup.node();
                   },
                   1, "finite-transform"},
        BrokenCase{"finger_count_without_a_held_item",
                   [](InvariantsTest& t) {
                     game::TouchFrame& frame = game::TouchFrame::Instance(t.runtime());
                     // No item is held, so the true count is 0. The break names the dispatcher's
                     // node, which owns the count, as in the next case.
                     frame.fingerCount = 1;
                     return &frame.node();
                   },
                   1, "finger-count"},
        BrokenCase{"held_item_not_counted",
                   [](InvariantsTest& t) {
                     // The opposite mismatch: one item says it is held while the dispatcher still
                     // counts 0.
                     t.ball.FingerID = 0;  // held behind the dispatcher's back
                     t.ball.touchOn = true;
                     return &game::TouchFrame::Instance(t.runtime()).node();
                   },
                   1, "finger-count"},
        BrokenCase{"parked_right_of_the_floor",
                   [](InvariantsTest& t) {
                     // The floor's Right limit is at x = 20. The height stays at the ground line,
                     // so only the sideways limit is broken.
                     t.ball.node().setPosition({25, -3, 0});
                     return &t.ball.node();
                   },
                   1, "item-in-floor"},
        BrokenCase{"parked_left_of_the_floor",
                   [](InvariantsTest& t) {
                     // Past the Left limit at x = -9.6, again at the right height.
                     t.ball.node().setPosition({-12, -3, 0});
                     return &t.ball.node();
                   },
                   1, "item-in-floor"},
        BrokenCase{"parked_below_the_floor",
                   [](InvariantsTest& t) {
                     // One unit under the ground line at -3, and well between the two side limits.
                     t.ball.node().setPosition({0, -4, 0});
                     return &t.ball.node();
                   },
                   1, "item-in-floor"},
        BrokenCase{"hanging_above_the_ground_line",  // let go of without falling
                   [](InvariantsTest& t) {
                     // Inside the side limits and above the ground line, yet neither held nor
                     // falling. With a single check, no frame passes in which the ball could move.
                     t.ball.node().setPosition({0, 1, 0});
                     return &t.ball.node();
                   },
                   1, "item-in-floor"},
        BrokenCase{"collider_left_off",  // a respawn that never switched it back on
                   [](InvariantsTest& t) {
                     // The cup keeps its right place and parent; only its collider is off. The
                     // break may be reported late, anywhere within the 360 checks.
                     t.cup.thisColl()->setEnabled(false);
                     return &t.cup.node();
                   },
                   6 * 60, "item-in-one-place"},
        BrokenCase{"outside_the_container_it_names",
                   [](InvariantsTest& t) {
                     // The cup now hangs under the floor but still names the shelf as its
                     // container.
                     t.cup.node().setParent(&t.floor);
                     // Lowered from 1 to 0 to match the empty shelf; otherwise vessel-count could
                     // be the break reported instead.
                     --t.shelf.itemCount;
                     return &t.cup.node();
                   },
                   1, "item-in-one-place"},
        BrokenCase{"in_a_container_it_does_not_know",
                   [](InvariantsTest& t) {
                     // The reverse of the case before: the cup is still a child of the shelf but
                     // names no container, and the count is lowered so that it is not the break
                     // found.
                     t.cup.parentVessel.reset();
                     --t.shelf.itemCount;
                     return &t.cup.node();
                   },
                   1, "item-in-one-place"},
        BrokenCase{
            "out_of_place_in_an_endless_animation",
            [](InvariantsTest& t) {
              t.cup.node().setParent(&t.floor);
              --t.shelf.itemCount;
              // A loop count of -1 never ends, so the cup is always being animated. An animation
              // may excuse an odd place for a while, but within the 360 checks the break must
              // still come.
              t.cup.rotateTween = t.runtime().tweens().rotateTo(t.cup.node(), {0, 0, 10}, 0.5f).setLoops(-1);
              return &t.cup.node();
            },
            6 * 60, "item-in-one-place"},
        BrokenCase{"parked_outside_in_an_endless_animation",
                   [](InvariantsTest& t) {
                     t.ball.node().setPosition({25, -3, 0});
                     // The same endless excuse for an item that lies 5 units beyond the Right
                     // limit.
                     t.ball.scaleTween = t.runtime().tweens().scaleTo(t.ball.node(), 1.1f, 0.5f).setLoops(-1);
                     return &t.ball.node();
                   },
                   6 * 60, "item-in-floor"},
        BrokenCase{"inside_the_bin",
                   [](InvariantsTest& t) {
                     // Parent and container agree, yet an item may not stay in the bin. The break
                     // names the ball, unlike the case of the wrong bin count, which names the
                     // bin.
                     t.ball.node().setParent(&t.bin.node());
                     t.ball.parentVessel = &t.bin;
                     return &t.ball.node();
                   },
                   1, "item-in-one-place"},
        BrokenCase{"under_a_destroyed_node",
                   [](InvariantsTest& t) {
                     // The single check runs before any step, while the destroyed bin can still be
                     // reached and can still take a child.
                     t.runtime().destroy(t.bin.node());
                     return &t.bin.node().addChild("LateLid");  // added after the destroy: not marked
                   },
                   1, "orphan-node"},
        BrokenCase{"a_puff_never_back_in_the_pool",  // its end was stopped behind its back
                   [](InvariantsTest& t) {
                     eng::Node& puff = t.floor.addChild("Puff");
                     auto& effect = puff.addComponent<game::Effect>();
                     effect.delayTime = 0.5f;
                     // The effect needs this frame to get going, so that there is a hide_Coro to
                     // stop.
                     t.playFrames(1);
                     // With the routine stopped, nothing ends the puff after its 0.5 seconds. The
                     // 120 checks run for about two seconds, well past that delay.
                     game::RoutineUtils::StopRoutine_z(t.runtime(), effect.hide_Coro);
                     return &puff;
                   },
                   2 * 60, "effect-ends"},
        BrokenCase{"showing_a_floor_that_was_left_out",
                   [](InvariantsTest& t) {
                     // The floor stays the one in sceneObj and only gains the LeftOut mark, so
                     // what breaks is showing it, not the mark by itself.
                     t.floor.addComponent<eng::LeftOut>().reason = "resources/Floors/Floor1.json: at line 3";
                     return &t.floor;
                   },
                   1, "shown-scene-whole"},
        BrokenCase{"start_button_working_before_the_wings_are_out",
                   [](InvariantsTest& t) {
                     eng::Node& screen = t.floor.addChild("StartScreen");
                     eng::Node& wings = screen.addChild("Wings");
                     eng::Node& button = screen.addChild("StartBtn");
                     auto& btn = button.addComponent<game::MyCollButton>();
                     auto& start = screen.addComponent<game::Start_Anim>();
                     start.chiBang_Tf = &wings;
                     start.startBtn = &btn;
                     wings.setActive(true);
                     // At half scale the wings are active but not fully out, while the button
                     // already takes clicks. No frame runs afterwards, so Start_Anim cannot change
                     // either of them before the check. The break names the button, not the screen
                     // that holds the animation.
                     wings.setLocalScale(glm::vec3(0.5f));
                     btn.canClick = true;
                     return &button;
                   },
                   1, "start-button-ready"},
        BrokenCase{"talking_clock_whose_sentence_never_ends",  // marked speaking with no words to say
                   [](InvariantsTest& t) {
                     eng::Node& owl = t.floor.addChild("OwlClock");
                     // A sentence may last a while, so the clock is not wrong at once; the 960
                     // checks give it about sixteen seconds to be noticed.
                     owl.addComponent<game::TellingTime>().isFinished = false;
                     return &owl;
                   },
                   16 * 60, "clock-quiet"},
        BrokenCase{"talking_clock_speaking_in_a_hidden_room",
                   [](InvariantsTest& t) {
                     eng::Node& room = t.floor.addChild("Room");
                     eng::Node& owl = room.addChild("OwlClock");
                     auto& clock = owl.addComponent<game::TellingTime>();
                     // The clock starts in a visible room first. The flag is written after hiding
                     // the room, since hiding would otherwise set it back.
                     t.playFrames(1);
                     room.setActive(false);
                     clock.isFinished = false;  // as if hiding had not silenced it
                     return &owl;
                   },
                   1, "clock-quiet"},
        BrokenCase{"cupboard_open_behind_its_closed_look",  // its door shown again by someone else
                   [](InvariantsTest& t) {
                     eng::Node& fridge = t.floor.addChild("Fridge");
                     eng::Node& closed = fridge.addChild("Closed");
                     fridge.addChild("Opened");
                     auto& cupboard = fridge.addComponent<game::OpenCloseShelf_Coll>();
                     t.playFrames(1);
                     // Opening through ChangeState brings the cupboard's own state and look in
                     // step. Showing the closed child afterwards leaves both looks up, and the
                     // check runs before another frame.
                     cupboard.ChangeState(true);
                     closed.setActive(true);
                     return &fridge;
                   },
                   1, "prop-look"},
        BrokenCase{"tv_showing_a_programme_with_its_sleepy_eyes",  // the eyes shown by someone else
                   [](InvariantsTest& t) {
                     eng::Node& tv = t.floor.addChild("TV");
                     tv.addChild("Screen").addComponent<eng::SpriteRenderer>();
                     eng::Node& eyes = tv.addChild("Eyes");
                     auto& screen = tv.addComponent<game::SwitchScreen>();
                     screen.screenSprs = {"Floor1/tv_fish", ""};
                     screen.eye_Obj = &eyes;
                     // The screen starts up in this frame; the eyes are shown only afterwards, so
                     // the start cannot undo the change.
                     t.playFrames(1);
                     eyes.setActive(true);
                     return &tv;
                   },
                   1, "prop-look"},
        BrokenCase{"night_window_left_shown_by_day",  // a scene showing night while the game is in day
                   [](InvariantsTest& t) {
                     eng::Node& window = t.floor.addChild("Window");
                     auto& dayPic = window.addComponent<eng::SpriteRenderer>();
                     eng::Node& night = window.addChild("Night");
                     auto& nightPic = night.addComponent<eng::SpriteRenderer>();
                     auto& weather = t.floor.addChild("DayNight").addComponent<game::ChangeWeather>();
                     weather.haveSunMoon = false;
                     // The day and night pictures are separate renderers, so each can be shown or
                     // hidden by its own alpha. The frame below lets the weather settle in day
                     // before the night picture is made opaque.
                     weather.day = {&dayPic};
                     weather.night = {&nightPic};
                     t.playFrames(1);
                     nightPic.color.w = 1;
                     // Names the node of the wrong picture, not the DayNight node that steers it.
                     return &night;
                   },
                   1, "day-night-in-step"},
        BrokenCase{"painting_left_drawing_with_no_finger",  // a lifted finger the board missed
                   [](InvariantsTest& t) {
                     eng::Node& board = t.floor.addChild("PaintBoard");
                     auto& shown = board.addComponent<eng::SpriteRenderer>();
                     shown.size = {2, 1};
                     auto& paint = board.addComponent<game::Paint>();
                     paint.uiTex = &shown;
                     t.playFrames(1);
                     // Set after the first frame and with no finger down, so the board believes in
                     // a stroke that nobody is drawing.
                     paint.startDraw = true;
                     return &board;
                   },
                   1, "painting-bounded"},
        BrokenCase{"photos_beyond_the_cap",  // photos printed past the cap without the oldest fading
                   [](InvariantsTest& t) {
                     eng::Node& camera = t.floor.addChild("PhotoCamera");
                     auto& taker = camera.addComponent<game::TakePicture>();
                     taker.maxPhotos = 1;
                     t.playFrames(1);
                     // Two photos against a cap of 1. They are put into the list directly, so the
                     // step that would fade out the oldest never runs.
                     taker.photos = {&t.floor.addChild("Photo"), &t.floor.addChild("Photo")};
                     return &camera;
                   },
                   1, "photos-capped"},
        BrokenCase{"night_shade_beyond_opaque",
                   [](InvariantsTest& t) {
                     eng::Node& shade = t.floor.addChild("MyGlobalLight");
                     auto& img = shade.addComponent<eng::Image>();
                     shade.addComponent<game::MyGlobalLight>();
                     // Asks for the instance once the shade's component exists, before the first
                     // frame runs.
                     game::MyGlobalLight::Instance(t.runtime());
                     t.playFrames(1);
                     // Alpha is meaningful from 0 to 1, so 1.5 is out of range although it may
                     // look just like 1 on screen.
                     img.color.w = 1.5f;
                     return &shade;
                   },
                   1, "shade-opacity"},
        BrokenCase{"loose_hat_showing_its_worn_picture",  // lying on the floor as if on a head
                   [](InvariantsTest& t) {
                     eng::Node& n = t.floor.addChild("Crown");
                     // On the ground line and between the side limits, so the hat's place is in
                     // order and only its look can be reported.
                     n.setPosition({-2, -3, 0});
                     n.addComponent<eng::SpriteRenderer>();
                     n.addComponent<eng::BoxCollider>().size = {0.8f, 0.5f, 1};
                     n.addChild("Head").addComponent<eng::SpriteRenderer>();
                     auto& hat = n.addComponent<game::TouShi>();
                     t.playFrames(1);
                     // Done after a frame, when the hat has found its worn picture and settled on
                     // the look of a loose hat.
                     hat.head_SR.get()->setEnabled(true);
                     return &hat.node();
                   },
                   1, "wearable-look"},
        BrokenCase{"head_wearing_a_kind_it_holds_no_piece_of",
                   [](InvariantsTest& t) {
                     eng::Node& head = t.floor.addChild("Head");
                     auto& tou = head.addComponent<game::CharaTouVessel>();
                     eng::Node& n = head.addChild("Beanie");
                     n.addComponent<eng::SpriteRenderer>();
                     n.addComponent<eng::BoxCollider>().size = {0.8f, 0.5f, 1};
                     n.addComponent<game::TouShi>();
                     t.playFrames(2);  // the head adopts the hat placed on it
                     // Added after the beanie was taken on, so the list names a kind that no piece
                     // on the head accounts for.
                     tou.wearTouShiType.push_back(game::TouShiType::glasses);
                     return &head;
                   },
                   1, "wearable-look"},
        BrokenCase{"character_loose_beside_the_room_floors",  // neither in the panel nor in a container
                   [](InvariantsTest& t) {
                     eng::Node& ground = t.floor.addChild("Ground");
                     ground.setPosition({0, -3.7f, 0});
                     // Centred at x = 0 and 4 wide, the ground reaches from -2 to 2. The character
                     // at x = 8, 1.4 wide, begins at 7.3, so it does not touch it.
                     ground.addComponent<eng::BoxCollider2D>().size = {4, 2};
                     ground.addComponent<game::Vessel>().Mytitle = _MyTitleEnum::ground;
                     eng::Node& c = t.floor.addChild("tuzi");
                     c.setPosition({8, -3, 0});
                     c.addComponent<eng::BoxCollider>().size = {1.4f, 2.3f, 1};
                     c.addComponent<game::Character>();
                     // The break may take up to 240 checks, about four seconds, to be reported.
                     return &c;
                   },
                   4 * 60, "character-in-one-place"},
        BrokenCase{"character_in_a_floor_not_shown",  // left behind at a floor switch
                   [](InvariantsTest& t) {
                     // A second root in the same scene that is not added to sceneObj, so it is not
                     // a floor on show.
                     eng::Node& other = t.floor.scene()->addRoot("Floor2");
                     eng::Node& seat = other.addChild("Seat");
                     seat.addComponent<eng::BoxCollider2D>().size = {2, 1};
                     game::Vessel& v = seat.addComponent<game::Vessel>();
                     v.Mytitle = _MyTitleEnum::chair;
                     eng::Node& c = seat.addChild("mao");
                     c.addComponent<eng::BoxCollider>().size = {1.4f, 2.3f, 1};
                     game::Character& chara = c.addComponent<game::Character>();
                     // Seat, parent and count all agree, so the character is properly seated; the
                     // floor it sits in is the one thing wrong.
                     chara.parentVessel = &v;
                     v.itemCount = 1;
                     return &c;
                   },
                   4 * 60, "character-in-one-place"},
        BrokenCase{"saved_record_not_json",
                   [](InvariantsTest& t) {
                     // The object is never closed, so parsing fails. The text lives in the
                     // preferences, but the break names the node of SaveReadInfo.
                     t.runtime().prefs().setString(game::SaveReadInfo::kPrefsKey, "{\"dataVersion\": 1,");
                     return &game::SaveReadInfo::Instance(t.runtime()).node();
                   },
                   1, "save-parses"},
        BrokenCase{"saved_record_of_the_wrong_kind",
                   [](InvariantsTest& t) {
                     // This one parses as JSON; it fails because GetInRoom holds a string of the
                     // wrong kind, so well-formed text alone is not enough.
                     t.runtime().prefs().setString(game::SaveReadInfo::kPrefsKey,
                                                   "{\"GetInRoom\": \"twice\"}");
                     return &game::SaveReadInfo::Instance(t.runtime()).node();
                   },
                   1, "save-parses"},
        BrokenCase{"full_cup_with_two_drinks",
                   [](InvariantsTest& t) {
                     t.mug.SetFull("tea");
                     t.mug.SetFull("milk");
                     // Marks the mug as full, so the two drinks shown together are the only fault.
                     // The next case leaves this call out, and its mug counts as empty while it
                     // shows tea.
                     t.mug.ChangeCupState(false);
                     return &t.mug.node();
                   },
                   1, "cup-drink"},
        BrokenCase{"empty_cup_showing_its_tea",
                   [](InvariantsTest& t) {
                     t.mug.SetFull("tea");
                     return &t.mug.node();
                   },
                   1, "cup-drink"},
        BrokenCase{"catalog_piece_also_held_by_a_floor_finger",
                   [](InvariantsTest& t) {
                     eng::Node& entryNode = t.floor.addChild("CatalogEntry");
                     auto& entry = entryNode.addComponent<game::BanshiItem_Toy>();
                     entry.siteType = game::FurnitureSiteType::toy;
                     entry.toy_TCT = &t.ball;
                     entry.isDragOut = true;
                     // Keeps the ball directly under the floor while the entry also claims it as
                     // dragged out.
                     t.ball.node().setParent(&t.floor, true);
                     t.ball.FingerID = 2;
                     t.ball.touchOn = true;
                     // Counts the ball's finger, so finger-count holds and the two carriers are
                     // what is left to report.
                     game::TouchFrame::Instance(t.runtime()).fingerCount = 1;
                     return &t.ball.node();
                   },
                   1, "catalog-piece-one-carrier"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// The floors of the game as its scripted plays leave them, checked after every frame.
class FixedStep : public app::FrameRunner {
 public:
  // Keeps references only, so the runtime and the checker must outlive this runner; the script
  // test declares them before it.
  FixedStep(eng::Runtime& rt, app::InvariantChecker& checker) : rt_(rt), checker_(checker) {}
  bool runFrame() override {
    // A fixed step of 1/60 second keeps a play independent of how fast the machine runs it.
    rt_.step(1 / 60.f);
    // The checker is called on each frame, also after a break, and only the first break is written
    // down, with its frame number to find it again in the play.
    if (auto b = checker_.check(rt_); b && firstBreak.empty())
      firstBreak = describe(b) + " (frame " + std::to_string(rt_.time().frameCount) + ")";
    // Always true: a break does not stop the play, so the script runs to its end and the test
    // reports afterwards.
    return true;
  }
  std::string firstBreak;

 private:
  eng::Runtime& rt_;
  app::InvariantChecker& checker_;
};

// Takes a script's file name as its parameter and shares nothing with the small floor above: each
// play builds its own runtime.
class InvariantsScriptTest : public ::testing::TestWithParam<const char*> {};

TEST_P(InvariantsScriptTest, TheGamesOwnPlayKeepsEveryInvariant) {
  namespace fs = std::filesystem;
  const fs::path scripts = fs::path(DOLLHOUSE_TEST_CONTENT) / ".." / "tests" / "e2e" / "scripts";
  // Must be a changeable string, because mkdtemp writes the unique name over the six X characters
  // in place.
  std::string pattern = (fs::temp_directory_path() / "dollhouse-invariants-XXXXXX").string();
  const fs::path data = mkdtemp(pattern.data());
  // The scripts play as a child who has played before: the first-run guide is done.
  fs::copy(fs::path(DOLLHOUSE_TEST_CONTENT) / ".." / "tests" / "e2e" / "data" / "guide_done", data,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  {
    // The runtime lives in an inner block, so it is gone before its data directory is deleted
    // below.
    eng::Runtime rt({DOLLHOUSE_TEST_CONTENT, data.string(), 1});
    ASSERT_TRUE(rt.sceneManager().loadScene("Main", eng::LoadMode::Single));
    app::InvariantChecker checker;
    // The player advances the game through this runner, so each frame that a script plays is also
    // a checked one.
    FixedStep frames(rt, checker);
    app::Script script = app::loadScript(scripts / GetParam());
    std::ostringstream notes;
    // The player is handed a way to dump the state under a given path; the function holds the
    // runtime by reference and is valid only inside this block.
    app::ScriptPlayer player(script, {rt, frames, data, nullptr,
                                      [&rt](const std::string& under) {
                                        return eng::dumpState(rt, {under, {}});
                                      },
                                      notes});
    player.play();
    // Another 300 frames, five seconds, are checked after the script ends, so a break that shows
    // only once things settle is still caught.
    for (int i = 0; i < 5 * 60; ++i) frames.runFrame();  // everything comes to rest
    EXPECT_EQ(frames.firstBreak, "");
  }
  fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Floor1, InvariantsScriptTest,
                         ::testing::Values("floor1_drop_into_containers.json", "floor1_fall_and_hop.json",
                                           "floor1_drop_beyond_right_limit.json",
                                           "floor1_full_bench_overflow.json", "floor1_bin_respawn.json",
                                           "scene_switch_timeline.json", "touch_blocker.json",
                                           "floor1_day_night.json", "floor1_paint_and_photos.json",
                                           "floor1_photos_capped.json", "catalog_wardrobe.json",
                                           "catalog_pieces_work.json", "catalog_food.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // the script's stem: a name of letters, digits and underscores
                           return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace

namespace {

// Food on the small floor: an apple in the shelf with the cup, and a bun to stack pieces on.
class FoodInvariantsTest : public InvariantsTest {
 public:
  // Any item type can be made into food for these tests. The extra components are added before the
  // next frame, and StartGetInVessel lets food placed under a vessel enter it as the cup does.
  template <class T>
  T& addFood(const std::string& name, glm::vec3 pos, eng::Node& parent) {
    T& food = addItem<T>(name, pos, {0.5f, 0.5f}, &parent);
    // The word template is required because the type of food depends on T; without it the < would
    // be read as a comparison.
    food.node().template addComponent<game::FoodTitle>();
    food.node().template addComponent<game::StartGetInVessel>();
    return food;
  }
};

// First a normal trip through the bin, which must leave no break, then a row of spoiled states
// that share the same apple and bun. Because they are shared, each case has to be mended before
// the next one starts.
TEST_F(FoodInvariantsTest, EatenBinnedOrCombinedFoodMustComeBackAndAStackShowsItsPieces) {
  auto& apple = addFood<game::Food>("Apple", {2, -1.2f, 0}, shelf.node());
  auto& bun = addFood<game::StackFood_StackTarget>("Bun", {-2, -3, 0}, floor);
  // Added before the first frame, so it is there when the bun starts. The height 0.3 is where the
  // top part rests on an empty stack, and the mending below puts it back there.
  bun.node().addChild("UpFood").setLocalPosition({0, 0.3f, 0});
  playSeconds(1.5);
  carry(apple, {7, -1.8f});  // into the bin: swallowed, then back in the shelf
  playSeconds(4);
  EXPECT_FALSE(firstBreak) << describe(firstBreak);

  struct Case {
    const char* what;
    // Captures by reference, so each function works on the live apple and bun, and runs only when
    // its turn comes.
    std::function<void()> spoil;
    const char* invariant;
  } cases[] = {
      {"an apple left shrunk away", [&] { apple.node().setLocalScale(glm::vec3(0)); }, "food-kept"},
      {"a piece counted but not shown", [&] { bun.nowStackCount = 1; }, "stack-shown"},
      {"an empty stack whose top part stayed up",
       [&] {
         // Twice the resting height of 0.3 while nowStackCount is 0: the top part sits as if
         // something lay under it.
         bun.FoodUpItem->setLocalPosition({0, 0.6f, 0});
       },
       "stack-shown"},
      {"an apple destroyed (last: nothing is mended after it)", [&] { rt().destroy(apple.node()); },
       "food-kept"},
  };
  for (const Case& c : cases) {
    // playFrames keeps the first break only, so without the reset each later case would be judged
    // by the break of the one before.
    firstBreak.reset();
    c.spoil();
    playFrames(2);
    ASSERT_TRUE(firstBreak) << c.what;
    EXPECT_EQ(firstBreak->invariant, c.invariant) << c.what << ": " << describe(firstBreak);
    // Mended again for the next case.
    if (&c == &cases[std::size(cases) - 1]) break;
    // All three changes are undone whichever case ran. The last case leaves the loop before this
    // point, since its apple has been destroyed and must not be touched.
    apple.node().setLocalScale(glm::vec3(1));
    bun.nowStackCount = 0;
    bun.FoodUpItem->setLocalPosition({0, 0.3f, 0});
    // Lets the mended state pass through one frame; a break kept here is cleared by the reset at
    // the top of the loop.
    playFrames(1);
  }
}

}  // namespace

namespace {

// A fridge with a food shelf inside: food shut in stays untouchable, also after it was binned and came
// back while the fridge was shut, and that is no broken invariant; opened, it can be taken again.
TEST_F(FoodInvariantsTest, FoodThatComesBackIntoAShutFridgeStaysUntouchableUntilItOpens) {
  eng::Node& fridge = floor.addChild("Fridge");
  fridge.setPosition({-6, -2, 0});
  // The food shelf goes under this child, so opening and shutting the fridge decides whether the
  // shelf and its food can be reached.
  eng::Node& inside = fridge.addChild("Opened");
  fridge.addChild("Closed");
  auto& foodShelf = addVessel("FoodShelf", {-6, -2, 0}, _MyTitleEnum::shelf, {1, 0.6f},
                              {{-6.4f, -2}, {-5.6f, -2}}, &inside);
  auto& apple = addFood<game::Food>("Apple", {-6, -2, 0}, foodShelf.node());
  // Added last, when both looks, the shelf and the apple are already in place for it to work on.
  auto& cupboard = fridge.addComponent<game::OpenCloseShelf_Coll>();
  playSeconds(1);
  // Nothing has opened the fridge yet, so it starts shut and the food inside cannot be touched.
  EXPECT_FALSE(apple.thisColl()->enabled());
  cupboard.ChangeState(true);
  // The apple's collider must be on again before the finger comes down, or carry would pick up
  // nothing.
  playFrames(1);
  carry(apple, {7, -1.8f});  // into the bin
  // Twenty frames, a third of a second, are enough for the bin to take the apple but leave it away
  // from the shelf when the fridge is shut.
  playFrames(20);
  cupboard.ChangeState(false);
  // 480 frames with the collider off, more than the 360 checks within which collider_left_off has
  // to be reported. Here it must stay unreported, because the shut fridge is the reason.
  playSeconds(8);  // back on its shelf long since
  EXPECT_EQ(apple.parentVessel.get(), &foodShelf);
  EXPECT_FALSE(apple.thisColl()->enabled());
  EXPECT_FALSE(foodShelf.thisColl()->enabled());
  EXPECT_FALSE(firstBreak) << describe(firstBreak);
  // Opening must reach the apple that came back in the meantime, not just food that was inside
  // when the fridge was shut.
  cupboard.ChangeState(true);
  playFrames(1);
  EXPECT_TRUE(apple.thisColl()->enabled());
  EXPECT_TRUE(foodShelf.thisColl()->enabled());
}

}  // namespace

namespace {

// The themed floors' catalogs: a piece pulled out on each, and a floor left by its door with the
// catalog still open.
INSTANTIATE_TEST_SUITE_P(ThemedFloors, InvariantsScriptTest,
                         ::testing::Values("themes_catalog_edit.json", "themes_catalog_door.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Drops the extension, as a test name may not contain a dot:
                           // themes_catalog_edit.json gives themes_catalog_edit. The ThemedFloors
                           // prefix keeps these runs apart from the Floor1 ones of the same test.
                           return std::filesystem::path(info.param).stem().string();
                         });

}  // namespace
