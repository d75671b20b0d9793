#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

SdlWindow::SdlWindow(const Options& options) : offscreen_(options.offscreen) {
  if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (offscreen_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // later windows choose again
  if (!ok) throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
  // The GL driver is loaded once and kept until the process ends: unloading it with the last window
  // would leave its own allocations behind, which the leak checker blames on the game.
  static const bool glKept = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)glKept;

  Uint32 flags = offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  if (options.fullscreen && !offscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             std::max(1, options.size.x), std::max(1, options.size.y), flags);
  if (!window_) {
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("cannot make the window: " + reason);
  }
  fullscreen_ = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (!offscreen_) SDL_SetWindowMinimumSize(window_, 320, 180);
}

SdlWindow::~SdlWindow() {
  // SDL's video stays started until the process ends: stopping it unloads the GL driver, whose own
  // allocations would then show up as leaks of the game.
  SDL_DestroyWindow(window_);
}

void SdlWindow::setFullscreen(bool on) {
  if (offscreen_ || on == fullscreen_) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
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
