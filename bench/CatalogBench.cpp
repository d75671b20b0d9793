// The furniture catalog's two costs a child can feel. Opening it: the panel with every entry is built
// from its template, the shown floor's section is switched in, and the thumbnails of that floor's
// entries ("ins", Floor1) are rasterised as the first frame needs them. One outline: a piece's
// pictures composed into one texture and the outline pass run over it (done once per kind).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Node.h"
#include "furniture/catalog/Banshi_Furniture_Content.h"
#include "furniture/furnitureType.h"
#include "furniture/outline/CreateTexture.h"
#include "furniture/outline/FurnitureOutlines.h"
#include "platform/sdl/PictureRaster.h"

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace {

namespace fs = std::filesystem;

std::unique_ptr<eng::Runtime> makeRuntime() {
  const fs::path data = fs::temp_directory_path() / "dollhouse-catalog-bench";
  fs::create_directories(data);
  auto rt = std::make_unique<eng::Runtime>(eng::Runtime::Config{DOLLHOUSE_CONTENT_DIR, data.string(), 1});
  rt->createScene("Main");
  return rt;
}

void BM_OpenCatalogOneTheme(benchmark::State& state) {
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
      c->SwitchRoomFurniture(game::SceneNameType::Floor1);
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
BENCHMARK(BM_OpenCatalogOneTheme)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OneOutline(benchmark::State& state) {
  // The pastel bed: its frame and its quilt, two pictures under one outline.
  auto rt = makeRuntime();
  eng::Node* piece = rt->resources().instantiate("bedroom/bedroom_ins_01");
  game::CreateTexture* ct = piece ? piece->getComponent<game::CreateTexture>() : nullptr;
  if (!ct) {
    state.SkipWithError("no bed with an outline builder");
    return;
  }
  game::FurnitureOutlines& outlines = game::FurnitureOutlines::Instance(*rt);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ct->CreateBorder());
    state.PauseTiming();
    ct->DestroyBorder();  // the last piece of the kind lets go: the next one is made afresh
    state.ResumeTiming();
  }
  state.counters["made"] = outlines.madeCount;
}
BENCHMARK(BM_OneOutline)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
