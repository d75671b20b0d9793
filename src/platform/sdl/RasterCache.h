#pragma once
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sdl/SvgRaster.h"

namespace platform {

// What a rasterised picture was made from: the picture file's content, the size it was drawn at (the
// design size times the raster scale), and the part of it kept (a tile, or the whole).
struct RasterKey {
  uint64_t content = 0;  // hash of the picture file's bytes
  glm::ivec2 fullSize{0};
  glm::ivec2 offset{0};
  glm::ivec2 size{0};
  float scale = 1;  // output pixels per design pixel

  friend bool operator==(const RasterKey&, const RasterKey&) = default;
};

// A 64-bit FNV-1a hash.
uint64_t hashBytes(std::span<const uint8_t> bytes, uint64_t seed = 14695981039346656037ull);

// The content key of a picture file: its bytes hashed. None when it cannot be read.
std::optional<uint64_t> hashFile(const std::filesystem::path& file);

// One cache file: a header holding the key, the pixel size and a checksum of the header and pixels,
// then the straight-alpha pixels. Writing and reading are pure, for the cache and for the fuzzer.
std::vector<uint8_t> encodeRasterFile(const RasterKey& key, const ArgbImage& image);
// The pixels, only when the bytes are a whole, undamaged cache file made for exactly this key.
std::optional<ArgbImage> decodeRasterFile(std::span<const uint8_t> bytes, const RasterKey& key);

// Rasterised pictures kept on disk between runs, so that a picture drawn once is read back instead of
// drawn again. Entries are named by their key; one that is damaged, or was made for another key, is
// never used (and is written afresh). Safe to use from several threads at once.
class RasterCache {
 public:
  // The folder: $XDG_CACHE_HOME/dollhouse (an absolute XDG_CACHE_HOME), else ~/.cache/dollhouse;
  // none when neither can be found.
  static std::optional<std::filesystem::path> defaultFolder();

  // An empty folder turns the cache off.
  explicit RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  bool enabled() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }
  std::optional<ArgbImage> read(const RasterKey& key) const;
  // Written whole into a file of its own first, then moved into place: a reader never sees half of it.
  // False (and nothing left behind) when it cannot be written.
  bool write(const RasterKey& key, const ArgbImage& image) const;
  std::filesystem::path fileOf(const RasterKey& key) const;

  // Keeps the folder under a size: the entries used longest ago go first (a read marks an entry as
  // used), and so do pieces of writes that a killed run left behind. Returns the bytes removed.
  uint64_t prune(uint64_t budgetBytes) const;
  static constexpr uint64_t kDefaultBudget = 256ull << 20;

 private:
  std::filesystem::path folder_;
};

}  // namespace platform
