#include "app/GameRun.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/ExitCode.h"
#include "app/GameScenes.h"
#include "app/Interrupt.h"
#include "app/Invariants.h"
#include "app/LeakCheck.h"
#include "app/Monkey.h"
#include "engine/io/Device.h"
#include "engine/io/StateDump.h"
#include "engine/scene/SceneManager.h"
#include "platform/Backend.h"

namespace app {

namespace {

void report(std::string_view message) { std::cerr << "dollhouse: " << message << '\n'; }

// The time of day a headless run's clocks start at without --clock: the same in every run.
constexpr eng::LocalTime kHeadlessClockStart{10, 8, 0};

}  // namespace

GameRun::GameRun(Options options, eng::Runtime::Config config, platform::Backend& backend)
    : options_(std::move(options)), config_(std::move(config)), backend_(backend), stats_(options_.stats) {}

GameRun::~GameRun() = default;

int GameRun::run(const Script* script) {
  int code = kExitDone;
  try {
    runtime_ = std::make_unique<eng::Runtime>(config_);
    code = play(script);
  } catch (const ScriptError& e) {
    report(e.what());
    code = kExitBadInput;
  } catch (const TargetNotFound& e) {
    report(std::string("target not found: ") + e.what());
    code = kExitTargetMissing;
  } catch (const std::exception& e) {
    report(std::string("the game failed: ") + e.what());
    code = kExitGameFailed;
  } catch (...) {
    report("the game failed with an exception of unknown type");
    code = kExitGameFailed;
  }
  if (runtime_) code = finish(code);
  if (options_.stats) std::cout << stats_.toJson(peakRssMb()).dump() << std::endl;
  return code;
}

int GameRun::play(const Script* script) {
  eng::Runtime& rt = *runtime_;
  // Debug lines are dropped unless --log asks for them (then shown on stderr and kept for dumps);
  // errors are always kept.
  rt.log().setEnabled(options_.log);
  rt.log().setEcho(options_.log);
  // Headless, --size is the screen the game lays itself out for; a window is made that size instead and
  // shows the 1920x1080 design letterboxed in it (see SdlBackend).
  if (options_.size && options_.headless) rt.device().setScreenSize(*options_.size);
  if (options_.lang) rt.device().setLanguageOverride(*options_.lang);
  // A clock set on the command line runs on from that time with the game's own time, so the clocks tick
  // and blink and a headless run replays the same way; headless, it starts at 10:08 unless set.
  std::optional<eng::LocalTime> clockStart = options_.clock;
  if (!clockStart && options_.headless) clockStart = kHeadlessClockStart;
  if (clockStart)
    rt.device().setClockSource(
        [&rt, start = *clockStart] { return eng::Device::after(start, rt.time().unscaledTime); });
  backend_.attach(rt);

  std::filesystem::path sceneFile = rt.sceneManager().scenePath(options_.scene);
  if (!std::filesystem::exists(sceneFile)) {
    report("no scene \"" + options_.scene + "\" (no file " + sceneFile.string() + ")");
    return kExitBadInput;
  }
  if (!rt.sceneManager().loadScene(options_.scene, eng::LoadMode::Single)) {
    report("the scene \"" + options_.scene + "\" could not be loaded");
    return kExitBadInput;
  }

  if (options_.monkey) return playMonkey(*options_.monkey);
  if (!script) {
    while (runFrame()) {
    }
    return kExitDone;
  }
  ScriptPlayer player(*script, {rt, *this, options_.outDir, backend_.screenshots(),
                                [this](const std::string& under) { return dump(under); }, std::cerr});
  // A window stays open once the script is done, until the player closes it; headless runs end.
  if (player.play() == ScriptPlayer::Outcome::Finished && !options_.headless) {
    while (runFrame()) {
    }
  }
  return kExitDone;
}

int GameRun::playMonkey(uint32_t seed) {
  eng::Runtime& rt = *runtime_;
  Monkey monkey(seed);
  InvariantChecker invariants;
  auto where = [&] {
    return "seed " + std::to_string(seed) + " frame " + std::to_string(rt.time().frameCount);
  };
  try {
    for (bool more = true; more;) {
      monkey.play(rt);
      int64_t ran = stats_.frames();
      more = runFrame();
      if (stats_.frames() == ran) break;  // the run ended before the frame
      if (auto broken = invariants.check(rt)) {
        report("invariant broken: " + where() + ": " + broken->invariant +
               (broken->nodePath.empty() ? "" : " at " + broken->nodePath) + ": " + broken->detail);
        return kExitInvariantBroken;
      }
    }
  } catch (const std::exception& e) {
    throw std::runtime_error(where() + ": " + e.what());
  }
  return kExitDone;
}

bool GameRun::runFrame() {
  if (options_.frames && stats_.frames() >= *options_.frames) return false;
  auto start = std::chrono::steady_clock::now();
  if (interruptRequested() || !backend_.pollEvents(*runtime_)) return false;
  runtime_->step(backend_.nextFrameDelta());
  stats_.record(
      {.updateMs = runtime_->lastUpdateMs(),
       .renderMs = backend_.lastRenderMs(),
       .presentMs = backend_.lastPresentMs(),
       .frameMs =
           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count()});
  return !runtime_->quitRequested();
}

nlohmann::json GameRun::dump(const std::string& under) {
  return eng::dumpState(*runtime_, {under, shownGameScene(*runtime_)});
}

int GameRun::finish(int code) {
  auto fail = [&](std::string_view what, const std::exception& e) {
    report(std::string(what) + e.what());
    if (code == kExitDone) code = kExitGameFailed;
  };
  try {
    runtime_->broadcastQuit();
  } catch (const std::exception& e) {
    fail("the game failed while quitting: ", e);
  }
  if (options_.dump) {
    try {
      if (options_.dump->has_parent_path()) std::filesystem::create_directories(options_.dump->parent_path());
      eng::writeStateDump(dump(""), *options_.dump);
    } catch (const std::exception& e) {
      fail("", e);
    }
  }
  try {
    tearDown();
  } catch (const std::exception& e) {
    fail("the game failed while closing: ", e);
  }
  return code;
}

void GameRun::tearDown() {
  eng::Runtime& rt = *runtime_;
  rt.sceneManager().cancelLoads();  // a scene still loading when the run ends goes too
  for (eng::Scene* s : rt.scenes()) rt.unloadScene(*s);
  std::vector<eng::Node*> persistent;
  for (auto& root : rt.persistentScene().roots()) persistent.push_back(root.get());
  for (eng::Node* root : persistent) rt.destroy(*root);
  rt.flushDestroyed();
  if (std::string leaks = leakReport(rt.registry()); !leaks.empty()) report(leaks);
  backend_.detach(rt);
  runtime_.reset();
}

}  // namespace app
