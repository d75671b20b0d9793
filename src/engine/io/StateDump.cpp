/*
 * Turns the state of a running game into one JSON object and prints it as text that is easy to
 * read and compare. dumpState gathers time, scenes, camera, prefs and log, then lets a NodeWriter
 * walk the scenes depth first; writeStateDump lays the result out through printDump. Node paths
 * are built top down in NodeWriter::writeList and bottom up in dumpPath, and findNodeByDumpPath
 * takes them apart again. These three count same-named siblings in list order and leave out
 * destroyed ones, so a change to the numbering has to reach them together.
 */
#include "engine/io/StateDump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Runtime.h"
#include "engine/io/Preferences.h"
#include "engine/reflect/LoadContext.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// Floats widened to double print as 0.10000000149011612; the shortest text that reads back as the
// same float ("0.1") keeps dumps readable and comparable by eye.
double tidy(float v) {
  if (v == 0) return 0.0;  // no "-0.0"
  char buf[32];
  // Without a precision, to_chars gives the shortest text that parses back to the same float. It
  // writes no terminating zero, hence the detour through std::string before strtod reads the text
  // as a double.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::strtod(std::string(buf, end).c_str(), nullptr) : double(v);
}

nlohmann::json vec3(const glm::vec3& v) {
  nlohmann::json a = nlohmann::json::array();
  // JSON has no NaN or infinity, so null takes the place of such a component and the array keeps
  // its three entries.
  for (int i = 0; i < 3; ++i)
    a.push_back(std::isfinite(v[i]) ? nlohmann::json(tidy(v[i])) : nlohmann::json());
  return a;
}

// Field tables write floats as they are; tidy every number that is exactly a float.
void tidyNumbers(nlohmann::json& j) {
  if (j.is_number_float()) {
    double d = j.get<double>();
    // The round trip through float tells the two kinds apart: 0.10000000149011612 survives it and
    // becomes 0.1, while a double 0.1 does not survive and stays untouched.
    if (std::isfinite(d) && double(float(d)) == d) j = tidy(float(d));
  } else if (j.is_structured()) {
    for (auto& x : j) tidyNumbers(x);
  }
}

// Splits "Name[2]" into ("Name", 2); a segment without a numeric index is (segment, 0).
std::pair<std::string_view, size_t> splitIndex(std::string_view segment) {
  if (segment.size() < 3 || segment.back() != ']') return {segment, 0};
  size_t open = segment.rfind('[');
  if (open == std::string_view::npos || open == 0) return {segment, 0};
  size_t index = 0;
  auto digits = segment.substr(open + 1, segment.size() - open - 2);
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // The whole text between the brackets must be a number that fits: "Chair[1]" gives ("Chair", 1),
  // but "Chair[]", "Chair[x]" and "Chair[1x]" stay whole with index 0.
  if (ec != std::errc() || end != digits.data() + digits.size()) return {segment, 0};
  return {segment.substr(0, open), index};
}

// The nodes among which a node's name must be told apart: its siblings, or the roots of its scene.
const std::vector<std::unique_ptr<Node>>* siblingsOf(const Node& node) {
  if (node.parent()) return &node.parent()->children();
  if (node.scene()) return &node.scene()->roots();
  return nullptr;
}

std::string segmentName(const std::string& name, size_t sameNamedBefore) {
  return sameNamedBefore == 0 ? name : name + "[" + std::to_string(sameNamedBefore) + "]";
}

// Finds the live node a path segment means. The && chain lowers index only at live nodes of the
// right name: for "Chair[1]" the first Chair sees 1 and leaves 0, and the second one matches. When
// that fails and an index was split off, the full segment is tried as a literal name, so a node
// really called "Door[2]" can still be found.
Node* pick(const std::vector<std::unique_ptr<Node>>& nodes, std::string_view segment) {
  auto find = [&](std::string_view name, size_t index) -> Node* {
    for (auto& n : nodes)
      if (!n->isDestroyed() && n->name() == name && index-- == 0) return n.get();
    return nullptr;
  };
  auto [name, index] = splitIndex(segment);
  if (Node* n = find(name, index)) return n;
  return name.size() != segment.size() ? find(segment, 0) : nullptr;  // a name that holds brackets
}

double pixels(float v) { return std::round(double(v) * 100) / 100; }

