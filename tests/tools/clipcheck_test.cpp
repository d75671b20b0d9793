// The clip check against small resource folders written here: a complete set of tone clips passes,
// and each kind of fault is reported, naming the clip at fault.

#include "ClipCheck.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ClipDecoder.h"
#include "audio/SoundType.h"

namespace {

namespace fs = std::filesystem;
using clipcheck::ClipKind;
using game::SoundType;

// Every tone and every header field uses this rate, so 0.3 s comes to 6615 samples.
constexpr int kRate = 22050;
constexpr double kToneHz = 441.0;  // 50 samples a period: any whole number of periods loops exactly

// A mono 16-bit WAV of a sine (or of silence), optionally fading out over its last fifth.
void WriteTone(const fs::path& file, double seconds, double amplitude, bool fadeOut = false) {
  // Rounding to the nearest sample keeps a length such as 2.0 s at exactly 44100 frames, which is
  // 882 whole periods of the tone.
  const auto frames = static_cast<std::uint32_t>(std::lround(seconds * kRate));
  std::vector<std::int16_t> samples(frames);
  for (std::uint32_t i = 0; i < frames; ++i) {
    double gain = amplitude;
    // The factor stays clamped at 1 for the first four fifths, then falls in a straight line to 0
    // at the last sample. The tone is a cosine and starts at its peak, so a faded clip ends far
    // from where it begins.
    if (fadeOut) gain *= std::clamp((frames - 1.0 - i) / (frames * 0.2), 0.0, 1.0);
    const double value = gain * std::cos(2 * std::numbers::pi * kToneHz * i / kRate);
    // The upper limit is the largest 16-bit value: a full 1.0 times 32768 would not fit in
    // int16_t. An amplitude of 1.5 is therefore cut flat at full scale, which is what the "too
    // hot" case needs.
    samples[i] = static_cast<std::int16_t>(std::clamp(value, -1.0, 32767.0 / 32768.0) * 32768.0);
  }
  std::ofstream out(file, std::ios::binary);
  // Both helpers write the bytes in the machine's own order, so the header is right on a
  // little-endian host, as WAV requires.
  auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t dataBytes = frames * 2;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  put32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kRate);
  // Bytes per second: one channel of two bytes per frame, which is also the frame size written
  // next.
  put32(kRate * 2);
  put16(2);
  put16(16);
  out.write("data", 4);
  put32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// Each length must lie inside LimitsOf for its kind, or the complete set would itself be reported.
// Names and clock words do not come through here; their callers write 0.5 s directly.
double SecondsFor(ClipKind kind) {
  switch (kind) {
    case ClipKind::loop:
      return 2.0;
    case ClipKind::music:
      return 21.0;
    default:
      return 0.3;
  }
}

// Every clip the game needs, as tones of fitting lengths: animal names in both language folders,
// everything else in "Sounds", and all clock words.
void WriteCompleteResources(const fs::path& root) {
  for (const char* folder : {"Sounds", "Sounds_zh", "Sounds_en", "time"})
    fs::create_directories(root / folder);
  for (SoundType type : game::AllSoundTypes()) {
    // A clip for `none` is itself a fault, so the complete set must leave it out.
    if (type == SoundType::none) continue;
    const std::string file = std::string(game::SoundTypeName(type)) + ".wav";
    const ClipKind kind = clipcheck::KindOf(type);
    if (kind == ClipKind::name) {
      WriteTone(root / "Sounds_zh" / file, 0.5, 0.5);
      WriteTone(root / "Sounds_en" / file, 0.5, 0.5);
    } else {
      WriteTone(root / "Sounds" / file, SecondsFor(kind), 0.5);
    }
  }
  for (std::string_view word : clipcheck::ChineseClockWords()) {
    // The prefixes must match those CheckClockWords expects: "sd_" for Chinese and "en_sd_" for
    // English, both in the one folder.
    WriteTone(root / "time" / ("sd_" + std::string(word) + ".wav"), 0.5, 0.5);
  }
  for (std::string_view word : clipcheck::EnglishClockWords()) {
    WriteTone(root / "time" / ("en_sd_" + std::string(word) + ".wav"), 0.5, 0.5);
  }
}

std::string Lower(std::string text) {
  // The character is taken as unsigned because tolower is undefined for negative values, which the
  // bytes of non-ASCII names can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

class ClipCheckTest : public ::testing::Test {
 protected:
  // The complete set is written once; each test works on its own copy.
  static void SetUpTestSuite() {
    decoder_ = std::make_unique<clipcheck::ClipDecoder>();
    // Named per process: ctest runs the cases of this suite side by side.
    complete_ = fs::temp_directory_path() / ("clipcheck_complete_" + std::to_string(::getpid()));
    // An earlier run with the same process id may have left files here, and a stray one would show
    // up as a problem.
    fs::remove_all(complete_);
    WriteCompleteResources(complete_);
  }
  static void TearDownTestSuite() {
    decoder_.reset();
    fs::remove_all(complete_);
  }

  void SetUp() override {
    // A fatal failure here makes the test body be skipped, so a decoder that did not open is
    // reported once instead of as a string of odd clip problems.
    ASSERT_EQ(decoder_->OpenError(), "");
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("clipcheck_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
    Reset();
  }
  void TearDown() override { fs::remove_all(root_); }

  // Emptying the folder first matters twice: files a fault added must go, and fs::copy without an
  // overwrite option fails on files that already exist.
  void Reset() const {
    fs::remove_all(root_);
    fs::copy(complete_, root_, fs::copy_options::recursive);
  }
  clipcheck::Report Check() const { return clipcheck::CheckResources(root_, *decoder_); }

  static std::unique_ptr<clipcheck::ClipDecoder> decoder_;
  static fs::path complete_;
  fs::path root_;
};

fs::path ClipCheckTest::complete_;
std::unique_ptr<clipcheck::ClipDecoder> ClipCheckTest::decoder_;

TEST_F(ClipCheckTest, CompleteResourcesPass) {
  const clipcheck::Report report = Check();
  for (const clipcheck::Problem& p : report.problems) ADD_FAILURE() << p.Text();
  // The 57 shared clips are 7 of music, 11 loops and 39 effects, the same split the total length
  // below adds up.
  EXPECT_EQ(report.clipsPerFolder.at("Sounds"), 57);
  EXPECT_EQ(report.clipsPerFolder.at("Sounds_zh"), 20);
  EXPECT_EQ(report.clipsPerFolder.at("Sounds_en"), 20);
  EXPECT_EQ(report.clipsPerFolder.at("time"), 14 + 27);
  EXPECT_NEAR(report.totalSeconds, 7 * 21.0 + 11 * 2.0 + 39 * 0.3 + (40 + 41) * 0.5, 0.01);
}

// One row of the fault table: a single change to a fresh copy of the complete set, and what the
// report must then say.
struct Fault {
  const char* description;
  std::function<void(const fs::path&)> apply;
  std::string culprit;  // every problem reported must name it (case-insensitively)
  std::string detail;   // and one of them must say this
};

TEST_F(ClipCheckTest, EachFaultIsReportedWithTheClipAtFault) {
  // One change may cause several problems. Renaming getCoin to getcoin gives an unknown name and
  // also a missing clip for each language; some say "getCoin" and some "getcoin", hence the
  // comparison without case.
  const std::vector<Fault> faults = {
      {"a clip named with the wrong case",
       [](const fs::path& r) { fs::rename(r / "Sounds/getCoin.wav", r / "Sounds/getcoin.wav"); }, "getcoin",
       "case-sensitive: getCoin?"},
      {"a missing language clip", [](const fs::path& r) { fs::remove(r / "Sounds_en/mao.wav"); }, "mao",
       "no clip for language en"},
      {"a silent clip", [](const fs::path& r) { WriteTone(r / "Sounds/click2.wav", 0.3, 0.0); }, "click2",
       "silent"},
      {"a clip mixed too hot", [](const fs::path& r) { WriteTone(r / "Sounds/openDoor.wav", 0.3, 1.5); },
       "openDoor", "full scale"},
      {"a name in both Sounds and a language folder",
       [](const fs::path& r) { fs::copy_file(r / "Sounds_zh/lu.wav", r / "Sounds/lu.wav"); }, "lu",
       "in both Sounds and Sounds_zh"},
      {"a clip for none", [](const fs::path& r) { WriteTone(r / "Sounds/none.wav", 0.3, 0.5); }, "none",
       "must have no clip"},
      {"a file that is no clip", [](const fs::path& r) { std::ofstream(r / "Sounds/notes.txt") << "x"; },
       "notes.txt", "not an audio clip"},
      {"a clip that does not decode",
       [](const fs::path& r) {
         // With the WAV still there, the two files would share a stem and be reported as
         // duplicates too.
         fs::remove(r / "Sounds/camera.wav");
         std::ofstream(r / "Sounds/camera.ogg") << "this is not Ogg Vorbis";
       },
       "camera", "does not decode"},
      {"an effect that is too long", [](const fs::path& r) { WriteTone(r / "Sounds/getCoin.wav", 2.0, 0.5); },
       "getCoin", "lasts 2.000 s"},
      {"music that is too short", [](const fs::path& r) { WriteTone(r / "Sounds/Floor3_Bg.wav", 12.0, 0.5); },
       "Floor3_Bg", "must last 20.00-40.00 s"},
      {"a loop that fades out instead of joining its start",
       [](const fs::path& r) { WriteTone(r / "Sounds/fire.wav", 2.0, 0.5, /*fadeOut=*/true); }, "fire",
       "clicks where it loops"},
      {"a word the clock never says", [](const fs::path& r) { WriteTone(r / "time/sd_11.wav", 0.5, 0.5); },
       "sd_11", "not a word of the talking clock"},
      {"a missing clock word", [](const fs::path& r) { fs::remove(r / "time/en_sd_pm.wav"); }, "en_sd_pm",
       "is missing"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.description);
    Reset();
    fault.apply(root_);

    const clipcheck::Report report = Check();
    // An empty report ends the whole test here, so the faults after this one are not tried.
    ASSERT_FALSE(report.problems.empty());
    bool detailSeen = false;
    for (const clipcheck::Problem& p : report.problems) {
      // Each problem has to name the culprit, so a fault that makes the check blame some other
      // clip fails as well.
      EXPECT_NE(Lower(p.Text()).find(Lower(fault.culprit)), std::string::npos) << p.Text();
      detailSeen = detailSeen || p.Text().find(fault.detail) != std::string::npos;
    }
    EXPECT_TRUE(detailSeen) << "no problem says \"" << fault.detail << "\"";
  }
}

// mao and huli are the two ends of the range KindOf takes for names, so these cases catch a range
// that leaves out either end.
TEST(ClipKinds, FollowTheSoundsTheyName) {
  EXPECT_EQ(clipcheck::KindOf(SoundType::click1), ClipKind::effect);
  EXPECT_EQ(clipcheck::KindOf(SoundType::radio), ClipKind::loop);
  EXPECT_EQ(clipcheck::KindOf(SoundType::SelectRoom_Bg), ClipKind::music);
  EXPECT_EQ(clipcheck::KindOf(SoundType::Floor6_Bg), ClipKind::music);
  EXPECT_EQ(clipcheck::KindOf(SoundType::mao), ClipKind::name);
  EXPECT_EQ(clipcheck::KindOf(SoundType::huli), ClipKind::name);
  EXPECT_EQ(clipcheck::KindOf(SoundType::openChouTi), ClipKind::effect);
}

}  // namespace
