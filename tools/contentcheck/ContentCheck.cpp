/*
 * Loads a game's content folder the way the engine does and collects what is wrong as text. Scenes
 * come first, then the JSON files below resources, each sorted into sidecar, template or other,
 * and last the clothes layout is compared with the pictures on disk. Checks of a single file
 * throw, and a wrapper turns the exception into one failure so that the next file still runs.
 * Wearable and clothes rules add their lines directly, so one file can yield several. All scenes
 * and templates share one runtime, which must outlive the trees built from it.
 */
#include "ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "WearableRules.h"
#include "dressup/ClothesData.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneFile.h"
#include "platform/sdl/PictureRaster.h"

namespace contentcheck {

namespace fs = std::filesystem;

namespace {

// A folder that does not exist gives an empty list, not an error. Only the last extension counts,
// so "Smoke.sprite.json" is listed as well. Sorting keeps the report in the same order between
// runs, which directory iteration does not promise.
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
  // For a file directly in the resource folder `dir` is ".", and normalising turns "./ClothesData"
  // into "ClothesData".
  return (dir / name.substr(0, name.find('.'))).lexically_normal().generic_string();
}

// A sprite sidecar: readable, and where it says the picture is opaque, so is every pixel of the picture
// drawn at its design size (outside the holes it names).
void checkSidecar(const fs::path& file, const std::string& name) {
  std::ifstream in(file);
  eng::SpriteSidecar facts = eng::readSpriteSidecar(in);
  // Problems are thrown, so the first one ends the check of this sidecar; `attempt` in
  // checkContent records it.
  if (!facts.problem.empty()) throw eng::LoadError(name, "", facts.problem);
  // Without the opaque claim there is nothing to hold the picture to, not even that it exists.
  if (!facts.opaque) return;
  std::string stem = file.filename().string();
  stem = stem.substr(0, stem.find('.'));
  std::optional<fs::path> picture;
  // The first extension in the engine's list that exists wins, so only one picture is checked even
  // if the stem has several.
  for (std::string_view ext : eng::SpriteCache::kExtensions)
    if (fs::path p = file.parent_path() / (stem + std::string(ext)); fs::exists(p)) {
      picture = p;
      break;
    }
  if (!picture) throw eng::LoadError(name, "", "says a picture is opaque, but there is no picture " + stem);
  auto size = eng::readPictureSize(*picture);
  if (!size) throw eng::LoadError(name, "", "the picture's size cannot be read");
  // Rounded to whole pixels and at least 1 each way: 63.6 x 0.3 becomes 64 x 1, so there is always
  // something to draw.
  glm::ivec2 pixels = glm::max(glm::ivec2(1), glm::ivec2(glm::round(*size)));
  std::string error;
  auto image = platform::rasterisePicture(*picture, pixels, {0, 0}, pixels, error);
  if (!image) throw eng::LoadError(name, "", "the picture cannot be drawn: " + error);
  auto seen = platform::seeThroughPixels(*image, facts.holes);
  if (seen.count > 0)
    throw eng::LoadError(name, "/opaque",
                         "the picture is not opaque there: " + std::to_string(seen.count) +
                             " see-through pixels outside the holes, the first at " +
                             std::to_string(seen.first.x) + ", " + std::to_string(seen.first.y));
}

// `path` is relative to the resource folder and has no extension.
bool hasPicture(const fs::path& resourceDir, const std::string& path) {
  return fs::exists(resourceDir / (path + ".svg")) || fs::exists(resourceDir / (path + ".png"));
}

// The clothes layout names only pictures that are there: each outfit's pieces, its loose and its
// hanger picture, all in its own sprite group of "yifu".
void checkClothesData(const fs::path& resourceDir, std::vector<std::string>& failures) {
  const fs::path file = resourceDir / "ClothesData.json";
  const std::string name = "resources/ClothesData.json";
  if (!fs::exists(file)) {
    // A missing layout counts as a failure only if there is a "yifu" folder, so content without
    // outfits passes.
    if (fs::is_directory(resourceDir / "yifu"))
      failures.push_back(name + ": missing, so no outfit can be worn");
    return;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  game::ClothesDataRead read = game::ReadClothesData(text);
  // Reading problems do not end the check; whatever entries were read are still compared with the
  // pictures below.
  for (const std::string& problem : read.problems) failures.push_back(name + ": " + problem);
  for (const auto& [outfit, data] : read.data.AllClothesData) {
    auto missing = [&](const std::string& what, const std::string& picture) {
      failures.push_back(name + ": outfit \"" + outfit + "\" " + what + " names the missing picture \"yifu/" +
                         picture + "\"");
    };
    for (const auto& [piece, p] : data.clothesPosDic) {
      // A piece with no sprite name is accepted as having no picture.
      if (p.sprName.empty()) continue;
      // The part before the first underscore must be the outfit's own name: for outfit "a01",
      // "a01_body" passes and "b02_body" fails. Without an underscore the whole name is compared.
      // A foreign name is reported once and not also looked up.
      if (p.sprName.substr(0, p.sprName.find('_')) != outfit)
        failures.push_back(name + ": outfit \"" + outfit + "\" piece " + std::string(eng::enumName(piece)) +
                           " names \"" + p.sprName + "\", a picture of another outfit");
      else if (!hasPicture(resourceDir, "yifu/" + p.sprName))
        missing("piece " + std::string(eng::enumName(piece)), p.sprName);
    }
    // These two are required of every outfit in the layout, whatever its pieces: "a01" needs
    // "a01_hold" and "a01_jia".
    const std::pair<const char*, const char*> own_pictures[] = {{"_hold", "its loose picture"},
                                                                {"_jia", "its hanger picture"}};
    for (auto [own, what] : own_pictures)
      if (!hasPicture(resourceDir, "yifu/" + outfit + own)) missing(what, outfit + own);
  }
}

bool isSidecar(const fs::path& file) {
  std::string name = file.filename().string();
  // ".sprite.json" has 12 characters, so a longer name is needed for the stem not to be empty.
  return name.size() > 12 && name.ends_with(".sprite.json");
}

}  // namespace

Report checkContent(const fs::path& contentDir) {
  Report report;
  // A data folder of its own: nothing of the check touches the player's preferences.
  eng::Runtime rt({contentDir.string(), (fs::temp_directory_path() / "contentcheck").string(), 1});
  rt.log().setEnabled(false);

  // Runs one file's check and turns an exception into a failure line, so a broken file cannot stop
  // the rest.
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
    // Counted before loading, so a scene that fails is still in the total.
    ++report.scenes;
    attempt([&] {
      std::string name = nameOf(file, contentDir);
      eng::SceneFile scene(rt, eng::readJsonFile(file, name), name);
      // The built roots are dropped at once: dormant, so no hook runs.
      for (const auto& root : scene.finish())
        for (const std::string& problem : wearableProblems(*root, rt.resources()))
          report.failures.push_back(name + ": " + problem);
    });
  }

