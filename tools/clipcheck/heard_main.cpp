// heard: checks that the clips a run claims to play reach the sound device, each starting when it
// should. It finds each clip's opening in a recording of the device (SDL's disk driver: signed 16-bit
// samples at the game's mixer rate and channels).
//
//   heard RECORDING EXPECTED...
//   EXPECTED  FILE[|FILE...]@FROM-TO   one of the files starts between FROM and TO seconds
//             FILE@+FROM-TO            ... counted from where the clip expected before it starts (a
//                                      slow run starts everything later: the order and gaps hold)
//             !FILE@FROM-TO            the file does not start then (a clip that was not played)
// Exit 0 when every expectation holds, 1 when one does not, 2 on bad input.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "ClipDecoder.h"
#include "Onsets.h"

namespace {

// A clip is heard when its opening matches the recording at least this well; the same opening under the
// other sounds of the mix scores well above it, another clip well below (the run prints every score).
constexpr double kHeard = 0.6;
// The opening compared: a longer one suffers from music fading in.
constexpr double kOpening = 0.4;
// Music (a clip this long) fades in over its first half second, one step a frame: on a busy machine a
// slow frame leaves it nearly silent for a while, and its opening no longer matches. It is recognised by
// the stretch after the fade instead, and still reported where it starts.
constexpr double kLongClip = 2.0;
constexpr double kPastFade = 1.0;

struct Expected {
  bool absent = false;
  bool relative = false;
  std::vector<std::string> files;
  double from = 0, to = 0;
};

bool Parse(const std::string& text, Expected& expected) {
  std::string s = text;
  if (!s.empty() && s[0] == '!') {
    expected.absent = true;
    s.erase(0, 1);
  }
  auto at = s.rfind('@');
  if (at == std::string::npos) return false;
  std::size_t times = at + 1;
  if (times < s.size() && s[times] == '+') {
    expected.relative = true;
    ++times;
  }
  if (std::sscanf(s.c_str() + times, "%lf-%lf", &expected.from, &expected.to) != 2 ||
      expected.to < expected.from)
    return false;
  std::stringstream files(s.substr(0, at));
  for (std::string f; std::getline(files, f, '|');)
    if (!f.empty()) expected.files.push_back(f);
  return !expected.files.empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: heard RECORDING FILE[|FILE...]@FROM-TO | !FILE@FROM-TO ...\n";
    return 2;
  }
  // The game's mixer: 44100 Hz, two channels, 16-bit (MixerAudioOutput); the clips are converted to
  // its rate as the game converts them, and everything is folded to mono.
  constexpr int kRate = 44100, kChannels = 2;
  clipcheck::ClipDecoder decoder(kRate);
  if (!decoder.OpenError().empty()) {
    std::cerr << "heard: " << decoder.OpenError() << "\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "heard: no recording at " << argv[1] << ": the sound device was never opened\n";
    return 2;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> recording(bytes.size() / (2 * kChannels));
  for (std::size_t i = 0; i < recording.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < kChannels; ++c) {
      std::int16_t v = 0;
      std::memcpy(&v, &bytes[(i * kChannels + c) * 2], 2);
      sum += v / 32768.0f;
    }
    recording[i] = sum / kChannels;
  }
  std::cout << "heard: " << recording.size() / double(kRate) << " s recorded\n";

  int failed = 0;
  double previous = 0;  // where the clip expected before this one starts
  for (int a = 2; a < argc; ++a) {
    Expected expected;
    if (!Parse(argv[a], expected)) {
      std::cerr << "heard: cannot read the expectation \"" << argv[a] << "\"\n";
      return 2;
    }
    if (expected.relative) {
      expected.from += previous;
      expected.to += previous;
    }
    std::string bestFile;
    clipcheck::Onset best{0, -2};
    for (const std::string& file : expected.files) {
      auto decoded = decoder.Decode(file);
      if (auto* why = std::get_if<std::string>(&decoded)) {
        std::cerr << "heard: cannot decode " << file << ": " << *why << "\n";
        return 2;
      }
      const auto& clip = std::get<clipcheck::DecodedClip>(decoded);
      if (clip.rate != kRate) {
        std::cerr << "heard: the decoder's rate " << clip.rate << " is not the game's " << kRate << "\n";
        return 2;
      }
      // Searched at a quarter of the rate: fast, and high enough for the notes of music.
      const bool music = double(clip.samples.size()) >= kLongClip * kRate;
      auto onset = clipcheck::FindOnsetPast(recording, clip.samples, kRate, expected.from, expected.to,
                                            music ? kPastFade : 0, kOpening, 4);
      if (onset && onset->score > best.score) {
        best = *onset;
        bestFile = file;
      }
    }
    bool heard = best.score >= kHeard;
    bool ok = heard != expected.absent;
    std::cout << (ok ? "ok  " : "BAD ") << argv[a] << ": best " << (bestFile.empty() ? "none" : bestFile)
              << " at " << best.seconds << " s, score " << best.score << (heard ? " (heard)" : " (not heard)")
              << "\n";
    if (!ok) ++failed;
    if (heard) previous = best.seconds;
  }
  return failed == 0 ? 0 : 1;
}
