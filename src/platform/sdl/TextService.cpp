/*
 * Builds the font map, the rasteriser from it and then the picture cache over the rasteriser, an
 * order the member declarations fix. The sprite cache gets a raw pointer, and the destructor uses
 * the graphics again, so the graphics must outlive the service.
 */
#include "platform/sdl/TextService.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"

namespace platform {

eng::FontMap TextService::loadFontMap(const std::filesystem::path& contentDir, eng::Runtime& runtime) {
  try {
    return eng::FontMap::load(contentDir / kFontMapFile);
  } catch (const std::runtime_error& e) {
    runtime.log().debug(std::string(e.what()) + "; searching /usr/share/fonts instead");
    return eng::FontMap::parse(R"({"searchDirs": ["/usr/share/fonts"], "covers": "你好Aa0"})", contentDir);
  }
}

TextService::TextService(eng::Runtime& runtime, eng::Graphics& graphics)
    : graphics_(graphics),
      rasterizer_(std::make_unique<TtfTextRasterizer>(loadFontMap(runtime.config().contentDir, runtime),
                                                      runtime.log())),
      pictures_(std::make_unique<eng::TextPictures>(*rasterizer_)) {
  graphics_.sprites().setText(pictures_.get());
}

TextService::~TextService() {
  // Cleared only while it is still this service's cache: a later service on the same graphics may
  // have replaced it.
  if (graphics_.sprites().text() == pictures_.get()) graphics_.sprites().setText(nullptr);
}

}  // namespace platform
