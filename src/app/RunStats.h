#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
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

// Frame times counted in bounded memory, so that a run of any length holds the same few pages. Times
// are counted per whole microsecond (the precision --stats prints) up to about a second, so p50 and
// p99 print exactly as the sorted samples would; longer frames are counted in buckets a thousandth
// of their size wide. The mean and the maximum are kept exactly.
class TimeHistogram {
 public:
  void add(double ms);
  int64_t count() const { return count_; }
  TimeSummary summary() const;

 private:
  static constexpr uint32_t kPageMicros = 1024;
  static constexpr uint32_t kExactPages = 1024;  // whole microseconds below 1.048576 s
  using Page = std::array<uint32_t, kPageMicros>;
  uint64_t percentile(double percent) const;  // in microseconds

  std::vector<std::unique_ptr<Page>> pages_;  // made as frame times first fall in them
  std::map<uint64_t, uint64_t> longFrames_;   // lower edge of a bucket (microseconds) -> frames
  int64_t count_ = 0;
  double sum_ = 0, max_ = 0;
};

// What one frame took, in milliseconds.
struct FrameTimes {
  double updateMs = 0;              // the game's own work
  std::optional<double> renderMs;   // building and handing over the draw list; none if not drawn
  std::optional<double> presentMs;  // showing the frame (where a software rasteriser draws)
  double frameMs = 0;               // the whole frame, wall clock: events, update, drawing, present
};

// Frame times of a run, for --stats. A run without --stats only counts its frames.
class RunStats {
 public:
  explicit RunStats(bool collect = true) : collect_(collect) {}
  void record(const FrameTimes& frame);
  int64_t frames() const { return frames_; }
  // {"frames", "update_ms": {...}, "render_ms": {...} or null, "present_ms": {...} or null,
  //  "frame_ms": {...}, "peak_rss_mb"}
  nlohmann::json toJson(double peakRssMb) const;

 private:
  bool collect_;
  int64_t frames_ = 0;
  TimeHistogram update_, render_, present_, frame_;  // render and present: only frames that were drawn
};

// The most memory this process has held resident so far, in MB.
double peakRssMb();

}  // namespace app
