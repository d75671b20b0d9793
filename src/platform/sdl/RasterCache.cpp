/*
 * Keeps rasterised pictures as files, each holding its full key, its size, a checksum and the raw
 * pixels. The key's fields are serialised the same way for the header and for the file name, which
 * is a hash of them. Reading looks the file up by that name, then accepts it only if the stored
 * key, the sizes and the checksum agree, and renews its time. Pruning relies on those times to
 * remove the longest unused entries first. Writing goes through a uniquely named part file and a
 * rename, and pruning later collects part files that were left behind.
 */
#include "platform/sdl/RasterCache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <thread>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[8] = {'D', 'H', 'R', 'A', 'S', 'T', 'E', 'R'};
constexpr uint32_t kVersion = 1;
// Bounds each side before the sizes are multiplied: 16384 x 16384 x 4 bytes is 1 GiB, so the byte
// count cannot overflow.
constexpr int kLargestSide = 16384;

// Little-endian fields, one after another.
struct Writer {
  std::vector<uint8_t>& out;
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
  }
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(uint8_t(v >> (8 * i)));
  }
  void i32(int32_t v) { u32(uint32_t(v)); }
  void f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
};

// Reads back what Writer wrote. A read past the end returns 0 and clears ok for good, so a caller
// can read a run of fields and check ok once before using them.
struct Reader {
  std::span<const uint8_t> in;
  size_t at = 0;
  bool ok = true;
  uint64_t take(int bytes) {
    if (at + size_t(bytes) > in.size()) {
      ok = false;
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint64_t(in[at + size_t(i)]) << (8 * i);
    at += size_t(bytes);
    return v;
  }
  uint32_t u32() { return uint32_t(take(4)); }
  uint64_t u64() { return take(8); }
  int32_t i32() { return int32_t(u32()); }
  float f32() { return std::bit_cast<float>(u32()); }
};

// Writes 36 bytes: 8 of content, 24 of sizes and offset, 4 of scale. readKey must keep the same
// order, and a change here also changes every file name, since fileOf hashes these bytes.
void writeKey(Writer& w, const RasterKey& key) {
  w.u64(key.content);
  w.i32(key.fullSize.x), w.i32(key.fullSize.y);
  w.i32(key.offset.x), w.i32(key.offset.y);
  w.i32(key.size.x), w.i32(key.size.y);
  w.f32(key.scale);
}

RasterKey readKey(Reader& r) {
  RasterKey key;
  key.content = r.u64();
  key.fullSize.x = r.i32(), key.fullSize.y = r.i32();
  key.offset.x = r.i32(), key.offset.y = r.i32();
  key.size.x = r.i32(), key.size.y = r.i32();
  key.scale = r.f32();
  return key;
}

// The checksum covers the header before it and the pixels after it.
uint64_t checksum(std::span<const uint8_t> header, std::span<const uint8_t> pixels) {
  // The header's hash seeds the pixels' hash, so a change in either changes the sum.
  return hashBytes(pixels, hashBytes(header));
}

std::span<const uint8_t> bytesOf(const ArgbImage& image) {
  return {reinterpret_cast<const uint8_t*>(image.pixels.data()), image.pixels.size() * 4};
}

}  // namespace

// Takes whole words first and the rest byte by byte: 19 bytes are two words and three single
// bytes. File names, content keys and checksums all come from this, so changing it makes the
// existing entries miss.
uint64_t hashBytes(std::span<const uint8_t> bytes, uint64_t seed) {
  // Eight bytes a step: fast enough for pictures of several megabytes.
  uint64_t h = seed;
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    h = (h ^ word) * 1099511628211ull;
    // Multiplying carries a bit's influence only upwards; this folds the high bits back into the
    // low ones.
    h ^= h >> 29;
  }
  for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

std::optional<uint64_t> hashFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return hashBytes(bytes);
}

// The layout is 8 bytes of magic, 4 of version, 36 of key, 8 of width and height, 8 of checksum,
// then the pixels from byte 64. A 2 x 2 picture takes 80 bytes.
std::vector<uint8_t> encodeRasterFile(const RasterKey& key, const ArgbImage& image) {
  std::vector<uint8_t> out(std::begin(kMagic), std::end(kMagic));
  Writer w{out};
  w.u32(kVersion);
  writeKey(w, key);
  w.i32(image.width), w.i32(image.height);
  size_t headerSize = out.size();
  // The sum is complete before u64 appends it, so the span into out is no longer in use when the
  // vector grows.
  w.u64(checksum(std::span(out.data(), headerSize), bytesOf(image)));
  auto pixels = bytesOf(image);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// The cheap checks come first and the checksum, which walks all the pixels, last. Each mismatch
// gives none, which the caller treats as a miss.
std::optional<ArgbImage> decodeRasterFile(std::span<const uint8_t> bytes, const RasterKey& key) {
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  Reader r{bytes, sizeof kMagic};
  if (r.u32() != kVersion) return std::nullopt;
  RasterKey stored = readKey(r);
  int32_t w = r.i32(), h = r.i32();
  size_t headerSize = r.at;
  uint64_t sum = r.u64();
  // The file name is only a 64-bit hash of the key, so two keys could share a name; comparing the
  // stored key keeps one from getting the other's pixels.
  if (!r.ok || !(stored == key)) return std::nullopt;
  if (w != key.size.x || h != key.size.y || w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide)
    return std::nullopt;
  size_t pixelBytes = size_t(w) * size_t(h) * 4;
  // The length must match exactly, so both truncated files and files with extra bytes are refused:
  // a 10 x 10 picture needs 400 bytes here.
  if (bytes.size() - r.at != pixelBytes) return std::nullopt;
  auto pixels = bytes.subspan(r.at);
  if (checksum(bytes.first(headerSize), pixels) != sum) return std::nullopt;
  ArgbImage image;
  image.width = w;
  image.height = h;
  image.pixels.resize(size_t(w) * size_t(h));
  std::memcpy(image.pixels.data(), pixels.data(), pixelBytes);
  return image;
}

std::optional<fs::path> RasterCache::defaultFolder() {
  // The XDG rules ignore a relative XDG_CACHE_HOME.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "dollhouse";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "dollhouse";
  return std::nullopt;
}

fs::path RasterCache::fileOf(const RasterKey& key) const {
  std::vector<uint8_t> fields;
  Writer w{fields};
  writeKey(w, key);
  char name[32];
  // Sixteen hex digits and the extension make 23 characters, which fits the buffer with its
  // terminator.
  std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(hashBytes(fields)));
  return folder_ / name;
}

