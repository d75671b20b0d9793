#include "engine/audio/ClipFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace eng {

namespace {

using Bytes = std::vector<uint8_t>;

// Reads up to n bytes at offset; fewer at the end of the file.
Bytes readAt(std::ifstream& in, uint64_t offset, size_t n) {
  Bytes out(n);
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n));
  out.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
  return out;
}

uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }
uint64_t le64(const uint8_t* p) { return uint64_t(le32(p)) | uint64_t(le32(p + 4)) << 32; }

// ---- Ogg: the first page carries the Vorbis identification header (channels, rate); the granule
// position of the stream's last page is the number of sample frames.

constexpr size_t kOggHeader = 27;
constexpr size_t kOggMaxPage = kOggHeader + 255 + 255 * 255;
constexpr uint8_t kOggEndOfStream = 0x04;  // header flag of a stream's last page

// The page checksum: CRC-32 with polynomial 0x04C11DB7, unreflected, over the page with its checksum
// field zeroed. Checking it keeps a chance "OggS" inside compressed data from passing for a page.
uint32_t oggCrc(const uint8_t* data, size_t n) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int b = 0; b < 8; ++b) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    uint8_t byte = (i >= 22 && i < 26) ? 0 : data[i];
    crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

struct OggPage {
  uint8_t flags = 0;
  int64_t granule = 0;
  uint32_t serial = 0;
  size_t headerSize = 0;
  size_t size = 0;  // header and body
};

// The page starting at buf[at], when a whole, intact page starts there.
std::optional<OggPage> oggPageAt(const Bytes& buf, size_t at) {
  if (at + kOggHeader > buf.size() || std::memcmp(&buf[at], "OggS", 4) != 0 || buf[at + 4] != 0)
    return std::nullopt;
  OggPage page;
  page.flags = buf[at + 5];
  page.granule = static_cast<int64_t>(le64(&buf[at + 6]));
  page.serial = le32(&buf[at + 14]);
  size_t segments = buf[at + 26];
  page.headerSize = kOggHeader + segments;
  if (at + page.headerSize > buf.size()) return std::nullopt;
  size_t body = 0;
  for (size_t i = 0; i < segments; ++i) body += buf[at + kOggHeader + i];
  page.size = page.headerSize + body;
  if (at + page.size > buf.size() || oggCrc(&buf[at], page.size) != le32(&buf[at + 22])) return std::nullopt;
  return page;
}

std::variant<ClipFormat, std::string> readOgg(std::ifstream& in, uint64_t fileSize) {
  Bytes head = readAt(in, 0, kOggMaxPage);
  auto first = oggPageAt(head, 0);
  if (!first) return std::string("not an Ogg file");
  const uint8_t* id = &head[first->headerSize];
  size_t idSize = first->size - first->headerSize;
  if (idSize < 16 || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0)
    return std::string("not an Ogg Vorbis stream");
  ClipFormat format;
  format.channels = id[11];
  format.frequency = static_cast<int>(le32(id + 12));
  if (format.channels == 0 || format.frequency <= 0) return std::string("bad Vorbis header");

  // The last page of the stream that finishes a packet lies within one page size of the end.
  uint64_t tailStart = fileSize > kOggMaxPage ? fileSize - kOggMaxPage : 0;
  Bytes tail = readAt(in, tailStart, static_cast<size_t>(fileSize - tailStart));
  std::optional<int64_t> lastGranule;
  bool ended = false;
  for (size_t at = 0; at + kOggHeader <= tail.size(); ++at) {
    auto page = oggPageAt(tail, at);
    if (!page || page->serial != first->serial || page->granule < 0) continue;
    lastGranule = page->granule;
    ended = (page->flags & kOggEndOfStream) != 0;
    at += page->size - 1;
  }
  // The header pages end at granule 0: a stream cut before its first sound page has no samples.
  if (!lastGranule || *lastGranule == 0) return std::string("no samples");
  // A file cut short still ends on whole pages often enough; only the stream's own last page says so.
  if (!ended) return std::string("cut short: the stream has no last page");
  format.frames = *lastGranule;
  return format;
}

// ---- WAVE: the "fmt " chunk gives the shape, the "data" chunk's size the number of frames.

std::variant<ClipFormat, std::string> readWav(std::ifstream& in, uint64_t fileSize) {
  Bytes riff = readAt(in, 0, 12);
  if (riff.size() < 12 || std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(&riff[8], "WAVE", 4) != 0)
    return std::string("not a WAVE file");
  std::optional<ClipFormat> format;
  uint32_t blockAlign = 0;
  for (uint64_t at = 12; at + 8 <= fileSize;) {
    Bytes chunk = readAt(in, at, 8);
    if (chunk.size() < 8) break;
    uint32_t size = le32(&chunk[4]);
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      Bytes fmt = readAt(in, at + 8, std::min<uint32_t>(size, 40));
      if (fmt.size() < 16) return std::string("short format chunk");
      uint32_t tag = le16(&fmt[0]);
      constexpr uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
      if (tag != kPcm && tag != kFloat && tag != kExtensible) return std::string("not PCM samples");
      format = ClipFormat{};
      format->channels = static_cast<int>(le16(&fmt[2]));
      format->frequency = static_cast<int>(le32(&fmt[4]));
      blockAlign = le16(&fmt[12]);
      if (format->channels == 0 || format->frequency <= 0 || blockAlign == 0)
        return std::string("bad format chunk");
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!format) return std::string("samples before the format chunk");
      // A writer that never went back to fill in the size leaves it too large: count what is there.
      uint64_t bytes = std::min<uint64_t>(size, fileSize - (at + 8));
      format->frames = static_cast<int64_t>(bytes / blockAlign);
      if (format->frames == 0) return std::string("no samples");
      return *format;
    }
    at += 8 + uint64_t(size) + (size & 1);  // chunks are padded to an even size
  }
  return std::string("no samples");
}

}  // namespace

std::variant<ClipFormat, std::string> readClipFormat(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  if (!in || ec) return std::string("cannot read the file");
  Bytes magic = readAt(in, 0, 4);
  if (magic.size() == 4 && std::memcmp(magic.data(), "OggS", 4) == 0) return readOgg(in, size);
  if (magic.size() == 4 && std::memcmp(magic.data(), "RIFF", 4) == 0) return readWav(in, size);
  return std::string("not an Ogg Vorbis or WAVE file");
}

}  // namespace eng
