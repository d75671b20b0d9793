#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Texture2D.h"

namespace eng {
class Runtime;
}

namespace game {

// The picture files of the building's floor windows: "<data folder>/<floor level>.mpng", a PNG of the
// floor as the child left it.
struct ThumbnailFile {
  ThumbnailFile() = delete;

  static constexpr int kWidth = 480;
  static constexpr int kHeight = 270;
  // Files larger than this are not thumbnails and are not read into memory.
  static constexpr std::uintmax_t kMaxBytes = 8u << 20;

  // "<data folder>/3.mpng" for floor level 3.
  static std::filesystem::path PathFor(const eng::Runtime& rt, int floorLevel);

  // The picture in the bytes when they are a whole PNG of 480 x 270; none otherwise, with the reason in
  // `why` (not a PNG, cannot be decoded, the wrong size).
  static std::optional<eng::Texture2D> Decode(std::span<const uint8_t> bytes, std::string* why = nullptr);
  // The same for a file; a missing, unreadable or oversized file is none with its reason.
  static std::optional<eng::Texture2D> Load(const std::filesystem::path& file, std::string* why = nullptr);

  // Replaces the file's content with the bytes so that a reader never sees half a file: the bytes go to
  // a file beside it, which is then renamed over it. On failure the old file stays as it was, nothing is
  // left beside it, and `error` says why.
  static bool WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                              std::string* error = nullptr);
};

}  // namespace game
