#include "app/Launch.h"

#include <cstdlib>

#ifndef DOLLHOUSE_CONTENT_DIR
#define DOLLHOUSE_CONTENT_DIR "content"
#endif

namespace app {

EnvLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
  };
}

std::filesystem::path contentDirFor(const Options& options, const EnvLookup& env) {
  if (options.contentDir) return *options.contentDir;
  if (auto dir = env("DOLLHOUSE_CONTENT")) return *dir;
  return DOLLHOUSE_CONTENT_DIR;
}

std::filesystem::path dataDirFor(const Options& options, const EnvLookup& env) {
  if (options.dataDir) return *options.dataDir;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
    return std::filesystem::path(*xdg) / "dollhouse";
  if (auto home = env("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "dollhouse";
  return std::filesystem::path(".dollhouse");
}

}  // namespace app
