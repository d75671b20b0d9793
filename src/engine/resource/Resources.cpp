/*
 * Turns slash paths into files through cached folder indexes, then reads them as text or as
 * templates. A template passes through two stages: readTemplate() parses and caches the file and
 * lets LoadError out, while loadTemplate() also builds a trial tree and turns a LoadError into a
 * log line and a remembered refusal. instantiate() builds another tree, attaches it, places it and
 * then runs its hooks, in that order. The caches have no invalidation here, so a file added after
 * its folder was listed is not found.
 */
#include "engine/resource/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Runtime.h"
#include "engine/reflect/LoadContext.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// "Effect/Smoke_Food" → {"Effect", "Smoke_Food"}; "Logo" → {"", "Logo"}.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {{}, path};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

// A file's stem is its name up to the first dot, so that a sidecar ("Gaizi.sprite.json") shares the
// stem of its picture ("Gaizi.svg"); the rest is its extension.
std::pair<std::string, std::string> splitFileName(const std::string& name) {
  size_t dot = name.find('.');
  if (dot == std::string::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot)};
}

}  // namespace

Resources::Resources(Runtime& runtime, std::string contentDir)
    : runtime_(runtime), contentDir_(std::move(contentDir)) {}

Resources::~Resources() = default;

fs::path Resources::resourceDir() const { return fs::path(contentDir_) / "resources"; }

// The error code makes a folder that cannot be opened yield an empty index, which is cached like
// any other. The returned reference survives later insertions because std::map does not move its
// elements.
const Resources::FolderIndex& Resources::folder(std::string_view name) {
  if (auto it = folders_.find(name); it != folders_.end()) return it->second;
  FolderIndex index;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(resourceDir() / fs::path(name), ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string file = entry.path().filename().string();
    auto [stem, _] = splitFileName(file);
    if (stem.empty()) continue;  // hidden files
    index[stem].push_back(file);
  }
  // Directory order is unspecified; sorting makes the choice of front() in find() repeatable.
  for (auto& [_, files] : index) std::sort(files.begin(), files.end());
  return folders_.emplace(std::string(name), std::move(index)).first->second;
}

std::optional<fs::path> Resources::find(std::string_view path, std::span<const std::string_view> extensions) {
  auto [dir, stem] = splitPath(path);
  const FolderIndex& index = folder(dir);
  auto it = index.find(stem);
  if (it == index.end()) return std::nullopt;
  auto fileOf = [&, dir = dir](const std::string& name) { return resourceDir() / fs::path(dir) / name; };
  if (extensions.empty()) return fileOf(it->second.front());
  // Extensions form the outer loop, so their order beats file name order: with kTextExtensions,
  // "A.json" wins over "A.txt" in whichever order the files are stored.
  for (std::string_view ext : extensions)
    for (const std::string& name : it->second)
      if (splitFileName(name).second == ext) return fileOf(name);
  return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folderPath) {
  std::vector<std::string> stems;
  for (auto& [stem, _] : folder(folderPath)) stems.push_back(stem);
  return stems;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
  auto file = find(path, kTextExtensions);
  std::ifstream in;
  if (file) in.open(*file, std::ios::binary);
  // A file that is indexed but can no longer be opened counts as missing.
  if (!file || !in) {
    runtime_.log().debug("no text resource \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<const Template> Resources::readTemplate(std::string_view path) {
  if (auto it = templates_.find(path); it != templates_.end() && it->second) return it->second;
  auto file = find(path, kTemplateExtensions);
  if (!file) return nullptr;
  auto [dir, _] = splitPath(path);
  // generic_string() writes forward slashes on every platform, so messages name the file alike.
  std::string name = (fs::path("resources") / fs::path(dir) / file->filename()).generic_string();
  nlohmann::json data = readJsonFile(*file, name);
  LoadContext ctx(runtime_, name);
  if (!isTemplateData(data)) ctx.fail("not a template: a template file is {\"template\": node}");
  for (auto& [key, _] : data.items())
    if (key != "template") {
      LoadScope at(ctx, key);
      ctx.fail("unknown key \"" + key + "\" of a template file");
    }
  // Cached before any tree is built: being in templates_ proves the file's outer shape, not that
  // its nodes can be built. The data is moved out, so the key checks have to come first.
  auto tpl = std::make_shared<Template>(Template{std::string(path), name, std::move(data["template"])});
  templates_[std::string(path)] = tpl;
  return tpl;
}

std::shared_ptr<const Template> Resources::loadTemplate(std::string_view path) {
  if (refusedTemplates_.contains(path)) return nullptr;
  try {
    if (auto tpl = readTemplate(path)) {
      // The built tree is dropped at once; the call is here for the LoadError it may throw.
      buildTemplate(runtime_, *tpl);
      return tpl;
    }
    runtime_.log().debug("no template \"" + std::string(path) + "\"");
  } catch (const LoadError& e) {
    runtime_.log().error("left out the template \"" + std::string(path) +
                         "\", which cannot be read: " + e.what());
    // Later calls for this path return null at the top, without parsing again or repeating the
    // error line.
    refusedTemplates_.emplace(path);
  }
  return nullptr;
}

std::vector<std::shared_ptr<const Template>> Resources::loadTemplates(std::string_view folderPath) {
  std::vector<std::shared_ptr<const Template>> out;
  for (const std::string& stem : list(folderPath)) {
    std::string path = folderPath.empty() ? stem : std::string(folderPath) + "/" + stem;
    // Asking find() first avoids a misleading "no template" debug line for each stem of another
    // kind.
    if (!find(path, kTemplateExtensions)) continue;  // a picture or a sound, not a template
    if (auto tpl = loadTemplate(path)) out.push_back(std::move(tpl));
  }
  return out;
}

Node& Resources::instantiate(const Template& tpl, Node* parent, std::optional<glm::vec3> position,
                             std::optional<glm::quat> rotation) {
  // Built before anything is attached, so a LoadError leaves the parent untouched and creates no
  // scene.
  std::unique_ptr<Node> tree = buildTemplate(runtime_, tpl);
  Node* node = nullptr;
  if (parent) {
    node = &parent->adoptChild(std::move(tree));
  } else {
    Scene* scene = runtime_.sceneManager().activeScene();
    if (!scene) {
      scene = &runtime_.createScene("Untitled");
      runtime_.setActiveScene(*scene);
    }
    node = &scene->adoptRoot(std::move(tree));
  }
  // Placed after adoption, since a world position depends on the parent, and before the hooks, so
  // that they see the final place.
  if (position) node->setPosition(*position);
  if (rotation) node->setRotation(*rotation);
  node->runDeferredHooks();
  return *node;
}

Node* Resources::instantiate(std::string_view path, Node* parent, std::optional<glm::vec3> position,
                             std::optional<glm::quat> rotation) {
  auto tpl = loadTemplate(path);
  return tpl ? &instantiate(*tpl, parent, position, rotation) : nullptr;
}

}  // namespace eng
