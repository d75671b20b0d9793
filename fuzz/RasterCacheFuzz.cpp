// The raster cache reader: a cache file as it may lie on disk, damaged, cut short or made by another
// build. It either gives back exactly the pixels of an undamaged entry for its key, or nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "FuzzExpect.h"
#include "platform/sdl/RasterCache.h"

namespace {

// The key the header claims, so that the fuzzer gets past the key check to the pixels.
platform::RasterKey claimedKey(std::span<const uint8_t> bytes) {
  platform::RasterKey key;
  auto field = [&](size_t at, auto& out) {
    if (at + sizeof out <= bytes.size()) std::memcpy(&out, bytes.data() + at, sizeof out);
  };
  field(12, key.content);
  field(20, key.fullSize.x), field(24, key.fullSize.y);
  field(28, key.offset.x), field(32, key.offset.y);
  field(36, key.size.x), field(40, key.size.y);
  field(44, key.scale);
  return key;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  platform::RasterKey key = claimedKey(bytes);
  auto image = platform::decodeRasterFile(bytes, key);
  if (!image) return 0;
  fuzz::expect(image->width == key.size.x && image->height == key.size.y,
               "pixels of another size than the key's");
  // An entry that was taken is exactly what writing those pixels for that key makes.
  std::vector<uint8_t> again = platform::encodeRasterFile(key, *image);
  fuzz::expect(again.size() == size && std::memcmp(again.data(), data, size) == 0,
               "an entry was taken that writing its pixels does not make");
  return 0;
}
