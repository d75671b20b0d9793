/*
 * Turns the JSON of a test script into typed steps and refuses anything it does not understand.
 * loadScript() reads the file and hands the parsed JSON to parseScript(), which runs parseAction()
 * on one step after another and stops at the first bad one. The small readers report a problem as
 * std::invalid_argument with the bare reason; each level above adds where it happened, so the
 * final ScriptError names the file, the step and often the key. Nothing is played here, so a
 * mistake in the last step shows up before the first one runs.
 */
#include "app/Script.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/reflect/LoadContext.h"
#include "engine/scene/SceneFile.h"

namespace app {

namespace {

using nlohmann::json;

// Throws the type that targetIn() and parseScript() catch to add their context. An exception of
// another type would pass them by and lose the step's label.
[[noreturn]] void bad(const std::string& why) { throw std::invalid_argument(why); }

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Makes a misspelt optional key an error; otherwise "fingr" would be ignored and the step would
// quietly use finger 0.
void allowOnly(const json& j, std::initializer_list<std::string_view> keys, std::string_view what) {
  for (auto& [k, _] : j.items())
    if (std::find(keys.begin(), keys.end(), k) == keys.end())
      bad(std::string(what) + " has an unknown key " + inQuotes(k));
}

// A day at the most: steps turn seconds into frames, and a larger number means no real run.
constexpr double kMostSeconds = 24 * 60 * 60;

double seconds(const json& j, std::string_view name) {
  // The type test must come first: get<double>() on a string throws the JSON library's own
  // exception, which the handler in parseScript() does not catch.
  if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < 0 ||
      j.get<double>() > kMostSeconds)
    bad(inQuotes(name) + " must be a number of seconds, from 0 to a day (86400)");
  return j.get<double>();
}

int finger(const json& j) {
  // The range is checked on 64 bits before the value is narrowed, so 4294967296 is refused instead
  // of wrapping to finger 0.
  if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() > 1000)
    bad("\"finger\" must be a whole number from 0 to 1000");
  return j.get<int>();
}

glm::vec2 pair(const json& j, std::string_view name) {
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    bad(inQuotes(name) + " must be an array of two numbers");
  return {j[0].get<float>(), j[1].get<float>()};
}

// A file the run writes: inside --out, so a script can never write over anything else.
std::string fileName(const json& j, std::string_view name) {
  if (!j.is_string() || j.get<std::string>().empty()) bad(inQuotes(name) + " must be a file name");
  const std::filesystem::path file(j.get<std::string>());
  // Compares whole path parts, so "a/../b.png" is refused while "a..b.png" and "shots/a.png" pass.
  bool escapes = file.has_root_path() ||
                 std::any_of(file.begin(), file.end(), [](const auto& part) { return part == ".."; });
  if (escapes)
    bad(inQuotes(name) + " must be a file name inside the output folder (no \"..\" and no absolute path)");
  return j.get<std::string>();
}

// Puts the key in front of the reason, so a drag with two targets tells which one is wrong:
// "from": "node" must be a node path.
Target targetIn(const json& step, std::string_view key) {
  try {
    return parseTarget(step);
  } catch (const std::invalid_argument& e) {
    bad(inQuotes(key) + ": " + e.what());
  }
}

// The reference points into `j`, so it is valid only as long as that object lives and is not
// changed.
const json& member(const json& j, std::string_view key, std::string_view what) {
  auto it = j.find(key);
  if (it == j.end()) bad(std::string(what) + " needs " + inQuotes(key));
  return *it;
}

