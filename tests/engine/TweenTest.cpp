/*
 * Drives the tween system by hand, step by step, and compares node and component values with
 * results worked out beforehand. A tween is made through the runtime's tween manager, shaped by
 * chained calls on its handle, and moves when the runtime steps; quarter-second steps with linear
 * easing keep most of those results exact. Further tests cover the easing curves by themselves and
 * the TweenAnimation component, which wraps a tween in fields that scene data can set. The fixture
 * owns a runtime with one scene and one node, and the component's tests build on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Register.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenColorTarget.h"
#include "engine/tween/TweenManager.h"

namespace {

using eng::Ease;
using eng::LoopType;
using eng::TweenHandle;

// Can be faded in two ways: through alpha, with a getter and setter given to tweenTo, or through
// TweenColorTarget, the interface by which a Fade animation reaches a colour without knowing the
// component's type.
struct FadingThing : eng::Component, eng::TweenColorTarget {
  ENG_COMPONENT(FadingThing, eng::Component)
 public:
  float alpha = 1;
  eng::Color color{0.2f, 0.4f, 0.6f, 1};
  eng::Color tweenColor() const override { return color; }
  void setTweenColor(const eng::Color& c) override { color = c; }
};
ENG_REGISTER_COMPONENT(FadingThing)

class TweenTest : public ::testing::Test {
 protected:
  TweenTest() {
    rt.createScene("Main");
    node = &rt.createNode("item");
  }
  // Steps of a quarter second make every sampled value exact with linear easing.
  void step(int frames = 1, float dt = 0.25f) {
    for (int i = 0; i < frames; ++i) rt.step(dt);
  }
  float x() const { return node->localPosition().x; }
  // A linear move of the node's local x from 0 to 1 over one second.
  TweenHandle moveX(float duration = 1) {
    // The ease is set here because the default curve is OutQuad, which would give 0.75 at half
    // time instead of 0.5.
    return rt.tweens().localMoveXTo(*node, 1, duration).setEase(Ease::Linear);
  }

  eng::Runtime rt{{}};
  eng::Node* node = nullptr;
};

// ---- reaching the end

TEST_F(TweenTest, EveryKindOfValueLandsExactlyOnItsEndAndCompletesOnce) {
  FadingThing* fading = &node->addComponent<FadingThing>();
  // Its case compares by the size of the dot product, because q and -q are the same rotation; a
  // value near 1 means equal.
  const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
  struct Case {
    const char* what;
    std::function<TweenHandle(eng::TweenManager&)> make;
    std::function<bool()> atEnd;
  };
  // End values such as 0.1f have no exact binary form, and some curves overshoot or bounce on the
  // way, so an exact match shows that no rounding from the last step is left in the result.
  const Case cases[] = {
      {"position",
       [&](auto& t) {
         return t.moveTo(*node, {0.1f, 0.2f, 0.3f}, 0.7f);
       },
       [&] { return node->position() == glm::vec3(0.1f, 0.2f, 0.3f); }},
      {"local y", [&](auto& t) { return t.localMoveYTo(*node, 0.3f, 0.7f); },
       [&] { return node->localPosition().y == 0.3f; }},
      {"scale", [&](auto& t) { return t.scaleTo(*node, 1.2f, 0.1f).setEase(Ease::OutBounce); },
       [&] { return node->localScale() == glm::vec3(1.2f); }},
      {"scale y", [&](auto& t) { return t.scaleYTo(*node, 0.0f, 0.3f); },
       [&] { return node->localScale().y == 0.0f; }},
      {"Euler angles",
       [&](auto& t) {
         return t.localRotateTo(*node, {0, 0, 30}, 0.2f).setEase(Ease::OutBack);
       },
       [&] { return std::abs(node->localEuler().z - 30) < 1e-3f; }},
      {"quaternion", [&](auto& t) { return t.rotateQuatTo(*node, quarterTurn, 0.2f); },
       [&] { return std::abs(glm::dot(node->rotation(), quarterTurn)) > 1 - 1e-6f; }},
      {"any float",
       [&](eng::TweenManager& t) {
         return t
             .tweenTo<float>([=] { return fading->alpha; }, [=](float a) { fading->alpha = a; }, 0.3f, 0.5f)
             .setEase(Ease::InOutElastic);
       },
       [&] { return fading->alpha == 0.3f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    node->setLocalPosition({0, 0, 0});
    node->setLocalScale(glm::vec3(1));
    node->setLocalRotation(glm::quat(1, 0, 0, 0));
    fading->alpha = 1;
    int completions = 0;
    TweenHandle h = c.make(rt.tweens()).onComplete([&] { ++completions; });
    step(1, 1 / 60.f);
    EXPECT_FALSE(c.atEnd());
    step(60, 1 / 60.f);
    EXPECT_TRUE(c.atEnd());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(rt.tweens().activeCount(), 0u);
  }
}

// After half the time OutQuad has covered 0.75 of the way from 0.5 to 1, which gives 0.875. A
// start taken when the tween was made would give 0.75.
TEST_F(TweenTest, StartsFromTheValueAtItsFirstStepWithOutQuadByDefault) {
  rt.tweens().localMoveXTo(*node, 1, 1);
  node->setLocalPosition({0.5f, 0, 0});  // moved after the tween was made, before it ran
  step(2);
  float share = 1 - 0.5f * 0.5f;  // OutQuad at half time
  EXPECT_FLOAT_EQ(x(), 0.5f + 0.5f * share);
}

TEST_F(TweenTest, RotatesEulerAnglesTheShortWay) {
  node->setLocalEuler({0, 0, 350});
  TweenHandle shortWay = rt.tweens().localRotateTo(*node, {0, 0, 10}, 1).setEase(Ease::Linear);
  step(2);
  float z = node->localEuler().z;
  EXPECT_LT(std::min(z, 360 - z), 0.01f) << "half way from 350 to 10 is 0, not 180";
  shortWay.kill();
  node->setLocalEuler({0, 0, 0});
  // Full keeps the turn as given: 0 to 270 passes 135 half way. The short way would go back 90
  // degrees and be at 315.
  rt.tweens().localRotateTo(*node, {0, 0, 270}, 1, eng::RotateMode::Full).setEase(Ease::Linear);
  step(2);
  EXPECT_NEAR(node->localEuler().z, 135, 0.01f);
}

// ---- control

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "kill(complete)" : "kill()");
    node->setLocalPosition({0, 0, 0});
    int completions = 0;
    TweenHandle h = moveX().onComplete([&] { ++completions; });
    step(2);
    h.kill(complete);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(x(), complete ? 1.0f : 0.5f);
    step(4);
    EXPECT_EQ(x(), complete ? 1.0f : 0.5f);
    EXPECT_EQ(completions, complete ? 1 : 0);
    h.kill(true);  // a dead handle does nothing
    EXPECT_EQ(completions, complete ? 1 : 0);
  }
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    LoopType type;
    int loops;
    float afterOneAndAQuarter;
    float atTheEnd;
  };
  // After 1.25 s a Restart loop is a quarter into its second pass, 0.25, while a Yoyo is a quarter
  // of the way back, 0.75. An even number of Yoyo passes ends at 0, an odd number at 1.
  const Case cases[] = {
      {LoopType::Restart, 2, 0.25f, 1}, {LoopType::Yoyo, 2, 0.75f, 0}, {LoopType::Yoyo, 3, 0.75f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(eng::enumName(c.type)) + " x" + std::to_string(c.loops));
    node->setLocalPosition({0, 0, 0});
    int completions = 0;
    TweenHandle h = moveX().setLoops(c.loops, c.type).onComplete([&] { ++completions; });
    step(5);
    EXPECT_EQ(x(), c.afterOneAndAQuarter);
    EXPECT_EQ(completions, 0);
    // The steps still missing: 4 x 2 - 5 = 3 for two loops, 4 x 3 - 5 = 7 for three, so time stops
    // exactly at the end.
    step(4 * c.loops - 5);
    EXPECT_EQ(x(), c.atTheEnd);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.isActive());
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int completions = 0;
  TweenHandle h = moveX().setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completions; });
  step(4 * 101 + 2);  // 101.5 seconds: on its way back
  EXPECT_TRUE(h.isActive());
  EXPECT_EQ(x(), 0.5f);
  step(1);
  EXPECT_EQ(x(), 0.25f);
  EXPECT_EQ(completions, 0);
  h.kill();
  step();
  EXPECT_EQ(x(), 0.25f);
}

TEST_F(TweenTest, DelayWaitsAndRelativeTakesItsStartAfterTheDelay) {
  TweenHandle h = moveX().setDelay(0.5f).setRelative();
  step(1);
  EXPECT_EQ(x(), 0);
  EXPECT_TRUE(h.isPlaying());
  node->setLocalPosition({10, 0, 0});  // during the delay
  // Uses up the rest of the delay. The start is taken now, at 10, and the relative end becomes 10
  // + 1 = 11; taken when the tween was made, the end would have been 1.
  step(1);
  EXPECT_EQ(x(), 10) << "the delay is over: it starts from where the node is now";
  step(2);
  EXPECT_EQ(x(), 10.5f);
  step(2);
  EXPECT_EQ(x(), 11);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndComesBack) {
  node->setLocalPosition({3, 0, 0});
  // from() swaps the ends: the given 1 becomes the start and the node's present 3 the end, so half
  // way is 2.
  moveX().from();
  EXPECT_EQ(x(), 1) << "a from tween shows its start at once";
  step(2);
  EXPECT_EQ(x(), 2);
  step(2);
  EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, IdsRestartRewindAndKillTheirTweens) {
  eng::Node& other = rt.createNode("other");
  auto& tweens = rt.tweens();
  moveX().setId("slide");
  tweens.localMoveYTo(*node, 1, 1).setEase(Ease::Linear).setId("slide").setAutoKill(false);
  TweenHandle unrelated = tweens.localMoveXTo(other, 1, 1).setEase(Ease::Linear).setId("door");
  step(2);
  // Returns how many tweens the id matched; both go back from 0.5 to 0 and pause. The door tween
  // has another id and runs on to its end in the meantime.
  EXPECT_EQ(tweens.rewind("slide"), 2);
  EXPECT_EQ(node->localPosition(), glm::vec3(0));
  step(2);
  EXPECT_EQ(node->localPosition(), glm::vec3(0)) << "a rewound tween waits, paused";
  EXPECT_EQ(other.localPosition().x, 1.0f);
  EXPECT_FALSE(unrelated.isActive());

  EXPECT_EQ(tweens.restart("slide"), 2);
  step(2);
  EXPECT_EQ(node->localPosition(), glm::vec3(0.5f, 0.5f, 0));
  EXPECT_EQ(tweens.kill("slide"), 2);
  EXPECT_EQ(tweens.restart("slide"), 0);
  step(2);
  EXPECT_EQ(node->localPosition(), glm::vec3(0.5f, 0.5f, 0));
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, KeptTweenCanBeRestartedAndPlayedBackwards) {
  TweenHandle h = moveX().setAutoKill(false);
  step(4);
  EXPECT_TRUE(h.isComplete());
  EXPECT_TRUE(h.isActive());
  h.playBackwards();
  step(1);
  EXPECT_EQ(x(), 0.75f);
  // Three steps are left to 0 and a fourth is run, to show that it stops at the start and does not
  // go below.
  step(4);
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(h.isPlaying());
  h.restart();
  step(2);
  EXPECT_EQ(x(), 0.5f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  eng::Node& other = rt.createNode("other");
  rt.time().timeScale = 0;
  moveX();
  rt.tweens().localMoveXTo(other, 1, 1).setEase(Ease::Linear).setUpdate(true);
  step(2);
  EXPECT_EQ(x(), 0);
  EXPECT_EQ(other.localPosition().x, 0.5f);
  // The tween with setUpdate(true) runs on unscaled time. At scale 2 a step of 0.25 s moves the
  // scaled tween by 0.5 and the unscaled one by 0.25, from 0.5 to 0.75.
  rt.time().timeScale = 2;
  step(1);
  EXPECT_EQ(x(), 0.5f);
  EXPECT_EQ(other.localPosition().x, 0.75f);
}

// ---- lifetimes and callbacks

TEST_F(TweenTest, DiesSilentlyWithItsTarget) {
  struct Case {
    const char* what;
    bool destroyNode;
  };
  for (Case c : {Case{"node destroyed", true}, Case{"bound component destroyed", false}}) {
    SCOPED_TRACE(c.what);
    eng::Node& target = rt.createNode("target");
    FadingThing& fading = target.addComponent<FadingThing>();
    int calls = 0;
    TweenHandle move =
        rt.tweens().moveTo(target, {1, 1, 0}, 10).onUpdate([&] { ++calls; }).onComplete([&] { ++calls; });
    // The lambdas hold a plain pointer to the component, and the manager cannot see whose it is.
    // setTarget ties the tween to the component, so that it ends before the pointer goes bad.
    TweenHandle fade = rt.tweens()
                           .tweenTo<float>([t = &fading] { return t->alpha; },
                                           [t = &fading](float a) { t->alpha = a; }, 0, 1)
                           .setTarget(fading)
                           .onUpdate([&] { ++calls; })
                           .onComplete([&] { ++calls; });
    TweenHandle paused = rt.tweens().scaleTo(target, 2, 1);
    paused.pause();
    step();
    calls = 0;
    if (c.destroyNode)
      rt.destroy(target);
    else
      rt.destroy(fading);
    // Two seconds, long enough for the fade to have completed had it lived, while the ten-second
    // move is still on its way.
    step(8);
    EXPECT_FALSE(fade.isActive());
    EXPECT_EQ(move.isActive(), !c.destroyNode);
    EXPECT_EQ(paused.isActive(), !c.destroyNode) << "a paused tween goes with its target too";
    move.kill();
    EXPECT_EQ(calls, c.destroyNode ? 0 : 8) << "only the move of the surviving node goes on";
    if (!c.destroyNode) rt.destroy(target);
    step();
  }
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensSafely) {
  eng::Node& b = rt.createNode("b");
  eng::Node& c = rt.createNode("c");
  // Declared ahead of the lambdas that capture them by reference; a callback can thus use a handle
  // that is assigned after the lambda is written.
  TweenHandle tb, tc, self;
  // A's update kills B, which comes after it in this very step.
  moveX().onUpdate([&] { tb.kill(); });
  tb = rt.tweens().localMoveXTo(b, 1, 1).setEase(Ease::Linear);
  step();
  EXPECT_EQ(b.localPosition().x, 0.0f);
  EXPECT_FALSE(tb.isActive());

  // A tween that kills itself from its update never completes; one made in a callback starts next step.
  int selfCompletions = 0;
  self = rt.tweens().localMoveYTo(*node, 1, 1).onUpdate([&] {
    self.kill();
    tc = rt.tweens().localMoveXTo(c, 1, 1).setEase(Ease::Linear);
  });
  self.onComplete([&] { ++selfCompletions; });
  step();
  EXPECT_FALSE(self.isActive());
  EXPECT_EQ(c.localPosition().x, 0.0f) << "made during the step: not stepped yet";
  step();
  EXPECT_EQ(c.localPosition().x, 0.25f);
  EXPECT_EQ(selfCompletions, 0);

  // A completion callback that restarts its own tween keeps it alive.
  int rounds = 0;
  TweenHandle again;
  // Half a second is two steps a round, so six steps are three rounds. Completions one and two
  // restart the tween; the third does not, and it dies as usual.
  again = rt.tweens().localMoveZTo(b, 1, 0.5f).onComplete([&] {
    if (++rounds < 3) again.restart();
  });
  step(6);
  EXPECT_EQ(rounds, 3);
  EXPECT_FALSE(again.isActive());
}

TEST_F(TweenTest, KillTweensOfATarget) {
  eng::Node& other = rt.createNode("other");
  moveX();
  rt.tweens().scaleTo(*node, 2, 1);
  TweenHandle kept = rt.tweens().scaleTo(other, 2, 1);
  EXPECT_EQ(rt.tweens().killTweensOf(*node), 2);
  EXPECT_TRUE(kept.isActive());
}

// ---- easing

TEST(TweenEasing, EveryCurveStartsAtZeroEndsAtOneAndHasItsShape) {
  struct Case {
    Ease curve;
    float atHalf;
  };
  // Middle values from the standard formulas: inSine is 1 - cos(45 degrees), about 0.293, and
  // inBack is below 0 as the curve first pulls back. Out curves mirror In curves, so at half time
  // the two add up to 1, as 0.25 and 0.75 do for the Quads.
  const float inSine = 1 - std::cos(3.14159265f / 4), inBack = -0.0876975f, outBounce = 0.765625f;
  const Case cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::Unset, 0.75f},
      {Ease::InSine, inSine},
      {Ease::OutSine, 1 - inSine},
      {Ease::InOutSine, 0.5f},
      {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},
      {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},
      {Ease::InQuart, 0.0625f},
      {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},
      {Ease::InQuint, 0.03125f},
      {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},
      {Ease::InExpo, 0.03125f},
      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},
      {Ease::InCirc, 1 - std::sqrt(0.75f)},
      {Ease::OutCirc, std::sqrt(0.75f)},
      {Ease::InOutCirc, 0.5f},
      {Ease::InElastic, -0.015625f},
      {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f},
      {Ease::InBack, inBack},
      {Ease::OutBack, 1 - inBack},
      {Ease::InOutBack, 0.5f},
      {Ease::InBounce, 1 - outBounce},
      {Ease::OutBounce, outBounce},
      {Ease::InOutBounce, 0.5f},
  };
  // A curve added to the name table fails here until it gets a row.
  EXPECT_EQ(std::size(cases), std::size(eng::EnumNames<Ease>::table)) << "every curve has a case";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(eng::enumName(c.curve)));
    EXPECT_EQ(eng::ease(c.curve, 0), 0.0f);
    EXPECT_EQ(eng::ease(c.curve, 1), 1.0f);
    EXPECT_NEAR(eng::ease(c.curve, 0.5f), c.atHalf, 1e-3f);
    // The steepest start is OutCirc: at 0.001 it is already at sqrt(1 - 0.999 x 0.999), about
    // 0.045, just within the tolerance.
    EXPECT_NEAR(eng::ease(c.curve, 0.001f), 0, 0.05f);  // no jump at either end
    EXPECT_NEAR(eng::ease(c.curve, 0.999f), 1, 0.05f);
    EXPECT_EQ(eng::enumFromName<Ease>(eng::enumName(c.curve)), c.curve);
  }
}

// ---- the tween-animation component

class TweenAnimationTest : public TweenTest {
 protected:
  // Fields are filled in before the component joins the node, so that autoPlay is in place when it
  // wakes. addComponent takes ownership, hence the returned reference. Auto-kill is off, so that
  // the tween can be replayed after its end.
  eng::TweenAnimation& addTilt(bool autoPlay) {
    auto anim = std::make_unique<eng::TweenAnimation>();
    anim->animationType = eng::TweenAnimationType::LocalRotate;
    anim->endValue = {0, 0, 30};
    anim->duration = 1;
    anim->easeType = Ease::Linear;
    anim->autoPlay = autoPlay;
    anim->autoKill = false;
    anim->id = "tilt";
    return static_cast<eng::TweenAnimation&>(node->addComponent(std::move(anim)));
  }
  float tilt() const { return node->localEuler().z; }
};

TEST_F(TweenAnimationTest, RestartsAndPlaysBackwards) {
  eng::TweenAnimation& anim = addTilt(false);
  step(2);
  EXPECT_EQ(tilt(), 0) << "without autoPlay it waits";
  anim.Restart();
  step(2);
  EXPECT_NEAR(tilt(), 15, 1e-3f);
  // Turns round at 15 degrees; a quarter second back takes off 7.5. The four steps that follow are
  // more than needed and stop at 0.
  anim.PlayBackwards();
  step(1);
  EXPECT_NEAR(tilt(), 7.5f, 1e-3f);
  step(4);
  EXPECT_NEAR(tilt(), 0, 1e-3f);
  anim.Restart();
  step(4);
  EXPECT_NEAR(tilt(), 30, 1e-3f);
  anim.PlayBackwards();
  step(4);
  EXPECT_NEAR(tilt(), 0, 1e-3f);
  EXPECT_EQ(rt.tweens().restart("tilt"), 1) << "reachable by its id";
}

TEST_F(TweenAnimationTest, AutoPlaysAndDiesWithItsComponent) {
  eng::TweenAnimation& anim = addTilt(true);
  step(2);
  EXPECT_NEAR(tilt(), 15, 1e-3f);
  // The tween turns the node, which lives on, but it belongs to the component and ends with it,
  // leaving the rotation at 15.
  rt.destroy(anim);
  step(2);
  EXPECT_NEAR(tilt(), 15, 1e-3f);
  EXPECT_EQ(rt.tweens().activeCount(), 0u);
}

TEST_F(TweenAnimationTest, FadesTheColourOfItsNode) {
  FadingThing& sprite = node->addComponent<FadingThing>();
  auto anim = std::make_unique<eng::TweenAnimation>();
  anim->animationType = eng::TweenAnimationType::Fade;
  anim->endValueFloat = 0;
  anim->easeType = Ease::Linear;
  // Duration and autoPlay are left at their defaults; the checks rely on one second and a start by
  // itself. The alpha goes from 1 to 0.5 at half time and the other channels keep their values.
  node->addComponent(std::move(anim));
  step(2);
  EXPECT_EQ(sprite.color, eng::Color(0.2f, 0.4f, 0.6f, 0.5f));
  step(2);
  EXPECT_EQ(sprite.color.w, 0.0f);
}

TEST_F(TweenAnimationTest, ReadsItsFieldsFromSceneDataByName) {
  const eng::TypeInfo& type = eng::TweenAnimation::staticType();
  ASSERT_EQ(eng::TypeRegistry::find("TweenAnimation"), &type);
  auto component = type.create(rt);
  eng::LoadContext ctx(rt, "test.json");
  // Enums are given by name, and two numbers for endValue leave z at 0.
  const nlohmann::json data = {{"animationType", "LocalMove"}, {"easeType", "InOutSine"},
                               {"loopType", "Yoyo"},           {"loops", -1},
                               {"endValue", {0, -1}},          {"id", "huati1"}};
  for (auto& [name, value] : data.items()) {
    const eng::FieldInfo* field = type.findField(name);
    ASSERT_NE(field, nullptr) << name;
    field->read(*component, value, ctx);
  }
  auto& anim = static_cast<eng::TweenAnimation&>(*component);
  EXPECT_EQ(anim.animationType, eng::TweenAnimationType::LocalMove);
  EXPECT_EQ(anim.easeType, Ease::InOutSine);
  EXPECT_EQ(anim.loopType, LoopType::Yoyo);
  EXPECT_EQ(anim.loops, -1);
  EXPECT_EQ(anim.endValue, glm::vec3(0, -1, 0));
  EXPECT_EQ(anim.id, "huati1");
  // Looked up by string, as an event binding in a scene file would do it.
  for (const char* method : {"Play", "Restart", "Rewind", "PlayForward", "PlayBackwards", "Kill"})
    EXPECT_NE(type.findMethod(method), nullptr) << method;
}

}  // namespace
