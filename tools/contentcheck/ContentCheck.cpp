#include "ContentCheck.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFile.h"

namespace contentcheck {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> jsonFiles(const fs::path& dir, bool recursive) {
  std::vector<fs::path> out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  auto take = [&](const fs::directory_entry& e) {
    if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
  };
  if (recursive)
    for (auto& e : fs::recursive_directory_iterator(dir)) take(e);
  else
    for (auto& e : fs::directory_iterator(dir)) take(e);
  std::sort(out.begin(), out.end());
  return out;
}

// A file's name for messages: its path below the content folder.
std::string nameOf(const fs::path& file, const fs::path& contentDir) {
  return fs::relative(file, contentDir).generic_string();
}

// "Effect/Smoke_Food" for content/resources/Effect/Smoke_Food.json (a stem ends at the first dot).
std::string resourcePathOf(const fs::path& file, const fs::path& resourceDir) {
  std::string name = file.filename().string();
  fs::path dir = fs::relative(file.parent_path(), resourceDir);
  return (dir / name.substr(0, name.find('.'))).lexically_normal().generic_string();
}

}  // namespace

Report checkContent(const fs::path& contentDir) {
  Report report;
  // A data folder of its own: nothing of the check touches the player's preferences.
  eng::Runtime rt({contentDir.string(), (fs::temp_directory_path() / "contentcheck").string(), 1});
  rt.log().setEnabled(false);

  auto attempt = [&](auto&& check) {
    try {
      check();
    } catch (const eng::LoadError& e) {
      report.failures.push_back(e.what());
    } catch (const std::exception& e) {
      report.failures.push_back(e.what());
    }
  };

  for (const fs::path& file : jsonFiles(contentDir / "scenes", false)) {
    ++report.scenes;
    attempt([&] {
      std::string name = nameOf(file, contentDir);
      eng::SceneFile scene(rt, eng::readJsonFile(file, name), name);
      scene.finish();  // the built roots are dropped at once: dormant, so no hook runs
    });
  }

  const fs::path resourceDir = contentDir / "resources";
  for (const fs::path& file : jsonFiles(resourceDir, true)) {
    attempt([&] {
      std::string name = nameOf(file, contentDir);
      nlohmann::json data = eng::readJsonFile(file, name);
      if (!eng::isTemplateData(data)) {
        ++report.otherJson;
        return;
      }
      ++report.templates;
      auto tpl = rt.resources().readTemplate(resourcePathOf(file, resourceDir));
      if (!tpl)
        throw eng::LoadError(name, "",
                             "a template file is named <stem>.json; this one cannot be found as \"" +
                                 resourcePathOf(file, resourceDir) + "\"");
      eng::buildTemplate(rt, *tpl);
    });
  }
  return report;
}

}  // namespace contentcheck
