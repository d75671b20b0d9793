/*
 * Feeds argument lists to the option parser and checks both outcomes, filled options or an error
 * message, then checks how the data and content folders are chosen. The parser tests go through
 * one helper and inspect the variant it returns. The folder test replaces the process environment
 * with a map and builds a small directory tree, adding one source at a time to show which one
 * wins.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "app/Launch.h"
#include "app/Options.h"

namespace {

std::variant<app::Options, app::OptionsError> parse(std::vector<std::string_view> args) {
  return app::parseOptions(args);
}

TEST(Options, ReadsEveryOption) {
  // Values come both as a separate argument and, for --data-dir=dd, after an equals sign, so one
  // pass covers both spellings.
  auto result =
      parse({"--headless", "--script",      "s.json",    "--frames", "120",     "--dump", "d.json", "--out",
             "o",          "--data-dir=dd", "--content", "c",        "--scene", "Main",   "--lang", "zh",
             "--size",     "1280x720",      "--seed",    "7",        "--stats", "--log"});
  // The streamed message is evaluated only when the assertion fails, which is when the variant
  // does hold an error; otherwise this std::get would throw.
  ASSERT_TRUE(std::holds_alternative<app::Options>(result)) << std::get<app::OptionsError>(result).message;
  auto& o = std::get<app::Options>(result);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "s.json");
  EXPECT_EQ(o.frames, 120);
  EXPECT_EQ(o.dump, "d.json");
  EXPECT_EQ(o.outDir, "o");
  EXPECT_EQ(o.dataDir, "dd");
  EXPECT_EQ(o.contentDir, "c");
  EXPECT_EQ(o.scene, "Main");
  EXPECT_EQ(o.lang, "zh");
  EXPECT_EQ(o.size, glm::ivec2(1280, 720));
  EXPECT_EQ(o.seed, 7u);
  EXPECT_TRUE(o.stats);
  EXPECT_TRUE(o.log);
  EXPECT_FALSE(o.help);
}

TEST(Options, HelpHasAShortName) {
  for (std::string_view flag : {"--help", "-h"}) {
    auto result = parse({"--headless", flag});
    ASSERT_TRUE(std::holds_alternative<app::Options>(result)) << flag;
    EXPECT_TRUE(std::get<app::Options>(result).help) << flag;
  }
  EXPECT_NE(app::usage().find("-h, --help"), std::string::npos);
  EXPECT_TRUE(std::holds_alternative<app::OptionsError>(parse({"-x"})));
}

TEST(Options, DefaultsLeaveMachineChoicesOpen) {
  auto o = std::get<app::Options>(parse({}));
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.scene, "Start");
  EXPECT_EQ(o.outDir, ".");
  // These must all read as false when nothing was passed, so none may gain a built-in default the
  // way scene and outDir have one.
  EXPECT_FALSE(o.frames || o.seed || o.size || o.lang || o.dataDir || o.contentDir || o.dump || o.script ||
               o.monkey);
}

TEST(Options, HelpHasAShortFormAndVersionIsAFlag) {
  EXPECT_TRUE(std::get<app::Options>(parse({"-h"})).help);
  EXPECT_TRUE(std::get<app::Options>(parse({"--version"})).version);
  EXPECT_TRUE(std::holds_alternative<app::OptionsError>(parse({"--version=2"})));
  EXPECT_NE(app::usage().find("  -h, --help"), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the rest of the line free.
  EXPECT_EQ(app::versionLine().rfind("dollhouse ", 0), 0u);
}

TEST(Options, MonkeyPlaysWithItsSeed) {
  auto o = std::get<app::Options>(parse({"--headless", "--monkey=12", "--frames", "100"}));
  EXPECT_EQ(o.monkey, 12u);
  EXPECT_FALSE(o.seed);  // the game's seed follows the monkey's unless given
}

TEST(Options, ClockStopsAtATimeOfDay) {
  // Seconds may be left out and count as zero, and the hour may have a single digit, as in 0:00
  // below.
  EXPECT_EQ(std::get<app::Options>(parse({"--clock", "08:05"})).clock, (eng::LocalTime{8, 5, 0}));
  EXPECT_EQ(std::get<app::Options>(parse({"--clock=23:59:59"})).clock, (eng::LocalTime{23, 59, 59}));
  EXPECT_EQ(std::get<app::Options>(parse({"--clock", "0:00"})).clock, (eng::LocalTime{0, 0, 0}));
}

TEST(Options, BadArgumentsNameTheOption) {
  struct Case {
    std::vector<std::string_view> args;
    const char* message;
  };
  // Several rows sit just past an edge: 24:00 and 12:60 are one beyond the last hour and minute,
  // 12x begins with a valid number, and 99999999999 is more than 32 bits can hold.
  const Case cases[] = {
      {{"--fast"}, "unknown option \"--fast\""},
      {{"headless"}, "unknown option \"headless\""},
      {{"--frames"}, "--frames expects N"},
      {{"--frames", "-1"}, "--frames expects a whole number"},
      {{"--frames", "12x"}, "--frames expects a whole number"},
      {{"--size", "1920"}, "--size expects WIDTHxHEIGHT"},
      {{"--size", "0x1080"}, "--size expects WIDTHxHEIGHT"},
      {{"--lang", "fr"}, "--lang expects zh or en"},
      {{"--seed", "-4"}, "--seed expects a whole number"},
      {{"--clock", "24:00"}, "--clock expects a time of day"},
      {{"--clock", "12:60"}, "--clock expects a time of day"},
      {{"--clock", "noon"}, "--clock expects a time of day"},
      {{"--clock", "7:30:"}, "--clock expects a time of day"},
      {{"--seed", "99999999999"}, "--seed expects a whole number"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--scene", ""}, "--scene expects a scene name"},
      {{"--monkey", "wild"}, "--monkey expects a whole number"},
      {{"--monkey", "3", "--script", "s.json"}, "--monkey and --script cannot play together"},
  };
  for (const Case& c : cases) {
    auto result = parse(c.args);
    ASSERT_TRUE(std::holds_alternative<app::OptionsError>(result)) << c.message;
    // The expected text is looked for inside the message, so the parser may put other words around
    // it.
    EXPECT_NE(std::get<app::OptionsError>(result).message.find(c.message), std::string::npos)
        << std::get<app::OptionsError>(result).message;
  }
}

TEST(Launch, FoldersFollowOptionsThenEnvironment) {
  std::map<std::string, std::string> vars;
  // The lookup captures the map by reference, so each later change to vars is seen through the
  // same function. An absent name gives nullopt, not an empty string.
  app::EnvLookup env = [&](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
  app::Options o;
  vars["HOME"] = "/home/kid";
  EXPECT_EQ(app::dataDirFor(o, env), "/home/kid/.local/share/dollhouse");
  // A relative path here is passed over, and the answer is still the one built from HOME.
  vars["XDG_DATA_HOME"] = "relative/ignored";
  EXPECT_EQ(app::dataDirFor(o, env), "/home/kid/.local/share/dollhouse");
  vars["XDG_DATA_HOME"] = "/data";
  EXPECT_EQ(app::dataDirFor(o, env), "/data/dollhouse");
  o.dataDir = "/tmp/d";
  EXPECT_EQ(app::dataDirFor(o, env), "/tmp/d");

  // Beside the program: a content folder next to it (the build tree), else the installed share folder.
  namespace fs = std::filesystem;
  // mkdtemp overwrites the six X characters in place, so it needs a writable string of its own.
  std::string pattern = (fs::temp_directory_path() / "dollhouse-launch-XXXXXX").string();
  const fs::path root = mkdtemp(pattern.data());
  fs::create_directories(root / "bin");
  // With no bin/content yet, the answer is the share folder next to bin, returned even though it
  // was never created.
  EXPECT_EQ(app::contentDirFor(o, env, root / "bin"), root / "share" / "dollhouse" / "content");
  fs::create_directories(root / "bin" / "content");
  EXPECT_EQ(app::contentDirFor(o, env, root / "bin"), root / "bin" / "content");
  fs::remove_all(root);

  // The variable wins over the folder lookup on disk, and the option set below wins over the
  // variable.
  vars["DOLLHOUSE_CONTENT"] = "/env/content";
  EXPECT_EQ(app::contentDirFor(o, env, "/usr/bin"), "/env/content");
  o.contentDir = "/cli/content";
  EXPECT_EQ(app::contentDirFor(o, env, "/usr/bin"), "/cli/content");
}

}  // namespace
