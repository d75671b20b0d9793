/*
 * Tests eng::Preferences, a key-value store kept as JSON, against real files. A test makes a store
 * on its own temporary folder, changes values, then compares the exact content of prefs.json, the
 * temporary file beside it and the files set aside as damaged. Changes reach the disk apart from
 * the calling thread, so a test has to flush, or let the store go out of scope, before it looks at
 * the file. Reloading is checked by making a second store on the same folder, or by writing the
 * file by hand before a store first reads it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"

namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() {
    // mkdtemp fills in the X's in place, so the pattern has to be a writable string of our own.
    // The pointer it returns points into that string, and dir_ copies the path before the string
    // goes away.
    std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  // Stores are locals of the test bodies, so they have ended, and finished writing, before the
  // folder is removed here.
  ~PreferencesTest() override { fs::remove_all(dir_); }

  fs::path file() const { return dir_ / "prefs.json"; }
  fs::path tmp() const { return dir_ / "prefs.json.tmp"; }
  // The stream is a temporary: it is closed at the end of the statement, so the text is on disk
  // when this returns.
  void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Directory order is unspecified, so callers check that there is exactly one file before they
  // take the first.
  std::vector<fs::path> damagedFiles() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().starts_with("prefs.json.damaged-")) out.push_back(e.path());
    return out;
  }
  // One log serves all stores of a test, so a match tells that the message was logged, not by
  // which store.
  bool loggedError(const std::string& part) const {
    for (auto& line : log_.recent())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  fs::path dir_;
  eng::Log log_;
};

TEST_F(PreferencesTest, ValuesSurviveANewStoreOnTheSameFolder) {
  {
    eng::Preferences p(log_, dir_.string());
    p.setString("name", "小猫");
    p.setInt("count", -7);
    p.setFloat("volume", 0.1f);
  }  // the store's end waits for its last change to be on disk
  eng::Preferences again(log_, dir_.string());
  EXPECT_EQ(again.getString("name"), "小猫");
  EXPECT_EQ(again.getInt("count"), -7);
  EXPECT_EQ(again.getFloat("volume"), 0.1f);
  // The number must be kept as 0.1. A float simply widened to double would be 0.10000000149...,
  // which differs from the parsed 0.1 and would also show in the file's text.
  EXPECT_EQ(again.toJson(), nlohmann::json::parse(R"({"count":-7,"name":"小猫","volume":0.1})"));
  // Keys are written in sorted order without spaces, whatever order they were set in.
  EXPECT_EQ(read(file()), R"({"count":-7,"name":"小猫","volume":0.1})");
}

TEST_F(PreferencesTest, EveryChangeIsOnDiskOnceFlushed) {
  eng::Preferences p(log_, dir_.string());
  p.setInt("a", 1);
  p.flush();
  EXPECT_EQ(read(file()), R"({"a":1})");
  p.setString("b", "x");
  p.flush();
  EXPECT_EQ(read(file()), R"({"a":1,"b":"x"})");
  p.deleteKey("a");
  p.flush();
  EXPECT_EQ(read(file()), R"({"b":"x"})");
  // Deleting everything leaves a file with an empty object; the file itself stays.
  p.deleteAll();
  p.flush();
  EXPECT_EQ(read(file()), "{}");
  EXPECT_FALSE(fs::exists(tmp()));
}

// The disk is held up inside the first write: the changes after it return at once, only the newest of
// them is written, and flushing waits for it.
TEST_F(PreferencesTest, ChangesDoNotWaitForTheDiskAndTheNewestWins) {
  eng::Preferences p(log_, dir_.string());
  std::mutex m;
  std::condition_variable cv;
  bool inFirstWrite = false, diskFree = false;
  int writes = 0;
  // The hook runs when the temporary file is about to replace prefs.json, and returning true lets
  // that go on. It uses locals that die before p does, so the flush below also makes sure that no
  // write is left to call it.
  p.setBeforeReplaceHook([&] {
    std::unique_lock lock(m);
    if (++writes == 1) {
      inFirstWrite = true;
      cv.notify_all();
      // Waiting releases m, which lets the test thread take the lock to see inFirstWrite and later
      // to set diskFree.
      cv.wait(lock, [&] { return diskFree; });
    }
    return true;
  });
  p.setInt("n", 0);
  {
    // Without this wait the loop could overtake the first write; 0 might then never be written and
    // the count of writes would vary.
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return inFirstWrite; });
  }
  for (int n = 1; n <= 100; ++n) p.setInt("n", n);  // would hang here if a change waited for the disk
  EXPECT_EQ(p.getInt("n"), 100);
  EXPECT_FALSE(fs::exists(file()));  // the first write is still held up
  {
    std::lock_guard lock(m);
    diskFree = true;
  }
  cv.notify_all();
  p.flush();
  EXPECT_EQ(read(file()), R"({"n":100})");
  EXPECT_EQ(writes, 2);  // the first one, then the newest: the 99 between were never written
  EXPECT_FALSE(fs::exists(tmp()));
}

TEST_F(PreferencesTest, NothingIsReadOrMadeBeforeFirstUse) {
  // Two missing levels, so the first write has to create the whole path and not just the last
  // folder.
  fs::path nested = dir_ / "deeper" / "still";
  {
    eng::Preferences p(log_, nested.string());
    EXPECT_FALSE(fs::exists(nested));
    EXPECT_FALSE(p.has("a"));
    EXPECT_FALSE(fs::exists(nested));  // reading makes nothing
    p.setInt("a", 3);
  }
  EXPECT_EQ(read(nested / "prefs.json"), R"({"a":3})");
}

TEST_F(PreferencesTest, StringsAndNumbersAreDifferentKinds) {
  eng::Preferences p(log_, dir_.string());
  p.setString("text", "12");
  p.setInt("whole", 12);
  p.setFloat("fraction", -2.75f);

  // The fallbacks "def" and 99 differ from all stored values, so a result shows whether the key
  // was read or the default was used. The fraction -2.75 reads as -2: it is cut toward zero, where
  // rounding down would give -3.
  struct Case {
    const char* key;
    std::string asString;
    int asInt;
    float asFloat;
  };
  const Case cases[] = {
      {"text", "12", 99, 99.f},         // a numeric-looking string is still a string
      {"whole", "def", 12, 12.f},       // a whole number reads as a float too
      {"fraction", "def", -2, -2.75f},  // and a fraction as a truncated int
      {"missing", "def", 99, 99.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(p.getString(c.key, "def"), c.asString);
    EXPECT_EQ(p.getInt(c.key, 99), c.asInt);
    EXPECT_EQ(p.getFloat(c.key, 99.f), c.asFloat);
  }

  p.setInt("text", 5);  // a key changes kind when set with another one
  EXPECT_EQ(p.getString("text", "def"), "def");
  EXPECT_EQ(p.getInt("text"), 5);
}

TEST_F(PreferencesTest, AValueThatIsNotFiniteIsRefused) {
  eng::Preferences p(log_, dir_.string());
  p.setFloat("v", 1.5f);
  // JSON has no form for NaN or infinity. Written as null, the key would be set aside at the next
  // load, which is why the end of this test looks for damaged files.
  p.setFloat("v", std::nanf(""));
  p.setFloat("w", INFINITY);
  EXPECT_EQ(p.getFloat("v"), 1.5f);
  EXPECT_FALSE(p.has("w"));
  EXPECT_TRUE(loggedError("not a finite number"));
  p.flush();
  eng::Preferences again(log_, dir_.string());
  EXPECT_EQ(again.getFloat("v"), 1.5f);
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(PreferencesTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
  {
    eng::Preferences p(log_, dir_.string());
    p.setString("data", "old");
    // Puts "old" in place before the hook is set; otherwise there would be no earlier file to
    // keep.
    p.flush();
    p.setBeforeReplaceHook([] { return false; });  // the process dies here
    p.setString("data", "new");
  }
  EXPECT_EQ(read(file()), R"({"data":"old"})");
  EXPECT_EQ(read(tmp()), R"({"data":"new"})");  // complete, but never put in place

  eng::Preferences next(log_, dir_.string());
  // This first read loads the store and also removes the leftover temporary file. Its content is
  // not taken over, although it is complete.
  EXPECT_EQ(next.getString("data"), "old");
  EXPECT_FALSE(fs::exists(tmp()));
  EXPECT_TRUE(damagedFiles().empty());
}

TEST_F(PreferencesTest, AHalfWrittenTemporaryFileIsIgnoredAndRemoved) {
  write(file(), R"({"GetInRoom":4})");
  write(tmp(), R"({"GetInRo)");
  eng::Preferences p(log_, dir_.string());
  EXPECT_EQ(p.getInt("GetInRoom"), 4);
  EXPECT_FALSE(fs::exists(tmp()));
  p.setInt("GetInRoom", 5);
  p.flush();
  EXPECT_EQ(read(file()), R"({"GetInRoom":5})");
}

TEST_F(PreferencesTest, AFileThatIsNoObjectIsSetAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not JSON", R"({"a": 1,)"},
      {"empty file", ""},
      {"not an object", "[1, 2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder and log for each case, or the file and message of the case before would
    // satisfy the checks below.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    log_ = eng::Log();
    write(file(), c.text);

    eng::Preferences p(log_, dir_.string());
    // The file is loaded, found damaged and moved away by this first call. Nothing is salvaged
    // from it: the broken text does hold an "a".
    EXPECT_FALSE(p.has("a"));
    EXPECT_EQ(p.toJson(), nlohmann::json::object());
    EXPECT_FALSE(fs::exists(file()));
    auto aside = damagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(read(aside[0]), c.text);  // kept as it was, for a look later
    EXPECT_TRUE(loggedError("is damaged"));

    p.setInt("a", 2);  // and the next change writes a sound file again
    p.flush();
    EXPECT_EQ(read(file()), R"({"a":2})");
  }
}

TEST_F(PreferencesTest, AKeyOfAnotherKindIsSetAsideAndEveryOtherKeyIsKept) {
  // Strings and numbers are the kinds that stay. "data" is a string that merely contains JSON
  // text, so it is kept as it is.
  const std::string text = R"({"a": 1, "b": true, "data": "{\"GetInRoom\":3}", "c": {"x": [1]}, "d": null})";
  write(file(), text);
  {
    eng::Preferences p(log_, dir_.string());
    EXPECT_EQ(p.toJson(), nlohmann::json::parse(R"({"a": 1, "data": "{\"GetInRoom\":3}"})"));
    EXPECT_TRUE(loggedError(R"(left out the keys "b", "c", "d")"));
    auto aside = damagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(read(aside[0])),
              nlohmann::json::parse(R"({"b": true, "c": {"x": [1]}, "d": null})"));
    EXPECT_TRUE(loggedError(aside[0].string()));
  }
  // The test changed no value, so it is the load that made the store rewrite the file without the
  // keys it left out.
  EXPECT_EQ(nlohmann::json::parse(read(file())),
            nlohmann::json::parse(R"({"a": 1, "data": "{\"GetInRoom\":3}"})"));
  eng::Preferences next(log_, dir_.string());  // the store is sound again: nothing more is set aside
  EXPECT_EQ(next.getInt("a"), 1);
  EXPECT_EQ(damagedFiles().size(), 1u);
}

TEST_F(PreferencesTest, WithoutADataFolderTheStoreKeepsToMemory) {
  // With dir_ as the working directory, a file written to a relative path would turn up there and
  // fail the emptiness check. The setting belongs to the whole process, so it is put back for
  // later tests.
  fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  {
    eng::Preferences p(log_, "");
    p.setInt("a", 1);
    EXPECT_EQ(p.getInt("a"), 1);
    EXPECT_EQ(p.filePath(), "");
  }
  EXPECT_TRUE(fs::is_empty(dir_));
  fs::current_path(cwd);
}

}  // namespace