// Finds the one key that names an action, then reads the step by that action's rules. Other keys
// are skipped during the search, since which ones are allowed depends on the action; the
// allowOnly() call in each branch judges them.
StepAction parseAction(const json& s) {
  static const std::set<std::string, std::less<>> actions = {
      "wait", "frames", "tap", "drag", "down", "move", "up", "cancel", "key", "dump", "screenshot", "quit"};
  std::string action;
  for (auto& [k, _] : s.items()) {
    if (!actions.contains(k)) continue;
    if (!action.empty()) bad("has two actions, " + inQuotes(action) + " and " + inQuotes(k));
    action = k;
  }
  if (action.empty()) {
    // With no action found, a misspelt one is the likely cause: {"tapp": ...} is told about
    // "tapp", and only a step that is empty or holds just a comment gets the general message.
    for (auto& [k, _] : s.items())
      if (k != "comment") bad("has an unknown key " + inQuotes(k));
    bad("has no action (wait, frames, tap, drag, down, move, up, cancel, key, dump, screenshot or quit)");
  }
  // `s` is const, and operator[] on a const object requires the key to exist; the search above has
  // made sure of that. The optional keys below are tested with contains() for the same reason.
  const json& v = s[action];

  if (action == "wait") {
    allowOnly(s, {"wait", "comment"}, "a wait step");
    return WaitStep{seconds(v, "wait")};
  }
  if (action == "frames") {
    allowOnly(s, {"frames", "comment"}, "a frames step");
    // There is no upper limit here, unlike for seconds. 0 is accepted and runs no frame.
    if (!v.is_number_integer() || v.get<int64_t>() < 0) bad("\"frames\" must be a whole number, 0 or more");
    return FramesStep{v.get<int64_t>()};
  }
  if (action == "tap") {
    allowOnly(s, {"tap", "finger", "comment"}, "a tap step");
    TapStep t{targetIn(v, "tap")};
    if (s.contains("finger")) t.finger = finger(s["finger"]);
    return t;
  }
  if (action == "drag") {
    allowOnly(s, {"drag", "comment"}, "a drag step");
    if (!v.is_object()) bad("\"drag\" must be an object with from and to");
    allowOnly(v, {"from", "to", "seconds", "finger", "hold"}, "\"drag\"");
    DragStep d{targetIn(member(v, "from", "\"drag\""), "from"), targetIn(member(v, "to", "\"drag\""), "to")};
    // Keys left out keep the defaults of DragStep: half a second of movement, finger 0 and no
    // hold.
    if (v.contains("seconds")) d.seconds = seconds(v["seconds"], "seconds");
    if (v.contains("finger")) d.finger = finger(v["finger"]);
    if (v.contains("hold")) d.hold = seconds(v["hold"], "hold");
    return d;
  }
  if (action == "down") {
    allowOnly(s, {"down", "comment"}, "a down step");
    if (!v.is_object()) bad("\"down\" must be an object with at and finger");
    allowOnly(v, {"at", "finger"}, "\"down\"");
    DownStep d{targetIn(member(v, "at", "\"down\""), "at")};
    if (v.contains("finger")) d.finger = finger(v["finger"]);
    return d;
  }
  if (action == "move") {
    // {"move": {"to": T, "seconds": s, "finger": f}} moves one finger; {"move": [{"to": T, "finger":
    // f}, ...], "seconds": s} moves several together.
    if (v.is_array()) {
      // In this form "seconds" stands beside "move" and applies to the whole group, so it is
      // allowed on the step and refused inside a finger's object.
      allowOnly(s, {"move", "seconds", "comment"}, "a move step of several fingers");
      if (v.empty()) bad("\"move\" needs at least one finger");
      MoveStep m;
      for (const json& one : v) {
        if (!one.is_object()) bad("each finger of \"move\" is an object with to and finger");
        allowOnly(one, {"to", "finger"}, "a finger of \"move\"");
        FingerMove f{targetIn(member(one, "to", "a finger of \"move\""), "to")};
        if (one.contains("finger")) f.finger = finger(one["finger"]);
        // Compared after the default is filled in, so two entries that both leave out "finger"
        // count as finger 0 moving twice.
        for (const FingerMove& earlier : m.fingers)
          if (earlier.finger == f.finger) bad("finger " + std::to_string(f.finger) + " moves twice");
        m.fingers.push_back(std::move(f));
      }
      if (s.contains("seconds")) m.seconds = seconds(s["seconds"], "seconds");
      return m;
    }
    allowOnly(s, {"move", "comment"}, "a move step");
    if (!v.is_object()) bad("\"move\" must be an object with to, seconds and finger");
    allowOnly(v, {"to", "seconds", "finger"}, "\"move\"");
    MoveStep m;
    // A single finger becomes a list of one, so the player handles both forms in the same way.
    FingerMove f{targetIn(member(v, "to", "\"move\""), "to")};
    if (v.contains("finger")) f.finger = finger(v["finger"]);
    m.fingers.push_back(std::move(f));
    if (v.contains("seconds")) m.seconds = seconds(v["seconds"], "seconds");
    return m;
  }
  if (action == "up" || action == "cancel") {
    allowOnly(s, {action == "up" ? "up" : "cancel", "comment"},
              action == "up" ? "an up step" : "a cancel step");
    if (!v.is_object()) bad(inQuotes(action) + " must be an object with finger");
    allowOnly(v, {"finger"}, inQuotes(action));
    int f = v.contains("finger") ? finger(v["finger"]) : 0;
    if (action == "up") return UpStep{f};
    return CancelStep{f};
  }
  if (action == "key") {
    allowOnly(s, {"key", "seconds", "comment"}, "a key step");
    static const std::pair<std::string_view, eng::DeviceKey> keys[] = {
        {"back", eng::DeviceKey::Back}, {"home", eng::DeviceKey::Home}, {"menu", eng::DeviceKey::Menu}};
    KeyStep k;
    bool known = false;
    // A value that is not a string matches no name and ends in the same message as an unknown
    // name.
    for (auto& [name, key] : keys)
      if (v.is_string() && v.get<std::string>() == name) {
        k.key = key;
        known = true;
      }
    if (!known) bad("\"key\" must be \"back\", \"home\" or \"menu\"");
    if (s.contains("seconds")) k.seconds = seconds(s["seconds"], "seconds");
    return k;
  }
  if (action == "dump") {
    allowOnly(s, {"dump", "under", "draw", "comment"}, "a dump step");
    DumpStep d;
    d.file = fileName(v, "dump");
    if (s.contains("under")) {
      if (!s["under"].is_string()) bad("\"under\" must be a node path");
      d.under = s["under"].get<std::string>();
    }
    if (s.contains("draw")) {
      if (!s["draw"].is_boolean()) bad("\"draw\" must be true or false");
      d.draw = s["draw"].get<bool>();
    }
    return d;
  }
  if (action == "screenshot") {
    allowOnly(s, {"screenshot", "comment"}, "a screenshot step");
    return ScreenshotStep{fileName(v, "screenshot")};
  }
  // What is left must be "quit", because each other name in `actions` has returned by now. A name
  // added to that set needs its own branch above, or it would be read as a quit step.
  allowOnly(s, {"quit", "comment"}, "a quit step");
  if (!v.is_boolean()) bad("\"quit\" must be true or false");
  return QuitStep{v.get<bool>()};
}

