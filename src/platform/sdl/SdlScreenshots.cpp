/*
 * Passes the harness's requests on to the renderer, and turns its false for a failed write into an
 * exception.
 */
#include "platform/sdl/SdlScreenshots.h"

#include <stdexcept>

#include "platform/sdl/SdlRenderer.h"

namespace platform {

void SdlScreenshots::draw() { renderer_.render(); }

void SdlScreenshots::writePng(const std::filesystem::path& file) {
  if (!renderer_.screenshot(file.string()))
    throw std::runtime_error("cannot write the screenshot " + file.string());
}

}  // namespace platform
