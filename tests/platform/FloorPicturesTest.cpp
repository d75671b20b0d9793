// The game's own floors drawn through SDL's accelerated renderer on the offscreen video driver: leaving
// out what opaque pictures hide (the walls, the bleeds, the skies the art states as opaque) and preparing
// only the pictures near the view draw the very same screen as drawing everything.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "platform/sdl/PngIo.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace {

namespace fs = std::filesystem;

struct FloorCase {
  game::SceneNameType floor;
  const char* name;
};

class FloorPicturesTest : public ::testing::TestWithParam<FloorCase> {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Kept loaded for the whole run, as the other render tests keep it.
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
  }

  // Removes the folder once everything that writes into it (the saves, the raster cache) is gone:
  // declared first, it is destroyed last.
  struct Folder {
    fs::path path = fs::temp_directory_path() / ("dollhouse-floor-pictures-" + std::to_string(::getpid()));
    ~Folder() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } folder;
  const fs::path& dir = folder.path;
  eng::Runtime rt{
      eng::Runtime::Config{DOLLHOUSE_TEST_CONTENT, (fs::remove_all(dir), (dir / "data").string()), 1}};
  platform::SdlWindow window{{.size = {1920, 1080}, .offscreen = true, .title = "floor pictures"}};
  platform::SdlRenderer renderer{
      window, rt, rt.graphics(), {.vsync = false, .rasterCacheFolder = dir / "cache", .autoScale = false}};

  // Drawn until every picture in view is made (a picture drawn before it is ready is waited for, so
  // one frame would do; the settling keeps the comparison clear of that).
  eng::Texture2D settledShot() {
    for (int i = 0; i < 400; ++i) {
      renderer.render();
      if (renderer.lastStats().pending == 0) break;
      SDL_Delay(5);
    }
    return renderer.capture();
  }
};

// Keeps a picture for a person to look at when DOLLHOUSE_TEST_SHOTS names a folder.
void keepShot(const eng::Texture2D& picture, const std::string& name) {
  if (const char* shots = std::getenv("DOLLHOUSE_TEST_SHOTS")) {
    fs::create_directories(shots);
    platform::savePng(picture, fs::path(shots) / (name + ".png"));
  }
}

TEST_P(FloorPicturesTest, LeavingOutHiddenPicturesDrawsTheSameScreen) {
  rt.log().setEnabled(false);
  rt.sceneManager().loadScene("Main", eng::LoadMode::Single);
  for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
  game::DontDestory::Instance(rt).EnableScene(GetParam().floor);
  for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
  eng::Node* root = game::MyGlobal::Instance(rt).ActiveScene_Tf();
  ASSERT_NE(root, nullptr);
  eng::Node* left = root->find("Left");
  eng::Node* right = root->find("Right");
  ASSERT_TRUE(left && right);
  eng::Camera* camera = eng::Camera::main(rt);
  ASSERT_NE(camera, nullptr);
  glm::vec3 at = camera->node().position();
  double culledSum = 0, allSum = 0;
  // The left end, the middle and the right end: jumps far beyond the pictures prepared ahead.
  for (float share : {0.0f, 0.5f, 1.0f}) {
    at.x = left->position().x + (right->position().x - left->position().x) * share;
    camera->node().setPosition(at);
    renderer.setCullHidden(true);
    eng::Texture2D culled = settledShot();
    renderer.setCullHidden(false);
    eng::Texture2D everything = settledShot();
    eng::DrawListBuilder builder(rt, rt.graphics().sprites());
    auto drawnArea = [&] {  // triangles' pixels, wherever they fall
      double area = 0;
      for (const eng::DrawPass& pass : builder.build(eng::TargetMapping::identity({1920, 1080})).passes)
        for (size_t i = 0; i + 2 < pass.vertices.size(); i += 3) {
          glm::vec2 a = pass.vertices[i].position, b = pass.vertices[i + 1].position,
                    c = pass.vertices[i + 2].position;
          area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
      return area;
    };
    double drawnCulled = drawnArea();
    builder.setCullHidden(false);
    double drawnAll = drawnArea();
    std::string where = std::string(GetParam().name) + "_" + std::to_string(int(share * 100));
    keepShot(culled, where);
    EXPECT_LE(drawnCulled, drawnAll) << where;
    culledSum += drawnCulled, allSum += drawnAll;
    int differing = 0;
    glm::ivec2 first{-1};
    for (int y = 0; y < culled.height(); ++y)
      for (int x = 0; x < culled.width(); ++x) {
        eng::Pixel a = culled.getPixel(x, y), b = everything.getPixel(x, y);
        for (int c = 0; c < 4; ++c)
          if (std::abs(int(a[c]) - int(b[c])) > 2) {
            if (differing++ == 0) first = {x, y};
            break;
          }
      }
    EXPECT_EQ(differing, 0) << where << ": the first differing pixel at " << first.x << ", " << first.y;
  }
  EXPECT_LT(culledSum, allSum * 0.9) << "the walls hide a part of what lies behind them";
}

INSTANTIATE_TEST_SUITE_P(EveryFloor, FloorPicturesTest,
                         ::testing::Values(FloorCase{game::SceneNameType::Floor1, "Floor1"},
                                           FloorCase{game::SceneNameType::Floor2, "Floor2"},
                                           FloorCase{game::SceneNameType::Floor3, "Floor3"},
                                           FloorCase{game::SceneNameType::Floor4, "Floor4"},
                                           FloorCase{game::SceneNameType::Floor5, "Floor5"},
                                           FloorCase{game::SceneNameType::Floor6, "Floor6"}),
                         [](const ::testing::TestParamInfo<FloorCase>& info) { return info.param.name; });

}  // namespace
