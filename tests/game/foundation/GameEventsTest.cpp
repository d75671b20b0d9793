/*
 * Builds a small node tree from JSON and checks that events raised by one component reach the
 * methods of another, with their arguments. The names given in describe() are the link: the JSON
 * uses them as keys for the events and as method names for the targets.
 */
#include <gtest/gtest.h>

#include "engine/reflect/EventCodec.h"
#include "engine/reflect/Register.h"
#include "engine/resource/Resources.h"
#include "foundation/GameEvents.h"
#include "game/foundation/GameFixture.h"

namespace {

// A component that raises typed events, and one that listens through methods bound in scene data.
struct Raiser : eng::Component {
  ENG_COMPONENT(Raiser, eng::Component)
 public:
  game::NodeEvent onVesselFull;
  game::BoolEvent onOpenClose;
  static void describe(eng::FieldTable<Raiser>& t) {
    t.field("onVesselFull", &Raiser::onVesselFull).field("onOpenClose", &Raiser::onOpenClose);
  }
};
ENG_REGISTER_COMPONENT(Raiser)

struct Listener : eng::Component {
  ENG_COMPONENT(Listener, eng::Component)
 public:
  eng::Node* fullOne = nullptr;
  int opened = 0;
  void Full(eng::Node* node) { fullOne = node; }
  // Keeps a balance, so a call with the wrong value shows: two openings give 2, one of each gives
  // 0.
  void OpenClose(bool open) { opened += open ? 1 : -1; }
  static void describe(eng::FieldTable<Listener>& t) {
    t.method("Full", &Listener::Full).method("OpenClose", &Listener::OpenClose);
  }
};
ENG_REGISTER_COMPONENT(Listener)

using GameEventsTest = gametest::GameFixture;

TEST_F(GameEventsTest, SceneDataBindsTypedEventsToMethods) {
  // The target "Panel" is a child of the node whose component names it, so the binding can only be
  // resolved once that child exists.
  eng::Template tpl{"", "test", nlohmann::json::parse(R"({
    "name": "Shelf",
    "components": [{"type": "Raiser",
                    "onVesselFull": [{"target": "Panel", "method": "Full"}],
                    "onOpenClose": [{"target": "Panel", "method": "OpenClose"}]}],
    "children": [{"name": "Panel", "components": [{"type": "Listener"}]}]})")};
  eng::Node& shelf = rt().resources().instantiate(tpl);
  auto& raiser = *shelf.getComponent<Raiser>();
  auto& listener = *shelf.find("Panel")->getComponent<Listener>();

  // No step follows, so the listener must be called within invoke itself.
  raiser.onVesselFull.invoke(&shelf);
  raiser.onOpenClose.invoke(true);
  raiser.onOpenClose.invoke(true);
  EXPECT_EQ(listener.fullOne, &shelf);
  EXPECT_EQ(listener.opened, 2);
}

}  // namespace
