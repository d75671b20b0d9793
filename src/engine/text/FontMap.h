#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Which font file draws a font the game asks for by name ("Fonts/BRLNSR"). The fonts come from Debian
// font packages, so the map lists, per name, files in the order they are tried; the first that exists
// wins. A name the map does not know takes the default entry. When none of an entry's files exists, a
// fallback search walks the font folders (sorted, so every machine with the same fonts picks the same
// one) for the first .ttf, .ttc or .otf that has every character of the entry's `covers` sample, so
// Chinese text still finds a font with Chinese glyphs.
//
// The map file (content/fonts.json):
//   {"default": "Fonts/Default",
//    "searchDirs": ["/usr/share/fonts"],
//    "covers": "你好Aa",
//    "fonts": {"Fonts/BRLNSR": {"files": ["/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", ...],
//                               "covers": "0123456789:", "packages": ["fonts-comfortaa"]}, ...}}
// Relative file and folder paths are taken from the map file's folder. "covers" of an entry replaces
// the map's; "packages" only documents where the files come from.
class FontMap {
 public:
  struct Entry {
    std::vector<std::filesystem::path> files;
    std::string covers;  // empty: the map's
  };

  FontMap() = default;
  // Reads a map file; throws std::runtime_error naming the file when it is missing or malformed.
  static FontMap load(const std::filesystem::path& file);
  // Reads the text of a map file whose relative paths start at baseDir; throws std::runtime_error.
  static FontMap parse(std::string_view json, const std::filesystem::path& baseDir);

  // The file for a font name (empty: the default), or none when no font can be found at all. The
  // result of a name is kept, so the folders are searched at most once per sample.
  std::optional<std::filesystem::path> resolve(std::string_view name) const;
  // The entry a name stands for: its own, else the default's; null when neither exists.
  const Entry* entry(std::string_view name) const;
  // The first font below the folders with every character of the sample, or none.
  std::optional<std::filesystem::path> searchFallback(std::string_view sample) const;

  const std::string& defaultName() const { return defaultName_; }
  const std::vector<std::filesystem::path>& searchDirs() const { return searchDirs_; }

 private:
  std::string defaultName_;
  std::string covers_;
  std::vector<std::filesystem::path> searchDirs_;
  std::map<std::string, Entry, std::less<>> entries_;
  mutable std::map<std::string, std::optional<std::filesystem::path>, std::less<>> resolved_;
  mutable std::map<std::string, std::optional<std::filesystem::path>, std::less<>> fallbacks_;
};

}  // namespace eng
