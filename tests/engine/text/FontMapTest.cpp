/*
 * Checks how a font name is turned into a file through a JSON map, and how the characters a font
 * can show are read from the file. Each test works in a temporary directory made by the fixture,
 * which is also the base directory given to the map, so relative names in the JSON point at files
 * the test has just created. Most files are dummies, since a listed file is taken for merely
 * existing; tests that depend on real characters use the installed system fonts and skip without
 * them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/text/FontCoverage.h"
#include "engine/text/FontMap.h"

namespace {

namespace fs = std::filesystem;

// Fonts of the Debian packages the game's map names (fonts-wqy-microhei, fonts-dejavu-core).
const fs::path kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const fs::path kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontMapTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's directories.
  FontMapTest() : dir_(fs::temp_directory_path() / ("dollhouse-fonts-" + std::to_string(::getpid()))) {
    // A process id can come round again after a killed run. Leftovers would make copy() throw,
    // because copy_file refuses an existing target, and could make a file that should be missing
    // exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~FontMapTest() override { fs::remove_all(dir_); }

  // The name may contain directories, as in "fonts/c/broken.ttf", so the parents are created
  // first. The stream is a temporary and is closed before the path is returned.
  fs::path touch(const std::string& name) {
    fs::path p = dir_ / name;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "not really a font";
    return p;
  }
  fs::path copy(const fs::path& from, const std::string& name) {
    fs::path p = dir_ / name;
    fs::create_directories(p.parent_path());
    fs::copy_file(from, p);
    return p;
  }
  static bool systemFontsPresent() { return fs::exists(kChineseFont) && fs::exists(kLatinFont); }

  fs::path dir_;
};

TEST_F(FontMapTest, FirstExistingFileOfTheEntryWins) {
  // The entry lists missing.ttf, b.ttf, c.ttf: the first is absent, so b.ttf wins although c.ttf
  // exists too. c.ttf doubles as the default entry's file, which tells the two entries apart.
  fs::path second = touch("b.ttf"), third = touch("c.ttf");
  auto map = eng::FontMap::parse(R"({"default": "Fonts/Default", "fonts": {
      "Fonts/Default": {"files": ["c.ttf"]},
      "Fonts/BRLNSR": {"files": ["missing.ttf", "b.ttf", "c.ttf"]}}})",
                                 dir_);
  EXPECT_EQ(map.resolve("Fonts/BRLNSR"), second);
  // An unknown name and the empty name take the default entry.
  EXPECT_EQ(map.resolve("Fonts/Unknown"), third);
  EXPECT_EQ(map.resolve(""), third);
  // A file that appears later is not seen: the answer of a name is kept.
  touch("missing.ttf");
  // missing.ttf now exists and heads the list, so a fresh lookup would no longer give b.ttf.
  EXPECT_EQ(map.resolve("Fonts/BRLNSR"), second);
}

TEST_F(FontMapTest, MissingFilesFallBackToAFontThatHasTheCharacters) {
  if (!systemFontsPresent()) GTEST_SKIP() << "needs fonts-wqy-microhei and fonts-dejavu-core";
  // Sorted, the Latin-only font comes first: only text it cannot show passes it over.
  fs::path latin = copy(kLatinFont, "fonts/a/latin.ttf");
  fs::path chinese = copy(kChineseFont, "fonts/b/chinese.ttc");
  // The search for a character that no font has must get past this unreadable file as well,
  // without failing.
  touch("fonts/c/broken.ttf");
  auto map = eng::FontMap::parse(R"({"default": "Fonts/Default", "searchDirs": ["fonts"], "covers": "你好",
      "fonts": {"Fonts/Default": {"files": ["gone.ttc"]},
                "Fonts/BRLNSR": {"files": ["gone.ttf"], "covers": "0123456789:"}}})",
                                 dir_);
  // The name is not in the map, so the default entry applies. Its file is gone, and the
  // replacement must show "你好", which rules out the Latin font.
  EXPECT_EQ(map.resolve("Fonts/华康圆体W7"), chinese);
  // This entry's own "covers" replaces the map's. Both fonts have digits and the colon, so the
  // first in sorted order is taken.
  EXPECT_EQ(map.resolve("Fonts/BRLNSR"), latin);
  EXPECT_EQ(map.searchFallback("\U00017000"), std::nullopt);  // a Tangut character: in neither font
}

TEST_F(FontMapTest, WantedFamiliesThenThePackagedFontThenAnyFontWithTheCharacters) {
  // None of the three is a real font, so the test also shows that an answer from the finder is
  // accepted without reading the file.
  fs::path wanted = touch("wanted.ttf"), packaged = touch("packaged.ttf"), covering = touch("covering.ttf");
  using Source = eng::FontMap::Source;
  struct Case {
    const char* what;
    bool familyInstalled, packagedPresent, anyCovers;
    Source source;
    fs::path file;
  };
  // Each row takes away one more source, so the expected result moves one step down the order:
  // family, packaged file, covering font, none.
  for (const Case& c : {Case{"all there", true, true, true, Source::Family, wanted},
                        Case{"family missing", false, true, true, Source::Packaged, packaged},
                        Case{"packaged missing too", false, false, true, Source::Covering, covering},
                        Case{"nothing", false, false, false, Source::None, {}}}) {
    // The search directory does not exist, which leaves the finder as the one place a covering
    // font can come from.
    auto map = eng::FontMap::parse(R"({"default": "Fonts/Default", "searchDirs": ["nothing-here"],
        "covers": "你好", "fonts": {"Fonts/Default": {"families": ["Round:bold"], "files": ["packaged.ttf"],
                                                    "packages": ["fonts-round"]}}})",
                                   dir_);
    std::vector<std::vector<std::string>> asked;
    // The finder is asked two kinds of question. A filled list asks for one of those families; an
    // empty list asks for any font that can show the sample. It holds references to this pass's
    // locals, so the map must not be used after the pass.
    map.setFinder([&](const std::vector<std::string>& families, std::string_view sample) {
      EXPECT_EQ(sample, "你好") << c.what;
      asked.push_back(families);
      std::optional<fs::path> none;
      if (!families.empty()) return c.familyInstalled ? std::optional(wanted) : none;
      return c.anyCovers ? std::optional(covering) : none;
    });
    if (!c.packagedPresent) fs::remove(packaged);
    const auto& choice = map.choose("Fonts/Anything");
    EXPECT_EQ(choice.source, c.source) << c.what;
    // With no font found the file is an empty optional, which is compared as an empty path.
    EXPECT_EQ(choice.file.value_or(fs::path()), c.file) << c.what;
    // front() on an empty vector is undefined, so the test stops here if the finder was never
    // asked.
    ASSERT_FALSE(asked.empty()) << c.what;
    EXPECT_EQ(asked.front(), std::vector<std::string>{"Round:bold"}) << c.what;
    // Resolved once: asking again does not search again.
    size_t searches = asked.size();
    map.choose("Fonts/Anything");
    EXPECT_EQ(asked.size(), searches) << c.what;
    // The file is created once before the loop, so a row that removed it puts it back for the
    // next.
    if (!c.packagedPresent) touch("packaged.ttf");
  }
}

TEST_F(FontMapTest, NoFontAnywhereGivesNone) {
  // A map without "fonts" or "default" is still valid; a name then simply resolves to nothing.
  auto map = eng::FontMap::parse(R"({"searchDirs": ["nothing-here"], "covers": "A"})", dir_);
  EXPECT_EQ(map.resolve("Fonts/BRLNSR"), std::nullopt);
}

TEST_F(FontMapTest, BadMapsAreRejectedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  };
  // In order: an array at the top, an entry without files, a default that names no entry, a string
  // where a list of directories belongs, JSON cut short, and a string where a list of families
  // belongs.
  for (const Case& c : {Case{"[1, 2]", "JSON object"}, Case{"{\"fonts\": {\"A\": {}}}", "\"files\""},
                        Case{"{\"default\": \"X\", \"fonts\": {}}", "default"},
                        Case{"{\"searchDirs\": \"/usr\"}", "searchDirs"}, Case{"{\"fonts\": ", "JSON"},
                        Case{"{\"fonts\": {\"A\": {\"files\": [], \"families\": \"Sans\"}}}", "families"}}) {
    try {
      eng::FontMap::parse(c.json, dir_);
      // Reached only when parse() does not throw. The failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(eng::FontMap::load(dir_ / "none.json"), std::runtime_error);
}

TEST_F(FontMapTest, TheGameFindsItsFonts) {
  if (!systemFontsPresent()) GTEST_SKIP() << "needs fonts-wqy-microhei and fonts-dejavu-core";
  auto map = eng::FontMap::load(fs::path(DOLLHOUSE_TEST_CONTENT) / "fonts.json");
  struct Case {
    const char* name;
    const char* sample;
  };
  // The result is judged by the characters the chosen font has, not by its file name, so the map
  // may list other files freely. The empty name stands for the default entry.
  for (const Case& c : {Case{"Fonts/华康圆体W7", "你好，现在是九点"}, Case{"Fonts/BRLNSR", "0123456789:"},
                        Case{"", "你好 Hello 12:30"}}) {
    auto file = map.resolve(c.name);
    ASSERT_TRUE(file) << c.name;
    auto coverage = eng::FontCoverage::read(*file);
    ASSERT_TRUE(coverage) << *file;
    EXPECT_TRUE(coverage->coversAll(c.sample)) << c.name << " → " << *file;
  }
}

TEST_F(FontMapTest, CoverageComesFromTheCharacterMap) {
  if (!systemFontsPresent()) GTEST_SKIP() << "needs fonts-wqy-microhei and fonts-dejavu-core";
  auto chinese = eng::FontCoverage::read(kChineseFont);  // a collection: its first face
  auto latin = eng::FontCoverage::read(kLatinFont);
  ASSERT_TRUE(chinese && latin);
  EXPECT_TRUE(chinese->coversAll("你好世界 Hello 0123456789:"));
  EXPECT_TRUE(latin->coversAll("Hello 0123456789: é"));
  EXPECT_FALSE(latin->covers(U'你'));
  EXPECT_FALSE(chinese->covers(0x10FFFF));
  EXPECT_FALSE(eng::FontCoverage::read(touch("fake.ttf")));
  // The length is passed because the literal starts with a zero byte, where a plain C string would
  // already end.
  EXPECT_FALSE(eng::FontCoverage::parse(std::string("\0\1\0\0\0\7", 6)));  // a directory cut short
}

}  // namespace
