#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/Device.h"

namespace app {

// The command line of the dollhouse program, as given (defaults that depend on the machine are filled
// in later, see Launch.h).
struct Options {
  bool headless = false;
  std::optional<std::filesystem::path> script;
  std::optional<int64_t> frames;
  std::optional<std::filesystem::path> dump;  // written at exit, relative to the current folder
  std::filesystem::path outDir = ".";         // script dumps and screenshots
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::optional<std::string> lang;  // "zh" or "en"
  std::optional<glm::ivec2> size;
  std::optional<eng::LocalTime> clock;  // the device clock stopped at this time of day
  std::optional<uint32_t> seed;
  std::optional<uint32_t> monkey;  // play like a small child, the same way for this seed
  std::string scene = "Start";
  bool stats = false;
  bool log = false;
  bool help = false;
  bool version = false;
};

// A command line that cannot be run; the message says which option and why.
struct OptionsError {
  std::string message;
};

// Parses the arguments after the program name. Values follow their option ("--frames 120") or are
// joined to it with "=" ("--frames=120").
std::variant<Options, OptionsError> parseOptions(std::span<const std::string_view> args);

// The --help text.
std::string usage();
// The --version line: the program and the version it was built as.
std::string versionLine();

}  // namespace app
