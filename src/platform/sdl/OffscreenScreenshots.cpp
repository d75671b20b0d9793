/*
 * Makes an offscreen window and a renderer on the first draw or write, and reuses them for later
 * pictures. The window takes the device's screen size at that moment, and a text service joins
 * them when one can be made.
 */
#include "platform/sdl/OffscreenScreenshots.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/render/Graphics.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TextService.h"

namespace platform {

OffscreenScreenshots::OffscreenScreenshots(eng::Runtime& runtime) : runtime_(runtime) {}

OffscreenScreenshots::~OffscreenScreenshots() {
  // The reverse of the order of creation: the renderer was built on the window, so it has to go
  // before it.
  text_.reset();
  renderer_.reset();
  window_.reset();
}

SdlRenderer& OffscreenScreenshots::renderer() {
  if (!renderer_) {
    SdlWindow::Options options;
    options.offscreen = true;
    options.size = runtime_.device().screenSize();
    window_ = std::make_unique<SdlWindow>(options);
    renderer_ = std::make_unique<SdlRenderer>(*window_, runtime_, runtime_.graphics(),
                                              SdlRenderer::Options{.vsync = false});
    // A failure here costs only the texts; as renderer_ is already set, it is not tried again.
    try {
      text_ = std::make_unique<TextService>(runtime_, runtime_.graphics());
    } catch (const std::exception& e) {
      runtime_.log().error(std::string("texts are not drawn: ") + e.what());
    }
  }
  return *renderer_;
}

void OffscreenScreenshots::draw() { renderer().render(); }

void OffscreenScreenshots::writePng(const std::filesystem::path& file) {
  renderer();
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!renderer_->screenshot(file.string()))
    throw std::runtime_error("cannot write the screenshot " + file.string());
}

}  // namespace platform
