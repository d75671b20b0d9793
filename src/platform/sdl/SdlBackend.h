#pragma once
#include <chrono>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Backend.h"

namespace platform {

class SdlWindow;
class SdlRenderer;
class SdlInput;
class SdlScreenshots;
class TextService;

// Plays in a window: SDL's events become touches and keys, each frame is drawn by the SDL renderer,
// sounds go to SDL_mixer (or the virtual clock when no sound device opens). The frame time is the real
// time between frames, paced by the display's refresh and never faster than the game's 60 frames a
// second (a window nobody sees, SDL_VIDEODRIVER=offscreen, would otherwise spin).
class SdlBackend : public Backend {
 public:
  struct Options {
    bool fullscreen = false;
    std::optional<glm::ivec2> size;  // the window's size (default 1280x720)
  };
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // The window's title in the device's language.
  static std::string_view title(std::string_view language);
  explicit SdlBackend(Options options);
  ~SdlBackend() override;

  std::string_view name() const override { return "window"; }
  void attach(eng::Runtime& runtime) override;
  void detach(eng::Runtime& runtime) override;
  bool pollEvents(eng::Runtime& runtime) override;
  float nextFrameDelta() override;
  std::optional<double> lastRenderMs() const override;
  std::optional<double> lastPresentMs() const override;
  ScreenshotProvider* screenshots() override;

 private:
  using Clock = std::chrono::steady_clock;
  Options options_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<TextService> text_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<SdlScreenshots> screenshots_;
  std::optional<Clock::time_point> lastFrame_;
};

}  // namespace platform
