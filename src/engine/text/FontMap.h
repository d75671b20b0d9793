#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Which font file draws a font the game asks for by name ("Fonts/BRLNSR"). Each entry lists font
// families in the order they are wanted (fontconfig patterns such as "Comfortaa:bold"), looked up through
// the system's font finder, and then the files of the font packaged with the game, the guaranteed
// fallback. When neither gives a font, the finder is asked for any installed font that has every
// character of the entry's `covers` sample, so Chinese text still finds a font with Chinese glyphs; with
// no finder (or none found) the font folders are walked (sorted, so every machine with the same fonts
// picks the same one). A name the map does not know takes the default entry.
//
// The map file (content/fonts.json):
//   {"default": "Fonts/Default",
//    "searchDirs": ["/usr/share/fonts"],
//    "covers": "你好Aa",
//    "fonts": {"Fonts/BRLNSR": {"families": ["Comfortaa:bold"],
//                               "files": ["/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"],
//                               "covers": "0123456789:", "packages": ["fonts-comfortaa"]}, ...}}
// Relative file and folder paths are taken from the map file's folder. "covers" of an entry replaces
// the map's; "packages" names the Debian packages that hold the families and files.
class FontMap {
 public:
  struct Entry {
    std::vector<std::string> families;         // wanted, in order
    std::vector<std::filesystem::path> files;  // the packaged fallback
    std::string covers;                        // empty: the map's
    std::vector<std::string> packages;
  };
  // How a name was resolved, best first.
  enum class Source { Family, Packaged, Covering, None };
  struct Choice {
    std::optional<std::filesystem::path> file;
    Source source = Source::None;
  };
  // The system's font finder: the file of the first of the families installed that has every character
  // of the sample (no families: any such font), or none.
  using Finder = std::function<std::optional<std::filesystem::path>(const std::vector<std::string>& families,
                                                                    std::string_view sample)>;

  FontMap() = default;
  // Reads a map file; throws std::runtime_error naming the file when it is missing or malformed.
  static FontMap load(const std::filesystem::path& file);
  // Reads the text of a map file whose relative paths start at baseDir; throws std::runtime_error.
  static FontMap parse(std::string_view json, const std::filesystem::path& baseDir);

  // The file for a font name (empty: the default), or none when no font can be found at all. The
  // result of a name is kept, so the folders are searched at most once per sample.
  std::optional<std::filesystem::path> resolve(std::string_view name) const { return choose(name).file; }
  // The same, with where the file came from.
  const Choice& choose(std::string_view name) const;
  void setFinder(Finder finder) { finder_ = std::move(finder); }
  // The entry a name stands for: its own, else the default's; null when neither exists.
  const Entry* entry(std::string_view name) const;
  // The sample an entry's font must cover.
  const std::string& coversOf(const Entry& e) const { return e.covers.empty() ? covers_ : e.covers; }
  // The first font below the folders with every character of the sample, or none.
  std::optional<std::filesystem::path> searchFallback(std::string_view sample) const;

  const std::string& defaultName() const { return defaultName_; }
  const std::vector<std::filesystem::path>& searchDirs() const { return searchDirs_; }

 private:
  std::string defaultName_;
  std::string covers_;
  std::vector<std::filesystem::path> searchDirs_;
  std::map<std::string, Entry, std::less<>> entries_;
  Finder finder_;
  mutable std::map<std::string, Choice, std::less<>> resolved_;
  mutable std::map<std::string, std::optional<std::filesystem::path>, std::less<>> fallbacks_;
};

}  // namespace eng
