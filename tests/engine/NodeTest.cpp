#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"

namespace {
struct Probe : eng::Component {
  ENG_COMPONENT(Probe, eng::Component)
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void note(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
};
ENG_REGISTER_COMPONENT(Probe)
}  // namespace

TEST(Node, Lifecycle) {
  eng::Runtime rt({});
  rt.createScene("Main");
  std::vector<std::string> log;
  auto& n = rt.createNode("a");
  auto& p = n.addComponent<Probe>();
  p.log = &log;
  p.tag = "a";
  rt.step(1 / 60.f);
  rt.destroy(n);
  rt.step(1 / 60.f);
  EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:update", "a:disable", "a:destroy"}));
}
