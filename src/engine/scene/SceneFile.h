#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/LoadContext.h"

namespace eng {

class Node;
class Runtime;
struct Template;

// Parses JSON text; a syntax error throws LoadError whose location is "line L, column C".
nlohmann::json parseJson(std::string_view text, const std::string& file);
// Reads and parses a whole file; a file that cannot be read throws LoadError too.
nlohmann::json readJsonFile(const std::filesystem::path& path, const std::string& file);

// Builds the node trees of one scene or template file. A node is
//   {"name": "Lid", "active": true, "pos": [x, y, z], "rot": [x, y, z] (Euler degrees),
//    "scale": [x, y, z], "layer": 0, "components": [{"type": "Goods", "enabled": true, ...fields}],
//    "children": [node, ...]}
// or a template instance {"template": "Effect/Smoke_Food", ...name, active, pos, rot, scale, layer}.
// Every problem throws LoadError with the file, the JSON location and the reason.
//
// A built tree is detached from any scene and its components are dormant: place it
// (Scene::adoptRoot, Node::adoptChild), then call Node::runDeferredHooks (with all the roots of a scene
// file at once), so that every hook sees the whole file with its references resolved.
class TreeReader {
 public:
  // `templateChain` holds the templates being built around this file, to refuse one that includes
  // itself.
  TreeReader(Runtime& runtime, std::string file, std::vector<std::string> templateChain = {});

  LoadContext& context() { return ctx_; }
  // Builds the node of `data`, found at the context's current location, and its subtree.
  std::unique_ptr<Node> readNode(const nlohmann::json& data);
  // Resolves the references read so far against one root (a template: "" is the root, "A/B" below it)...
  void resolve(Node& root);
  // ...or against several roots named by the first name of each path (a scene: "Floor1/Left").
  void resolve(std::vector<Node*> roots);

 private:
  std::unique_ptr<Node> readPlainNode(const nlohmann::json& data);
  // A template whose own file is damaged is left out: an error line names the file and the place, and an
  // inactive empty node with a LeftOut stands in (named as the template's file), so the rest still loads.
  std::unique_ptr<Node> readTemplateInstance(const nlohmann::json& data);
  std::unique_ptr<Node> leftOut(const std::string& path, const LoadError& error);
  // name, active, pos, rot, scale, layer where present.
  void readNodeProperties(Node& node, const nlohmann::json& data);
  void readComponent(Node& node, const nlohmann::json& data);

  Runtime& runtime_;
  LoadContext ctx_;
  std::vector<std::string> templateChain_;
};

// A scene file, {"roots": [node, ...]}, built one root at a time so that a load can spread over frames.
class SceneFile {
 public:
  // Checks the top level; throws LoadError.
  SceneFile(Runtime& runtime, nlohmann::json data, std::string file);

  size_t rootCount() const { return data_.at("roots").size(); }
  size_t builtCount() const { return roots_.size(); }
  bool allBuilt() const { return builtCount() == rootCount(); }
  // Builds the next root.
  void buildNext();
  // Builds what is left, resolves the references and hands over the roots in file order (dormant).
  std::vector<std::unique_ptr<Node>> finish();

 private:
  nlohmann::json data_;
  TreeReader reader_;
  std::vector<std::unique_ptr<Node>> roots_;
};

// Whether parsed JSON is a template file: an object with a top-level "template" node.
bool isTemplateData(const nlohmann::json& data);
// Builds a fresh tree of a template, references resolved, components dormant.
std::unique_ptr<Node> buildTemplate(Runtime& runtime, const Template& tpl,
                                    std::vector<std::string> templateChain = {});

}  // namespace eng
