#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

class Log;
class LatestFileWriter;

// The persistent key-value store of the game: each key holds a string or a number. Everything lives in
// one JSON object in "prefs.json" in the data folder, read on first access and rewritten whole, atomically,
// on every change, so a crash leaves either the old file or the new one, never half of one. The writing
// happens on a worker thread (LatestFileWriter): a change returns at once, the newest store always
// reaches the disk, and flush() (or the store's end) waits until it has.
//
// Strings and numbers are different kinds: getInt of a key that holds a string gives the default, and so
// does getString of a number. Whole and fractional numbers are one kind (getInt truncates a fraction).
//
// A damaged file loses no more than it must: a file that is no JSON object is set aside whole
// ("prefs.json.damaged-<time>") and the store starts empty; a key whose value is neither a string nor a
// number is left out, set aside in such a file of its own, and every other key is kept.
//
// An empty data folder keeps the store in memory only (tests that do not care about the disk).
class Preferences {
 public:
  Preferences(Log& log, std::string dataDir);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool has(std::string_view key) const;
  std::string getString(std::string_view key, std::string_view def = {}) const;
  void setString(std::string_view key, std::string_view value);
  int getInt(std::string_view key, int def = 0) const;
  void setInt(std::string_view key, int value);
  float getFloat(std::string_view key, float def = 0) const;
  // A value that is not finite is refused with an error line: JSON cannot hold it.
  void setFloat(std::string_view key, float value);
  void deleteKey(std::string_view key);
  void deleteAll();
  // Writes the file (every change already does).
  void save();
  // Waits until every change so far is on disk.
  void flush();

  // Keeps `text` beside the store, durably, in "prefs.json.<label>damaged-<time>" (label "data." gives
  // "prefs.json.data.damaged-..."), for what a reader had to leave out. Returns the file, or empty when
  // the store is in memory only or the file cannot be written (a line in the log says so).
  std::string setAside(std::string_view label, const std::string& text) const;

  // Every key and value, for the harness dump.
  nlohmann::json toJson() const;

  // "<dataDir>/prefs.json", or empty when the store is in memory only.
  std::string filePath() const;

  // For tests: called (on the writer's thread) once the temporary file is complete and synced, just
  // before it replaces the real file. Returning false abandons the write at that point, as a crash there
  // would.
  void setBeforeReplaceHook(std::function<bool()> hook);

 private:
  void ensureLoaded() const;
  void load() const;
  void moveAside(const std::string& why) const;
  void store(std::string_view key, nlohmann::json value);
  void writeFile() const;
  // Tells the log what the writer could not do.
  void reportWriteFailures() const;

  Log& log_;
  std::string dataDir_;
  mutable bool loaded_ = false;
  mutable std::map<std::string, nlohmann::json, std::less<>> values_;
  std::unique_ptr<LatestFileWriter> writer_;  // null for a store in memory only
};

}  // namespace eng
