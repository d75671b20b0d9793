/*
 * Names, checks, reads and replaces the thumbnail files. Load tests a file's kind and size before
 * reading it and hands the bytes to Decode, which checks signature, chunks and header size before
 * the picture decoder sees them. Failures come back as an empty result or false, with the reason
 * passed through say.
 */
#include "scenes/ThumbnailFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "foundation/MyPath.h"
#include "platform/sdl/PngIo.h"

namespace game {

namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Callers may pass null when they do not want the reason; the text is then dropped.
void say(std::string* to, std::string what) {
  if (to) *to = std::move(what);
}

// Reads four bytes, so the caller must make sure that at + 3 lies inside the span. The bytes 00 00
// 01 E0 give 480.
uint32_t bigEndian(std::span<const uint8_t> bytes, size_t at) {
  return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
         bytes[at + 3];
}

// Why the chunks after the signature do not make a whole PNG of the thumbnail's size, or empty. The
// decoder is only given files that hold together: it can spin at the end of a file cut inside a chunk.
std::string chunkProblem(std::span<const uint8_t> bytes) {
  size_t at = 8;
  bool first = true;
  // Twelve bytes are the least a chunk takes: length, type and checksum around empty data.
  while (at + 12 <= bytes.size()) {
    uint32_t length = bigEndian(bytes, at);
    std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    // The subtraction cannot go below zero because of the loop condition, and it avoids adding a
    // huge length to at. With 100 bytes and at = 33, a length up to 55 fits.
    if (length > bytes.size() - at - 12) return "the PNG is cut short";
    if (first) {
      if (type != "IHDR" || length != 13) return "the PNG has no header";
      // Width and height are the first data of the header chunk, at bytes 16 and 20 of the file.
      // The length test above ensures they are there.
      uint32_t w = bigEndian(bytes, at + 8), h = bigEndian(bytes, at + 12);
      if (w != uint32_t(ThumbnailFile::kWidth) || h != uint32_t(ThumbnailFile::kHeight))
        return "a picture of " + std::to_string(w) + "x" + std::to_string(h) + ", not " +
               std::to_string(ThumbnailFile::kWidth) + "x" + std::to_string(ThumbnailFile::kHeight);
      first = false;
    }
    // From 8, the 13-byte header chunk moves at to 33.
    at += 12 + size_t(length);
    if (type == "IEND") return "";
  }
  return "the PNG is cut short";
}

}  // namespace

std::filesystem::path ThumbnailFile::PathFor(const eng::Runtime& rt, int floorLevel) {
  // No separator is added here, so the folder text has to end with its own.
  return MyPath::_MyPath(rt) + std::to_string(floorLevel) + ".mpng";
}

std::optional<eng::Texture2D> ThumbnailFile::Decode(std::span<const uint8_t> bytes, std::string* why) {
  // The decoder also knows other formats; a thumbnail is a PNG and nothing else.
  if (bytes.size() < kPngSignature.size() || std::memcmp(bytes.data(), kPngSignature.data(), 8) != 0) {
    say(why, "not a PNG");
    return std::nullopt;
  }
  if (std::string problem = chunkProblem(bytes); !problem.empty()) {
    say(why, problem);
    return std::nullopt;
  }
  std::optional<eng::Texture2D> picture = platform::decodePicture(bytes);
  if (!picture) {
    say(why, "the PNG cannot be decoded");
    return std::nullopt;
  }
  if (picture->width() != kWidth || picture->height() != kHeight) {
    say(why, "a picture of " + std::to_string(picture->width()) + "x" + std::to_string(picture->height()) +
                 ", not " + std::to_string(kWidth) + "x" + std::to_string(kHeight));
    return std::nullopt;
  }
  return picture;
}

std::optional<eng::Texture2D> ThumbnailFile::Load(const std::filesystem::path& file, std::string* why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    say(why, "no file");
    return std::nullopt;
  }
  std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A file of exactly kMaxBytes, 8388608 bytes, is still accepted.
  if (ec || size > kMaxBytes) {
    say(why, ec ? "its size cannot be read" : "too large");
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  // A file that shrank since its size was taken gives a short read and fails here. An empty file
  // passes and is refused by Decode as not a PNG.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
    say(why, "cannot be read");
    return std::nullopt;
  }
  return Decode(bytes, why);
}

bool ThumbnailFile::WriteAtomically(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                                    std::string* error) {
  std::filesystem::path beside = file;
  // Appends to the name, so 3.mpng becomes 3.mpng.part in the same folder, where a rename can
  // replace the target without copying.
  beside += ".part";
  {
    std::ofstream out(beside, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Flushing before the test brings out write errors that would otherwise wait in the buffer.
    out.flush();
    if (!out) {
      // Saved first, because the file calls below may change errno.
      int reason = errno;
      std::error_code ignored;
      // Only a half-written file of ours is taken away; whatever else stands there is left alone.
      if (std::filesystem::is_regular_file(beside, ignored)) std::filesystem::remove(beside, ignored);
      say(error, "cannot write " + beside.string() + ": " + std::strerror(reason));
      return false;
    }
  }
  std::error_code ec;
  // The inner block has ended, so the stream is closed before the rename.
  std::filesystem::rename(beside, file, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(beside, ignored);
    say(error, "cannot replace " + file.string() + ": " + ec.message());
    return false;
  }
  return true;
}

}  // namespace game
