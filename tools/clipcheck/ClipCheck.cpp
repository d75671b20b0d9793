/*
 * Checks a folder of sound clips against the names the game uses and against limits on length,
 * loudness and looping, and gathers what is wrong into one report instead of stopping at the first
 * fault. CheckResources drives it: each folder is listed, its file names are compared with the
 * SoundType values or the clock words, and then each listed clip is decoded, measured and judged.
 * Measure reduces the samples to a few figures, so CheckLevels needs no audio, and KindOf decides
 * which limits apply. The helpers append to one shared problem list, which is sorted by clip at
 * the end.
 */
#include "ClipCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

namespace clipcheck {
namespace {

using game::SoundType;
namespace fs = std::filesystem;

constexpr std::string_view kShared = "Sounds";
constexpr std::string_view kClock = "time";
// Each code is appended to "Sounds_" to give the folder of that language.
constexpr std::array<std::string_view, 2> kLanguages = {"zh", "en"};

// A clip quieter than this is taken for silence (a clip is normalised to a peak of about -3 dBFS).
constexpr double kSilentPeakDb = -30.0;
// The average level is tested besides the peak, because one short click in an otherwise empty clip
// gives a high peak but a very low RMS.
constexpr double kSilentRmsDb = -45.0;
// A few samples may touch full scale after lossy coding; more means the clip was mixed too hot.
constexpr int kMaxFullScaleSamples = 3;
// A loop's last-to-first step may be as large as ordinary steps inside it, with this much slack.
constexpr double kSeamSlack = 2.0;
// The smallest allowance, for smooth clips: with a typical step of 0.01 the slack alone would
// allow only 0.02, and this raises it to 0.05.
constexpr double kSeamFloor = 0.05;

// The words the talking clock says. Chinese: "time", the hour, "dian", the minute, "fen", with numbers
// from the digits 1-9, the tens word "10", and "24" for zero. English: "now", the hour (12-hour clock),
// the minute, "am" or "pm", with numbers 0-20 whole and the tens 30, 40, 50.
constexpr std::array<std::string_view, 14> kChineseWords = {"time", "dian", "fen", "1", "2", "3",  "4",
                                                            "5",    "6",    "7",   "8", "9", "10", "24"};
constexpr std::array<std::string_view, 27> kEnglishWords = {
    "now", "am", "pm", "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
    "11",  "12", "13", "14", "15", "16", "17", "18", "19", "20", "30", "40", "50"};

// A sound that loops must be listed here. Otherwise KindOf falls through to its other rules, and
// as an effect it would be limited to 1.499 s and its seam would not be checked.
constexpr std::array<SoundType, 11> kLoops = {
    SoundType::dropWater,    SoundType::huasa,        SoundType::eraser,         SoundType::waterPool,
    SoundType::fire,         SoundType::dryer,        SoundType::fatiaoDinosaur, SoundType::fatiaoDuck,
    SoundType::spongeBubble, SoundType::bottleBubble, SoundType::radio};

// A file that ListFolder accepted. The stem is what gets compared with the game's names, so the
// extension plays no part in them.
struct ClipFile {
  std::string folder;
  std::string stem;
  fs::path path;
  std::string Id() const { return folder + "/" + stem; }
};

// The pattern may use up to three conversions, all for doubles; snprintf ignores arguments it has
// no conversion for. Text beyond 159 characters is cut off.
std::string Format(const char* pattern, double a, double b = 0, double c = 0) {
  char text[160];
  std::snprintf(text, sizeof text, pattern, a, b, c);
  return text;
}

// The lower bound turns an amplitude of 0 into -200 dB instead of minus infinity, so silence still
// compares and prints as a number. An amplitude of 0.5 gives about -6 dB.
double ToDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-10)); }

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view KindName(ClipKind kind) {
  switch (kind) {
    case ClipKind::effect:
      return "effect";
    case ClipKind::loop:
      return "loop";
    case ClipKind::music:
      return "music";
    case ClipKind::name:
      return "spoken name";
    case ClipKind::clockWord:
      return "clock word";
  }
  return "clip";
}

