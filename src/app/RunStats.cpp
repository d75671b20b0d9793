#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace app {

namespace {

// Rounds to 1/perUnit; dividing (not multiplying by a step) keeps the printed value short.
double rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }

double nearestRank(const std::vector<double>& sorted, double percent) {
  auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

nlohmann::json toJson(const TimeSummary& s) {
  constexpr double kMicroseconds = 1000;  // per ms
  return {{"mean", rounded(s.mean, kMicroseconds)},
          {"p50", rounded(s.p50, kMicroseconds)},
          {"p99", rounded(s.p99, kMicroseconds)},
          {"max", rounded(s.max, kMicroseconds)}};
}

}  // namespace

TimeSummary summarize(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  TimeSummary s;
  s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / double(samples.size());
  s.p50 = nearestRank(samples, 50);
  s.p99 = nearestRank(samples, 99);
  s.max = samples.back();
  return s;
}

void RunStats::record(double updateMs, std::optional<double> renderMs) {
  update_.push_back(updateMs);
  if (renderMs) render_.push_back(*renderMs);
}

nlohmann::json RunStats::toJson(double peakRss) const {
  return {{"frames", frames()},
          {"update_ms", app::toJson(summarize(update_))},
          {"render_ms", render_.empty() ? nlohmann::json() : app::toJson(summarize(render_))},
          {"peak_rss_mb", rounded(peakRss, 10)}};
}

double peakRssMb() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return double(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

}  // namespace app
