/*
 * Checks how component fields that code fills in, such as callbacks, handles and a template, pass
 * through scene data, and how a map keyed by an enumeration does. The fixture wraps a snippet of
 * JSON fields in a one-node scene file and loads it through the same reader a scene uses, so type
 * lookup and error locations are covered too. One test expects refusals that point at the
 * offending value; the other dumps fields and feeds the empty ones back in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/resource/ResourceCodec.h"
#include "engine/resource/Resources.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/SceneFile.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"

namespace {

// One field of each kind that code fills in and scene data can only leave empty, and a map keyed by
// an enumeration.
struct CodecProbe : eng::Component {
  ENG_COMPONENT(CodecProbe, eng::Component)
 public:
  // The strings are the keys that scene data and findField() use, so the JSON in both tests has to
  // match them.
  static void describe(eng::FieldTable<CodecProbe>& t) {
    t.field("onTurn", &CodecProbe::onTurn)
        .field("pickCamera", &CodecProbe::pickCamera)
        .field("waiting", &CodecProbe::waiting)
        .field("sway", &CodecProbe::sway)
        .field("puff", &CodecProbe::puff)
        .field("loops", &CodecProbe::loops);
  }
  std::function<void()> onTurn;
  std::function<eng::Node*(int)> pickCamera;
  eng::RoutineHandle waiting;
  eng::TweenHandle sway;
  std::shared_ptr<const eng::Template> puff;
  // Written as a JSON object whose keys are the enumerators' names, not their numbers.
  std::map<eng::LoopType, int> loops;
};
// Makes the type known under the name that build() writes as "type".
ENG_REGISTER_COMPONENT(CodecProbe)

class FieldCodecTest : public ::testing::Test {
 protected:
  // Builds a one-root file whose root carries a CodecProbe with the given fields.
  std::vector<std::unique_ptr<eng::Node>> build(const std::string& fields) {
    // The comma is added only when there are fields, so that the JSON stays valid without them.
    // For example, "sway": true yields {"type": "CodecProbe", "sway": true}.
    std::string text = R"({"roots": [{"name": "Knob", "components": [{"type": "CodecProbe")" +
                       std::string(fields.empty() ? "" : ", ") + fields + "}]}]}";
    // The file name goes to the parser and to the scene file, and it is the one the refusal test
    // expects in e.file().
    eng::SceneFile file(rt, eng::parseJson(text, "codec.json"), "codec.json");
    // The caller owns the returned roots and must hold them for as long as it uses their
    // components.
    return file.finish();
  }
  static nlohmann::json dumped(const CodecProbe& c, const char* field) {
    // The lookup result is dereferenced directly, so the name must be one that describe() lists.
    return CodecProbe::staticType().findField(field)->write(c, eng::DumpContext{});
  }

  eng::Runtime rt{{}};
};

TEST_F(FieldCodecTest, FieldsOnlyCodeFillsRefuseValuesNamingThePlace) {
  struct Case {
    const char* fields;
    const char* location;
    const char* reason;
  };
  // Locations are JSON pointers from the top of the file. For the map, the pointer goes down to
  // the bad key itself, although "Restart" beside it is valid.
  const Case cases[] = {
      {R"("onTurn": "Spin")", "/roots/0/components/0/onTurn", "expected null"},
      {R"("pickCamera": true)", "/roots/0/components/0/pickCamera", "expected null"},
      {R"("waiting": 3)", "/roots/0/components/0/waiting", "expected null"},
      {R"("sway": true)", "/roots/0/components/0/sway", "expected null"},
      {R"("puff": "Effect/Puff")", "/roots/0/components/0/puff", "expected null"},
      {R"("loops": {"Restart": 1, "Sideways": 2})", "/roots/0/components/0/loops/Sideways",
       "unknown value \"Sideways\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    try {
      build(c.fields);
      // Records a failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "loaded without an error";
    } catch (const eng::LoadError& e) {
      EXPECT_EQ(e.file(), "codec.json");
      EXPECT_EQ(e.location(), c.location);
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
    }
  }
}

TEST_F(FieldCodecTest, TheDumpShowsWhatCodeFilledInAndReadsBackWhenEmpty) {
  // The keys are out of enumerator order on purpose or not, it makes no difference: std::map and
  // JSON objects both compare by content here.
  auto roots = build(R"("loops": {"Yoyo": 3, "Restart": 1})");
  auto& probe = *roots[0]->getComponent<CodecProbe>();
  EXPECT_EQ(probe.loops,
            (std::map<eng::LoopType, int>{{eng::LoopType::Restart, 1}, {eng::LoopType::Yoyo, 3}}));
  EXPECT_EQ(dumped(probe, "loops"), (nlohmann::json{{"Restart", 1}, {"Yoyo", 3}}));

  // What the dump writes for empty fields is accepted again as data.
  nlohmann::json empty = nlohmann::json::object();
  for (const char* field : {"onTurn", "pickCamera", "waiting", "sway", "puff"})
    empty[field] = dumped(probe, field);
  // An empty tween handle is written as false where the others give null, so reading has to accept
  // false for it while still refusing true.
  EXPECT_EQ(empty, (nlohmann::json{{"onTurn", nullptr},
                                   {"pickCamera", nullptr},
                                   {"waiting", nullptr},
                                   {"sway", false},
                                   {"puff", nullptr}}));
  // build() wants bare members, so the outer braces are cut off: {"a":1} has 7 characters, and 5
  // are kept from index 1.
  std::string fields = empty.dump();
  EXPECT_NO_THROW(build(fields.substr(1, fields.size() - 2)));

  probe.onTurn = [] {};
  // The dump shows a template by its first member, a string that the reader would refuse if it
  // were given back as data.
  probe.puff = std::make_shared<const eng::Template>(eng::Template{"Effect/Puff", "", {}});
  // No frame is stepped after this, so the one-second tween is still running when the handle is
  // dumped.
  probe.sway = rt.tweens().moveXTo(rt.createNode("Swayed"), 2, 1);
  EXPECT_EQ(dumped(probe, "onTurn"), "set");
  EXPECT_EQ(dumped(probe, "puff"), "Effect/Puff");
  EXPECT_EQ(dumped(probe, "sway"), true);
}

}  // namespace
