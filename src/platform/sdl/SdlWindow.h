#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/render/DrawListBuilder.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The game's window. It shows the game's screen (the 1920x1080 design unless the device says another
// size) scaled to fit with its shape kept, bars filling the rest; F11 switches fullscreen. In offscreen
// mode it uses SDL's offscreen video driver (no display needed) and is exactly the screen's size, for
// headless screenshots and benchmarks.
class SdlWindow {
 public:
  struct Options {
    glm::ivec2 size{1280, 720};  // window size; offscreen: the screen size the window is made with
    bool offscreen = false;
    bool fullscreen = false;
    std::string title = "Dollhouse";
  };

  // Throws std::runtime_error with SDL's reason when no window can be made.
  explicit SdlWindow(const Options& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  bool offscreen() const { return offscreen_; }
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
  bool fullscreen_ = false;
};

}  // namespace platform