// The clips of one folder, sorted by name. Hidden files are not clips and are skipped.
std::vector<ClipFile> ListFolder(const fs::path& resources, std::string_view folder,
                                 std::vector<Problem>& problems) {
  std::vector<ClipFile> clips;
  const fs::path dir = resources / folder;
  std::error_code error;
  // With the error code passed in, a path that cannot be examined counts as missing instead of
  // throwing.
  if (!fs::is_directory(dir, error)) {
    problems.push_back({std::string(folder), "the folder is missing"});
    return clips;
  }
  std::vector<fs::directory_entry> entries(fs::directory_iterator(dir, error), fs::directory_iterator());
  // Directory order is unspecified. Sorting makes the report repeatable and settles which of two
  // files with one stem is kept.
  std::sort(entries.begin(), entries.end());
  std::set<std::string> stems;
  for (const fs::directory_entry& entry : entries) {
    const std::string file = entry.path().filename().string();
    if (file.starts_with(".")) continue;
    const std::string id = std::string(folder) + "/" + file;
    if (entry.is_directory()) {
      problems.push_back({id, "is a folder; clips lie directly in " + std::string(folder)});
      continue;
    }
    const std::string extension = entry.path().extension().string();
    // The comparison is exact, so "click1.WAV" is reported as no clip.
    if (extension != ".ogg" && extension != ".wav") {
      problems.push_back({id, "is not an audio clip (.ogg or .wav)"});
      continue;
    }
    ClipFile clip{std::string(folder), entry.path().stem().string(), entry.path()};
    // With fire.ogg and fire.wav, the .ogg sorts first and is kept; the .wav is reported and goes
    // no further, so it is neither counted nor decoded.
    if (!stems.insert(clip.stem).second) {
      problems.push_back({clip.Id(), "has more than one file; the game would load only one of them"});
      continue;
    }
    clips.push_back(std::move(clip));
  }
  return clips;
}

std::set<std::string> Stems(const std::vector<ClipFile>& clips) {
  std::set<std::string> stems;
  for (const ClipFile& clip : clips) stems.insert(clip.stem);
  return stems;
}

void CheckSoundNames(const std::vector<ClipFile>& clips, std::vector<Problem>& problems) {
  for (const ClipFile& clip : clips) {
    const std::optional<SoundType> type = game::SoundTypeFromName(clip.stem);
    // An empty optional does not equal `none`, so an unknown name gets past this test and is
    // handled by the next branch.
    if (type == SoundType::none) {
      problems.push_back({clip.Id(), "`none` stands for silence and must have no clip"});
    } else if (!type) {
      std::string what = "is not the name of a SoundType value";
      // Looks for a value that differs only in case, to turn "getcoin" into the hint "getCoin?".
      // The name stays a problem either way.
      for (SoundType other : game::AllSoundTypes()) {
        if (Lower(game::SoundTypeName(other)) == Lower(clip.stem)) {
          what += " (names are case-sensitive: " + std::string(game::SoundTypeName(other)) + "?)";
        }
      }
      problems.push_back({clip.Id(), what});
    }
  }
}

// Each SoundType but none must be found exactly once in "Sounds" plus the language folder.
void CheckCoverage(const std::set<std::string>& shared, std::string_view language,
                   const std::set<std::string>& local, std::vector<Problem>& problems) {
  const std::string localFolder = "Sounds_" + std::string(language);
  for (SoundType type : game::AllSoundTypes()) {
    if (type == SoundType::none) continue;
    const std::string name(game::SoundTypeName(type));
    // Runs once per language, so a shared clip that is missing is reported for zh and again for
    // en, while a name present in only one language folder is reported just for the other.
    const bool inShared = shared.contains(name);
    const bool inLocal = local.contains(name);
    if (!inShared && !inLocal) {
      problems.push_back({name, "has no clip for language " + std::string(language) +
                                    " (looked in Sounds and " + localFolder + ")"});
    } else if (inShared && inLocal) {
      problems.push_back({name, "is in both Sounds and " + localFolder + "; a name may occur only once"});
    }
  }
}

// Compares the two sets both ways: extra files first, then missing words. The prefix keeps the
// languages apart in one folder, so the number 5 needs both sd_5 and en_sd_5.
void CheckClockWords(const std::vector<ClipFile>& clips, std::vector<Problem>& problems) {
  std::set<std::string> expected;
  for (std::string_view word : kChineseWords) expected.insert("sd_" + std::string(word));
  for (std::string_view word : kEnglishWords) expected.insert("en_sd_" + std::string(word));
  const std::set<std::string> present = Stems(clips);
  for (const std::string& stem : present) {
    if (!expected.contains(stem)) {
      problems.push_back({std::string(kClock) + "/" + stem, "is not a word of the talking clock"});
    }
  }
  for (const std::string& stem : expected) {
    if (!present.contains(stem)) {
      problems.push_back({std::string(kClock) + "/" + stem, "is missing: the talking clock says this word"});
    }
  }
}

