#include <gtest/gtest.h>

#include <numeric>

#include "app/RunStats.h"

namespace {

TEST(RunStats, NearestRankPercentiles) {
  struct Case {
    std::vector<double> samples;
    app::TimeSummary expected;
  };
  std::vector<double> hundred(100);
  std::iota(hundred.rbegin(), hundred.rend(), 1.0);  // 100 down to 1: the input order must not matter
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
  stats.record(1.0, std::nullopt);
  stats.record(3.0, std::nullopt);
  auto j = stats.toJson(12.34);
  EXPECT_EQ(j["frames"], 2);
  EXPECT_EQ(j["update_ms"]["mean"], 2.0);
  EXPECT_EQ(j["update_ms"]["max"], 3.0);
  EXPECT_TRUE(j["render_ms"].is_null());
  EXPECT_DOUBLE_EQ(j["peak_rss_mb"].get<double>(), 12.3);

  stats.record(2.0, 5.0);
  EXPECT_EQ(stats.toJson(0)["render_ms"]["p50"], 5.0);
}

TEST(RunStats, PeakMemoryIsMeasured) { EXPECT_GT(app::peakRssMb(), 1.0); }

}  // namespace
