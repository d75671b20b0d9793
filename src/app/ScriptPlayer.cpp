/*
 * Carries out a checked script by sending finger and key events to the runtime's input and running
 * frames between them so the game can react. play() passes each step to the run() overload for its
 * type, whose Flow says whether to go on. held_ mirrors which fingers are down: press() adds one,
 * glide() moves it, and the steps that lift or cancel a finger remove it. When runFrame() returns
 * false the step stops where it is, without releasing its finger or key.
 */
#include "app/ScriptPlayer.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/TargetResolver.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/io/StateDump.h"
#include "platform/ScreenshotProvider.h"

namespace app {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;

// Rounds to the nearest frame: 0.5 s gives 30 frames, and 0.005 s, a third of a frame, gives 0.
int64_t framesFor(double seconds) { return std::llround(seconds / kFrameSeconds); }
}  // namespace

// The script is kept by reference, so it must outlive the player.
ScriptPlayer::ScriptPlayer(const Script& script, Services services)
    : script_(script), s_(std::move(services)) {}

ScriptPlayer::Outcome ScriptPlayer::play() {
  for (const Step& step : script_.steps) {
    current_ = &step;
    Flow flow;
    try {
      flow = std::visit([&](const auto& action) { return run(action); }, step.action);
    } catch (const TargetNotFound& e) {
      // The label is added while the exception type is kept, so a caller can still tell the cases
      // apart. Both types derive from std::exception, so the general handler has to come last.
      throw TargetNotFound(step.label() + ": " + e.what());
    } catch (const ScriptError& e) {
      throw ScriptError(step.label() + ": " + e.what());
    } catch (const std::exception& e) {
      throw std::runtime_error("during " + step.label() + ": " + e.what());
    }
    if (flow == Flow::Quit) return Outcome::Quit;
    if (flow == Flow::RunEnded) return Outcome::RunEnded;
  }
  current_ = nullptr;
  return Outcome::Finished;
}

bool ScriptPlayer::frames(int64_t count) {
  for (int64_t i = 0; i < count; ++i)
    if (!s_.frames.runFrame()) return false;
  return true;
}

// A target off screen is only noted, and the finger still goes there. The upper bounds are
// exclusive: on a screen 800 wide, x = 800 is already outside.
glm::vec2 ScriptPlayer::aim(const Target& target) {
  glm::vec2 p = resolveTarget(s_.runtime, target);
  glm::vec2 screen = glm::vec2(s_.runtime.device().screenSize());
  if (p.x < 0 || p.y < 0 || p.x >= screen.x || p.y >= screen.y)
    s_.notes << current_->label() << ": the target is off screen at (" << p.x << ", " << p.y << ")\n";
  return p;
}

// The check comes before the event, so a refused press changes neither the input nor held_.
void ScriptPlayer::press(int finger, glm::vec2 at) {
  if (held_.contains(finger)) throw ScriptError("finger " + std::to_string(finger) + " is already down");
  s_.runtime.input().fingerDown(finger, at);
  held_[finger] = at;
}

glm::vec2 ScriptPlayer::heldAt(int finger) const {
  auto it = held_.find(finger);
  if (it == held_.end()) throw ScriptError("finger " + std::to_string(finger) + " is not down");
  return it->second;
}

bool ScriptPlayer::glide(const std::vector<FingerMove>& fingers, double seconds) {
  std::vector<glm::vec2> from;
  // All start points are read first, so a finger that is not down stops the step before any other
  // finger has moved.
  for (const FingerMove& f : fingers) from.push_back(heldAt(f.finger));
  // At least one step, so a move of 0 seconds jumps to its target in one frame.
  int64_t steps = std::max<int64_t>(1, framesFor(seconds));
  for (int64_t i = 1; i <= steps; ++i) {
    for (size_t k = 0; k < fingers.size(); ++k) {
      const Target& to = fingers[k].to;
      // Each point lies between the fixed start and where the target is now: over 0.5 s, step 15
      // of 30 is halfway. The last step has weight 1 and lands on the target; only that one uses
      // aim(), so an off-screen note appears once per finger, not every frame.
      glm::vec2 p =
          glm::mix(from[k], i == steps ? aim(to) : resolveTarget(s_.runtime, to), float(i) / float(steps));
      s_.runtime.input().fingerMove(fingers[k].finger, p);
      held_[fingers[k].finger] = p;
    }
    if (!frames(1)) return false;
  }
  return true;
}

