#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Input.h"

namespace app {

// Where a scripted finger goes: a node (the centre of what the player sees of it), a world point or
// a screen point in pixels (origin bottom-left), moved by an offset in world units.
struct Target {
  enum class Kind { Node, World, Screen };
  Kind kind = Kind::Screen;
  std::string node;     // Kind::Node: a dump path ("Main/Floor1/Chair[1]")
  glm::vec2 point{0};   // Kind::World or Kind::Screen
  glm::vec2 offset{0};  // world units
};

struct WaitStep {
  double seconds = 0;
};  // game time
struct FramesStep {
  int64_t count = 0;
};
struct TapStep {
  Target at;
  int finger = 0;
};
struct DragStep {
  Target from, to;
  double seconds = 0.5;
  int finger = 0;
  double hold = 0;
};
struct DownStep {
  Target at;
  int finger = 0;
};
// One finger of a move step.
struct FingerMove {
  Target to;
  int finger = 0;
};
// Held fingers move together, each to its own target, over the same frames.
struct MoveStep {
  std::vector<FingerMove> fingers;
  double seconds = 0;
};
struct UpStep {
  int finger = 0;
};
struct CancelStep {
  int finger = 0;
};
struct KeyStep {
  eng::DeviceKey key = eng::DeviceKey::Back;
  double seconds = 0;
};
struct DumpStep {
  std::string file;
  std::string under;
  bool draw = false;  // draw the frame first, so the dump says what the screen shows now
};
struct ScreenshotStep {
  std::string file;
};
struct QuitStep {
  bool quit = true;
};

using StepAction = std::variant<WaitStep, FramesStep, TapStep, DragStep, DownStep, MoveStep, UpStep,
                                CancelStep, KeyStep, DumpStep, ScreenshotStep, QuitStep>;

struct Step {
  size_t index = 0;
  std::string text;  // the step's JSON, for messages
  StepAction action;
  // "steps[3] {"tap": ...}": how messages name the step.
  std::string label() const;
};

struct Script {
  std::vector<Step> steps;
};

// A script that cannot be played (exit code 2): missing, not JSON, or a step that is not understood.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A step whose target is not there when the step runs (exit code 3).
class TargetNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Checks every step before anything runs; throws ScriptError naming the first bad step.
Script parseScript(const nlohmann::json& json);
Script loadScript(const std::filesystem::path& file);
// Reads one target; throws std::invalid_argument saying what is wrong with it.
Target parseTarget(const nlohmann::json& json);

}  // namespace app
