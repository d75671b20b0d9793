/*
 * Keeps strings and numbers under text keys in memory and mirrors the whole store to one JSON
 * file. The file is read at the first call that needs the values; after that, reads come from
 * memory and a change hands the full text to the background writer. Content that cannot be used is
 * set aside next to the file and logged. The values have no lock here, so calls must not overlap
 * between threads.
 */
#include "engine/io/Preferences.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/LatestFileWriter.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.json";

std::string errnoText() { return std::strerror(errno); }

// A float kept as the double with the same shortest decimal form, so that the file says 0.1, not
// 0.10000000149011612, and reads back as the same float.
double shortestDouble(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return v;
  // to_chars writes no terminating zero, so the string is built from the two ends.
  return std::strtod(std::string(buf, end).c_str(), nullptr);
}

// Largest unit first, so names sort by time. Two calls within one second give the same text, which
// is why the callers add a number when the name is taken.
std::string localTimestamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

Preferences::Preferences(Log& log, std::string dataDir) : log_(log), dataDir_(std::move(dataDir)) {
  // Without a data folder there is no writer, and the store lives in memory only.
  if (!dataDir_.empty()) writer_ = std::make_unique<LatestFileWriter>(filePath());
}

Preferences::~Preferences() {
  if (!writer_) return;
  // Waits first, so that a failure of the very last write is still logged.
  writer_->flush();
  reportWriteFailures();
}

void Preferences::setBeforeReplaceHook(std::function<bool()> hook) {
  if (writer_) writer_->setBeforeReplace(std::move(hook));
}

std::string Preferences::filePath() const {
  return dataDir_.empty() ? std::string() : (fs::path(dataDir_) / kFileName).string();
}

// ---- reading

void Preferences::ensureLoaded() const {
  if (loaded_) return;
  // Set before loading, because load may call writeFile, which comes back here through toJson and
  // would otherwise load again without end.
  loaded_ = true;
  load();
}

void Preferences::load() const {
  if (dataDir_.empty()) return;
  const std::string path = filePath();
  const std::string tmp = path + ".tmp";

  // A temporary file means a write was cut short before it replaced the real file, which is therefore
  // still the last complete one.
  std::error_code ec;
  if (fs::exists(tmp, ec)) {
    fs::remove(tmp, ec);
    log_.debug("prefs: dropped an unfinished write (" + tmp + ")");
  }
  // No file yet is a normal start with an empty store, so nothing is logged.
  if (!fs::exists(path, ec)) return;

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log_.error("prefs: cannot read " + path + ": " + errnoText());
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  in.close();

  // With exceptions off, bad text gives a discarded value instead of a throw.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return moveAside("it is not valid JSON");
  if (!doc.is_object()) return moveAside("it is not a JSON object");
  nlohmann::json dropped = nlohmann::json::object();
  std::string names;
  for (auto& [key, value] : doc.items()) {
    // Booleans, nulls, arrays and objects fail this test and are collected in dropped.
    if (value.is_string() || value.is_number()) {
      values_.emplace(key, value);
      continue;
    }
    dropped[key] = value;
    names += (names.empty() ? "\"" : ", \"") + key + "\"";
  }
  if (dropped.empty()) return;
  // The keys are kept aside before the store is written without them.
  std::string aside = setAside("", dropped.dump());
  if (aside.empty()) {
    // The file is not rewritten here, since that would erase the dropped keys while no other copy
    // is on disk; the log carries them instead.
    log_.error("prefs: " + path + ": left out the keys " + names +
               " (neither a string nor a number); they were: " + dropped.dump());
    return;
  }
  log_.error("prefs: " + path + ": left out the keys " + names + " (neither a string nor a number), kept " +
             aside + "; every other key is kept");
  // Writes the store without the dropped keys, so that the next start does not set them aside
  // again.
  writeFile();
}

// Writes text to a new file next to the store and returns its path, or an empty text when there is
// no data folder or the write failed.
std::string Preferences::setAside(std::string_view label, const std::string& text) const {
  if (dataDir_.empty()) return {};
  const std::string base = filePath() + "." + std::string(label) + "damaged-" + localTimestamp();
  std::string aside = base;
  std::error_code ec;
  // Tries the plain name, then "-1", "-2" and so on. The ".tmp" name is checked too, because the
  // atomic write would truncate a file already there.
  for (int n = 1; fs::exists(aside, ec) || fs::exists(aside + ".tmp", ec); ++n)
    aside = base + "-" + std::to_string(n);
  fs::create_directories(dataDir_, ec);
  if (std::string failure = writeFileAtomically(aside, text); !failure.empty()) {
    log_.error("prefs: cannot keep aside what was left out: " + failure);
    return {};
  }
  return aside;
}

