#pragma once
#include <string>

namespace eng {
class Runtime;
}

namespace game {

// Where the game saves its own files (clothes positions, floor thumbnails).
struct MyPath {
  MyPath() = delete;

  // The runtime's data folder followed by "/" ("./" when the runtime has none), made when missing.
  static std::string _MyPath(const eng::Runtime& rt);
};

}  // namespace game
