// contentcheck CONTENT_DIR: loads every scene and template of the game's content and prints each
// problem as "file: at /json/location: reason". Exit code 0 when all load, 1 otherwise, 2 on bad usage.
#include <filesystem>
#include <iostream>

#include "ContentCheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: contentcheck CONTENT_DIR\n";
    return 2;
  }
  std::filesystem::path contentDir = argv[1];
  if (!std::filesystem::is_directory(contentDir)) {
    std::cerr << "contentcheck: " << contentDir.string() << " is not a folder\n";
    return 2;
  }
  contentcheck::Report report = contentcheck::checkContent(contentDir);
  for (const std::string& failure : report.failures) std::cout << failure << '\n';
  std::cout << "contentcheck: " << report.scenes << " scenes, " << report.templates << " templates, "
            << report.sidecars << " sprite sidecars, " << report.otherJson << " other JSON files in "
            << contentDir.string() << ": "
            << (report.failures.empty() ? "all good" : std::to_string(report.failures.size()) + " failed")
            << '\n';
  return report.failures.empty() ? 0 : 1;
}