// What the last drawn screen showed of a renderer: whether it was drawn in that frame and, if so, its
// rectangle (screen pixels, origin top-left as in a screenshot) and its place in the drawing order.
void writeSighting(nlohmann::json& component, const Renderer& r, int64_t screenFrame) {
  const Sighting& seen = r.sighting();
  bool drawn = screenFrame >= 0 && seen.frame == screenFrame;
  component["drawn"] = drawn;
  if (!drawn) return;
  // The sighting holds two opposite corners, while the dump gives position and size: corners (10,
  // 20) and (110, 70) become [10, 20, 100, 50].
  component["screenRect"] = {pixels(seen.rect.x), pixels(seen.rect.y), pixels(seen.rect.z - seen.rect.x),
                             pixels(seen.rect.w - seen.rect.y)};
  component["drawOrder"] = seen.order;
}

// Appends one object per listed node to an array the caller owns. The options and the array are
// held by reference, so both must outlive the writer.
class NodeWriter {
 public:
  NodeWriter(const StateDumpOptions& options, nlohmann::json& out, int64_t screenFrame)
      : options_(options), out_(out), screenFrame_(screenFrame) {}

  // Children are visited even when their parent is not listed, because a deeper path can match
  // `under` where its ancestor is too short to. A destroyed node is skipped with its whole
  // subtree.
  void writeList(const std::vector<std::unique_ptr<Node>>& nodes, const std::string& prefix) {
    std::unordered_map<std::string_view, size_t> seen;
    for (auto& n : nodes) {
      if (n->isDestroyed()) continue;
      // The count is read before it is raised, so the first Chair gets 0 and a plain name, and the
      // third gets 2 and becomes "Chair[2]".
      std::string path = prefix + "/" + segmentName(n->name(), seen[n->name()]++);
      write(*n, path);
      writeList(n->children(), path);
    }
  }

 private:
  void write(const Node& n, const std::string& path) {
    // This compares text, not whole segments: "Main/Floor1" also lets "Main/Floor10" through, and
    // an empty `under` matches every path.
    if (path.compare(0, options_.under.size(), options_.under) != 0) return;
    nlohmann::json components = nlohmann::json::array();
    for (auto& c : n.components()) {
      if (c->isDestroyed()) continue;
      nlohmann::json fields = nlohmann::json::object();
      for (const FieldInfo* f : c->type().allFields()) fields[f->name] = f->write(*c, context_);
      tidyNumbers(fields);
      nlohmann::json component = {
          {"type", c->type().name}, {"enabled", c->enabled()}, {"fields", std::move(fields)}};
      if (auto* r = dynamic_cast<const Renderer*>(c.get())) writeSighting(component, *r, screenFrame_);
      components.push_back(std::move(component));
    }
    out_.push_back({{"path", path},
                    {"active", n.activeSelf()},
                    {"activeInHierarchy", n.activeInHierarchy()},
                    {"pos", vec3(n.position())},
                    {"localPos", vec3(n.localPosition())},
                    {"rot", vec3(n.localEuler())},
                    {"scale", vec3(n.localScale())},
                    {"components", std::move(components)}});
  }

  const StateDumpOptions& options_;
  nlohmann::json& out_;
  int64_t screenFrame_;
  DumpContext context_;
};

// Keys a reader looks for first; the rest follow in alphabetical order.
constexpr std::string_view kLeadingKeys[] = {
    "frame", "time",     "drawnFrame", "scenes", "activeScene", "camera",    "prefs",  "log",
    "path",  "type",     "enabled",    "drawn",  "screenRect",  "drawOrder", "active", "activeInHierarchy",
    "pos",   "localPos", "rot",        "scale"};

size_t keyRank(std::string_view key) {
  for (size_t i = 0; i < std::size(kLeadingKeys); ++i)
    if (kLeadingKeys[i] == key) return i;
  return std::size(kLeadingKeys);
}

// Indented JSON with the leading keys first and arrays of plain values on one line ("pos": [1, 2, 0]),
// so that a dump of thousands of nodes stays easy to read and to grep.
void printDump(std::string& out, const nlohmann::json& j, int depth) {
  auto indent = [&](int d) { out.append(size_t(d), ' '); };
  auto scalar = [&](const nlohmann::json& v) {
    // Names come from content files; a stray invalid byte must not lose the whole dump.
    out += v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (j.is_object()) {
    if (j.empty()) return void(out += "{}");
    std::vector<std::pair<const std::string*, const nlohmann::json*>> items;
    for (auto& [k, v] : j.items()) items.emplace_back(&k, &v);
    // Keys outside the leading list share one rank, so the sort must be stable to keep the
    // alphabetical order in which the JSON object hands them over. In a node this puts
    // "components" after "scale".
    std::stable_sort(items.begin(), items.end(),
                     [](auto& a, auto& b) { return keyRank(*a.first) < keyRank(*b.first); });
    out += "{\n";
    for (size_t i = 0; i < items.size(); ++i) {
      indent(depth + 1);
      scalar(nlohmann::json(*items[i].first));
      out += ": ";
      printDump(out, *items[i].second, depth + 1);
      out += i + 1 < items.size() ? ",\n" : "\n";
    }
    indent(depth);
    out += "}";
  } else if (j.is_array()) {
    bool flat = std::none_of(j.begin(), j.end(), [](auto& v) { return v.is_structured(); });
    if (j.empty() || flat) {
      out += "[";
      for (size_t i = 0; i < j.size(); ++i) {
        if (i) out += ", ";
        scalar(j[i]);
      }
      return void(out += "]");
    }
    out += "[\n";
    for (size_t i = 0; i < j.size(); ++i) {
      indent(depth + 1);
      printDump(out, j[i], depth + 1);
      out += i + 1 < j.size() ? ",\n" : "\n";
    }
    indent(depth);
    out += "]";
  } else {
    scalar(j);
  }
}

}  // namespace

