// opaquefind [--max-holes N] [--write] PICTURE...: finds where each picture (SVG or bitmap, drawn at its
// design size) lets anything through, and prints the sprite sidecar that states the rest of it opaque:
// {"opaque": {"except": [[x, y, w, h], ...]}}. With --write the sidecar beside the picture gets that
// "opaque" entry (its other entries, such as the pivot, stay). A picture that is see-through over more
// than half of its area is only reported: drawing it as opaque would save little.
// Exit code 0 when every picture was read, 1 otherwise, 2 on bad usage.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "HoleFinder.h"
#include "engine/render/Sprite.h"
#include "platform/sdl/PictureRaster.h"

namespace fs = std::filesystem;

namespace {

fs::path sidecarOf(const fs::path& picture) {
  std::string stem = picture.filename().string();
  stem = stem.substr(0, stem.find('.'));
  return picture.parent_path() / (stem + ".sprite.json");
}

bool writeSidecar(const fs::path& file, const nlohmann::json& opaque) {
  nlohmann::json data = nlohmann::json::object();
  if (std::ifstream in(file); in) {
    data = nlohmann::json::parse(in, nullptr, false);
    if (!data.is_object()) {
      std::cerr << file.string() << ": not a JSON object, left as it is\n";
      return false;
    }
  }
  data["opaque"] = opaque;
  std::ofstream out(file);
  out << data.dump() << '\n';
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  int maxHoles = 8;
  bool write = false;
  std::vector<fs::path> pictures;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--write") {
      write = true;
    } else if (arg == "--max-holes" && i + 1 < argc) {
      maxHoles = std::max(1, std::atoi(argv[++i]));
    } else if (arg.starts_with("--")) {
      std::cerr << "usage: opaquefind [--max-holes N] [--write] PICTURE...\n";
      return 2;
    } else {
      pictures.emplace_back(arg);
    }
  }
  if (pictures.empty()) {
    std::cerr << "usage: opaquefind [--max-holes N] [--write] PICTURE...\n";
    return 2;
  }
  int failed = 0;
  for (const fs::path& picture : pictures) {
    auto size = eng::readPictureSize(picture);
    if (!size) {
      std::cerr << picture.string() << ": the picture's size cannot be read\n";
      ++failed;
      continue;
    }
    glm::ivec2 pixels = glm::max(glm::ivec2(1), glm::ivec2(glm::round(*size)));
    std::string error;
    auto image = platform::rasterisePicture(picture, pixels, {0, 0}, pixels, error);
    if (!image) {
      std::cerr << picture.string() << ": the picture cannot be drawn: " << error << '\n';
      ++failed;
      continue;
    }
    auto holes = opaquefind::findHoles(*image, maxHoles);
    double holeArea = 0;
    nlohmann::json except = nlohmann::json::array();
    for (const glm::ivec4& h : holes) {
      holeArea += double(h.z) * h.w;
      except.push_back({h.x, h.y, h.z, h.w});
    }
    double share = holeArea / (double(pixels.x) * pixels.y);
    nlohmann::json opaque = holes.empty() ? nlohmann::json(true) : nlohmann::json{{"except", except}};
    std::cout << picture.string() << ": " << holes.size() << " holes, " << int(share * 100 + 0.5)
              << "% see-through: " << nlohmann::json{{"opaque", opaque}}.dump() << '\n';
    if (share > 0.5) {
      std::cout << picture.string() << ": mostly see-through, not stated opaque\n";
      continue;
    }
    if (write && !writeSidecar(sidecarOf(picture), opaque)) ++failed;
  }
  return failed ? 1 : 0;
}
