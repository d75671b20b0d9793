// The scene and template reader: a file is read into a tree, woken in a headless runtime with the game's
// component types, played for a frame and torn down.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzExpect.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/LoadContext.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace {

constexpr const char* kSceneFile = "scenes/Fuzz.json";
constexpr const char* kTemplateFile = "resources/Fuzz/Fuzz.json";

// The game's content, so that template instances in the input find the game's templates; an empty data
// folder keeps preferences in memory.
eng::Runtime::Config config() { return {DOLLHOUSE_CONTENT_DIR, "", 1}; }

void wakeScene(eng::Runtime& rt, nlohmann::json data) {
  eng::SceneFile file(rt, std::move(data), kSceneFile);
  std::vector<std::unique_ptr<eng::Node>> roots = file.finish();
  eng::Scene& scene = rt.createScene("Fuzz");
  rt.setActiveScene(scene);
  std::vector<eng::Node*> placed;
  for (auto& root : roots) placed.push_back(&scene.adoptRoot(std::move(root)));
  eng::Node::runDeferredHooks(placed);
}

void wakeTemplate(eng::Runtime& rt, nlohmann::json data) {
  for (auto& [key, _] : data.items())
    if (key != "template") return;  // the template reader refuses such a file before building it
  eng::Template tpl{"Fuzz/Fuzz", kTemplateFile, std::move(data["template"])};
  rt.resources().instantiate(tpl);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::Runtime rt(config());
  std::string file = kSceneFile;
  try {
    nlohmann::json json = eng::parseJson(text, kSceneFile);
    if (eng::isTemplateData(json)) {
      file = kTemplateFile;
      wakeTemplate(rt, std::move(json));
    } else {
      wakeScene(rt, std::move(json));
    }
    rt.step(1.0f / 60);
  } catch (const eng::LoadError& e) {
    // The file may be one of the game's templates that the input placed; it is named either way.
    fuzz::expect(!e.file().empty() && std::string_view(e.what()).find(e.file()) != std::string_view::npos,
                 std::string("the message does not name the file: ") + e.what());
  } catch (const std::exception& e) {
    fuzz::fault(std::string("unexpected exception from ") + file + ": " + e.what());
  }
  return 0;
}
