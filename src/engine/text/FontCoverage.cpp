#include "engine/text/FontCoverage.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <utility>

#include "engine/text/Utf8.h"

namespace eng {

namespace {

// Big-endian reads that fail softly past the end of the data.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : b_(bytes) {}
  bool has(size_t at, size_t n) const { return at <= b_.size() && n <= b_.size() - at; }
  uint32_t u16(size_t at) const { return has(at, 2) ? uint32_t(byte(at)) << 8 | byte(at + 1) : 0; }
  uint32_t u32(size_t at) const { return has(at, 4) ? u16(at) << 16 | u16(at + 2) : 0; }
  std::string_view tag(size_t at) const { return has(at, 4) ? b_.substr(at, 4) : std::string_view(); }

 private:
  unsigned char byte(size_t at) const { return static_cast<unsigned char>(b_[at]); }
  std::string_view b_;
};

// Where the cmap table of the font whose table directory starts at `font` lies: {offset, length},
// or {0, 0}. Offsets count from the start of the file, also in a collection.
std::pair<size_t, size_t> findCmap(const Reader& r, size_t font) {
  uint32_t tables = r.u16(font + 4);
  for (uint32_t i = 0; i < tables; ++i) {
    size_t record = font + 12 + size_t(i) * 16;
    if (!r.has(record, 16)) break;
    if (r.tag(record) == "cmap") return {r.u32(record + 8), r.u32(record + 12)};
  }
  return {0, 0};
}

// The offset of the table directory of the file's (first) font, or none for a file of another kind.
std::optional<size_t> fontDirectory(const Reader& r) {
  std::string_view magic = r.tag(0);
  if (magic == "ttcf") {
    if (r.u32(8) == 0) return std::nullopt;  // a collection without fonts
    return r.u32(12);
  }
  if (magic == std::string_view("\0\1\0\0", 4) || magic == "OTTO" || magic == "true") return 0;
  return std::nullopt;
}

}  // namespace

std::optional<FontCoverage> FontCoverage::read(const std::filesystem::path& file) {
  // Only the headers and the character map are read: a font file may be many megabytes.
  std::ifstream in(file, std::ios::binary);
  auto bytesAt = [&](size_t at, size_t n) {
    std::string out(n, '\0');
    in.clear();
    in.seekg(std::streamoff(at));
    in.read(out.data(), std::streamsize(n));
    out.resize(size_t(std::max<std::streamsize>(0, in.gcount())));
    return out;
  };
  if (!in) return std::nullopt;
  std::string head = bytesAt(0, 16);
  auto font = fontDirectory(Reader(head));
  if (!font) return std::nullopt;
  std::string directory = bytesAt(*font, 12);
  uint32_t tables = Reader(directory).u16(4);
  directory = bytesAt(*font, 12 + size_t(tables) * 16);
  auto [offset, length] = findCmap(Reader(directory), 0);
  if (length == 0 || length > (64u << 20)) return std::nullopt;
  return parseCmap(bytesAt(offset, length));
}

std::optional<FontCoverage> FontCoverage::parse(std::string_view bytes) {
  Reader r(bytes);
  auto font = fontDirectory(r);
  if (!font) return std::nullopt;
  auto [offset, length] = findCmap(r, *font);
  if (length == 0 || !r.has(offset, length)) return std::nullopt;
  return parseCmap(bytes.substr(offset, length));
}

std::optional<FontCoverage> FontCoverage::parseCmap(std::string_view table) {
  Reader r(table);
  const size_t cmap = 0;
  if (!r.has(cmap, 4)) return std::nullopt;

  // Prefer a full-Unicode subtable (format 12) over a Basic Multilingual Plane one (format 4).
  size_t best = 0;
  int bestRank = 0;
  uint32_t subtables = r.u16(cmap + 2);
  for (uint32_t i = 0; i < subtables; ++i) {
    size_t rec = cmap + 4 + size_t(i) * 8;
    uint32_t platform = r.u16(rec), encoding = r.u16(rec + 2);
    size_t at = cmap + r.u32(rec + 4);
    bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (!unicode || !r.has(at, 2)) continue;
    uint32_t format = r.u16(at);
    int rank = format == 12 ? 2 : format == 4 ? 1 : 0;
    if (rank > bestRank) bestRank = rank, best = at;
  }
  if (bestRank == 0) return std::nullopt;

  FontCoverage coverage;
  if (r.u16(best) == 12) {
    uint32_t groups = r.u32(best + 12);
    for (uint32_t g = 0; g < groups; ++g) {
      size_t at = best + 16 + size_t(g) * 12;
      if (!r.has(at, 12)) break;
      char32_t first = r.u32(at), last = r.u32(at + 4);
      if (r.u32(at + 8) == 0 && first == last) continue;  // mapped to the missing glyph
      if (first <= last) coverage.ranges_.push_back({first, last});
    }
  } else {
    // Format 4: segments of the BMP; a code point has a glyph unless the mapping gives glyph 0.
    uint32_t segments = r.u16(best + 6) / 2;
    size_t ends = best + 14, starts = ends + segments * 2 + 2, deltas = starts + segments * 2,
           rangeOffsets = deltas + segments * 2;
    for (uint32_t s = 0; s < segments; ++s) {
      uint32_t end = r.u16(ends + s * 2), start = r.u16(starts + s * 2);
      uint32_t delta = r.u16(deltas + s * 2), rangeOffset = r.u16(rangeOffsets + s * 2);
      if (start > end || start == 0xFFFF) continue;
      if (rangeOffset == 0) {
        // Every code point maps to (c + delta) mod 65536; only one of them can land on glyph 0.
        for (uint32_t c = start; c <= end; ++c) {
          if (((c + delta) & 0xFFFF) == 0) {
            if (c > start) coverage.ranges_.push_back({start, c - 1});
            start = c + 1;
          }
        }
        if (start <= end) coverage.ranges_.push_back({start, end});
        continue;
      }
      for (uint32_t c = start; c <= end; ++c) {
        size_t glyphAt = rangeOffsets + s * 2 + rangeOffset + (c - start) * 2;
        uint32_t glyph = r.u16(glyphAt);
        if (glyph != 0) glyph = (glyph + delta) & 0xFFFF;
        if (glyph == 0) continue;
        if (!coverage.ranges_.empty() && coverage.ranges_.back().last + 1 == c)
          coverage.ranges_.back().last = c;
        else
          coverage.ranges_.push_back({c, c});
      }
    }
  }
  std::sort(coverage.ranges_.begin(), coverage.ranges_.end(),
            [](const Range& a, const Range& b) { return a.first < b.first; });
  return coverage;
}

bool FontCoverage::covers(char32_t cp) const {
  auto it = std::upper_bound(ranges_.begin(), ranges_.end(), cp,
                             [](char32_t c, const Range& r) { return c < r.first; });
  return it != ranges_.begin() && std::prev(it)->last >= cp;
}

bool FontCoverage::coversAll(std::string_view text) const {
  for (char32_t cp : utf8::toCodePoints(text))
    if (cp != ' ' && cp != '\n' && cp != '\t' && !covers(cp)) return false;
  return true;
}

}  // namespace eng
