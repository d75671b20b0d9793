#pragma once

#include <optional>
#include <vector>

namespace clipcheck {

// Where a clip starts in a recording of the mixed sound: the recording offset (in samples) at which the
// clip's opening best matches it, by normalised cross-correlation (1: the same waveform, at any
// volume; other sounds mixed over it lower the score). Both mono, at one rate.
struct Onset {
  double seconds = 0;
  double score = 0;  // -1..1
};

// Searches offsets from `from` to `to` seconds for the first `templateSeconds` of the clip. Both signals
// are first averaged down by `decimate` samples, which keeps the search fast and the low notes that carry
// music. None when the recording is shorter than the template.
std::optional<Onset> FindOnset(const std::vector<float>& recording, const std::vector<float>& clip, int rate,
                               double from, double to, double templateSeconds = 0.4, int decimate = 4);

// The same, matching the stretch of the clip that begins `skipSeconds` into it (music whose opening the
// game fades in, at a pace set by its frames, is recognised by what follows the fade); the onset
// returned is still where the clip itself starts.
std::optional<Onset> FindOnsetPast(const std::vector<float>& recording, const std::vector<float>& clip,
                                   int rate, double from, double to, double skipSeconds,
                                   double templateSeconds = 0.4, int decimate = 4);

}  // namespace clipcheck
