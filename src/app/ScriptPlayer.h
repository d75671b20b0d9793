#pragma once
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>

#include "app/Script.h"

namespace eng {
class Runtime;
}
namespace platform {
class ScreenshotProvider;
}

namespace app {

// Runs frames for the script player. runFrame returns false once the run must end: the frame budget
// is spent, the game asked to quit or the player closed the game.
class FrameRunner {
 public:
  virtual ~FrameRunner() = default;
  virtual bool runFrame() = 0;
};

// Plays a script's steps through the runtime's input, running frames as the steps take time:
//   wait       frames until the seconds of game time have passed
//   frames     that many frames
//   tap        finger down at the target, one frame, up, one frame
//   drag       down at `from`, one frame, `hold` seconds, then one move per frame to `to` over
//              `seconds` (the target is looked up each frame, so the finger ends on it even when the
//              camera pans), up, one frame
//   down/up/cancel  the finger event, one frame; move: one move per frame over `seconds`, of one
//              finger or of several together
//   key        key down, held until the game has seen it held `seconds`, up, one frame
//   dump, screenshot  written at once, no frame; quit  ends the script
// Seconds turn into frames of 1/60 s. Throws TargetNotFound or ScriptError naming the step.
class ScriptPlayer {
 public:
  struct Services {
    eng::Runtime& runtime;
    FrameRunner& frames;
    std::filesystem::path outDir;               // where dump and screenshot files go
    platform::ScreenshotProvider* screenshots;  // nullptr when nothing is drawn
    std::function<nlohmann::json(const std::string& under)> dump;
    std::ostream& notes;  // remarks for the tester (stderr)
  };
  enum class Outcome { Finished, Quit, RunEnded };

  ScriptPlayer(const Script& script, Services services);
  Outcome play();

 private:
  enum class Flow { Next, Quit, RunEnded };
  Flow run(const WaitStep& s);
  Flow run(const FramesStep& s);
  Flow run(const TapStep& s);
  Flow run(const DragStep& s);
  Flow run(const DownStep& s);
  Flow run(const MoveStep& s);
  Flow run(const UpStep& s);
  Flow run(const CancelStep& s);
  Flow run(const KeyStep& s);
  Flow run(const DumpStep& s);
  Flow run(const ScreenshotStep& s);
  Flow run(const QuitStep& s);

  bool frames(int64_t count);
  glm::vec2 aim(const Target& target);
  void press(int finger, glm::vec2 at);
  glm::vec2 heldAt(int finger) const;
  // Moves a held finger to the target over the seconds, one move per frame.
  bool glide(const std::vector<FingerMove>& fingers, double seconds);
  std::filesystem::path outputFile(const std::string& name) const;

  const Script& script_;
  Services s_;
  const Step* current_ = nullptr;
  std::map<int, glm::vec2> held_;  // fingers that are down, at their last position
};

}  // namespace app
