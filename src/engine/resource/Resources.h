#pragma once
#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Runtime;
class Node;

// A node tree stored as a file, parsed once and shared; every instantiation builds a fresh copy.
struct Template {
  std::string path;     // resource path, "Effect/Smoke_Food"
  std::string file;     // file name for messages, "resources/Effect/Smoke_Food.json"
  nlohmann::json root;  // the root node's data (the file's "template" member)
};

// Assets by slash path below <content>/resources with the extension left off: "Effect/Smoke_Food" is
// the file with stem "Smoke_Food" in the folder "Effect", whatever its extension. A stem ends at the
// first dot, so "Gaizi.sprite.json" (a sidecar, extension ".sprite.json") shares the stem of "Gaizi.svg".
// Folder listings are read from disk once and cached. A missing resource gives none and a debug line
// naming the path.
class Resources {
 public:
  Resources(Runtime& runtime, std::string contentDir);
  ~Resources();
  const std::string& contentDir() const { return contentDir_; }
  std::filesystem::path resourceDir() const;

  // The extensions each kind of resource is stored with, preferred first.
  static constexpr std::string_view kTemplateExtensions[] = {".json"};
  static constexpr std::string_view kTextExtensions[] = {".json", ".txt"};

  // The file of a resource with one of the extensions (empty span: any extension), or none. Extensions
  // are compared whole: ".json" does not find "Gaizi.sprite.json".
  std::optional<std::filesystem::path> find(std::string_view path,
                                            std::span<const std::string_view> extensions = {});
  // The stems of the files directly in a folder ("" is the top), sorted, each once.
  std::vector<std::string> list(std::string_view folder);

  // A text asset (.json or .txt) as its whole text.
  std::optional<std::string> loadText(std::string_view path);

  // A template: a JSON file whose top level is {"template": {node}}. Parsed once; null if missing or
  // not a template. A file that cannot be read, or whose tree cannot be built (built once here, dormant,
  // so that it fails now and not in the middle of play), gives null for good with an error line.
  std::shared_ptr<const Template> loadTemplate(std::string_view path);
  // As loadTemplate, but a file that exists and is not a readable template throws LoadError; null
  // only when there is no such file. Scene files use it for nested templates.
  std::shared_ptr<const Template> readTemplate(std::string_view path);
  // Every template directly in a folder, in stem order.
  std::vector<std::shared_ptr<const Template>> loadTemplates(std::string_view folder);

  // Builds a new copy of the template under parent (nullptr: a root of the active scene), at a world
  // position and rotation when given (else where the template puts it), and runs its hooks once the
  // whole tree is built. Throws LoadError when the template's content is bad (the content checker
  // keeps shipped content free of that).
  Node& instantiate(const Template& tpl, Node* parent = nullptr, std::optional<glm::vec3> position = {},
                    std::optional<glm::quat> rotation = {});
  // loadTemplate + instantiate; null (and a debug line) when the template is missing.
  Node* instantiate(std::string_view path, Node* parent = nullptr, std::optional<glm::vec3> position = {},
                    std::optional<glm::quat> rotation = {});

 private:
  // Stem → file names with that stem, for one folder.
  using FolderIndex = std::map<std::string, std::vector<std::string>, std::less<>>;
  const FolderIndex& folder(std::string_view folder);

  Runtime& runtime_;
  std::string contentDir_;
  std::map<std::string, FolderIndex, std::less<>> folders_;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates_;
  std::set<std::string, std::less<>> refusedTemplates_;  // loadTemplate found them damaged
};

}  // namespace eng
