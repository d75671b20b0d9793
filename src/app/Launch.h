#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/Options.h"

namespace app {

// Reads an environment variable; empty when unset. Passed in so that tests need no real environment.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;
EnvLookup processEnvironment();

// The content folder: --content, else $DOLLHOUSE_CONTENT, else the folder the program was built with.
std::filesystem::path contentDirFor(const Options& options, const EnvLookup& env);
// The data folder: --data-dir, else $XDG_DATA_HOME/dollhouse, else ~/.local/share/dollhouse.
std::filesystem::path dataDirFor(const Options& options, const EnvLookup& env);

}  // namespace app
