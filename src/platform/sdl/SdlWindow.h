#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/DrawListBuilder.h"
#include "platform/sdl/SvgRaster.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// No window can be shown: there is no display, or SDL could only draw off screen. The message says why
// and how to play without a window.
class NoWindowError : public std::runtime_error {
 public:
  explicit NoWindowError(const std::string& why);
};

// The game's window. It shows the game's screen (the 1920x1080 design unless the device says another
// size) scaled to fit with its shape kept, bars filling the rest; F11 switches fullscreen and back. In
// offscreen mode it uses SDL's offscreen video driver (no display needed) and is exactly the screen's
// size, for headless screenshots and benchmarks.
class SdlWindow {
 public:
  struct Options {
    glm::ivec2 size{1280, 720};  // window size; offscreen: the screen size the window is made with
    bool offscreen = false;
    bool fullscreen = false;
    std::string title = "Lift House";
    std::optional<ArgbImage> icon = std::nullopt;
  };

  // Why a window run could show nothing, before SDL is asked: no display is named (neither DISPLAY nor
  // WAYLAND_DISPLAY) and no video driver is chosen through SDL_VIDEODRIVER. None when a window may open.
  static std::optional<std::string> missingDisplay();

  // Throws NoWindowError when no window can be shown (a window was asked for, not offscreen, and SDL
  // found no display; SDL_VIDEODRIVER=offscreen asks for an unseen window on purpose), and
  // std::runtime_error with SDL's reason when the window cannot be made.
  explicit SdlWindow(const Options& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  bool offscreen() const { return offscreen_; }
  // True when nothing is seen: offscreen mode, or a window on SDL's offscreen or dummy driver.
  bool unseen() const { return unseen_; }
  bool fullscreen() const { return fullscreen_; }
  void setFullscreen(bool on);

  // Handles the window's own events: F11 toggles fullscreen. True when the event was used up.
  bool handleEvent(const SDL_Event& event);

  // Where a screen of `screen` pixels lands in an output of `output` pixels: as large as fits, centred.
  static eng::TargetMapping letterbox(glm::ivec2 screen, glm::ivec2 output);
  // A point in output pixels (SDL's mouse coordinates, origin top-left) as a screen point (origin
  // bottom-left), for touches and clicks. Points in the bars map outside the screen.
  static glm::vec2 outputToScreen(glm::vec2 output, const eng::TargetMapping& mapping);

 private:
  SDL_Window* window_ = nullptr;
  bool offscreen_ = false;
  bool unseen_ = false;
  bool fullscreen_ = false;
  // Where the window was before full screen, put back on leaving it: without a window manager X keeps
  // the full-screen geometry otherwise.
  glm::ivec2 windowedPos_{0}, windowedSize_{0};
};

}  // namespace platform
