#pragma once
#include <filesystem>

#include "platform/ScreenshotProvider.h"

namespace platform {

class SdlRenderer;

// The window's pictures for the harness: each screenshot draws the current frame and writes it.
class SdlScreenshots : public ScreenshotProvider {
 public:
  explicit SdlScreenshots(SdlRenderer& renderer) : renderer_(renderer) {}
  void draw() override;
  void writePng(const std::filesystem::path& file) override;

 private:
  SdlRenderer& renderer_;
};

}  // namespace platform
