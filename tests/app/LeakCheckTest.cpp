/*
 * Builds a scene beside a node held outside it, tears the scene down, and checks that the leak
 * report names just that node and turns empty once it is released.
 */
#include <gtest/gtest.h>

#include "app/LeakCheck.h"
#include "engine/core/Runtime.h"

namespace {

TEST(LeakCheck, NamesWhatOutlivedItsScenes) {
  eng::Runtime rt({});
  rt.createScene("Main");
  rt.createNode("Room").addChild("Chair");
  auto orphan = std::make_unique<eng::Node>(rt, "Orphan");  // held outside every scene

  rt.unloadScene(*rt.findScene("Main"));
  rt.flushDestroyed();
  EXPECT_EQ(app::leakReport(rt.registry()),
            "leak check: 1 object still alive after teardown: node \"Orphan\";");
  orphan.reset();
  EXPECT_EQ(app::leakReport(rt.registry()), "");
}

}  // namespace
