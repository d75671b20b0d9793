// Opening the furniture catalog on each themed floor (Floor2 to Floor6), as a child feels it: the panel
// with every entry is built from its template, the floor's own section is switched in, and the
// thumbnails of that section are rasterised as the first frame needs them. The castle's section is
// the fullest (50 entries).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "furniture/catalog/Banshi_Furniture_Content.h"
#include "platform/sdl/PictureRaster.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

std::unique_ptr<eng::Runtime> makeRuntime() {
  const fs::path data = fs::temp_directory_path() / "dollhouse-theme-catalog-bench";
  fs::create_directories(data);
  auto rt = std::make_unique<eng::Runtime>(eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, data.string(), 1});
  rt->createScene("Main");
  return rt;
}

void BM_OpenThemedFloorCatalog(benchmark::State& state) {
  const auto floor = game::SceneNameType(int(game::SceneNameType::Floor1) + int(state.range(0)) - 1);
  state.SetLabel(std::string("Floor") + std::to_string(state.range(0)) + " " +
                 game::Banshi_Furniture_Content::SectionOf(floor));
  const fs::path res = fs::path(DOLLHOUSE_CONTENT_DIR) / "resources";
  int thumbs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto rt = makeRuntime();
    state.ResumeTiming();
    eng::Node* panel = rt->resources().instantiate("UI/FurnitureCatalog");
    if (!panel) {
      state.SkipWithError("no catalog template");
      return;
    }
    thumbs = 0;
    for (game::Banshi_Furniture_Content* c :
         panel->getComponentsInChildren<game::Banshi_Furniture_Content>(true)) {
      c->Init();
      c->SwitchRoomFurniture(floor);
      eng::Node* section = c->nowRoomFurniturePar.get();
      if (!section) continue;
      for (auto& entry : section->children()) {
        const std::string name = entry->name();
        const fs::path file = res / name.substr(0, name.find('_')) / (name + "_thumb.svg");
        std::string error;
        auto image = platform::rasterisePicture(file, {150, 150}, {0, 0}, {150, 150}, error);
        benchmark::DoNotOptimize(image);
        ++thumbs;
      }
    }
    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
  state.counters["thumbnails"] = thumbs;
}
BENCHMARK(BM_OpenThemedFloorCatalog)->DenseRange(2, 6)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
