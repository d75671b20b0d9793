#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "app/Options.h"
#include "app/RunStats.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Runtime.h"

namespace platform {
class Backend;
}

namespace app {

// One run of the game: makes the runtime, loads the first scene, plays the script, the monkey or the frames,
// then runs the quit lifecycle, writes the exit dump, tears everything down, checks that nothing is
// left alive and prints the stats. Returns an ExitCode.
class GameRun : public FrameRunner {
 public:
  GameRun(Options options, eng::Runtime::Config config, platform::Backend& backend);
  ~GameRun() override;

  int run(const Script* script);
  bool runFrame() override;

 private:
  int play(const Script* script);
  // Plays like a child (--monkey) until the run ends, checking the game's invariants after each frame.
  int playMonkey(uint32_t seed);
  int finish(int code);
  void tearDown();
  nlohmann::json dump(const std::string& under);

  Options options_;
  eng::Runtime::Config config_;
  platform::Backend& backend_;
  std::unique_ptr<eng::Runtime> runtime_;
  RunStats stats_;
};

}  // namespace app
