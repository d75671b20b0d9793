// Fonts found through fontconfig, and what the text drawer says when a font is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/text/FontCoverage.h"
#include "engine/text/FontMap.h"
#include "platform/sdl/FontconfigFinder.h"
#include "platform/sdl/TextTtf.h"

namespace {

namespace fs = std::filesystem;

// The font the game's package depends on (fonts-wqy-microhei), also a build package.
const fs::path kPackagedFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

bool hasAll(const std::optional<fs::path>& file, std::string_view sample) {
  if (!file) return false;
  auto coverage = eng::FontCoverage::read(*file);
  return coverage && coverage->coversAll(sample);
}

TEST(FontconfigFinderTest, FindsOnlyWhatIsInstalledAndHasTheCharacters) {
  if (!fs::exists(kPackagedFont)) GTEST_SKIP() << "needs fonts-wqy-microhei";
  EXPECT_EQ(platform::findInstalledFont({"WenQuanYi Micro Hei"}, "你好 12:30"), kPackagedFont);
  // fontconfig answers every family with some font: one of another family is not taken.
  EXPECT_EQ(platform::findInstalledFont({"No Such Family Qq:bold"}, "A"), std::nullopt);
  // Later families are tried when the first is missing.
  EXPECT_EQ(platform::findInstalledFont({"No Such Family Qq", "WenQuanYi Micro Hei"}, "你"), kPackagedFont);
  // With no family, any installed font with every character: Chinese and Latin alike.
  EXPECT_TRUE(hasAll(platform::findInstalledFont({}, "你好时钟"), "你好时钟"));
  EXPECT_TRUE(hasAll(platform::findInstalledFont({}, "Aa09:"), "Aa09:"));
  EXPECT_EQ(platform::findInstalledFont({}, "\U00017000"), std::nullopt);  // Tangut: no font here has it
}

TEST(FontconfigFinderTest, TheGameFontsComeFromTheirFamiliesOrThePackagedFont) {
  if (!fs::exists(kPackagedFont)) GTEST_SKIP() << "needs fonts-wqy-microhei";
  auto map = eng::FontMap::load(fs::path(DOLLHOUSE_TEST_CONTENT) / "fonts.json");
  map.setFinder(platform::findInstalledFont);
  for (const char* name : {"", "Fonts/华康圆体W7", "Fonts/BRLNSR", "Fonts/NotInTheMap"}) {
    const auto& choice = map.choose(name);
    EXPECT_TRUE(choice.source == eng::FontMap::Source::Family ||
                choice.source == eng::FontMap::Source::Packaged)
        << name;
    EXPECT_TRUE(hasAll(choice.file, name == std::string("Fonts/BRLNSR") ? "0123456789:" : "你好 Hello 12:30"))
        << name;
  }
  EXPECT_EQ(map.choose("").source, eng::FontMap::Source::Family);  // the CJK family is installed
}

TEST(FontconfigFinderTest, AMissingFontIsReportedOnceAndItsTextIsNotDrawn) {
  // A family nobody has, no packaged file, and characters no font has.
  auto map = eng::FontMap::parse(R"({"default": "Fonts/Default", "searchDirs": [], "covers": "\ud81c\udc00",
      "fonts": {"Fonts/Default": {"families": ["No Such Family Qq"], "files": ["gone.ttc"],
                                  "packages": ["fonts-qq"]}}})",
                                 fs::temp_directory_path());
  eng::Log log;
  log.setEnabled(false);  // errors are kept all the same
  platform::TtfTextRasterizer text(std::move(map), log);
  eng::TextRequest request;
  request.text = "你好";
  for (int size : {20, 40, 20}) {
    request.pixelSize = size;
    EXPECT_EQ(text.rasterize(request), nullptr);
  }
  ASSERT_EQ(log.recent().size(), 1u);
  EXPECT_EQ(
      log.recent().front(),
      "font \"Fonts/Default\": no font is installed that can draw it (Debian: fonts-qq); its text is not "
      "shown");
}

}  // namespace
