/*
 * Condenses frame times into a mean, a median, a 99th percentile and a maximum, and turns them
 * into JSON. record() feeds a frame's times into one histogram per phase, and toJson() asks those
 * histograms for their summaries. summarize() works on a full list of samples by sorting it, while
 * a histogram counts rounded microseconds and walks the counts.
 */
#include "app/RunStats.h"

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace app {

namespace {

// Rounds to 1/perUnit; dividing (not multiplying by a step) keeps the printed value short.
double rounded(double v, double perUnit) { return std::round(v * perUnit) / perUnit; }

constexpr double kMicroseconds = 1000;  // per ms

// `sorted` must be ascending and not empty. With 50 samples the 99th percentile has rank
// ceil(49.5) = 50, so index 49 is read; the clamp lifts a rank of 0 to 1.
double nearestRank(const std::vector<double>& sorted, double percent) {
  auto rank = static_cast<size_t>(std::ceil(percent / 100.0 * double(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

uint64_t rankOf(double percent, int64_t count) {
  auto rank = static_cast<uint64_t>(std::ceil(percent / 100.0 * double(count)));
  return std::clamp<uint64_t>(rank, 1, static_cast<uint64_t>(count));
}

// The lower edge of the bucket of a long frame: its ten leading bits kept.
uint64_t longBucket(uint64_t micros) {
  // 1500000 has 21 bits, so 11 are dropped: 1500000 >> 11 is 732, and 732 << 11 gives the edge
  // 1499136.
  int drop = std::max(0, static_cast<int>(std::bit_width(micros)) - 10);
  return micros >> drop << drop;
}

nlohmann::json toJson(const TimeSummary& s) {
  return {{"mean", rounded(s.mean, kMicroseconds)},
          {"p50", rounded(s.p50, kMicroseconds)},
          {"p99", rounded(s.p99, kMicroseconds)},
          {"max", rounded(s.max, kMicroseconds)}};
}

nlohmann::json toJsonOrNull(const TimeHistogram& h) {
  return h.count() ? toJson(h.summary()) : nlohmann::json();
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

void TimeHistogram::add(double ms) {
  sum_ += ms;
  max_ = count_ == 0 ? ms : std::max(max_, ms);
  ++count_;
  // Rounding is monotonic, so the k-th smallest rounded time is the k-th smallest time rounded.
  double micros = std::round(ms * kMicroseconds);
  // A negative or NaN time fails the first comparison and counts as 0. The cap comes before the
  // cast because casting a double outside the range of uint64_t is undefined.
  uint64_t us = micros > 0 ? (micros < 1e18 ? static_cast<uint64_t>(micros) : uint64_t(1e18)) : 0;
  uint64_t page = us / kPageMicros;
  // Long frames leave before the resize below, which keeps the page list at kExactPages entries or
  // fewer.
  if (page >= kExactPages) {
    ++longFrames_[longBucket(us)];
    return;
  }
  if (pages_.size() <= page) pages_.resize(page + 1);
  if (!pages_[page]) pages_[page] = std::make_unique<Page>();
  ++(*pages_[page])[us % kPageMicros];
}

// Adds up counts in ascending order of time until the rank is reached. The map can follow the
// pages because its keys are sorted and start at 1048576, just past the last page.
uint64_t TimeHistogram::percentile(double percent) const {
  uint64_t rank = rankOf(percent, count_), seen = 0;
  for (size_t p = 0; p < pages_.size(); ++p) {
    if (!pages_[p]) continue;
    for (uint32_t i = 0; i < kPageMicros; ++i) {
      seen += (*pages_[p])[i];
      if (seen >= rank) return p * kPageMicros + i;
    }
  }
  for (auto [bucket, frames] : longFrames_) {
    seen += frames;
    if (seen >= rank) return bucket;
  }
  return 0;  // not reached while count_ > 0
}

TimeSummary TimeHistogram::summary() const {
  if (count_ == 0) return {};
  TimeSummary s;
  s.mean = sum_ / double(count_);
  s.p50 = double(percentile(50)) / kMicroseconds;
  s.p99 = double(percentile(99)) / kMicroseconds;
  s.max = max_;
  return s;
}

void RunStats::record(const FrameTimes& f) {
  ++frames_;
  if (!collect_) return;
  update_.add(f.updateMs);
  frame_.add(f.frameMs);
  // A phase that did not happen adds no sample rather than a 0, so it cannot pull the mean down.
  if (f.renderMs) render_.add(*f.renderMs);
  if (f.presentMs) present_.add(*f.presentMs);
}

nlohmann::json RunStats::toJson(double peakRss) const {
  return {{"frames", frames()},
          {"update_ms", app::toJson(update_.summary())},
          {"render_ms", toJsonOrNull(render_)},
          {"present_ms", toJsonOrNull(present_)},
          {"frame_ms", app::toJson(frame_.summary())},
          {"peak_rss_mb", rounded(peakRss, 10)}};
}

double peakRssMb() {
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
  return double(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

}  // namespace app
