/*
 * Checks how a runtime's single instance of a component is found or made, when its Init runs, and
 * what happens after it is destroyed. Instance takes an active one from the scenes or else makes a
 * node for it, and Init runs on that first access, not on later ones. The probe counts its Init
 * calls and a helper counts nodes by name, so a duplicate shows up as a wrong number.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Register.h"
#include "foundation/MonoSingleton.h"
#include "game/foundation/GameFixture.h"

namespace {

struct SingletonProbe : game::MonoSingleton<SingletonProbe> {
  ENG_COMPONENT(SingletonProbe, game::MonoSingleton<SingletonProbe>)
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};
ENG_REGISTER_COMPONENT(SingletonProbe)

using MonoSingletonTest = gametest::GameFixture;

size_t nodesNamed(eng::Runtime& rt, const std::string& name) {
  size_t n = 0;
  // The comparison adds 0 or 1 for each node visited.
  rt.forEachNode([&](eng::Node& node) { n += node.name() == name; });
  return n;
}

TEST_F(MonoSingletonTest, WithoutOneInTheScenesOneNodeIsMadeAndInitRunsOnce) {
  SingletonProbe& first = SingletonProbe::Instance(rt());
  SingletonProbe& second = SingletonProbe::Instance(rt());
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(first.node().name(), "Singleton of SingletonProbe");
  EXPECT_EQ(first.node().scene(), &main());
  // A frame passes before the next access, so an Init repeated at component start would be counted
  // too.
  step();
  SingletonProbe::Instance(rt());
  EXPECT_EQ(nodesNamed(rt(), "Singleton of SingletonProbe"), 1u);
  EXPECT_EQ(first.inits, 1);
}

TEST_F(MonoSingletonTest, OnePlacedInASceneIsRegisteredAndInitedOnFirstAccess) {
  eng::Node& hidden = main().addRoot("Hidden");
  hidden.setActive(false);
  hidden.addComponent<SingletonProbe>();  // inactive: not a candidate
  auto& placed = main().addRoot("Placed").addChild("Deeper").addComponent<SingletonProbe>();
  step();
  EXPECT_EQ(placed.inits, 0);  // being in the scene is not enough

  EXPECT_EQ(&SingletonProbe::Instance(rt()), &placed);
  EXPECT_EQ(placed.inits, 1);
  EXPECT_EQ(nodesNamed(rt(), "Singleton of SingletonProbe"), 0u);
}

TEST_F(MonoSingletonTest, DestroyingItGivesAFreshInstanceWithItsOwnInit) {
  eng::Ref<SingletonProbe> old(SingletonProbe::Instance(rt()));
  // Destruction takes effect when the frame ends, hence the step before the Ref is tested.
  rt().destroy(old->node());
  step();
  ASSERT_FALSE(old);

  SingletonProbe& fresh = SingletonProbe::Instance(rt());
  EXPECT_EQ(fresh.inits, 1);
  EXPECT_EQ(nodesNamed(rt(), "Singleton of SingletonProbe"), 1u);
}

TEST_F(MonoSingletonTest, EachRuntimeHasItsOwn) {
  eng::Runtime other(eng::Runtime::Config{});
  // The second runtime is built by hand, so it gets its own scene to hold the new node.
  other.createScene("Main");
  SingletonProbe& here = SingletonProbe::Instance(rt());
  SingletonProbe& there = SingletonProbe::Instance(other);
  EXPECT_NE(&here, &there);
  EXPECT_EQ(&there.runtime(), &other);
  EXPECT_EQ(here.inits, 1);
  EXPECT_EQ(there.inits, 1);
}

}  // namespace
