// contactsheet <folder> <out.png> [--recursive] [--scale S]
//
// Renders every SVG and PNG of a content folder at its true size (times S) into one PNG, each on a
// checkered background with its name, its size in world units (100 px per unit) and a cross on its
// pivot. Pictures that fail to load are listed with their error instead of stopping the sheet.
// Exit status: 0 all pictures drawn, 1 some picture failed, 2 bad usage or unwritable output.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "picture.h"
#include "sheet.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: contactsheet <folder> <out.png> [--recursive] [--scale S]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  bool recursive = false;
  double scale = 1.0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--recursive") {
      recursive = true;
    } else if (arg == "--scale" && i + 1 < argc) {
      char* end = nullptr;
      scale = std::strtod(argv[++i], &end);
      if (!end || *end != '\0' || !(scale > 0)) return usage();
    } else if (arg.starts_with("--")) {
      return usage();
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) return usage();
  const std::filesystem::path folder = positional[0];
  const std::filesystem::path out = positional[1];
  if (!std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "contactsheet: %s is not a folder\n", folder.c_str());
    return 2;
  }

  std::vector<contactsheet::Picture> pictures;
  int failed = 0;
  for (const auto& file : contactsheet::listPictures(folder, recursive)) {
    pictures.push_back(contactsheet::loadPicture(file, folder));
    const auto& pic = pictures.back();
    if (!pic.ok()) {
      ++failed;
      std::fprintf(stderr, "%s: %s\n", file.c_str(), pic.error.c_str());
    }
    for (const auto& w : pic.warnings) std::fprintf(stderr, "%s: warning: %s\n", file.c_str(), w.c_str());
  }

  contactsheet::SheetOptions options;
  options.scale = scale;
  options.title = folder.filename().string() + "  (" + std::to_string(pictures.size()) + " pictures, " +
                  std::to_string(failed) + " failed, scale " + std::to_string(scale).substr(0, 4) + ")";
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path());
  if (std::string err = contactsheet::writeSheet(pictures, options, out); !err.empty()) {
    std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", out.c_str(), err.c_str());
    return 2;
  }
  std::printf("%s: %zu pictures, %d failed\n", out.c_str(), pictures.size(), failed);
  return failed == 0 ? 0 : 1;
}
