/*
 * Turns the JSON of scene and template files into detached node trees. Text goes through
 * parseJson, which makes a syntax error a LoadError with line and column; a TreeReader then walks
 * the parsed nodes recursively and keeps its current place in a LoadContext for error messages. A
 * template instance calls buildTemplate, which starts another TreeReader with its own context, so
 * references inside a template are settled before its tree joins the outer one. References wait in
 * the context until resolve, which must follow the reading: SceneFile builds its roots one by one
 * and resolves them together in finish.
 */
#include "engine/scene/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resource/Resources.h"
#include "engine/scene/LeftOut.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

using nlohmann::json;

// The keys a template instance may set on the instance's root.
constexpr std::string_view kNodePropertyKeys[] = {"name", "active", "pos", "rot", "scale", "layer"};

// Both kinds of node accept these keys. A key added to the list needs a branch in
// readNodeProperties too, or files could set it without effect.
bool isNodeProperty(std::string_view key) {
  return std::find(std::begin(kNodePropertyKeys), std::end(kNodePropertyKeys), key) !=
         std::end(kNodePropertyKeys);
}

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// `value` comes in as the starting value that the codec reads into. The key must be present, since
// data.at would throw nlohmann's own exception instead of a LoadError; callers check with contains
// first.
template <class T>
T readValue(const json& data, const char* key, T value, LoadContext& ctx) {
  LoadScope at(ctx, key);
  FieldCodec<T>::read(value, data.at(key), ctx);
  return value;
}

}  // namespace

// ---- JSON

namespace {

// Finds where a parse stopped. A number too large for a double throws out_of_range, which carries no
// place of its own; reading the text again without building anything gives the place.
struct ErrorPlace : json::json_sax_t {
  size_t byte = 0;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // `position` is just past the token that failed; the place given is where the token begins.
  bool parse_error(std::size_t position, const std::string& token, const json::exception&) override {
    // For "[1e999]" the position is 6 and the token has 5 characters, so the place is 6 - 5 + 1 =
    // 2, where the number begins.
    byte = position >= token.size() ? position - token.size() + 1 : position;
    return false;
  }
};

// `byte` counts from 1 and points at the character that could not be read.
[[noreturn]] void badJson(std::string_view text, size_t byte, std::string reason, const std::string& file) {
  size_t end = std::min<size_t>(byte > 0 ? byte - 1 : 0, text.size());
  size_t line = 1 + std::count(text.begin(), text.begin() + end, '\n');
  size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
  size_t column = lineStart == std::string_view::npos || end == 0 ? end + 1 : end - lineStart;
  // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 1, column 2: why".
  if (size_t colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
  // ...or "[json.exception.out_of_range.406] number overflow parsing '1e999'".
  else if (size_t bracket = reason.find("] "); bracket != std::string::npos)
    reason = reason.substr(bracket + 2);
  throw LoadError(file, "line " + std::to_string(line) + ", column " + std::to_string(column),
                  "bad JSON: " + reason);
}

}  // namespace

json parseJson(std::string_view text, const std::string& file) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    badJson(text, e.byte, e.what(), file);
  } catch (const json::out_of_range& e) {
    ErrorPlace place;
    json::sax_parse(text.begin(), text.end(), &place);
    badJson(text, place.byte, e.what(), file);
  }
}

json readJsonFile(const std::filesystem::path& path, const std::string& file) {
  // Binary mode leaves the bytes untranslated, so error places count what is on disk. An empty
  // file is read as empty text and then fails in parseJson as bad JSON.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(file, "", "cannot read the file " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return parseJson(text.str(), file);
}

// ---- TreeReader

TreeReader::TreeReader(Runtime& runtime, std::string file, std::vector<std::string> templateChain)
    : runtime_(runtime), ctx_(runtime, std::move(file)), templateChain_(std::move(templateChain)) {}

// The "template" key alone picks the kind, so an instance that also lists components or children
// is refused by readTemplateInstance.
std::unique_ptr<Node> TreeReader::readNode(const json& data) {
  if (!data.is_object()) ctx_.fail("expected a node object");
  return data.contains("template") ? readTemplateInstance(data) : readPlainNode(data);
}