std::filesystem::path ScriptPlayer::outputFile(const std::string& name) const {
  std::filesystem::path file = s_.outDir / name;  // the script was checked: the name stays inside
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  return file;
}

ScriptPlayer::Flow ScriptPlayer::run(const WaitStep& w) {
  // Game time, so a wait matches what the game's own timers see; while the game is paused (time
  // scale 0) real time counts instead, so the script cannot stall.
  auto& time = s_.runtime.time();
  double passed = 0;
  double halfFrame = kFrameSeconds / 2;
  // Stopping within half a frame of the goal absorbs rounding. For 1 s at 60 frames a second, 59
  // frames give 0.983 + 0.008, still below 1, so the 60th runs and ends the wait. A wait of 0 runs
  // no frame.
  while (passed + halfFrame < w.seconds) {
    if (!frames(1)) return Flow::RunEnded;
    passed += time.timeScale > 0 ? time.deltaTime : time.unscaledDeltaTime;
    // Follows the real length of the last frame; the larger of the two is used because deltaTime
    // is 0 while the game is paused.
    halfFrame = std::max(time.deltaTime, time.unscaledDeltaTime) / 2;
  }
  return Flow::Next;
}

ScriptPlayer::Flow ScriptPlayer::run(const FramesStep& f) {
  return frames(f.count) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const TapStep& t) {
  press(t.finger, aim(t.at));
  // The finger stays down for a whole frame, so the game sees the press before the release, which
  // then gets a frame of its own.
  if (!frames(1)) return Flow::RunEnded;
  s_.runtime.input().fingerUp(t.finger);
  held_.erase(t.finger);
  return frames(1) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const DragStep& d) {
  press(d.finger, aim(d.from));
  // The hold comes before the movement, at the start point. The chain stops at the first part that
  // reports the end of the run.
  if (!frames(1) || !frames(framesFor(d.hold)) || !glide({FingerMove{d.to, d.finger}}, d.seconds))
    return Flow::RunEnded;
  s_.runtime.input().fingerUp(d.finger);
  held_.erase(d.finger);
  return frames(1) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const DownStep& d) {
  press(d.finger, aim(d.at));
  return frames(1) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const MoveStep& m) {
  return glide(m.fingers, m.seconds) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const UpStep& u) {
  // Called only for its check: it throws if the finger is not down, before any event is sent.
  heldAt(u.finger);
  s_.runtime.input().fingerUp(u.finger);
  held_.erase(u.finger);
  return frames(1) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const CancelStep& c) {
  heldAt(c.finger);
  s_.runtime.input().fingerCancel(c.finger);
  held_.erase(c.finger);
  return frames(1) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const KeyStep& k) {
  // The press frame reports 0 s held; the last held frame reports the full `seconds`, so a rule that
  // acts while the key is still down sees the whole hold.
  s_.runtime.input().keyDown(k.key);
  // The extra frame is the one that reports 0 s, so a hold of 0.5 s takes 31 frames.
  if (!frames(framesFor(k.seconds) + 1)) return Flow::RunEnded;
  s_.runtime.input().keyUp(k.key);
  return frames(1) ? Flow::Next : Flow::RunEnded;
}

ScriptPlayer::Flow ScriptPlayer::run(const DumpStep& d) {
  if (d.draw) {
    if (s_.screenshots)
      s_.screenshots->draw();
    else
      s_.notes << current_->label() << ": nothing is drawn in this run; the dump says what was drawn last\n";
  }
  eng::writeStateDump(s_.dump(d.under), outputFile(d.file));
  return Flow::Next;
}

ScriptPlayer::Flow ScriptPlayer::run(const ScreenshotStep& shot) {
  // A run without drawing skips the picture and goes on, so the same script can be played either
  // way.
  if (!s_.screenshots) {
    std::string note = current_->label() + ": nothing is drawn in this run, no screenshot " + shot.file;
    s_.notes << note << '\n';
    s_.runtime.log().debug(note);
    return Flow::Next;
  }
  s_.screenshots->writePng(outputFile(shot.file));
  return Flow::Next;
}

// {"quit": false} does nothing, and the script continues with its next step.
ScriptPlayer::Flow ScriptPlayer::run(const QuitStep& q) { return q.quit ? Flow::Quit : Flow::Next; }

}  // namespace app
