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

// The folder the running program lives in (from /proc/self/exe; empty when it cannot be told).
std::filesystem::path programDir();

// The content folder: --content, else $DOLLHOUSE_CONTENT, else beside the program: `content` next to it
// (the build tree links it there), else `../share/dollhouse/content` (where `cmake --install` and the
// Debian package put it). When neither exists the installed place is named, so the error says where
// the content was looked for.
std::filesystem::path contentDirFor(const Options& options, const EnvLookup& env,
                                    const std::filesystem::path& programDir);
// The data folder: --data-dir, else $XDG_DATA_HOME/dollhouse, else ~/.local/share/dollhouse.
std::filesystem::path dataDirFor(const Options& options, const EnvLookup& env);

}  // namespace app
