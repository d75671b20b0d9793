#pragma once
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/PngIo.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace render_test {

namespace fs = std::filesystem;

// A solid rectangle picture of w x h design pixels.
inline std::string svgRect(int w, int h, const std::string& fill, const std::string& extra = "") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" fill=\"" + fill + "\" " + extra + "/></svg>";
}

// A runtime whose content folder holds pictures the test writes, drawn through SDL's accelerated
// renderer on the offscreen video driver, one camera at the origin on the 1920x1080 design screen.
class RenderFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The GL driver stays loaded for the whole run: loading and unloading it for every test leaks
    // inside the driver, which the leak checker would blame on us.
    static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
  }

  explicit RenderFixture(glm::ivec2 windowSize = {1920, 1080}, size_t textureBudget = 128u << 20)
      : contentDir_(makeContentDir()),
        rt(eng::Runtime::Config{contentDir_.string(), contentDir_.string(), 1}),
        graphics(rt.graphics()),
        window({.size = windowSize, .offscreen = true, .title = "render test"}),
        renderer(window, rt, graphics,
                 {.vsync = false,
                  .textureBudgetBytes = textureBudget,
                  .rasterCacheFolder = contentDir_ / "cache"}) {
    rt.createScene("Main");
    camera = &rt.createNode("Camera").addComponent<eng::Camera>();
    camera->node().setPosition({0, 0, -10});
  }
  ~RenderFixture() override {
    std::error_code ec;
    fs::remove_all(contentDir_, ec);
  }

  // Writes content/resources/<path> (path with its extension).
  void writeResource(const std::string& path, const std::string& text) {
    fs::path file = contentDir_ / "resources" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  eng::SpriteRenderer& sprite(const std::string& picture, glm::vec3 pos, int order = 0,
                              eng::Node* parent = nullptr) {
    eng::Node& n = parent ? parent->addChild(picture) : rt.createNode(picture);
    n.setPosition(pos);
    auto& sr = n.addComponent<eng::SpriteRenderer>();
    sr.sprite = picture;
    sr.sortingOrder = order;
    return sr;
  }
  // Frames drawn until the raster workers have nothing left to hand in (at most a few seconds).
  void renderUntilSettled() {
    for (int i = 0; i < 400; ++i) {
      renderer.render();
      if (renderer.lastStats().pending == 0) return;
      SDL_Delay(5);
    }
    ADD_FAILURE() << "the raster workers never finished";
  }
  // The screen as drawn now; (x, y) are screen pixels from the bottom-left.
  eng::Texture2D shot() { return renderer.capture(); }

  fs::path contentDir() const { return contentDir_; }

  // Keeps a picture for a person to look at when DOLLHOUSE_TEST_SHOTS names a folder.
  static void keepShot(const eng::Texture2D& picture, const std::string& name);

 private:
  static fs::path makeContentDir() {
    static int serial = 0;
    fs::path dir = fs::temp_directory_path() /
                   ("dollhouse-render-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(dir / "resources");
    return dir;
  }
  fs::path contentDir_;

 protected:
  eng::Runtime rt;
  eng::Graphics& graphics;  // the runtime's; the renderer draws for it
  platform::SdlWindow window;
  platform::SdlRenderer renderer;
  eng::Camera* camera = nullptr;
};

inline void RenderFixture::keepShot(const eng::Texture2D& picture, const std::string& name) {
  if (const char* dir = std::getenv("DOLLHOUSE_TEST_SHOTS")) {
    fs::create_directories(dir);
    platform::savePng(picture, fs::path(dir) / (name + ".png"));
  }
}

// Colour matchers with a little room for filtering and rounding.
inline ::testing::AssertionResult near(eng::Pixel actual, eng::Pixel expected, int tolerance = 3) {
  for (int i = 0; i < 4; ++i)
    if (std::abs(int(actual[i]) - int(expected[i])) > tolerance)
      return ::testing::AssertionFailure()
             << "pixel (" << int(actual.x) << ", " << int(actual.y) << ", " << int(actual.z) << ", "
             << int(actual.w) << ") is not near (" << int(expected.x) << ", " << int(expected.y) << ", "
             << int(expected.z) << ", " << int(expected.w) << ")";
  return ::testing::AssertionSuccess();
}

inline const eng::Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

}  // namespace render_test
