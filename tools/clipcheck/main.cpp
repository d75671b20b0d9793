// clipcheck <resources dir>: checks every audio clip of the game under the resources folder
// (Sounds, Sounds_zh, Sounds_en, time). Prints each problem and exits 1, or prints a summary and exits 0.

#include <cstdio>
#include <filesystem>
#include <string>

#include "ClipCheck.h"
#include "ClipDecoder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clipcheck <content/resources dir>\n");
    return 2;
  }
  const std::filesystem::path resources = argv[1];
  if (!std::filesystem::is_directory(resources)) {
    std::fprintf(stderr, "clipcheck: %s is not a folder\n", resources.string().c_str());
    return 2;
  }

  const clipcheck::ClipDecoder decoder;
  const clipcheck::Report report = clipcheck::CheckResources(resources, decoder);
  for (const clipcheck::Problem& problem : report.problems) {
    std::printf("clipcheck: %s\n", problem.Text().c_str());
  }
  if (!report.problems.empty()) {
    std::printf("clipcheck: %zu problem(s) in %s\n", report.problems.size(), resources.string().c_str());
    return 1;
  }

  int clips = 0;
  std::string perFolder;
  for (const auto& [folder, count] : report.clipsPerFolder) {
    clips += count;
    perFolder += (perFolder.empty() ? "" : ", ") + folder + " " + std::to_string(count);
  }
  std::printf("clipcheck: all %d clips are fine (%s; %.1f s of sound)\n", clips, perFolder.c_str(),
              report.totalSeconds);
  return 0;
}
