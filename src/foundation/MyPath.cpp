#include "foundation/MyPath.h"

#include <filesystem>

#include "engine/core/Runtime.h"

namespace game {

std::string MyPath::_MyPath(const eng::Runtime& rt) {
  const std::string& dir = rt.config().dataDir;
  if (dir.empty()) return "./";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);  // a failure shows when a file is written there
  return dir.back() == '/' ? dir : dir + "/";
}

}  // namespace game