// Renaming keeps the damaged content byte for byte and frees the path for the next write. Both
// callers return before any key is read, so the store is empty afterwards.
void Preferences::moveAside(const std::string& why) const {
  const std::string path = filePath();
  std::string aside = path + ".damaged-" + localTimestamp();
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n)
    aside = path + ".damaged-" + localTimestamp() + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec)
    log_.error("prefs: " + path + " is damaged (" + why + ") and could not be moved aside: " + ec.message() +
               "; starting with empty preferences");
  else
    log_.error("prefs: " + path + " is damaged (" + why + "); moved to " + aside +
               " and starting with empty preferences");
}

bool Preferences::has(std::string_view key) const {
  ensureLoaded();
  return values_.find(key) != values_.end();
}

std::string Preferences::getString(std::string_view key, std::string_view def) const {
  ensureLoaded();
  auto it = values_.find(key);
  // A value of another type counts as missing: a stored 5 gives def, not "5".
  if (it == values_.end() || !it->second.is_string()) return std::string(def);
  return it->second.get<std::string>();
}

int Preferences::getInt(std::string_view key, int def) const {
  ensureLoaded();
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.is_number()) return def;
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. The clamp must come before
  // the cast, which is undefined for a double outside the range of int: 1e12 gives 2147483647.
  if (it->second.is_number_float())
    return static_cast<int>(std::clamp(std::trunc(it->second.get<double>()), lo, hi));
  // Handled apart from signed numbers, because a value above the int64_t range would not survive
  // the conversion below.
  if (it->second.is_number_unsigned())
    return static_cast<int>(std::min<uint64_t>(it->second.get<uint64_t>(), std::numeric_limits<int>::max()));
  return static_cast<int>(std::clamp<int64_t>(it->second.get<int64_t>(), std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

float Preferences::getFloat(std::string_view key, float def) const {
  ensureLoaded();
  auto it = values_.find(key);
  // Whole numbers are accepted too, so a value stored by setInt can be read as a float.
  if (it == values_.end() || !it->second.is_number()) return def;
  return it->second.get<float>();
}

nlohmann::json Preferences::toJson() const {
  ensureLoaded();
  nlohmann::json out = nlohmann::json::object();
  for (auto& [key, value] : values_) out[key] = value;
  return out;
}

// ---- changing

void Preferences::store(std::string_view key, nlohmann::json value) {
  // A write sends the whole store, so changing it before loading would lose the other keys in the
  // file.
  ensureLoaded();
  auto it = values_.find(key);
  if (it != values_.end()) {
    // The type is compared as well because JSON equality takes 1 and 1.0 as equal; going from one
    // to the other is still a change to write.
    if (it->second == value && it->second.type() == value.type()) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  writeFile();
}

void Preferences::setString(std::string_view key, std::string_view value) { store(key, std::string(value)); }

void Preferences::setInt(std::string_view key, int value) { store(key, value); }

void Preferences::setFloat(std::string_view key, float value) {
  // JSON has no form for NaN or infinity; the library would write null, which the next load would
  // drop.
  if (!std::isfinite(value)) {
    log_.error("prefs: refused to store a value that is not a finite number under \"" + std::string(key) +
               "\"");
    return;
  }
  store(key, shortestDouble(value));
}

void Preferences::deleteKey(std::string_view key) {
  ensureLoaded();
  auto it = values_.find(key);
  // Deleting an absent key causes no write.
  if (it == values_.end()) return;
  values_.erase(it);
  writeFile();
}

void Preferences::deleteAll() {
  // Loading first marks the store as loaded, so a later read cannot bring back the old keys from
  // the file.
  ensureLoaded();
  values_.clear();
  writeFile();
}

// Submits the store even when nothing changed, and does not wait for the disk; flush does.
void Preferences::save() {
  ensureLoaded();
  writeFile();
}

void Preferences::flush() {
  if (!writer_) return;
  writer_->flush();
  reportWriteFailures();
}

// The whole store goes to the writer, which replaces prefs.json in one step (see AtomicFile), so a reader
// (or the next start after a crash) sees the old file or the new one.
void Preferences::writeFile() const {
  if (!writer_) return;
  // Logs failures of earlier writes on the caller's thread. A failure of the text submitted next
  // shows at a later write, a flush or destruction.
  reportWriteFailures();
  writer_->submit(toJson().dump());
}

void Preferences::reportWriteFailures() const {
  for (const std::string& failure : writer_->takeFailures()) log_.error("prefs: " + failure);
}

}  // namespace eng