// Unknown keys are refused before the node is made. If something fails later, the unique_ptr
// destroys the partly built subtree while the error travels up.
std::unique_ptr<Node> TreeReader::readPlainNode(const json& data) {
  for (auto& [key, _] : data.items())
    if (!isNodeProperty(key) && key != "components" && key != "children") {
      LoadScope at(ctx_, key);
      ctx_.fail("unknown key " + inQuotes(key) + " of a node");
    }
  if (!data.contains("name")) ctx_.fail("a node needs a \"name\"");

  auto node = std::make_unique<Node>(runtime_, std::string());
  readNodeProperties(*node, data);

  if (auto it = data.find("components"); it != data.end()) {
    LoadScope at(ctx_, "components");
    if (!it->is_array()) ctx_.fail("expected an array of components");
    for (size_t i = 0; i < it->size(); ++i) {
      LoadScope item(ctx_, std::to_string(i));
      readComponent(*node, (*it)[i]);
    }
  }
  if (auto it = data.find("children"); it != data.end()) {
    LoadScope at(ctx_, "children");
    if (!it->is_array()) ctx_.fail("expected an array of nodes");
    for (size_t i = 0; i < it->size(); ++i) {
      LoadScope item(ctx_, std::to_string(i));
      node->adoptChild(readNode((*it)[i]));
    }
  }
  return node;
}

std::unique_ptr<Node> TreeReader::readTemplateInstance(const json& data) {
  for (auto& [key, _] : data.items())
    if (!isNodeProperty(key) && key != "template") {
      LoadScope at(ctx_, key);
      ctx_.fail("unknown key " + inQuotes(key) +
                " of a template instance (it may set name, active, pos, rot, "
                "scale and layer)");
    }
  std::string path = readValue<std::string>(data, "template", {}, ctx_);
  std::unique_ptr<Node> root;
  {
    LoadScope at(ctx_, "template");
    // The chain holds the path of each template being built around this file. If A holds B and B
    // holds A, the reader of B has the chain {A, B} and fails at the inner A; the reader of A
    // catches that error, which names B's file, and leaves B out.
    if (std::find(templateChain_.begin(), templateChain_.end(), path) != templateChain_.end())
      ctx_.fail("template " + inQuotes(path) + " contains itself");
    // A wrong template name is a mistake in this file, so it is checked outside the try block and
    // stops the load.
    if (!runtime_.resources().find(path, Resources::kTemplateExtensions))
      ctx_.fail("no template " + inQuotes(path) + " below resources/");
    try {
      auto tpl = runtime_.resources().readTemplate(path);
      // This error carries the current file's name, so the catch below passes it on instead of
      // leaving the template out.
      if (!tpl) ctx_.fail("no template " + inQuotes(path) + " below resources/");
      root = buildTemplate(runtime_, *tpl, templateChain_);
    } catch (const LoadError& e) {
      // The template's own file is damaged (the mistake is not in this file): one piece is lost rather
      // than the whole file.
      if (e.file() == ctx_.file()) throw;
      root = leftOut(path, e);
    }
  }
  // Applied after the template is built, so the instance's values win over those of the template's
  // root, and keys it doesn't set keep the template's values.
  readNodeProperties(*root, data);
  return root;
}

std::unique_ptr<Node> TreeReader::leftOut(const std::string& path, const LoadError& error) {
  runtime_.log().error(ctx_.file() + ": at " + ctx_.location() + ": left out the template " + inQuotes(path) +
                       ", which cannot be read: " + error.what());
  // "Effect/Smoke_Food" gives "Smoke_Food". Without a slash, rfind returns npos, npos + 1 wraps to
  // 0, and the whole path is the name.
  auto node = std::make_unique<Node>(runtime_, path.substr(path.rfind('/') + 1));
  node->setActive(false);
  auto& mark = static_cast<LeftOut&>(node->addComponent(std::make_unique<LeftOut>(), Node::Hooks::Defer));
  mark.templatePath = path;
  mark.reason = error.what();
  return node;
}

// An absent key leaves the node untouched, which is what lets a template instance override some
// properties and keep the rest.
void TreeReader::readNodeProperties(Node& node, const json& data) {
  if (data.contains("name")) node.setName(readValue<std::string>(data, "name", {}, ctx_));
  if (data.contains("active")) node.setActive(readValue<bool>(data, "active", true, ctx_));
  if (data.contains("pos"))
    node.setLocalPosition(readValue<glm::vec3>(data, "pos", node.localPosition(), ctx_));
  if (data.contains("rot")) node.setLocalEuler(readValue<glm::vec3>(data, "rot", glm::vec3(0), ctx_));
  if (data.contains("scale"))
    node.setLocalScale(readValue<glm::vec3>(data, "scale", node.localScale(), ctx_));
  if (data.contains("layer")) node.setLayer(readValue<int>(data, "layer", node.layer(), ctx_));
}

