#pragma once
#include <optional>
#include <string_view>

namespace eng {
class Runtime;
}

namespace platform {

class ScreenshotProvider;

// What the program needs from the outside world to play: the frame clock, outside events (touches,
// keys, the window closing) and the drawing. One implementation per backend: headless/ (no window,
// fixed time step) and sdl/ (the window). The frame loop itself belongs to the program.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::string_view name() const = 0;
  // Called once, after the runtime is made and before the first frame: hooks into its events.
  virtual void attach(eng::Runtime& runtime) = 0;
  // Called once, after the scenes are torn down and before the runtime goes: lets go of it.
  virtual void detach(eng::Runtime& runtime) {}
  // Called before each frame: reads outside events into runtime.input(). Returns false once the player
  // asked to close the game (the window closed), so the program runs the quit lifecycle and ends.
  virtual bool pollEvents(eng::Runtime& runtime) = 0;
  // The real seconds to pass to the next Runtime::step; a real-time backend waits here for its pace.
  virtual float nextFrameDelta() = 0;
  // Milliseconds the last frame spent drawing, showing it included (where a software rasteriser does
  // its work, and where vsync waits), or nullopt when this backend draws nothing.
  virtual std::optional<double> lastRenderMs() const = 0;
  // Pictures of the last drawn frame, or nullptr when this backend draws nothing.
  virtual ScreenshotProvider* screenshots() = 0;
};

}  // namespace platform