std::optional<ArgbImage> RasterCache::read(const RasterKey& key) const {
  if (!enabled()) return std::nullopt;
  // Opened at the end so that tellg gives the file's size; a failed tellg gives -1 and is caught
  // with the empty file below.
  std::ifstream in(fileOf(key), std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  auto size = in.tellg();
  if (size <= 0) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  auto image = decodeRasterFile(bytes, key);
  if (image) {
    // The file's time is when it was last used, which is what pruning goes by.
    std::error_code ignored;
    // Failing to set the time only affects the pruning order, so the pixels are returned all the
    // same.
    fs::last_write_time(fileOf(key), fs::file_time_type::clock::now(), ignored);
  }
  return image;
}

// Lists the folder first and deletes afterwards. Old part files go whatever the budget and do not
// count towards total. With three entries of 100 MiB and a budget of 256 MiB, the oldest one is
// removed and the loop stops at 200.
uint64_t RasterCache::prune(uint64_t budgetBytes) const {
  if (!enabled()) return 0;
  struct Entry {
    fs::path file;
    fs::file_time_type used;
    uint64_t bytes;
  };
  std::vector<Entry> entries;
  std::vector<fs::path> leftovers;
  uint64_t total = 0;
  std::error_code ec;
  // The error_code forms end the loop on a missing or unreadable folder instead of throwing.
  for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    std::error_code statError;
    if (!it->is_regular_file(statError)) continue;
    const fs::path& file = it->path();
    std::string name = file.filename().string();
    // Must come before the extension test: the extension of a part file is its .part ending, so
    // that test would skip it.
    if (name.find(".raster.part") != std::string::npos) {
      // Older than a minute: no live writer still holds it.
      auto age = fs::file_time_type::clock::now() - it->last_write_time(statError);
      if (!statError && age > std::chrono::minutes(1)) leftovers.push_back(file);
      continue;
    }
    if (file.extension() != ".raster") continue;  // not ours: never touched
    uint64_t bytes = it->file_size(statError);
    auto used = it->last_write_time(statError);
    if (statError) continue;
    entries.push_back({file, used, bytes});
    total += bytes;
  }
  uint64_t removed = 0;
  for (const fs::path& file : leftovers) {
    std::error_code sizeError, removeError;
    uint64_t bytes = fs::file_size(file, sizeError);
    if (fs::remove(file, removeError) && !sizeError) removed += bytes;
  }
  if (total <= budgetBytes) return removed;
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.used < b.used; });
  for (const Entry& e : entries) {
    if (total <= budgetBytes) break;
    std::error_code removeError;
    // An entry that could not be removed still counts in total, so the loop moves on to the next
    // oldest.
    if (!fs::remove(e.file, removeError)) continue;
    total -= e.bytes;
    removed += e.bytes;
  }
  return removed;
}

bool RasterCache::write(const RasterKey& key, const ArgbImage& image) const {
  if (!enabled()) return false;
  // Shared by all caches in the process; with the thread's id it gives each write its own part
  // file, even when two threads write the same key.
  static std::atomic<uint64_t> serial{0};
  std::error_code ec;
  // An error here needs no check, since opening the part file then fails and is handled below.
  fs::create_directories(folder_, ec);
  fs::path file = fileOf(key);
  fs::path part = file;
  part += ".part" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + "-" +
          std::to_string(serial++);
  std::vector<uint8_t> bytes = encodeRasterFile(key, image);
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushed before the rename, so that a full disk shows up here and not after the file has its
    // final name.
    if (!out.flush()) {
      out.close();
      fs::remove(part, ec);
      return false;
    }
  }
  // The part file lies in the same folder, so the rename stays within one file system and replaces
  // an older entry in one step.
  fs::rename(part, file, ec);
  if (!ec) return true;
  std::error_code ignored;
  fs::remove(part, ignored);
  return false;
}

}  // namespace platform