// Gives no kind for an unknown name or for `none`, which makes CheckLevels skip the length and
// seam tests. The folder is looked at first because clock words are not SoundType values.
std::optional<ClipKind> KindOfFile(const ClipFile& clip) {
  if (clip.folder == kClock) return ClipKind::clockWord;
  const std::optional<SoundType> type = game::SoundTypeFromName(clip.stem);
  if (!type || type == SoundType::none) return std::nullopt;
  return KindOf(*type);
}

// The given fraction of sample-to-sample steps is at most this large (to within 1/2048 of full scale).
// A histogram rather than a sort: clips of music have hundreds of thousands of steps.
double StepPercentile(const std::vector<float>& s, double fraction) {
  constexpr int kBins = 4096;  // steps range over 0..2
  std::vector<std::size_t> bins(kBins, 0);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    const double step = std::abs(static_cast<double>(s[i + 1]) - s[i]);
    // Each bin is 1/2048 wide, so a step of 0.01 falls in bin 20. A step of exactly 2 would land
    // one past the end, hence the cap at the last bin.
    ++bins[std::min(kBins - 1, static_cast<int>(step * (kBins / 2)))];
  }
  // The size is tested before subtracting because it is unsigned: for an empty clip, 0 - 1 would
  // wrap round to a huge count.
  const double wanted = fraction * static_cast<double>(s.size() > 1 ? s.size() - 1 : 0);
  std::size_t seen = 0;
  for (int b = 0; b < kBins; ++b) {
    seen += bins[b];
    // Returns the upper edge of the bin, so the answer is never below the steps counted: bin 20
    // gives 21/2048, about 0.0103.
    if (static_cast<double>(seen) >= wanted) return (b + 1) / (kBins / 2.0);
  }
  // Not reached for fractions up to 1, since the last bin brings the count to every step; 2 is the
  // largest step between samples in -1..1.
  return 2.0;
}

}  // namespace

// The first rule that fits wins: the loop list, then the "_Bg" ending, then the range of names,
// and effect for whatever is left.
ClipKind KindOf(SoundType type) {
  if (std::find(kLoops.begin(), kLoops.end(), type) != kLoops.end()) return ClipKind::loop;
  if (game::SoundTypeName(type).ends_with("_Bg")) return ClipKind::music;
  const auto value = static_cast<int>(type);
  // Relies on the order of the enum: the spoken names must stay together from mao to huli. A value
  // inserted between them becomes a name, and is then held to the limits for names.
  if (value >= static_cast<int>(SoundType::mao) && value <= static_cast<int>(SoundType::huli)) {
    return ClipKind::name;
  }
  return ClipKind::effect;
}

// Shortest and longest length in seconds, both still allowed. A clip of 2.0 s is fine as a loop or
// a name but too long as an effect.
DurationLimits LimitsOf(ClipKind kind) {
  switch (kind) {
    case ClipKind::effect:
      return {0.01, 1.499};
    case ClipKind::loop:
      return {1.0, 4.001};
    case ClipKind::music:
      return {20.0, 40.0};
    case ClipKind::name:
      return {0.1, 2.0};
    case ClipKind::clockWord:
      return {0.1, 2.0};
  }
  return {0.0, 0.0};
}

// Both spans refer to constants that live as long as the program, so callers may keep them.
std::span<const std::string_view> ChineseClockWords() { return kChineseWords; }
std::span<const std::string_view> EnglishClockWords() { return kEnglishWords; }

ClipLevels Measure(const DecodedClip& clip) {
  ClipLevels levels;
  levels.seconds = clip.Seconds();
  const std::vector<float>& s = clip.samples;
  // Without samples there is no first or last one to compare and the average would divide by zero,
  // so an empty clip is given the level of silence and CheckLevels reports it as such.
  if (s.empty()) {
    levels.peakDb = levels.rmsDb = ToDb(0);
    return levels;
  }
  double peak = 0, energy = 0;
  for (float x : s) {
    peak = std::max(peak, static_cast<double>(std::abs(x)));
    energy += static_cast<double>(x) * x;
    // The threshold lies a little under 1 because the largest positive 16-bit sample is
    // 32767/32768, about 0.99997.
    if (std::abs(x) >= 0.999f) ++levels.fullScaleSamples;
  }
  levels.peakDb = ToDb(peak);
  levels.rmsDb = ToDb(std::sqrt(energy / static_cast<double>(s.size())));
  // The step playback takes when it jumps from the end of the clip back to its start.
  levels.seamJump = std::abs(s.back() - s.front());
  // The step that 99.9% of steps do not exceed, instead of the largest one, so a few sharp jumps
  // inside a clip do not excuse a bad seam.
  levels.typicalStep = StepPercentile(s, 0.999);
  return levels;
}

