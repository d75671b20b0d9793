/*
 * Checks how frame times are summarized, written as JSON and kept in a histogram. The summary of a
 * plain sample list is first pinned to hand-worked numbers, then serves as the reference that the
 * histogram has to match.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <random>

#include "app/RunStats.h"

namespace {

// Leaving out the render and present times describes a frame in which nothing was drawn.
app::FrameTimes frame(double updateMs, std::optional<double> renderMs = std::nullopt,
                      std::optional<double> presentMs = std::nullopt, double frameMs = 0) {
  return {updateMs, renderMs, presentMs, frameMs};
}

TEST(RunStats, NearestRankPercentiles) {
  struct Case {
    std::vector<double> samples;
    app::TimeSummary expected;
  };
  std::vector<double> hundred(100);
  std::iota(hundred.rbegin(), hundred.rend(), 1.0);  // 100 down to 1: the input order must not matter
  // A percentile is a real sample, never a blend of two: for {1, 2} the p50 rank is 0.5 * 2 = 1,
  // giving 1, and the p99 rank 1.98 rounds up to 2, giving 2. No samples give zeros.
  const Case cases[] = {
      {hundred, {50.5, 50, 99, 100}}, {{4}, {4, 4, 4, 4}}, {{1, 2}, {1.5, 1, 2, 2}},
      {{3, 1, 2}, {2, 2, 3, 3}},      {{}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    app::TimeSummary s = app::summarize(c.samples);
    EXPECT_DOUBLE_EQ(s.mean, c.expected.mean);
    EXPECT_DOUBLE_EQ(s.p50, c.expected.p50);
    EXPECT_DOUBLE_EQ(s.p99, c.expected.p99);
    EXPECT_DOUBLE_EQ(s.max, c.expected.max);
  }
}

TEST(RunStats, RenderTimesAreNullWhenNothingWasDrawn) {
  app::RunStats stats;
  stats.record(frame(1.0));
  stats.record(frame(3.0));
  auto j = stats.toJson(12.34);
  EXPECT_EQ(j["frames"], 2);
  EXPECT_EQ(j["update_ms"]["mean"], 2.0);
  EXPECT_EQ(j["update_ms"]["max"], 3.0);
  EXPECT_TRUE(j["render_ms"].is_null());
  EXPECT_TRUE(j["present_ms"].is_null());
  // Memory is written with one decimal, so 12.34 becomes 12.3.
  EXPECT_DOUBLE_EQ(j["peak_rss_mb"].get<double>(), 12.3);

  stats.record(frame(2.0, 5.0, 9.5, 16.7));
  j = stats.toJson(0);
  // Only the one drawn frame counts here; if the two undrawn ones entered as zeros, the median
  // would be 0.
  EXPECT_EQ(j["render_ms"]["p50"], 5.0);
  EXPECT_EQ(j["present_ms"]["max"], 9.5);
  EXPECT_EQ(j["frame_ms"]["max"], 16.7);
}

TEST(RunStats, WithoutStatsOnlyFramesAreCounted) {
  app::RunStats stats(false);
  for (int i = 0; i < 5; ++i) stats.record(frame(1.0, 2.0));
  auto j = stats.toJson(0);
  EXPECT_EQ(j["frames"], 5);
  EXPECT_TRUE(j["render_ms"].is_null());
}

// The histogram prints what the sorted samples print, to the microsecond, for short and long frames.
TEST(RunStats, HistogramPrintsAsTheSortedSamples) {
  std::mt19937 rng(3);
  struct Case {
    const char* what;
    std::function<double()> draw;
  };
  std::exponential_distribution<double> quick(4.0);
  std::uniform_real_distribution<double> spread(0, 40), rounding(0, 0.002);
  // The last row lands at most 0.000002 ms below a half microsecond, such as just under 12.3455
  // ms, where a slightly coarse bucket would round to the wrong side.
  const Case cases[] = {
      {"update times", [&] { return quick(rng); }},
      {"frame times", [&] { return 16 + spread(rng); }},
      {"on the rounding edges",
       [&] { return std::round(spread(rng) * 1000) / 1000 + 0.0005 - rounding(rng) * 1e-3; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int n : {1, 2, 99, 100, 1001, 20000}) {
      std::vector<double> samples;
      app::TimeHistogram h;
      for (int i = 0; i < n; ++i) {
        samples.push_back(c.draw());
        h.add(samples.back());
      }
      app::TimeSummary want = app::summarize(samples), got = h.summary();
      // Percentiles are compared as whole microseconds, while the maximum must match exactly.
      auto us = [](double ms) { return std::round(ms * 1000); };
      EXPECT_EQ(us(got.p50), us(want.p50)) << n;
      EXPECT_EQ(us(got.p99), us(want.p99)) << n;
      EXPECT_EQ(got.max, want.max) << n;
      EXPECT_NEAR(got.mean, want.mean, 1e-12) << n;
    }
  }
  app::TimeHistogram longFrames;
  for (double ms : {2500.0, 1200.0, 90000.0}) longFrames.add(ms);
  // Sorted, the samples are 1200, 2500 and 90000, so the median is the second, and 2.5 is a
  // thousandth of it.
  EXPECT_NEAR(longFrames.summary().p50, 2500.0, 2.5) << "long frames within a thousandth";
  EXPECT_EQ(longFrames.summary().max, 90000.0);
}

TEST(RunStats, PeakMemoryIsMeasured) { EXPECT_GT(app::peakRssMb(), 1.0); }

}  // namespace
