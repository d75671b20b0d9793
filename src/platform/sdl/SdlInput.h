#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/DrawListBuilder.h"

struct SDL_Window;
union SDL_Event;

namespace eng {
class Runtime;
}

namespace platform {

// Where SDL's window coordinates land on the game's screen (pixels, origin bottom-left).
struct ScreenMapping {
  glm::vec2 windowSize{1920, 1080};  // window coordinates: mouse positions, and what a touch's 0..1 spans
  glm::vec2 pixelSize{1920, 1080};   // the window's drawable pixels (more on a high-density display)
  eng::TargetMapping screen;         // where the screen lands in those pixels (SdlWindow::letterbox)

  glm::vec2 toScreen(glm::vec2 windowPoint) const;
  // A window exactly the size of the screen.
  static ScreenMapping identity(glm::ivec2 size);
  // The window as it is now, showing a screen of `screenSize` pixels letterboxed.
  static ScreenMapping ofWindow(SDL_Window* window, glm::ivec2 screenSize);
};

// Turns SDL's events into the runtime's input and lifecycle: fingers and the left mouse button (as one
// more finger) become touches on the screen, Escape / Android back, Home and Menu become device keys,
// focus changes cancel every touch and tell the components, closing the window asks the game to quit.
// Touch ids are small numbers, the lowest free one first, so a lone finger or the mouse is finger 0.
class SdlInput {
 public:
  struct Options {
    // The game's screen takes the window's size whenever it changes (bars only where the shapes of
    // screen and window cannot match, as on high-density displays). Off: the screen keeps its size and
    // the window letterboxes it.
    bool screenFollowsWindow = true;
  };
  // The mapping is asked for at each event, so that it follows the window and the screen size.
  using MappingSource = std::function<ScreenMapping()>;

  explicit SdlInput(MappingSource mapping) : SdlInput(std::move(mapping), Options{}) {}
  SdlInput(MappingSource mapping, Options options) : mapping_(std::move(mapping)), options_(options) {}

  // Feeds one event to the runtime; true when it was one of the events above.
  bool handle(const SDL_Event& event, eng::Runtime& runtime);
  // Fingers (the mouse included) down now.
  int pointersDown() const { return static_cast<int>(down_.size()); }
  bool focused() const { return focused_; }

 private:
  struct Pointer {
    bool mouse = false;
    int64_t touchId = 0, fingerId = 0;  // SDL's, for a finger
    int id = 0;                         // the game's finger id
  };
  struct Release {
    int id;
    int64_t frame;
  };
  Pointer* findFinger(int64_t touchId, int64_t fingerId);
  Pointer* findMouse();
  int freeId(const eng::Runtime& runtime) const;
  void press(eng::Runtime& runtime, Pointer pointer, glm::vec2 window);
  void lift(eng::Runtime& runtime, Pointer* pointer, glm::vec2 window);
  void cancelAll(eng::Runtime& runtime);
  void setFocus(eng::Runtime& runtime, bool focused);

  MappingSource mapping_;
  Options options_;
  std::vector<Pointer> down_;
  std::vector<Release> released_;  // ids lifted in the current frame: not handed out again before the next
  bool focused_ = true;
};

}  // namespace platform