std::vector<Problem> CheckLevels(const std::string& clip, std::optional<ClipKind> kind,
                                 const ClipLevels& levels) {
  std::vector<Problem> problems;
  if (kind) {
    const DurationLimits limits = LimitsOf(*kind);
    if (levels.seconds < limits.shortest || levels.seconds > limits.longest) {
      problems.push_back({clip, "lasts " + Format("%.3f s", levels.seconds) + "; a " +
                                    std::string(KindName(*kind)) + " must last " +
                                    Format("%.2f-%.2f s", limits.shortest, limits.longest)});
    }
  }
  // Either figure alone is enough to report the clip.
  if (levels.peakDb < kSilentPeakDb || levels.rmsDb < kSilentRmsDb) {
    problems.push_back({clip, "is silent or nearly (" +
                                  Format("peak %.1f dBFS, RMS %.1f dBFS", levels.peakDb, levels.rmsDb) +
                                  ")"});
  }
  if (levels.fullScaleSamples > kMaxFullScaleSamples) {
    problems.push_back(
        {clip, "clips: " + std::to_string(levels.fullScaleSamples) + " samples at full scale"});
  }
  if (kind == ClipKind::loop || kind == ClipKind::music) {  // nullopt compares unequal
    // A 441 Hz tone at half volume and 22050 Hz has steps up to about 0.063, so about 0.126 is
    // allowed. Faded to 0 at its end but starting at 0.5, it jumps by 0.5 and is reported.
    const double allowed = std::max(kSeamSlack * levels.typicalStep, kSeamFloor);
    if (levels.seamJump > allowed) {
      problems.push_back({clip, "clicks where it loops: " +
                                    Format("its last and first samples are %.3f apart (at most %.3f)",
                                           levels.seamJump, allowed)});
    }
  }
  return problems;
}

Report CheckResources(const fs::path& resources, const ClipDecoder& decoder) {
  Report report;
  std::vector<Problem>& problems = report.problems;
  // Without a working decoder each clip would fail for the same reason, so this one problem is
  // returned before any folder is read.
  if (!decoder.OpenError().empty()) {
    problems.push_back({resources.string(), "cannot decode any clip: " + decoder.OpenError()});
    return report;
  }

  const std::vector<ClipFile> shared = ListFolder(resources, kShared, problems);
  CheckSoundNames(shared, problems);
  // A copy, because the shared clips alone are still needed to check coverage for each language
  // while this list grows.
  std::vector<ClipFile> all = shared;
  for (std::string_view language : kLanguages) {
    const std::string folder = "Sounds_" + std::string(language);
    const std::vector<ClipFile> local = ListFolder(resources, folder, problems);
    CheckSoundNames(local, problems);
    CheckCoverage(Stems(shared), language, Stems(local), problems);
    all.insert(all.end(), local.begin(), local.end());
  }
  const std::vector<ClipFile> clock = ListFolder(resources, kClock, problems);
  CheckClockWords(clock, problems);
  all.insert(all.end(), clock.begin(), clock.end());

  for (const ClipFile& clip : all) {
    // Counted before decoding, so a clip that fails to decode is in the folder count but adds
    // nothing to the total length.
    ++report.clipsPerFolder[clip.folder];
    auto decoded = decoder.Decode(clip.path);
    // Decode returns either an error text or the clip; a failure is noted and the remaining clips
    // are still checked.
    if (const std::string* error = std::get_if<std::string>(&decoded)) {
      problems.push_back({clip.Id(), "does not decode: " + *error});
      continue;
    }
    const ClipLevels levels = Measure(std::get<DecodedClip>(decoded));
    report.totalSeconds += levels.seconds;
    // A clip with a wrong name has no known kind: only its sound is judged, not its length.
    for (Problem& p : CheckLevels(clip.Id(), KindOfFile(clip), levels)) problems.push_back(std::move(p));
  }
  // Problems of the same clip side by side, in the order they were found.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const Problem& a, const Problem& b) { return Lower(a.clip) < Lower(b.clip); });
  return report;
}

}  // namespace clipcheck