// "type" is looked up first because it decides which fields exist. Hooks are deferred since the
// component joins the node before its fields are filled.
void TreeReader::readComponent(Node& node, const json& data) {
  if (!data.is_object()) ctx_.fail("expected a component object {\"type\": ...}");
  if (!data.contains("type")) ctx_.fail("a component needs a \"type\"");
  std::string typeName = readValue<std::string>(data, "type", {}, ctx_);
  const TypeInfo* type = TypeRegistry::find(typeName);
  {
    LoadScope at(ctx_, "type");
    if (!type) ctx_.fail("unknown component type " + inQuotes(typeName));
    if (!type->create) ctx_.fail("component type " + inQuotes(typeName) + " cannot be made (it is abstract)");
  }
  Component& component = node.addComponent(type->create(runtime_), Node::Hooks::Defer);
  if (data.contains("enabled")) component.setEnabled(readValue<bool>(data, "enabled", true, ctx_));
  // nlohmann::json keeps object keys sorted, so fields are read in alphabetical order, not in the
  // order of the file.
  for (auto& [key, value] : data.items()) {
    if (key == "type" || key == "enabled") continue;
    LoadScope at(ctx_, key);
    const FieldInfo* field = type->findField(key);
    if (!field) ctx_.fail("unknown field " + inQuotes(key) + " of " + typeName);
    field->read(component, value, ctx_);
  }
}

void TreeReader::resolve(Node& root) {
  ctx_.setRoot(&root);
  ctx_.runFixups();
}

// Clears the single root first, so that paths are looked up by root name. The pointers stay good
// when the caller later moves the owning unique_ptrs, as the nodes themselves don't move.
void TreeReader::resolve(std::vector<Node*> roots) {
  ctx_.setRoot(nullptr);
  ctx_.setRoots(std::move(roots));
  ctx_.runFixups();
}

// ---- SceneFile

SceneFile::SceneFile(Runtime& runtime, json data, std::string file)
    : data_(std::move(data)), reader_(runtime, std::move(file)) {
  LoadContext& ctx = reader_.context();
  if (!data_.is_object()) ctx.fail("a scene file is an object {\"roots\": [node, ...]}");
  for (auto& [key, _] : data_.items())
    if (key != "roots") {
      LoadScope at(ctx, key);
      ctx.fail("unknown key " + inQuotes(key) + " of a scene file");
    }
  // rootCount and buildNext use data_.at("roots") without a check of their own and rely on this
  // one. An empty array is accepted.
  auto it = data_.find("roots");
  if (it == data_.end()) ctx.fail("a scene file needs \"roots\"");
  LoadScope at(ctx, "roots");
  if (!it->is_array()) ctx.fail("expected an array of nodes");
}

void SceneFile::buildNext() {
  // SceneManager::advance calls buildNext before it asks allBuilt, so a scene with no roots
  // arrives here with nothing to build.
  if (allBuilt()) return;
  LoadContext& ctx = reader_.context();
  LoadScope roots(ctx, "roots");
  // The number of roots built so far is also the index of the next one. If readNode throws,
  // nothing is added and the count stays.
  LoadScope item(ctx, std::to_string(roots_.size()));
  roots_.push_back(reader_.readNode(data_.at("roots").at(roots_.size())));
}

std::vector<std::unique_ptr<Node>> SceneFile::finish() {
  while (!allBuilt()) buildNext();
  std::vector<Node*> roots;
  for (auto& r : roots_) roots.push_back(r.get());
  // Resolving waits for the last root because a reference may name a root that comes later in the
  // file.
  reader_.resolve(std::move(roots));
  // Leaves roots_ empty, so builtCount drops back to 0 and a second finish would build the scene
  // again. Call it once, then drop the object.
  return std::move(roots_);
}

// ---- templates

bool isTemplateData(const json& data) { return data.is_object() && data.contains("template"); }

std::unique_ptr<Node> buildTemplate(Runtime& runtime, const Template& tpl,
                                    std::vector<std::string> templateChain) {
  // The template's own path joins the chain before its nodes are read, so a direct self-reference
  // is caught as well.
  templateChain.push_back(tpl.path);
  TreeReader reader(runtime, tpl.file, std::move(templateChain));
  std::unique_ptr<Node> root;
  {
    // The root node sits under "template" in the file, so error locations start there.
    LoadScope at(reader.context(), "template");
    root = reader.readNode(tpl.root);
  }
  // Must happen here: the pending references live in the reader's context, which ends with this
  // function.
  reader.resolve(*root);
  return root;
}

}  // namespace eng
