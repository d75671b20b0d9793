// heardcheck: what a recording of the sound device (SDL's disk driver: 16-bit stereo at 44.1 kHz)
// holds, for end-to-end tests that listen.
//   heardcheck RAW SOUNDS MIN_SECONDS...
// The recording must hold exactly SOUNDS separate sounds (stretches louder than a whisper, apart by
// more than 0.15 s of silence), the i-th lasting at least the i-th MIN_SECONDS. Prints every sound
// found with its start and length. Exit code: 0 holds, 1 fails (a FAIL line), 2 bad arguments or an
// unreadable file.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr int kWindow = kRate / 100;      // stereo frames in a window of 10 ms
constexpr int kLoud = 200;                // of 32767: louder than dither or rounding noise
constexpr double kSilenceBetween = 0.15;  // seconds of silence that separate two sounds

struct Sound {
  double start = 0, end = 0;
};

std::vector<Sound> soundsIn(const std::vector<int16_t>& samples) {
  std::vector<Sound> found;
  const size_t windows = samples.size() / (2 * kWindow);
  for (size_t w = 0; w < windows; ++w) {
    int peak = 0;
    for (size_t i = w * 2 * kWindow; i < (w + 1) * 2 * kWindow; ++i)
      peak = std::max(peak, std::abs(int(samples[i])));
    if (peak <= kLoud) continue;
    const double t = double(w) * kWindow / kRate, end = t + double(kWindow) / kRate;
    if (!found.empty() && t - found.back().end <= kSilenceBetween)
      found.back().end = end;
    else
      found.push_back({t, end});
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: heardcheck RAW SOUNDS MIN_SECONDS...\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "heardcheck: cannot read " << argv[1] << " (the sound device was never opened?)\n";
    return 2;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1])) << 8);

  const int expected = std::atoi(argv[2]);
  const std::vector<Sound> sounds = soundsIn(samples);
  for (const Sound& s : sounds) std::cout << "sound at " << s.start << " s for " << s.end - s.start << " s\n";
  if (int(sounds.size()) != expected) {
    std::cout << "FAIL " << sounds.size() << " sounds in " << argv[1] << ", expected " << expected << "\n";
    return 1;
  }
  for (int i = 3; i < argc && i - 3 < expected; ++i) {
    const Sound& s = sounds[size_t(i - 3)];
    if (s.end - s.start < std::atof(argv[i])) {
      std::cout << "FAIL sound " << i - 2 << " lasts " << s.end - s.start << " s, less than " << argv[i]
                << "\n";
      return 1;
    }
  }
  return 0;
}
