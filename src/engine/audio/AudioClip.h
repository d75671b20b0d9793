#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace eng {

// A sound as the game knows it: where it comes from and how long it plays. Clips are loaded by
// resource path through the AudioSystem, shared, and never change; the samples themselves belong to
// the audio output, which decodes them when it first needs them.
struct AudioClip {
  std::string name;            // the file's stem: "click1"
  std::string path;            // resource path: "Sounds/click1"
  std::filesystem::path file;  // the file on disk
  int frequency = 0;           // sample frames per second
  int channels = 0;
  int64_t frames = 0;  // sample frames in the whole clip
  float length = 0;    // seconds: frames / frequency
};

}  // namespace eng
