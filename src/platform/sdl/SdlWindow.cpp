#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

bool envSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// SDL's drivers that draw where no one sees it.
bool unseenDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void setIcon(SDL_Window* window, const ArgbImage& icon) {
  if (icon.width <= 0 || icon.height <= 0) return;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.pixels.data()), icon.width, icon.height,
                                         32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;  // the window keeps the system's icon
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

NoWindowError::NoWindowError(const std::string& why)
    : std::runtime_error("no window can be opened (" + why +
                         "); to play without a window: dollhouse --headless --monkey 1 --frames 3600, "
                         "or --headless --script FILE (see --help)") {}

std::optional<std::string> SdlWindow::missingDisplay() {
  if (envSet("SDL_VIDEODRIVER") || envSet("DISPLAY") || envSet("WAYLAND_DISPLAY")) return std::nullopt;
  return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

SdlWindow::SdlWindow(const Options& options) : offscreen_(options.offscreen) {
  if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (offscreen_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // later windows choose again
  if (!ok) {
    std::string reason = SDL_GetError();
    if (!offscreen_) throw NoWindowError("SDL finds no display: " + reason);
    throw std::runtime_error("cannot start SDL video: " + reason);
  }
  // With no display SDL falls back on its offscreen driver, and a window run would play unseen.
  unseen_ = offscreen_ || unseenDriver(SDL_GetCurrentVideoDriver());
  if (unseen_ && !offscreen_ && !unseenDriver(std::getenv("SDL_VIDEODRIVER")))
    throw NoWindowError(std::string("no display; SDL could only use its \"") + SDL_GetCurrentVideoDriver() +
                        "\" driver");
  // The GL driver is loaded once and kept until the process ends: unloading it with the last window
  // would leave its own allocations behind, which the leak checker blames on the game.
  static const bool glKept = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)glKept;

  // The renderer draws flat triangles in order and never tests depth or stencil: without those buffers
  // a software GL driver holds one screen-sized buffer less (8 MB at 1920x1080).
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  Uint32 flags = offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options.size.x), std::max(1, options.size.y), flags);
  if (!window_) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make the window: " + reason);
  }
  if (!offscreen_) {
    SDL_SetWindowMinimumSize(window_, 320, 180);
    if (options.icon) setIcon(window_, *options.icon);
    if (options.fullscreen) setFullscreen(true);
  }
}

SdlWindow::~SdlWindow() {
  // SDL's video stays started until the process ends: stopping it unloads the GL driver, whose own
  // allocations would then show up as leaks of the game.
  SDL_DestroyWindow(window_);
}

void SdlWindow::setFullscreen(bool on) {
  if (offscreen_ || on == fullscreen_) return;
  if (on) {
    SDL_GetWindowPosition(window_, &windowedPos_.x, &windowedPos_.y);
    SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
  }
  // On X the window covers its display itself, without a border: SDL's full screen there asks the
  // window manager, and on an X server without one the window keeps its size while SDL draws for the
  // whole display (the picture is cut off), and leaving it does not bring the window back.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0) {
    SDL_Rect bounds{};
    if (on && SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
    SDL_SetWindowBordered(window_, on ? SDL_FALSE : SDL_TRUE);
    if (on) {
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
      SDL_RaiseWindow(window_);
    } else {
      SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
      SDL_SetWindowPosition(window_, windowedPos_.x, windowedPos_.y);
    }
    fullscreen_ = on;
    return;
  }
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullscreen_ = on;
  if (!on) {
    SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
    SDL_SetWindowPosition(window_, windowedPos_.x, windowedPos_.y);
  }
}

bool SdlWindow::handleEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
    setFullscreen(!fullscreen_);
    return true;
  }
  return false;
}

eng::TargetMapping SdlWindow::letterbox(glm::ivec2 screen, glm::ivec2 output) {
  eng::TargetMapping m;
  m.size = glm::max(screen, glm::ivec2(1));
  glm::vec2 s(m.size), o(glm::max(output, glm::ivec2(1)));
  m.scale = std::min(o.x / s.x, o.y / s.y);
  m.offset = glm::floor((o - s * m.scale) * 0.5f);
  return m;
}

glm::vec2 SdlWindow::outputToScreen(glm::vec2 output, const eng::TargetMapping& m) {
  glm::vec2 p = (output - m.offset) / m.scale;
  return {p.x, float(m.size.y) - p.y};
}

}  // namespace platform
