#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>

namespace eng {

// The shape of a sound file, read from its headers without decoding it, so that a clip has its exact
// length even where there is no sound device to decode with.
struct ClipFormat {
  int frequency = 0;  // sample frames per second
  int channels = 0;
  int64_t frames = 0;  // sample frames in the whole file
  double seconds() const { return frequency > 0 ? double(frames) / frequency : 0.0; }
};

// Reads an Ogg Vorbis (.ogg) or PCM WAVE (.wav) file's format; otherwise the reason it cannot.
std::variant<ClipFormat, std::string> readClipFormat(const std::filesystem::path& file);

}  // namespace eng
