#pragma once

// Checks the game's audio clips under a resources folder:
// - "Sounds" plus "Sounds_zh", and "Sounds" plus "Sounds_en", each hold exactly one clip for every
//   SoundType value but `none`, and nothing named otherwise;
// - "time" holds exactly the talking clock's words: "sd_<word>" (Chinese), "en_sd_<word>" (English);
// - every clip decodes, lasts what its kind allows, is not silent, does not clip, and a loop joins
//   its end to its start without a click.

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ClipDecoder.h"
#include "audio/SoundType.h"

namespace clipcheck {

enum class ClipKind {
  effect,     // a one-shot sound, shorter than 1.5 s
  loop,       // a looping sound, 1-4 s
  music,      // a scene's music, 20-40 s
  name,       // a spoken animal name
  clockWord,  // a word of the talking clock
};

ClipKind KindOf(game::SoundType type);

struct DurationLimits {
  double shortest;  // seconds, inclusive
  double longest;   // seconds, inclusive
};
DurationLimits LimitsOf(ClipKind kind);

// The talking clock's words, without the "sd_" or "en_sd_" prefix.
std::span<const std::string_view> ChineseClockWords();
std::span<const std::string_view> EnglishClockWords();

struct Problem {
  std::string clip;  // the clip's path below the resources folder without extension, or its name
  std::string what;
  std::string Text() const { return clip + ": " + what; }
};

// What the levels of a decoded clip are; a loop's seam is the jump from its last sample to its first.
struct ClipLevels {
  double seconds = 0;
  double peakDb = 0;
  double rmsDb = 0;
  int fullScaleSamples = 0;
  double seamJump = 0;
  double typicalStep = 0;  // 99.9th percentile of the sample-to-sample steps inside the clip
};
ClipLevels Measure(const DecodedClip& clip);

// The problems of one decoded clip; without a kind (a clip of unknown name) its length is not judged.
std::vector<Problem> CheckLevels(const std::string& clip, std::optional<ClipKind> kind,
                                 const ClipLevels& levels);

struct Report {
  std::vector<Problem> problems;
  std::map<std::string, int> clipsPerFolder;
  double totalSeconds = 0;
};

Report CheckResources(const std::filesystem::path& resources, const ClipDecoder& decoder);

}  // namespace clipcheck
