// Finding where a clip starts in a recording of the mixed sound.
#include "Onsets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A rustle below 3 kHz or so, as recorded sounds are (white noise would change from one sample to the
// next, which no clip does).
std::vector<float> Noise(std::size_t n, unsigned seed, float level) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> pick(-level, level);
  std::vector<float> white(n + 8), out(n);
  for (float& v : white) v = pick(random);
  for (std::size_t i = 0; i < n; ++i)
    for (int k = 0; k < 8; ++k) out[i] += white[i + k] / 8;
  return out;
}

TEST(OnsetsTest, AClipIsFoundWhereItStartsUnderOtherSoundAndAnotherIsNot) {
  // A "music" of low notes, a clip laid over it at half volume from 1.25 s, and a clip never played.
  std::vector<float> recording(3 * kRate);
  for (std::size_t i = 0; i < recording.size(); ++i)
    recording[i] = 0.2f * std::sin(i * 2 * M_PI * 220 / kRate);
  const std::vector<float> played = Noise(kRate / 2, 1, 0.8f), other = Noise(kRate / 2, 2, 0.8f);
  const std::size_t at = std::size_t(1.25 * kRate);
  for (std::size_t i = 0; i < played.size(); ++i) recording[at + i] += 0.5f * played[i];

  auto found = clipcheck::FindOnset(recording, played, kRate, 0, 3);
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->seconds, 1.25, 0.001);
  EXPECT_GT(found->score, 0.8);
  // Searched where it did not start, it matches poorly.
  EXPECT_LT(clipcheck::FindOnset(recording, played, kRate, 0, 1.2)->score, 0.3);
  EXPECT_LT(clipcheck::FindOnset(recording, other, kRate, 0, 3)->score, 0.3);
  // A recording shorter than the clip's opening, or a silent opening, gives no answer.
  EXPECT_FALSE(clipcheck::FindOnset(std::vector<float>(100), played, kRate, 0, 1));
  EXPECT_FALSE(clipcheck::FindOnset(recording, std::vector<float>(kRate), kRate, 0, 1));
}

// Music faded in one step a frame, with a slow first frame: nearly silent for 0.3 s, at half volume
// until 0.5 s. Its opening no longer matches; the stretch after the fade does, at the clip's own start.
TEST(OnsetsTest, MusicFadedInSlowlyIsFoundByWhatFollowsTheFadeAtItsOwnStart) {
  const std::vector<float> music = Noise(3 * kRate, 3, 0.6f);
  std::vector<float> recording(5 * kRate);
  const std::size_t at = std::size_t(1.0 * kRate);
  for (std::size_t i = 0; i < music.size(); ++i) {
    const double t = double(i) / kRate;
    const float volume = t < 0.3 ? 0.01f : t < 0.5 ? 0.5f : 1.0f;
    recording[at + i] = volume * music[i];
  }
  EXPECT_LT(clipcheck::FindOnset(recording, music, kRate, 0, 4)->score, 0.6);
  auto found = clipcheck::FindOnsetPast(recording, music, kRate, 0, 4, 1.0);
  ASSERT_TRUE(found);
  EXPECT_NEAR(found->seconds, 1.0, 0.001);
  EXPECT_GT(found->score, 0.9);
  // Not played, it is not found past its fade either; nor is a clip shorter than the stretch skipped.
  EXPECT_LT(clipcheck::FindOnsetPast(recording, Noise(3 * kRate, 4, 0.6f), kRate, 0, 4, 1.0)->score, 0.3);
  EXPECT_FALSE(clipcheck::FindOnsetPast(recording, Noise(kRate / 2, 5, 0.6f), kRate, 0, 4, 1.0));
}

}  // namespace
