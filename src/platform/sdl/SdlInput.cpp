/*
 * Each SDL event enters through handle, which looks up the touch it belongs to in down_ and then
 * starts, moves or ends that touch in the runtime's input. Positions are first brought to window
 * coordinates and pass through a freshly fetched mapping. down_ holds the touches in progress, and
 * released_ remembers ids given up during the current frame, so press can pick an id that the game
 * has not just seen end. Losing focus empties down_, after which late motions and lifts of those
 * touches find no entry and change nothing.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "platform/sdl/SdlWindow.h"

namespace platform {

// ---- the mapping

glm::vec2 ScreenMapping::toScreen(glm::vec2 windowPoint) const {
  // Window points become drawable pixels first, because the letterbox is measured in pixels: in a
  // 1280x720 window with 2560x1440 pixels, point (640, 360) becomes (1280, 720). The lower bound
  // of 1 keeps a window of size zero from dividing by zero.
  glm::vec2 pixels = windowPoint * pixelSize / glm::max(windowSize, glm::vec2(1));
  return SdlWindow::outputToScreen(pixels, screen);
}

ScreenMapping ScreenMapping::identity(glm::ivec2 size) {
  return {glm::vec2(size), glm::vec2(size), eng::TargetMapping::identity(size)};
}

ScreenMapping ScreenMapping::ofWindow(SDL_Window* window, glm::ivec2 screenSize) {
  glm::ivec2 points{1}, pixels{1};
  SDL_GetWindowSize(window, &points.x, &points.y);
  SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
  return {glm::vec2(points), glm::vec2(pixels), SdlWindow::letterbox(screenSize, pixels)};
}

// ---- events

namespace {

// Scancodes name the key's place on the keyboard, so the result does not depend on the layout.
// Without a value, handle reports the key as not its own.
std::optional<eng::DeviceKey> deviceKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return eng::DeviceKey::Back;
    case SDL_SCANCODE_HOME:
    case SDL_SCANCODE_AC_HOME:
      return eng::DeviceKey::Home;
    case SDL_SCANCODE_MENU:
    case SDL_SCANCODE_APPLICATION:
      return eng::DeviceKey::Menu;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Both ids must match, as a finger id is only distinct within its touch device. The result points
// into down_ and is good only until that vector next grows or shrinks.
SdlInput::Pointer* SdlInput::findFinger(int64_t touchId, int64_t fingerId) {
  for (auto& p : down_)
    if (!p.mouse && p.touchId == touchId && p.fingerId == fingerId) return &p;
  return nullptr;
}

SdlInput::Pointer* SdlInput::findMouse() {
  for (auto& p : down_)
    if (p.mouse) return &p;
  return nullptr;
}

int SdlInput::freeId(const eng::Runtime& runtime) const {
  // An id lifted in this frame is not reused before the game has seen it end.
  int64_t frame = runtime.time().frameCount;
  // Ends at the latest once the id exceeds those in both lists: with 0 and 2 down and 1 lifted in
  // this frame, the answer is 3.
  for (int id = 0;; ++id) {
    bool taken = std::any_of(down_.begin(), down_.end(), [&](const Pointer& p) { return p.id == id; }) ||
                 std::any_of(released_.begin(), released_.end(),
                             [&](const Release& r) { return r.id == id && r.frame == frame; });
    if (!taken) return id;
  }
}

void SdlInput::press(eng::Runtime& runtime, Pointer pointer, glm::vec2 window) {
  int64_t frame = runtime.time().frameCount;
  // Old releases are dropped here and nowhere else, so between presses the list may hold entries
  // of past frames; freeId therefore compares the frame as well.
  std::erase_if(released_, [&](const Release& r) { return r.frame != frame; });
  // Chosen before the pointer joins down_, or its placeholder id 0 would count as taken.
  pointer.id = freeId(runtime);
  down_.push_back(pointer);
  runtime.input().fingerDown(pointer.id, mapping_().toScreen(window));
}

void SdlInput::lift(eng::Runtime& runtime, Pointer* pointer, glm::vec2 window) {
  // The touch ends where the finger left the glass.
  runtime.input().fingerMove(pointer->id, mapping_().toScreen(window));
  runtime.input().fingerUp(pointer->id);
  released_.push_back({pointer->id, runtime.time().frameCount});
  // Must come last: the erase shifts the later entries, so `pointer` no longer refers to the
  // lifted touch. The subtraction gives its index in down_.
  down_.erase(down_.begin() + (pointer - down_.data()));
}

void SdlInput::cancelAll(eng::Runtime& runtime) {
  for (const Pointer& p : down_) {
    runtime.input().fingerCancel(p.id);
    // Recorded as in lift, so that a press later in the same frame does not get a cancelled id.
    released_.push_back({p.id, runtime.time().frameCount});
  }
  down_.clear();
}

void SdlInput::setFocus(eng::Runtime& runtime, bool focused) {
  if (!focused) cancelAll(runtime);  // a finger held while the window is away never sees its lift
  if (focused == focused_) return;
  // Set before the broadcast, so that a component asking during it sees the new state. A second
  // notice of the same state, such as a lost window focus followed by the move to the background,
  // is not broadcast again.
  focused_ = focused;
  runtime.broadcastFocus(focused);
}

bool SdlInput::handle(const SDL_Event& e, eng::Runtime& runtime) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;  // made up from the mouse, read directly
      // SDL gives touches as shares of the window: x = 0.5 in a window 1280 wide is 640, the same
      // units as mouse positions.
      glm::vec2 window = glm::vec2(e.tfinger.x, e.tfinger.y) * mapping_().windowSize;
      Pointer* p = findFinger(e.tfinger.touchId, e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // A second press of a finger already down only moves it, so one finger never holds two
        // ids.
        if (p)
          runtime.input().fingerMove(p->id, mapping_().toScreen(window));
        else
          press(runtime, {false, e.tfinger.touchId, e.tfinger.fingerId, 0}, window);
      } else if (p && e.type == SDL_FINGERMOTION) {
        runtime.input().fingerMove(p->id, mapping_().toScreen(window));
      } else if (p) {
        lift(runtime, p, window);
      }
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events from touches; the touches themselves are read above.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      glm::vec2 window(e.button.x, e.button.y);
      Pointer* p = findMouse();
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (p)
          runtime.input().fingerMove(p->id, mapping_().toScreen(window));
        else
          press(runtime, {true, 0, 0, 0}, window);
      } else if (p) {
        lift(runtime, p, window);
      }
      // A release without a known press, as after a cancel, is still reported as handled.
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      Pointer* p = findMouse();
      if (!p) return false;  // hovering is no touch
      runtime.input().fingerMove(p->id, mapping_().toScreen({float(e.motion.x), float(e.motion.y)}));
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      auto key = deviceKey(e.key.keysym.scancode);
      if (!key) return false;
      // Held keys repeat; the hold time comes from the first press.
      if (e.type == SDL_KEYDOWN)
        runtime.input().keyDown(*key);
      else
        runtime.input().keyUp(*key);
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setFocus(runtime, false);
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          setFocus(runtime, true);
          return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (!options_.screenFollowsWindow) return false;
          // Taken in drawable pixels, not window points, and kept to at least 1x1 should the
          // window report no area.
          runtime.device().setScreenSize(glm::max(glm::ivec2(mapping_().pixelSize), glm::ivec2(1)));
          return true;
        default:
          return false;
      }
    case SDL_APP_WILLENTERBACKGROUND:  // phones and tablets: the game leaves the screen
      setFocus(runtime, false);
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      setFocus(runtime, true);
      return true;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      runtime.requestQuit();
      return true;
    default:
      return false;
  }
}

}  // namespace platform
