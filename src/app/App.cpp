#include "app/App.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "app/ExitCode.h"
#include "app/GameRun.h"
#include "app/Interrupt.h"
#include "app/Launch.h"
#include "app/Options.h"
#include "app/Script.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace app {

namespace {

int badInput(std::string_view message) {
  std::cerr << "dollhouse: " << message << '\n';
  return kExitBadInput;
}

std::unique_ptr<platform::Backend> makeBackend(const Options& options) {
  if (options.headless)
    return std::make_unique<platform::HeadlessBackend>(platform::HeadlessBackend::Options{});
  return std::make_unique<platform::SdlBackend>(platform::SdlBackend::Options{.size = options.size});
}

}  // namespace

int run(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  auto parsed = parseOptions(args);
  if (auto* error = std::get_if<OptionsError>(&parsed)) return badInput(error->message);
  Options options = std::get<Options>(std::move(parsed));
  if (options.help) {
    std::cout << usage();
    return kExitDone;
  }
  if (options.version) {
    std::cout << versionLine();
    return kExitDone;
  }

  // A window run with nowhere to show the window says so at once, before anything starts.
  if (!options.headless) {
    if (auto missing = platform::SdlWindow::missingDisplay()) {
      std::cerr << "dollhouse: " << platform::NoWindowError(*missing).what() << '\n';
      return kExitGameFailed;
    }
  }

  // The whole script is checked before the game starts, so a typo never costs a long run.
  std::optional<Script> script;
  if (options.script) {
    try {
      script = loadScript(*options.script);
    } catch (const ScriptError& e) {
      return badInput(e.what());
    }
  }

  EnvLookup env = processEnvironment();
  eng::Runtime::Config config;
  config.contentDir = contentDirFor(options, env, programDir()).string();
  config.dataDir = dataDirFor(options, env).string();
  // Headless runs replay the same way each time; a window run gets a new seed unless one is given. A
  // monkey run's seed picks the game's chances too, so each seed is one whole reproducible run.
  config.seed = options.seed.value_or(options.monkey     ? *options.monkey
                                      : options.headless ? 1u
                                                         : std::random_device{}());

  if (!std::filesystem::is_directory(config.contentDir))
    return badInput("no content folder at " + config.contentDir);
  std::error_code ec;
  std::filesystem::create_directories(config.dataDir, ec);
  if (ec) return badInput("cannot make the data folder " + config.dataDir + ": " + ec.message());
  std::filesystem::create_directories(options.outDir, ec);
  if (ec) return badInput("cannot make the output folder " + options.outDir.string() + ": " + ec.message());

  auto backend = makeBackend(options);
  catchInterrupts();
  GameRun game(std::move(options), std::move(config), *backend);
  return game.run(script ? &*script : nullptr);
}

}  // namespace app
