#pragma once
#include <filesystem>
#include <memory>

#include "platform/ScreenshotProvider.h"

namespace eng {
class Runtime;
}

namespace platform {

class SdlWindow;
class SdlRenderer;
class TextService;

// Screenshots of a run without a window: the first picture asked for starts SDL's offscreen video
// driver (no display needed) with a renderer the size of the game's screen; each picture draws the
// frame as it stands and writes it.
class OffscreenScreenshots : public ScreenshotProvider {
 public:
  explicit OffscreenScreenshots(eng::Runtime& runtime);
  ~OffscreenScreenshots() override;
  void draw() override;
  void writePng(const std::filesystem::path& file) override;

 private:
  SdlRenderer& renderer();

  eng::Runtime& runtime_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<TextService> text_;
};

}  // namespace platform
