#include "Onsets.h"

#include <algorithm>
#include <cmath>

namespace clipcheck {

namespace {

std::vector<float> Averaged(const std::vector<float>& s, int by, std::size_t limit) {
  std::vector<float> out;
  std::size_t n = std::min(s.size(), limit) / static_cast<std::size_t>(by);
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    float sum = 0;
    for (int k = 0; k < by; ++k) sum += s[i * by + k];
    out.push_back(sum / static_cast<float>(by));
  }
  // The change from sample to sample: weighs the high sounds (a click's edge) as much as the low
  // ones that carry music, so a short click still stands out under music playing with it.
  for (std::size_t i = out.size(); i-- > 1;) out[i] -= out[i - 1];
  if (!out.empty()) out[0] = 0;
  return out;
}

}  // namespace

std::optional<Onset> FindOnset(const std::vector<float>& recording, const std::vector<float>& clip, int rate,
                               double from, double to, double templateSeconds, int decimate) {
  if (rate <= 0 || decimate <= 0) return std::nullopt;
  const std::vector<float> t = Averaged(clip, decimate, static_cast<std::size_t>(templateSeconds * rate));
  const std::vector<float> r = Averaged(recording, decimate, recording.size());
  if (t.empty() || r.size() < t.size()) return std::nullopt;
  double tEnergy = 0;
  for (float v : t) tEnergy += double(v) * v;
  if (tEnergy <= 0) return std::nullopt;  // a silent opening matches everything

  const double step = double(rate) / decimate;
  const std::size_t last = r.size() - t.size();
  const std::size_t begin = std::min(last, static_cast<std::size_t>(std::max(0.0, from) * step));
  const std::size_t end = std::min(last, static_cast<std::size_t>(std::max(0.0, to) * step));
  Onset best{0, -2};
  // The recording's energy under the template, kept as a running sum.
  double rEnergy = 0;
  for (std::size_t i = 0; i < t.size(); ++i) rEnergy += double(r[begin + i]) * r[begin + i];
  for (std::size_t at = begin; at <= end; ++at) {
    if (at > begin) {
      rEnergy += double(r[at + t.size() - 1]) * r[at + t.size() - 1] - double(r[at - 1]) * r[at - 1];
    }
    // Near silence matches any shape by chance: only sound (above -60 dB) counts.
    if (rEnergy <= 1e-6 * double(t.size())) continue;
    double dot = 0;
    for (std::size_t i = 0; i < t.size(); ++i) dot += double(r[at + i]) * t[i];
    double score = dot / std::sqrt(tEnergy * rEnergy);
    if (score > best.score) best = {double(at) / step, score};
  }
  if (best.score < -1) return std::nullopt;
  return best;
}

std::optional<Onset> FindOnsetPast(const std::vector<float>& recording, const std::vector<float>& clip,
                                   int rate, double from, double to, double skipSeconds,
                                   double templateSeconds, int decimate) {
  const std::size_t skip = static_cast<std::size_t>(std::max(0.0, skipSeconds) * rate);
  if (skip >= clip.size()) return std::nullopt;
  const std::vector<float> rest(clip.begin() + static_cast<std::ptrdiff_t>(skip), clip.end());
  const double shift = double(skip) / rate;
  auto found = FindOnset(recording, rest, rate, from + shift, to + shift, templateSeconds, decimate);
  if (found) found->seconds -= shift;
  return found;
}

}  // namespace clipcheck