// Climbs from the node to its root and puts each segment in front of the path so far. Counting
// stops at the node itself, so `before` holds the live namesakes ahead of it: "Chair[1]", then
// "Floor1/Chair[1]", then "Main/Floor1/Chair[1]". A node without a scene gets a path without a
// scene name.
std::string dumpPath(const Node& node) {
  std::string path;
  for (const Node* n = &node; n; n = n->parent()) {
    size_t before = 0;
    if (auto* siblings = siblingsOf(*n))
      for (auto& s : *siblings) {
        if (s.get() == n) break;
        if (!s->isDestroyed() && s->name() == n->name()) ++before;
      }
    std::string segment = segmentName(n->name(), before);
    path = path.empty() ? segment : segment + "/" + path;
  }
  return node.scene() ? node.scene()->name() + "/" + path : path;
}

Node* findNodeByDumpPath(Runtime& runtime, std::string_view path) {
  size_t slash = path.find('/');
  // A path without a slash names a scene at most, not a node.
  if (slash == std::string_view::npos) return nullptr;
  Scene* scene = runtime.findScene(path.substr(0, slash));
  if (!scene) return nullptr;
  const std::vector<std::unique_ptr<Node>>* level = &scene->roots();
  Node* node = nullptr;
  path.remove_prefix(slash + 1);
  while (true) {
    slash = path.find('/');
    node = pick(*level, path.substr(0, slash));
    // On the last segment slash is npos and substr took all that was left, so the node found is
    // the answer. A segment that matches nothing ends the search here too, before its children
    // would be read.
    if (!node || slash == std::string_view::npos) return node;
    level = &node->children();
    path.remove_prefix(slash + 1);
  }
}

nlohmann::json dumpState(Runtime& rt, const StateDumpOptions& options) {
  nlohmann::json d = nlohmann::json::object();
  d["frame"] = rt.time().frameCount;
  // Rounds to microseconds: 1.2000000476837158 becomes 1.2.
  d["time"] = std::round(rt.time().time * 1e6) / 1e6;  // frame times add up in float steps

  nlohmann::json scenes = nlohmann::json::array();
  for (Scene* s : rt.scenes()) scenes.push_back(s->name());
  d["scenes"] = std::move(scenes);
  d["activeScene"] = options.activeScene ? nlohmann::json(*options.activeScene) : nlohmann::json();

  if (Camera* cam = Camera::main(rt))
    d["camera"] = {{"pos", vec3(cam->node().position())}, {"size", tidy(cam->orthographicSize)}};
  else
    d["camera"] = nullptr;

  d["prefs"] = rt.prefs().toJson();
  tidyNumbers(d["prefs"]);
  d["log"] = rt.log().recent();
  int64_t drawnFrame = rt.graphics().lastScreenFrame();
  d["drawnFrame"] = drawnFrame >= 0 ? nlohmann::json(drawnFrame) : nlohmann::json();

  nlohmann::json nodes = nlohmann::json::array();
  NodeWriter writer(options, nodes, rt.graphics().lastScreenFrame());
  writer.writeList(rt.persistentScene().roots(), rt.persistentScene().name());
  for (Scene* s : rt.scenes()) writer.writeList(s->roots(), s->name());
  // The writer refers to `nodes` itself, so the array may be moved away only after the last
  // writeList.
  d["nodes"] = std::move(nodes);
  return d;
}

void writeStateDump(const nlohmann::json& dump, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write the dump " + file.string());
  std::string text;
  printDump(text, dump, 0);
  out << text << '\n';
  // Buffered text may fail to reach the disk only when it is pushed out, so the stream is flushed
  // and tested again before the dump counts as written.
  out.flush();
  if (!out) throw std::runtime_error("cannot write the dump " + file.string());
}

}  // namespace eng
