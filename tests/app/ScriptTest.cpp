/*
 * Turns JSON step lists into app::Script values and checks both the typed result and the wording
 * of refusals. Some tests go through parse(), which supplies the surrounding object, so they write
 * just the array of steps. A parsed step carries its action as a variant, and the tests take it
 * out with std::get, which throws when another alternative is held, so the kind of a step is
 * checked along with its values. Bad input is expected to end in app::ScriptError, whose text is
 * searched for the place and the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Script.h"

namespace {

using nlohmann::json;

// Puts the array into the object form parseScript takes: "[]" becomes {"steps": []}. Text that is
// not JSON throws from json::parse before the script parser is reached, so a typing slip in a test
// does not look like a ScriptError.
app::Script parse(const char* steps) {
  return app::parseScript(json::parse(std::string(R"({"steps": )") + steps + "}"));
}

// Where an option sits depends on the action: a tap's "finger" and a key's "seconds" stand beside
// the action's key, while drag, down, move and up hold theirs inside its object. A "comment"
// beside the action is accepted without counting as a second one.
TEST(Script, ReadsEveryKindOfStep) {
  auto script = parse(R"([
    {"wait": 1.5}, {"frames": 10}, {"tap": {"node": "Main/Floor1/Chair[1]"}, "finger": 2},
    {"drag": {"from": {"world": [1, 2]}, "to": {"screen": [30, 40], "offset": [0.5, -1]}, "seconds": 0.25,
              "finger": 3, "hold": 0.5}},
    {"down": {"at": {"screen": [1, 2]}, "finger": 1}}, {"move": {"to": {"world": [0, 0]}, "seconds": 0.3, "finger": 1}},
    {"up": {"finger": 1}}, {"cancel": {}}, {"key": "menu", "seconds": 2}, {"dump": "a.json", "under": "Main/Loading"},
    {"screenshot": "a.png"}, {"quit": true, "comment": "done"}])");
  // An assertion, not an expectation: with fewer steps the indexes below, up to s[11], would run
  // past the end.
  ASSERT_EQ(script.steps.size(), 12u);
  auto& s = script.steps;
  EXPECT_EQ(std::get<app::WaitStep>(s[0].action).seconds, 1.5);
  EXPECT_EQ(std::get<app::FramesStep>(s[1].action).count, 10);
  auto& tap = std::get<app::TapStep>(s[2].action);
  EXPECT_EQ(tap.at.kind, app::Target::Kind::Node);
  EXPECT_EQ(tap.at.node, "Main/Floor1/Chair[1]");
  EXPECT_EQ(tap.finger, 2);
  auto& drag = std::get<app::DragStep>(s[3].action);
  EXPECT_EQ(drag.from.kind, app::Target::Kind::World);
  EXPECT_EQ(drag.from.point, glm::vec2(1, 2));
  EXPECT_EQ(drag.to.kind, app::Target::Kind::Screen);
  EXPECT_EQ(drag.to.offset, glm::vec2(0.5, -1));
  EXPECT_EQ(drag.seconds, 0.25);
  EXPECT_EQ(drag.finger, 3);
  EXPECT_EQ(drag.hold, 0.5);
  EXPECT_EQ(std::get<app::DownStep>(s[4].action).finger, 1);
  auto& move = std::get<app::MoveStep>(s[5].action);
  // 0.3 has no exact binary form, so this equality holds for a double parsed from the same decimal
  // and would fail for a float.
  EXPECT_EQ(move.seconds, 0.3);
  // The single-object form of "move" ends up as a list of one finger, so both forms are read the
  // same way afterwards.
  ASSERT_EQ(move.fingers.size(), 1u);
  EXPECT_EQ(move.fingers[0].finger, 1);
  EXPECT_EQ(std::get<app::UpStep>(s[6].action).finger, 1);
  // An empty object names no finger, which means finger 0.
  EXPECT_EQ(std::get<app::CancelStep>(s[7].action).finger, 0);
  EXPECT_EQ(std::get<app::KeyStep>(s[8].action).key, eng::DeviceKey::Menu);
  EXPECT_EQ(std::get<app::KeyStep>(s[8].action).seconds, 2);
  EXPECT_EQ(std::get<app::DumpStep>(s[9].action).under, "Main/Loading");
  EXPECT_EQ(std::get<app::ScreenshotStep>(s[10].action).file, "a.png");
  EXPECT_TRUE(std::get<app::QuitStep>(s[11].action).quit);
}

// In the array form "seconds" stands beside the list and holds for the whole step; the second
// entry names no finger and gets 0.
TEST(Script, SeveralFingersMoveInOneStep) {
  auto script = parse(R"([{"move": [{"to": {"world": [1, 0]}, "finger": 1}, {"to": {"node": "Main/A"}}],
                           "seconds": 0.5}])");
  auto& move = std::get<app::MoveStep>(script.steps[0].action);
  EXPECT_EQ(move.seconds, 0.5);
  ASSERT_EQ(move.fingers.size(), 2u);
  EXPECT_EQ(move.fingers[0].finger, 1);
  EXPECT_EQ(move.fingers[0].to.point, glm::vec2(1, 0));
  EXPECT_EQ(move.fingers[1].finger, 0);
  EXPECT_EQ(move.fingers[1].to.node, "Main/A");
}

TEST(Script, DefaultsOfOptionalValues) {
  auto script = parse(R"([{"drag": {"from": {"world": [0, 0]}, "to": {"world": [1, 0]}}},
                          {"move": {"to": {"world": [0, 0]}}}, {"key": "back"}, {"tap": {"screen": [5, 5]}}])");
  auto& drag = std::get<app::DragStep>(script.steps[0].action);
  // A drag without "seconds" takes half a second, whereas a move or a key press gets 0.
  EXPECT_EQ(drag.seconds, 0.5);
  EXPECT_EQ(drag.finger, 0);
  EXPECT_EQ(drag.hold, 0);
  EXPECT_EQ(std::get<app::MoveStep>(script.steps[1].action).seconds, 0);
  EXPECT_EQ(std::get<app::KeyStep>(script.steps[2].action).seconds, 0);
  EXPECT_EQ(std::get<app::TapStep>(script.steps[3].action).finger, 0);
}

// Each bad step sits second in its script: the message must name steps[1], show its JSON and say why.
TEST(Script, BadStepsAreNamedWithTheirReason) {
  struct Case {
    const char* step;
    const char* reason;
  };
  // Values that are valid JSON but out of range have their own rows: 1e308 fits a double yet
  // exceeds the limit of a day, and "shots/../../state.json" starts inside the output folder but
  // climbs out of it.
  const Case cases[] = {
      {R"("wait")", "must be an object"},
      {R"({})", "has no action"},
      {R"({"jump": 1})", R"(unknown key "jump")"},
      {R"({"wait": 1, "frames": 2})", "two actions"},
      {R"({"wait": -1})", R"("wait" must be a number of seconds)"},
      {R"({"wait": "1"})", R"("wait" must be a number of seconds)"},
      {R"({"wait": 1e308})", R"("wait" must be a number of seconds, from 0 to a day)"},
      {R"({"frames": 1.5})", R"("frames" must be a whole number)"},
      {R"({"frames": -3})", R"("frames" must be a whole number)"},
      {R"({"tap": {"nod": "Main/A"}})", R"(unknown key "nod")"},
      {R"({"tap": {"node": "Main/A", "world": [0, 0]}})", "exactly one of"},
      {R"({"tap": {"world": [0]}})", R"("world" must be an array of two numbers)"},
      {R"({"tap": {"screen": [0, "1"]}})", R"("screen" must be an array of two numbers)"},
      {R"({"tap": {"node": ""}})", R"("node" must be a node path)"},
      {R"({"tap": {"world": [0, 0], "offset": 1}})", R"("offset" must be an array of two numbers)"},
      {R"({"tap": {"world": [0, 0]}, "seconds": 1})", R"(unknown key "seconds")"},
      {R"({"drag": {"from": {"world": [0, 0]}}})", R"(needs "to")"},
      {R"({"drag": {"from": {"world": [0, 0]}, "to": {"wrld": [1, 1]}}})",
       R"("to": a target has an unknown key "wrld")"},
      {R"({"drag": {"from": {"world": [0, 0]}, "to": {"world": [1, 1]}, "finger": -1}})",
       R"("finger" must be)"},
      {R"({"drag": {"from": {"world": [0, 0]}, "to": {"world": [1, 1]}, "speed": 2}})",
       R"(unknown key "speed")"},
      {R"({"down": {"finger": 1}})", R"(needs "at")"},
      {R"({"move": {"to": {"world": [0, 0]}, "seconds": "slow"}})", R"("seconds" must be)"},
      {R"({"move": []})", "at least one finger"},
      {R"({"move": [{"to": {"world": [0, 0]}}, {"to": {"world": [1, 0]}}]})", "finger 0 moves twice"},
      {R"({"move": [{"to": {"world": [0, 0]}, "seconds": 1}]})", R"(unknown key "seconds")"},
      {R"({"up": 1})", R"("up" must be an object)"},
      {R"({"cancel": {"finger": 1.5}})", R"("finger" must be)"},
      {R"({"key": "escape"})", R"("key" must be "back", "home" or "menu")"},
      {R"({"key": "back", "seconds": -2})", R"("seconds" must be)"},
      {R"({"dump": ""})", R"("dump" must be a file name)"},
      {R"({"dump": "a.json", "under": 3})", R"("under" must be a node path)"},
      {R"({"screenshot": 7})", R"("screenshot" must be a file name)"},
      {R"({"dump": "../state.json"})", R"("dump" must be a file name inside the output folder)"},
      {R"({"dump": "shots/../../state.json"})", R"("dump" must be a file name inside the output folder)"},
      {R"({"screenshot": "/tmp/shot.png"})", R"("screenshot" must be a file name inside the output folder)"},
      {R"({"screenshot": "a/.."})", R"("screenshot" must be a file name inside the output folder)"},
      {R"({"quit": 1})", R"("quit" must be true or false)"},
  };
  for (const Case& c : cases) {
    // The valid first step puts the bad one at index 1, so a parser that reported index 0 for
    // everything would be caught.
    std::string text = std::string(R"({"steps": [{"frames": 1}, )") + c.step + "]}";
    try {
      app::parseScript(json::parse(text));
      ADD_FAILURE() << "accepted " << c.step;
    } catch (const app::ScriptError& e) {
      std::string message = e.what();
      // Parsing and dumping the step gives the same compact text as the message, with keys sorted:
      // {"wait": 1, "frames": 2} is looked for as {"frames":2,"wait":1}.
      EXPECT_NE(message.find("steps[1] " + json::parse(c.step).dump()), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

TEST(Script, TheWholeFileMustBeAScript) {
  for (const char* text : {R"([])", R"({"steps": {}})", R"({"step": []})", R"({"steps": [], "speed": 2})"})
    EXPECT_THROW(app::parseScript(json::parse(text)), app::ScriptError) << text;
  EXPECT_THROW(app::loadScript("/nonexistent/script.json"), app::ScriptError);
  try {
    app::loadScript(std::filesystem::temp_directory_path());
    ADD_FAILURE() << "accepted a folder";
  } catch (const app::ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("is a folder"), std::string::npos) << e.what();
  }

  // Text that is no JSON, even a number too large for a double, is named with its file and place.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "script-test-overflow.json";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before loadScript reads it.
  std::ofstream(file) << R"({"steps": [{"wait": 1e999}]})";
  try {
    app::loadScript(file);
    ADD_FAILURE() << "accepted a number beyond a double";
  } catch (const app::ScriptError& e) {
    // Columns count from 1: in {"steps": [{"wait": 1e999}]} the 1 of 1e999 is the 21st character.
    EXPECT_NE(std::string(e.what()).find(file.string() +
                                         " is not JSON: line 1, column 21: bad JSON: number overflow"),
              std::string::npos)
        << e.what();
  }
  std::filesystem::remove(file);
}

TEST(Script, TargetsKeepTheirOffset) {
  auto t = app::parseTarget(json::parse(R"({"node": "Main/Floor1/Left", "offset": [0.5, -2]})"));
  EXPECT_EQ(t.kind, app::Target::Kind::Node);
  EXPECT_EQ(t.node, "Main/Floor1/Left");
  EXPECT_EQ(t.offset, glm::vec2(0.5, -2));
  t = app::parseTarget(json::parse(R"({"screen": [960, 540]})"));
  EXPECT_EQ(t.kind, app::Target::Kind::Screen);
  EXPECT_EQ(t.point, glm::vec2(960, 540));
  // t held the offset (0.5, -2) from the parse before; a target without "offset" must come back
  // with zero in both components.
  EXPECT_EQ(t.offset, glm::vec2(0));
}

}  // namespace
