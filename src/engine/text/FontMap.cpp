/*
 * Reads a JSON font map and picks a font file for each requested name. load reads the file and
 * parse checks its shape and fills the entries; choose then tries the sources in turn: the finder
 * with the entry's families, the entry's own files, the finder without families, and last a walk
 * through the search folders that tests fonts with FontCoverage. Both choose and searchFallback
 * store their results, failures included, so a costly search runs once per name or sample text.
 */
#include "engine/text/FontMap.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/text/FontCoverage.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error("font map: " + what); }

fs::path under(const fs::path& base, const std::string& path) {
  fs::path p(path);
  return p.is_absolute() ? p : base / p;
}

bool isFontFile(const fs::path& p) {
  std::string ext = p.extension().string();
  // Lower-casing lets ".TTF" count too. The unsigned char parameter matters, as tolower is
  // undefined for negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

// Opening the file also rules out one that exists but may not be read. The error_code keeps a bad
// path from throwing.
bool isReadableFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec) && std::ifstream(p, std::ios::binary).good();
}

}  // namespace

FontMap FontMap::load(const fs::path& file) {
  std::ifstream in(file);
  // Thrown outside the try block, so the path, already in this message, isn't put in front a
  // second time.
  if (!in) fail("cannot read " + file.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return parse(text, file.parent_path());
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

FontMap FontMap::parse(std::string_view text, const fs::path& baseDir) {
  // With `false` as the last argument a syntax error gives a discarded value instead of an
  // exception.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) fail("expected a JSON object");
  FontMap map;
  auto stringOf = [&](const nlohmann::json& v, const std::string& what) {
    if (!v.is_string()) fail(what + " must be a string");
    return v.get<std::string>();
  };
  if (j.contains("default")) map.defaultName_ = stringOf(j["default"], "\"default\"");
  if (j.contains("covers")) map.covers_ = stringOf(j["covers"], "\"covers\"");
  if (j.contains("searchDirs")) {
    if (!j["searchDirs"].is_array()) fail("\"searchDirs\" must be an array of folders");
    for (auto& d : j["searchDirs"]) map.searchDirs_.push_back(under(baseDir, stringOf(d, "a search folder")));
  }
  if (j.contains("fonts")) {
    if (!j["fonts"].is_object()) fail("\"fonts\" must map names to entries");
    for (auto& [name, e] : j["fonts"].items()) {
      // "files" is required even if the entry relies on "families", but it may be an empty array.
      if (!e.is_object() || !e.contains("files") || !e["files"].is_array())
        fail("font \"" + name + "\" needs a \"files\" array");
      Entry entry;
      for (auto& f : e["files"])
        entry.files.push_back(under(baseDir, stringOf(f, "a file of \"" + name + "\"")));
      auto strings = [&](const char* key, std::vector<std::string>& out) {
        if (!e.contains(key)) return;
        if (!e[key].is_array()) fail("\"" + std::string(key) + "\" of \"" + name + "\" must be an array");
        for (auto& v : e[key])
          out.push_back(stringOf(v, "a value of \"" + std::string(key) + "\" of \"" + name + "\""));
      };
      strings("families", entry.families);
      strings("packages", entry.packages);
      if (e.contains("covers")) entry.covers = stringOf(e["covers"], "\"covers\" of \"" + name + "\"");
      map.entries_.emplace(name, std::move(entry));
    }
  }
  // Checked after the fonts are read, since the entries must be known. A map without a default is
  // accepted.
  if (!map.defaultName_.empty() && !map.entries_.count(map.defaultName_))
    fail("the default \"" + map.defaultName_ + "\" has no entry");
  return map;
}

const FontMap::Entry* FontMap::entry(std::string_view name) const {
  if (auto it = entries_.find(name); it != entries_.end()) return &it->second;
  if (auto it = entries_.find(defaultName_); it != entries_.end()) return &it->second;
  return nullptr;
}

const FontMap::Choice& FontMap::choose(std::string_view name) const {
  // An empty name becomes the default's name, so both share one stored choice.
  if (name.empty()) name = defaultName_;
  if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
  Choice choice;
  const Entry* e = entry(name);
  // The sample is the text a chosen font should be able to show; a name without any entry uses the
  // map-wide one.
  const std::string& sample = e ? coversOf(*e) : covers_;
  if (e && finder_ && !e->families.empty())
    if ((choice.file = finder_(e->families, sample))) choice.source = Source::Family;
  if (e && !choice.file)
    for (const fs::path& f : e->files)
      if (isReadableFile(f)) {
        // The first readable file wins and isn't tested against the sample; missing files are
        // passed over.
        choice = {f, Source::Packaged};
        break;
      }
  if (!choice.file && finder_ && (choice.file = finder_({}, sample))) choice.source = Source::Covering;
  if (!choice.file && (choice.file = searchFallback(sample))) choice.source = Source::Covering;
  // Stored even if no file was found, so the name isn't searched again.
  return resolved_.emplace(std::string(name), choice).first->second;
}

std::optional<fs::path> FontMap::searchFallback(std::string_view sample) const {
  if (auto it = fallbacks_.find(sample); it != fallbacks_.end()) return it->second;
  std::vector<fs::path> candidates;
  for (const fs::path& dir : searchDirs_) {
    std::error_code ec;
    // A missing folder sets `ec` and is skipped. An error during the walk ends that folder, and
    // the fonts found so far stay candidates.
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      if (isFontFile(it->path()) && it->is_regular_file(ec)) candidates.push_back(it->path());
  }
  // Directory order is unspecified, so sorting makes the pick repeatable. It also means the order
  // of searchDirs_ gives no priority: with folders "b" and "a", a/X.ttf is tried before b/A.ttf.
  std::sort(candidates.begin(), candidates.end());
  std::optional<fs::path> found;
  for (const fs::path& f : candidates) {
    auto coverage = FontCoverage::read(f);
    // Files that FontCoverage cannot read are skipped. An empty sample is met by the first font it
    // can read.
    if (coverage && coverage->coversAll(sample)) {
      found = f;
      break;
    }
  }
  fallbacks_.emplace(std::string(sample), found);
  return found;
}

}  // namespace eng