  const fs::path resourceDir = contentDir / "resources";
  for (const fs::path& file : jsonFiles(resourceDir, true)) {
    attempt([&] {
      std::string name = nameOf(file, contentDir);
      // Every file is parsed before it is classified. One with broken JSON therefore becomes a
      // failure and is counted in none of the three resource totals.
      nlohmann::json data = eng::readJsonFile(file, name);
      // Sidecars are told by name and must be taken out first, before the content is tested for a
      // template.
      if (isSidecar(file)) {
        ++report.sidecars;
        checkSidecar(file, name);
        return;
      }
      if (!eng::isTemplateData(data)) {
        ++report.otherJson;
        return;
      }
      ++report.templates;
      // Read again through the resource lookup, by path, to prove that the name works as well as
      // the content. "Hat.v2.json" is looked up as "Hat", so it fails unless that resource exists.
      auto tpl = rt.resources().readTemplate(resourcePathOf(file, resourceDir));
      if (!tpl)
        throw eng::LoadError(name, "",
                             "a template file is named <stem>.json; this one cannot be found as \"" +
                                 resourcePathOf(file, resourceDir) + "\"");
      std::unique_ptr<eng::Node> built = eng::buildTemplate(rt, *tpl);
      for (const std::string& problem : wearableProblems(*built, rt.resources()))
        report.failures.push_back(name + ": " + problem);
    });
  }
  // Runs outside `attempt` because it adds its own failures. The loop above has already checked
  // the same file as plain JSON.
  checkClothesData(resourceDir, report.failures);
  return report;
}

}  // namespace contentcheck
