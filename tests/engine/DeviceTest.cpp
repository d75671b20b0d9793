/*
 * Checks what a device reports about its screen, language and time of day, and which source wins
 * when several are given. Each test works on a fresh device and replaces its inputs through
 * setters: a screen size, a safe area, an environment reader, a list of locales or a clock. The
 * answers are worked out from the current inputs, so a setter shows in the next query.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <map>

#include "engine/io/Device.h"

namespace {

TEST(Device, ScreenDefaultsAndOrientationFollowTheSize) {
  eng::Device d;
  EXPECT_EQ(d.screenSize(), glm::ivec2(1920, 1080));
  EXPECT_EQ(d.safeArea(), (eng::Rect{0, 0, 1920, 1080}));
  EXPECT_EQ(d.orientation(), eng::Orientation::Landscape);
  EXPECT_EQ(d.deviceType(), eng::DeviceType::Desktop);

  d.setScreenSize({1080, 2340});
  EXPECT_EQ(d.orientation(), eng::Orientation::Portrait);
  EXPECT_EQ(d.safeArea(), (eng::Rect{0, 0, 1080, 2340}));  // unset: the whole screen, whatever its size

  // Once set, the safe area is kept as given: turning the screen neither rotates it nor clips it,
  // until it is cleared.
  d.setSafeArea({0, 80, 1080, 2180});
  d.setScreenSize({2340, 1080});
  EXPECT_EQ(d.orientation(), eng::Orientation::Landscape);
  EXPECT_EQ(d.safeArea(), (eng::Rect{0, 80, 1080, 2180}));
  d.clearSafeArea();
  EXPECT_EQ(d.safeArea(), (eng::Rect{0, 0, 2340, 1080}));

  // Width equal to height counts as landscape; portrait needs a height greater than the width.
  d.setScreenSize({1000, 1000});
  EXPECT_EQ(d.orientation(), eng::Orientation::Landscape);
}

TEST(Device, LanguageComesFromTheOverrideThenTheEnvironmentThenTheLocales) {
  using Env = std::map<std::string, std::string>;
  struct Case {
    const char* name;
    std::string override_;
    Env env;
    std::vector<std::string> locales;
    std::string expected;
  };
  // The first source that names a language ends the search, and a language other than Chinese
  // gives "en": with LANG fr_FR the zh_CN locale is not consulted. "C" and "POSIX" name no
  // language, so the search goes on to the next source.
  const Case cases[] = {
      {"nothing known", "", {}, {}, "en"},
      {"override zh beats everything", "zh", {{"LANG", "en_US.UTF-8"}}, {"en"}, "zh"},
      {"override en beats a Chinese environment", "en", {{"LANG", "zh_CN.UTF-8"}}, {"zh"}, "en"},
      {"LANG", "", {{"LANG", "zh_CN.UTF-8"}}, {}, "zh"},
      {"traditional Chinese", "", {{"LANG", "zh_TW.Big5"}}, {}, "zh"},
      {"another language", "", {{"LANG", "fr_FR.UTF-8"}}, {"zh_CN"}, "en"},
      {"LANGUAGE comes first, its first entry",
       "",
       {{"LANGUAGE", "zh_CN:en_US"}, {"LANG", "en_US"}},
       {},
       "zh"},
      {"LC_ALL before LANG", "", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, {}, "en"},
      {"LC_MESSAGES before LANG", "", {{"LC_MESSAGES", "zh_HK"}, {"LANG", "en_US"}}, {}, "zh"},
      {"C says nothing", "", {{"LC_ALL", "C.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, {}, "zh"},
      {"POSIX and empty say nothing", "", {{"LANGUAGE", ""}, {"LANG", "POSIX"}}, {"zh-Hans-CN"}, "zh"},
      {"the locales when the environment says nothing", "", {}, {"zh-Hant", "en"}, "zh"},
      {"the first named locale", "", {}, {"C", "de-DE", "zh"}, "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Device d;
    // The reader owns a copy of the map, so it does not depend on the table. A missing variable is
    // nullopt, which is distinct from one that is set but empty.
    d.setEnvironmentReader([env = c.env](const char* name) -> std::optional<std::string> {
      auto it = env.find(name);
      if (it == env.end()) return std::nullopt;
      return it->second;
    });
    d.setLocaleSource([locales = c.locales] { return locales; });
    d.setLanguageOverride(c.override_);
    EXPECT_EQ(d.language(), c.expected);
    EXPECT_EQ(d.isChinese(), c.expected == "zh");
  }
}

TEST(Device, TheClockCanBeStoppedForTests) {
  eng::Device d;
  d.setFixedTime(eng::LocalTime{7, 5, 30});
  EXPECT_EQ(d.now(), (eng::LocalTime{7, 5, 30}));

  // nullopt releases the stopped clock and brings back the system's local time.
  d.setFixedTime(std::nullopt);
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  eng::LocalTime now = d.now();
  // The same local time of day, give or take a second turning over between the two readings.
  int ours = now.hours * 3600 + now.minutes * 60 + now.seconds;
  int theirs = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
  // Measures the distance around a 24-hour circle. With 00:00:00 against 23:59:59, 0 - 86399 +
  // 86400 = 1; the other way round gives 86399, which the next line folds back to 1. Adding 86400
  // keeps the left side of % from going negative.
  int diff = (ours - theirs + 86400) % 86400;
  if (diff > 43200) diff = 86400 - diff;
  EXPECT_LE(std::abs(diff), 2);
}

TEST(Device, AClockSourceRunsFromItsStartAndWrapsAtMidnight) {
  eng::Device d;
  double seconds = 0;
  // Captures the counter by reference, so assigning to it below moves the clock.
  d.setClockSource([&seconds] { return eng::Device::after(eng::LocalTime{23, 59, 58}, seconds); });
  EXPECT_EQ(d.now(), (eng::LocalTime{23, 59, 58}));
  seconds = 1.99;  // whole seconds only: the clock turns over on the second
  EXPECT_EQ(d.now(), (eng::LocalTime{23, 59, 59}));
  seconds = 2;
  EXPECT_EQ(d.now(), (eng::LocalTime{0, 0, 0}));
  // 2 seconds reach midnight, the three full days drop out, and 3661 = 3600 + 60 + 1 leaves
  // 01:01:01.
  seconds = 2 + 86400 * 3 + 3661;  // days later
  EXPECT_EQ(d.now(), (eng::LocalTime{1, 1, 1}));
  d.setFixedTime(eng::LocalTime{12, 0, 0});  // a stopped clock wins
  EXPECT_EQ(d.now(), (eng::LocalTime{12, 0, 0}));
}

}  // namespace
