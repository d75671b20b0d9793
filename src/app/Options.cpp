/*
 * Turns the command line into an Options value, or into a message saying what is wrong with it.
 * One table holds each option's names, its help and a function that checks and stores its value.
 * parseOptions looks each argument up there, fetches a value if the entry asks for one and hands
 * it to that function, stopping at the first problem. usage prints the same table, so a new option
 * needs one entry to be both parsed and documented.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <limits>

#ifndef DOLLHOUSE_VERSION
#define DOLLHOUSE_VERSION "unknown"
#endif

namespace app {

namespace {

// The whole text must be the number: "12x", " 5", "+5" and an empty text give nothing, and so does
// a value too large for T. With an unsigned T a minus sign is refused too.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<glm::ivec2> parseSize(std::string_view text) {
  // Splits at the first x: "1920x1080" gives 1920 and 1080, while "1x2x3" leaves "2x3" as the
  // height, which parseNumber refuses.
  size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto w = parseNumber<int>(text.substr(0, x));
  auto h = parseNumber<int>(text.substr(x + 1));
  if (!w || !h || *w <= 0 || *h <= 0) return std::nullopt;
  return glm::ivec2(*w, *h);
}

// "HH:MM" or "HH:MM:SS" on a 24-hour clock.
std::optional<eng::LocalTime> parseClock(std::string_view text) {
  size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(colon + 1);
  size_t second = rest.find(':');
  auto h = parseNumber<int>(text.substr(0, colon));
  // Without a second colon, second is npos and substr takes all of rest: "08:05" gives 8 and 5,
  // with s staying 0. A trailing colon, as in "08:05:", makes the seconds an empty text, which is
  // refused.
  auto m = parseNumber<int>(rest.substr(0, second));
  std::optional<int> s = 0;
  if (second != std::string_view::npos) s = parseNumber<int>(rest.substr(second + 1));
  if (!h || !m || !s || *h < 0 || *h > 23 || *m < 0 || *m > 59 || *s < 0 || *s > 59) return std::nullopt;
  return eng::LocalTime{*h, *m, *s};
}

struct OptionInfo {
  std::string_view name;
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  // Applies the value; returns what is wrong with it, or an empty string.
  std::function<std::string(Options&, std::string_view)> apply;
  std::string_view shortName = {};  // such as "-h"; empty for none
};

// Built on the first call and kept until the program ends, so the pointers findOption returns stay
// valid. The order of the rows is the order of the help text.
const std::vector<OptionInfo>& optionTable() {
  static const std::vector<OptionInfo> table = {
      {"--headless", "", "no window and no sound device; fixed step of 1/60 s",
       [](Options& o, std::string_view) {
         o.headless = true;
         return std::string();
       }},
      {"--script", "FILE", "play the steps of FILE; headless runs exit after the last step",
       [](Options& o, std::string_view v) {
         o.script = std::filesystem::path(v);
         return std::string();
       }},
      {"--frames", "N", "run N frames, then exit (with a script: at most N frames)",
       [](Options& o, std::string_view v) {
         auto n = parseNumber<int64_t>(v);
         // The number is signed, so "-5" parses and has to be turned away here; 0 is allowed.
         if (!n || *n < 0) return std::string("expects a whole number of frames, 0 or more");
         o.frames = *n;
         return std::string();
       }},
      {"--dump", "FILE", "write the state to FILE at exit",
       [](Options& o, std::string_view v) {
         o.dump = std::filesystem::path(v);
         return std::string();
       }},
      {"--out", "DIR", "folder for script screenshots and dumps (default: current folder)",
       [](Options& o, std::string_view v) {
         o.outDir = std::filesystem::path(v);
         return std::string();
       }},
      {"--data-dir", "DIR", "preferences and saved files (default: the per-user data folder)",
       [](Options& o, std::string_view v) {
         o.dataDir = std::filesystem::path(v);
         return std::string();
       }},
      {"--content", "DIR", "the game's content folder (default: $DOLLHOUSE_CONTENT, else the built-in one)",
       [](Options& o, std::string_view v) {
         o.contentDir = std::filesystem::path(v);
         return std::string();
       }},
      {"--scene", "NAME", "the top-level scene to begin with (default: Start)",
       [](Options& o, std::string_view v) {
         if (v.empty()) return std::string("expects a scene name");
         o.scene = std::string(v);
         return std::string();
       }},
      {"--lang", "zh|en", "device language",
       [](Options& o, std::string_view v) {
         if (v != "zh" && v != "en") return std::string("expects zh or en");
         o.lang = std::string(v);
         return std::string();
       }},
      {"--size", "WxH",
       "headless: the screen size in pixels (default 1920x1080); in a window: the window's size (default "
       "1280x720), the design letterboxed in it",
       [](Options& o, std::string_view v) {
         auto s = parseSize(v);
         if (!s) return std::string("expects WIDTHxHEIGHT in pixels, such as 1920x1080");
         o.size = *s;
         return std::string();
       }},
      {"--clock", "HH:MM",
       "set the device clock to this time of day (24-hour, seconds optional); it runs on with the game",
       [](Options& o, std::string_view v) {
         auto t = parseClock(v);
         if (!t) return std::string("expects a time of day HH:MM or HH:MM:SS, such as 08:05");
         o.clock = *t;
         return std::string();
       }},
      {"--seed", "N", "random seed (headless default 1)",
       [](Options& o, std::string_view v) {
         // The type sets the range: 4294967296 overflows uint32_t and -1 has a sign, so both fail
         // to parse.
         auto n = parseNumber<uint32_t>(v);
         if (!n) return std::string("expects a whole number from 0 to 4294967295");
         o.seed = *n;
         return std::string();
       }},
      {"--monkey", "SEED",
       "play like a small child, the same way for each SEED, until --frames (the game's seed too, "
       "unless --seed); exits 4 when an invariant of the game breaks",
       [](Options& o, std::string_view v) {
         auto n = parseNumber<uint32_t>(v);
         if (!n) return std::string("expects a whole number from 0 to 4294967295");
         o.monkey = *n;
         return std::string();
       }},
      {"--stats", "", "at exit, print frame times and peak memory as one JSON line, the last of stdout",
       [](Options& o, std::string_view) {
         o.stats = true;
         return std::string();
       }},
      {"--log", "", "keep debug lines (printed to stderr and kept in dumps)",
       [](Options& o, std::string_view) {
         o.log = true;
         return std::string();
       }},
      {"--version", "", "show the version and exit",
       [](Options& o, std::string_view) {
         o.version = true;
         return std::string();
       }},
      {"--help", "", "show this text",
       [](Options& o, std::string_view) {
         // Only sets a flag; parsing goes on, so a bad argument after --help still gives an error.
         o.help = true;
         return std::string();
       },
       "-h"},
  };
  return table;
}

const OptionInfo* findOption(std::string_view name) {
  // The check for an empty shortName matters: without it an empty argument would equal the missing
  // short name of the first row and switch on --headless.
  for (auto& s : optionTable())
    if (s.name == name || (!s.shortName.empty() && s.shortName == name)) return &s;
  return nullptr;
}

}  // namespace

std::variant<Options, OptionsError> parseOptions(std::span<const std::string_view> args) {
  Options options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::optional<std::string_view> joined;
    // Only the first "=" splits, so "--out=a=b" gives the value "a=b". An empty value still counts
    // as joined: "--scene=" does not go on to take the next argument.
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      joined = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    const OptionInfo* info = findOption(arg);
    if (!info) return OptionsError{"unknown option \"" + std::string(args[i]) + "\" (see --help)"};
    std::string_view value;
    if (info->valueName.empty()) {
      if (joined) return OptionsError{std::string(arg) + " takes no value"};
    } else if (joined) {
      value = *joined;
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, and the ++ keeps the loop from reading
      // it as an option. In "--frames -5" the -5 thus reaches the row's own check, which can say
      // what it expects.
      value = args[++i];
    } else {
      return OptionsError{std::string(arg) + " expects " + std::string(info->valueName)};
    }
    if (std::string problem = info->apply(options, value); !problem.empty())
      return OptionsError{std::string(arg) + " " + problem + ", got \"" + std::string(value) + "\""};
  }
  // Tested after the loop, so the order of the two options does not matter.
  if (options.monkey && options.script) return OptionsError{"--monkey and --script cannot play together"};
  return options;
}

std::string usage() {
  std::string text =
      "usage: dollhouse [options]\n\nPlays the dollhouse in a window, or headless for scripted play.\n\n";
  for (auto& s : optionTable()) {
    std::string left = "  " + (s.shortName.empty() ? "" : std::string(s.shortName) + ", ") +
                       std::string(s.name) + (s.valueName.empty() ? "" : " " + std::string(s.valueName));
    // Pads the left column to 22 characters: the entry for --frames is 12 long with its indent and
    // gets 10 spaces. An entry of 22 or more gets two spaces, so the help never touches it.
    if (left.size() < 22)
      left.resize(22, ' ');
    else
      left += "  ";
    text += left + std::string(s.help) + "\n";
  }
  text +=
      "\nExit codes: 0 done, 1 the game failed, 2 bad arguments or script, 3 a script step's target was "
      "not found, 4 a monkey run broke an invariant of the game.\nScript steps, targets and the dump are "
      "described in docs/HARNESS.md.\n";
  return text;
}

// The literals are joined at compile time, so DOLLHOUSE_VERSION must be a string literal and not
// an expression.
std::string versionLine() { return "dollhouse " DOLLHOUSE_VERSION " (Lift House, 电梯小屋)\n"; }

}  // namespace app
