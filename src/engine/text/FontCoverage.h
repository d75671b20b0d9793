#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace eng {

// Which characters a font file has glyphs for, read from its character map (the sfnt "cmap" table of a
// TrueType or OpenType file; the first face of a collection). No font library is needed, so the font map
// can pick a fallback font without a backend.
class FontCoverage {
 public:
  // Reads the file's character map; none when the file is not a font this reader understands.
  static std::optional<FontCoverage> read(const std::filesystem::path& file);
  // The same for the bytes of a font file.
  static std::optional<FontCoverage> parse(std::string_view bytes);
  // The same for the bytes of a cmap table alone.
  static std::optional<FontCoverage> parseCmap(std::string_view table);

  bool covers(char32_t codePoint) const;
  // Every code point of the UTF-8 text, spaces and line breaks aside.
  bool coversAll(std::string_view utf8) const;

 private:
  struct Range {
    char32_t first, last;  // inclusive
  };
  std::vector<Range> ranges_;  // sorted, for a binary search
};

}  // namespace eng