// Invalid UTF-8 is replaced because dump() would otherwise throw while the text for a message is
// being made. Longer text is cut to 237 bytes plus three dots, 240 in all.
std::string shortText(const json& j) {
  std::string text = j.dump(-1, ' ', false, json::error_handler_t::replace);
  return text.size() > 240 ? text.substr(0, 237) + "..." : text;
}

}  // namespace

std::string Step::label() const { return "steps[" + std::to_string(index) + "] " + text; }

Target parseTarget(const json& j) {
  if (!j.is_object())
    bad("a target must be an object: {\"node\": path}, {\"world\": [x, y]} or {\"screen\": [x, y]}");
  allowOnly(j, {"node", "world", "screen", "offset"}, "a target");
  // Counting the keys catches both mistakes at once: {} gives 0 and a target with "node" and
  // "world" gives 2.
  int kinds = int(j.contains("node")) + int(j.contains("world")) + int(j.contains("screen"));
  if (kinds != 1) bad("a target needs exactly one of \"node\", \"world\" or \"screen\"");
  Target t;
  if (j.contains("node")) {
    if (!j["node"].is_string() || j["node"].get<std::string>().empty()) bad("\"node\" must be a node path");
    t.kind = Target::Kind::Node;
    t.node = j["node"].get<std::string>();
  } else if (j.contains("world")) {
    t.kind = Target::Kind::World;
    t.point = pair(j["world"], "world");
  } else {
    t.kind = Target::Kind::Screen;
    t.point = pair(j["screen"], "screen");
  }
  // The offset is read for all three kinds, and stays (0, 0) when absent.
  if (j.contains("offset")) t.offset = pair(j["offset"], "offset");
  return t;
}

Script parseScript(const json& j) {
  if (!j.is_object() || !j.contains("steps") || !j["steps"].is_array())
    throw ScriptError("a script is an object {\"steps\": [...]}");
  for (auto& [k, _] : j.items())
    if (k != "steps" && k != "comment") throw ScriptError("the script has an unknown key " + inQuotes(k));
  Script script;
  const json& steps = j["steps"];
  for (size_t i = 0; i < steps.size(); ++i) {
    Step step;
    // The index and text are set before the try block because the handler builds its message from
    // label().
    step.index = i;
    step.text = shortText(steps[i]);
    try {
      if (!steps[i].is_object()) bad("a step must be an object such as {\"wait\": 1}");
      step.action = parseAction(steps[i]);
    } catch (const std::invalid_argument& e) {
      throw ScriptError(step.label() + ": " + e.what());
    }
    script.steps.push_back(std::move(step));
  }
  return script;
}

Script loadScript(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code overload does not throw for a missing path; it returns false, and the failed
  // open below reports it. Folders are tested separately because opening one as a stream can
  // succeed on Linux.
  if (std::filesystem::is_directory(file, ec))
    throw ScriptError("the script " + file.string() + " is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("cannot read the script " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  json j;
  try {
    j = eng::parseJson(text.str(), file.string());
  } catch (const eng::LoadError& e) {
    throw ScriptError("script " + file.string() + " is not JSON: " + e.location() + ": " + e.reason());
  }
  // The reason grows from the inside out, as in: script a.json: steps[3] {"wait":-1}: "wait" must
  // be a number of seconds...
  try {
    return parseScript(j);
  } catch (const ScriptError& e) {
    throw ScriptError("script " + file.string() + ": " + e.what());
  }
}

}  // namespace app
