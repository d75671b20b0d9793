#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace app {

// Mean, median, 99th percentile and maximum of a set of frame times in milliseconds. Percentiles are
// nearest-rank: the smallest sample that at least p% of the samples do not exceed.
struct TimeSummary {
  double mean = 0, p50 = 0, p99 = 0, max = 0;
};
TimeSummary summarize(std::vector<double> samples);

// Frame times of a run, for --stats.
class RunStats {
 public:
  void record(double updateMs, std::optional<double> renderMs);
  int64_t frames() const { return static_cast<int64_t>(update_.size()); }
  // {"frames", "update_ms": {...}, "render_ms": {...} or null, "peak_rss_mb"}
  nlohmann::json toJson(double peakRssMb) const;

 private:
  std::vector<double> update_;
  std::vector<double> render_;  // only frames that were drawn
};

// The most memory this process has held resident so far, in MB.
double peakRssMb();

}  // namespace app
