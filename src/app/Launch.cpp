/*
 * Settles where the program reads its content and keeps its data: an explicit option wins, then
 * the environment through the lookup passed in, then a fallback path.
 */
#include "app/Launch.h"

#include <cstdlib>

namespace app {

EnvLookup processEnvironment() {
  return [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as unset, so callers move on to their next choice.
    if (!v || !*v) return std::nullopt;
    return std::string(v);
  };
}

std::filesystem::path programDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

std::filesystem::path contentDirFor(const Options& options, const EnvLookup& env,
                                    const std::filesystem::path& programDir) {
  if (options.contentDir) return *options.contentDir;
  if (auto dir = env("DOLLHOUSE_CONTENT")) return *dir;
  std::filesystem::path beside = programDir / "content";
  // Folded as text only, without touching the disk: /usr/bin gives /usr/share/dollhouse/content.
  std::filesystem::path installed =
      (programDir / ".." / "share" / "dollhouse" / "content").lexically_normal();
  // With an error code, a failed lookup yields false instead of throwing, and the installed path
  // is returned.
  std::error_code ec;
  if (std::filesystem::is_directory(beside, ec)) return beside;
  return installed;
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
