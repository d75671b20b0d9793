/*
 * Checks sound playback on two outputs behind the runtime's audio system. The AudioTest fixture
 * writes tiny WAVE files into a folder of its own and plays them on the virtual output, where
 * sounds advance with the runtime's steps, so the times can be foretold and need no waiting. The
 * MixerAudioOutput tests open SDL_mixer on the dummy driver and work largely with the game's own
 * clips, decoding them or letting them run in real time. Further tests cover the clip header
 * reader, whose result is either a format or a text with the reason for refusing.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipFormat.h"
#include "engine/audio/VirtualAudioOutput.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "platform/sdl/MixerAudioOutput.h"

namespace fs = std::filesystem;

namespace {

// A PCM WAVE file of silence: `frames` sample frames of 16-bit samples.
void writeWav(const fs::path& file, int rate, int channels, int frames) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // RIFF numbers are little-endian, so the low byte goes first: 22050 is 0x5622 and is written as
  // 22 56.
  auto u16 = [&](uint32_t v) { out.put(char(v & 0xFF)).put(char(v >> 8 & 0xFF)); };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  uint32_t bytes = uint32_t(frames * channels * 2);
  out << "RIFF";
  // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
  // chunk's head make 36, plus the samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);  // format chunk size
  u16(1);   // PCM
  u16(uint32_t(channels));
  u32(uint32_t(rate));
  u32(uint32_t(rate * channels * 2));  // bytes per second
  u16(uint32_t(channels * 2));         // bytes per frame
  u16(16);                             // bits per sample
  out << "data";
  u32(bytes);
  for (uint32_t i = 0; i < bytes; ++i) out.put(0);
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Reads at most n bytes and shrinks the string to what was read, so a limit above the file's size
// gives the whole file.
std::string readBytes(const fs::path& file, size_t n) {
  std::ifstream in(file, std::ios::binary);
  std::string s(n, '\0');
  in.read(s.data(), std::streamsize(n));
  s.resize(size_t(in.gcount()));
  return s;
}

const fs::path kContent = DOLLHOUSE_TEST_CONTENT;

bool logHas(eng::Runtime& rt, std::string_view part) {
  for (auto& line : rt.log().recent())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// A runtime over a small content folder of made-up clips, on the virtual clock.
class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // The process number and the test's name keep tests that run at the same time out of each
    // other's folders; whatever an earlier run left there is removed first.
    dir_ = fs::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    writeWav(dir_ / "resources/Sounds/half.wav", 22050, 1, 11025);       // 0.5 s
    writeWav(dir_ / "resources/Sounds/quarter.wav", 44100, 2, 11025);    // 0.25 s
    writeWav(dir_ / "resources/Sounds/Floor1_Bg.wav", 22050, 1, 44100);  // 2 s
    writeBytes(dir_ / "resources/Sounds/notes.json", "{}");
    // Starts with Ogg's page mark but holds no page, so it is found as a clip and fails on
    // reading.
    writeBytes(dir_ / "resources/Sounds/broken.ogg", "OggS but nothing more");
    rt_ = std::make_unique<eng::Runtime>(eng::Runtime::Config{dir_.string(), (dir_ / "data").string(), 1});
    rt_->createScene("Main");
  }
  ~AudioTest() override {
    // The runtime goes first, while its folder still exists.
    rt_.reset();
    fs::remove_all(dir_);
  }

  eng::Runtime& rt() { return *rt_; }
  eng::AudioSource& source(const std::string& clip, std::string name = "Speaker") {
    auto& s = rt().createNode(std::move(name)).addComponent<eng::AudioSource>();
    s.setClip(clip);
    return s;
  }
  // Steps 1/60 s frames until the game's clock has reached `seconds`.
  void runUntil(double seconds) {
    while (rt().time().unscaledTime + 1e-9 < seconds) rt().step(1.0f / 60.0f);
  }
  std::vector<eng::VirtualAudioOutput::VoiceInfo> voices() {
    auto* out = dynamic_cast<eng::VirtualAudioOutput*>(&rt().audio().output());
    // Another output gives an empty list, so voices().empty() says something about silence only
    // while the virtual output is in use.
    return out ? out->voices() : std::vector<eng::VirtualAudioOutput::VoiceInfo>{};
  }

  fs::path dir_;
  std::unique_ptr<eng::Runtime> rt_;
};

}  // namespace

// ---- clip files

TEST_F(AudioTest, ClipFormatsComeFromTheHeaders) {
  struct Case {
    fs::path file;
    int frequency, channels;
    int64_t frames;
  };
  for (const Case& c : {Case{dir_ / "resources/Sounds/half.wav", 22050, 1, 11025},
                        Case{dir_ / "resources/Sounds/quarter.wav", 44100, 2, 11025}}) {
    auto format = eng::readClipFormat(c.file);
    ASSERT_TRUE(std::holds_alternative<eng::ClipFormat>(format)) << c.file;
    auto f = std::get<eng::ClipFormat>(format);
    EXPECT_EQ(f.frequency, c.frequency) << c.file;
    EXPECT_EQ(f.channels, c.channels) << c.file;
    EXPECT_EQ(f.frames, c.frames) << c.file;
  }
  // A real clip of the game: Vorbis, with the length of its last page's granule position.
  auto click = eng::readClipFormat(kContent / "resources/Sounds/click1.ogg");
  // The variant holds the format or the reason; the text after << is taken out only when the
  // assertion has failed, which is when it is there.
  ASSERT_TRUE(std::holds_alternative<eng::ClipFormat>(click)) << std::get<std::string>(click);
  EXPECT_GT(std::get<eng::ClipFormat>(click).frequency, 0);
  EXPECT_GT(std::get<eng::ClipFormat>(click).seconds(), 0.01);
}

TEST_F(AudioTest, DamagedClipFilesAreRefusedWithAReason) {
  std::string ogg = readBytes(kContent / "resources/Sounds/Floor1_Bg.ogg", 1 << 20);
  std::string wav = readBytes(dir_ / "resources/Sounds/half.wav", 1 << 20);
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The cuts follow the WAVE layout written above: bytes 0 to 11 are the RIFF head, 12 to 35 the
  // format chunk, and the data chunk starts at 36. Cutting at 36 leaves no samples, and joining
  // the head to what starts at 36 leaves no format. The corrupt Ogg page keeps its length and has
  // a single byte, at offset 30, replaced.
  for (const Case& c :
       {Case{"text", "hello, this is no sound"}, Case{"ogg_cut_after_its_first_page", ogg.substr(0, 200)},
        Case{"ogg_with_a_corrupt_first_page", ogg.substr(0, 30) + "x" + ogg.substr(31)},
        Case{"ogg_cut_in_half", ogg.substr(0, ogg.size() / 2)},
        Case{"wav_without_samples", wav.substr(0, 36)},
        Case{"wav_without_format", wav.substr(0, 12) + wav.substr(36)}}) {
    // The files have no extension, so the reader has to judge by the content.
    fs::path file = dir_ / "bad" / c.name;
    writeBytes(file, c.bytes);
    auto format = eng::readClipFormat(file);
    ASSERT_TRUE(std::holds_alternative<std::string>(format)) << c.name;
    EXPECT_FALSE(std::get<std::string>(format).empty()) << c.name;
  }
}

TEST_F(AudioTest, ClipsLoadOnceByPathAndByFolder) {
  auto half = rt().audio().loadClip("Sounds/half");
  ASSERT_TRUE(half);
  EXPECT_EQ(half->name, "half");
  EXPECT_EQ(half->path, "Sounds/half");
  EXPECT_EQ(half->frequency, 22050);
  EXPECT_EQ(half->channels, 1);
  EXPECT_FLOAT_EQ(half->length, 0.5f);
  // Compares the pointers: the second load hands out the same clip object.
  EXPECT_EQ(rt().audio().loadClip("Sounds/half"), half);  // shared

  // The folder's clips in name order; the text beside them and the unreadable clip are left out.
  std::vector<std::string> names;
  for (auto& clip : rt().audio().loadClips("Sounds")) names.push_back(clip->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Floor1_Bg", "half", "quarter"}));
  EXPECT_TRUE(logHas(rt(), "\"Sounds/broken\" cannot be read"));
}

// ---- the virtual clock

TEST_F(AudioTest, ASoundPlaysForItsLengthInGameTime) {
  auto& s = source("Sounds/half");
  s.play();
  EXPECT_TRUE(s.isPlaying());
  runUntil(0.4);
  EXPECT_TRUE(s.isPlaying());
  // 24 frames of 1/60 s make 0.4 s; the tolerance covers rounding in the sum.
  EXPECT_NEAR(s.time(), 0.4, 1e-3);
  runUntil(0.6);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);
  EXPECT_TRUE(voices().empty());
}

TEST_F(AudioTest, ALoopingSoundPlaysUntilStopped) {
  auto& s = source("Sounds/half");
  s.setLoop(true);
  s.play();
  runUntil(1.7);
  EXPECT_TRUE(s.isPlaying());
  // Three rounds of 0.5 s leave 1.7 - 1.5 = 0.2.
  EXPECT_NEAR(s.time(), 0.2, 1e-3);  // the fourth round
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(voices().empty());
}

TEST_F(AudioTest, PlayRestartsAndStopEndsAtOnce) {
  auto& s = source("Sounds/half");
  s.play();
  runUntil(0.3);
  s.play();  // from the beginning again: ends 0.5 s after this
  // The first play alone would have ended at 0.5; the second, begun at 0.3, lasts to 0.8, so sound
  // at 0.7 shows that play restarted it. One voice means that the old one was replaced.
  runUntil(0.7);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(voices().size(), 1u);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(voices().empty());
}

TEST_F(AudioTest, APausedSoundKeepsItsPlaceAndPlaysTheRestLater) {
  auto& s = source("Sounds/half");
  s.play();
  runUntil(0.2);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  // A full second passes while paused. The 0.3 s still left then run from 1.2 to 1.5, which the
  // checks at 1.45 and 1.55 enclose.
  runUntil(1.2);
  EXPECT_NEAR(s.time(), 0.2, 1e-3);
  s.unPause();
  runUntil(1.45);
  EXPECT_TRUE(s.isPlaying());
  runUntil(1.55);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ASourceFallsSilentWhenItsNodeOrItGoesAway) {
  struct Case {
    const char* name;
    std::function<void(eng::Runtime&, eng::Node& parent, eng::AudioSource&)> away;
  };
  const Case cases[] = {
      {"node deactivated", [](auto&, auto&, auto& s) { s.node().setActive(false); }},
      {"parent deactivated", [](auto&, auto& parent, auto&) { parent.setActive(false); }},
      {"source disabled", [](auto&, auto&, auto& s) { s.setEnabled(false); }},
      {"node destroyed", [](auto& rt, auto&, auto& s) { rt.destroy(s.node()); }},
      {"source destroyed", [](auto& rt, auto&, auto& s) { rt.destroy(s); }},
      {"parent destroyed", [](auto& rt, auto& parent, auto&) { rt.destroy(parent); }},
  };
  for (const Case& c : cases) {
    auto& parent = rt().createNode(c.name);
    // A Ref turns null when its node is destroyed, so the clean-up below can tell whether the
    // parent is still there.
    eng::Ref<eng::Node> parentRef(parent);
    auto& s = parent.addChild("Speaker").addComponent<eng::AudioSource>();
    s.setClip("Sounds/half");
    // Looping rules out that the sound just came to its end.
    s.setLoop(true);
    s.play();
    ASSERT_EQ(voices().size(), 1u) << c.name;
    c.away(rt(), parent, s);
    // The check comes after a step, which gives a destruction time to take effect.
    rt().step(1.0f / 60.0f);
    EXPECT_TRUE(voices().empty()) << c.name;
    if (eng::Node* left = parentRef.get()) rt().destroy(*left);
    rt().step(1.0f / 60.0f);
  }
}

TEST_F(AudioTest, PlayOnAwakePlaysWheneverTheSourceComesBack) {
  auto& s = source("Sounds/half");
  s.setPlayOnAwake(true);
  s.node().setActive(false);
  // Coming back active starts the sound without a call to play().
  s.node().setActive(true);
  EXPECT_TRUE(s.isPlaying());
  s.node().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.play();  // an inactive source does not play
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(logHas(rt(), "is disabled and does not play"));
}

TEST_F(AudioTest, AMissingClipPlaysNothingAndSaysSo) {
  struct Case {
    const char* clip;
    const char* line;
  };
  // Three reasons, each with a line of its own: no file of that name, a file that cannot be read,
  // and no clip set.
  for (const Case& c : {Case{"Sounds/nothing", "no sound clip \"Sounds/nothing\""},
                        Case{"Sounds/broken", "\"Sounds/broken\" cannot be read"}, Case{"", "has no clip"}}) {
    auto& s = source(c.clip, std::string("Speaker ") + c.clip);
    s.play();
    EXPECT_FALSE(s.isPlaying()) << c.clip;
    EXPECT_EQ(s.clip(), nullptr) << c.clip;
    EXPECT_TRUE(logHas(rt(), c.line)) << c.clip;
  }
  EXPECT_TRUE(voices().empty());
}

TEST_F(AudioTest, ChangingOrClearingTheClipStopsTheSound) {
  auto& s = source("Sounds/half");
  s.play();
  // loadClip returns the shared clip the source already has, so this is no change and must not
  // interrupt the sound.
  s.setClip(rt().audio().loadClip("Sounds/half"));  // the same clip: plays on
  EXPECT_TRUE(s.isPlaying());
  s.setClip(rt().audio().loadClip("Sounds/quarter"));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.clipPath(), "Sounds/quarter");
  s.play();
  s.setClip(nullptr);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.clipPath(), "");
}

TEST_F(AudioTest, OneMusicChannel) {
  auto& first = source("Sounds/Floor1_Bg", "Music A");
  auto& second = source("Sounds/half", "Music B");
  auto& effect = source("Sounds/quarter", "Effect");
  for (auto* s : {&first, &second}) {
    s->setIsMusic(true);
    s->setLoop(true);
  }
  first.play();
  // The effect is no music, so it neither ends the first tune nor is ended by the second. No step
  // is taken, so none of the three can have run out.
  effect.play();
  second.play();  // takes over the music channel
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  EXPECT_TRUE(effect.isPlaying());
}

TEST_F(AudioTest, VolumeMuteAndMasterVolumeMultiply) {
  auto& s = source("Sounds/half");
  // The loop keeps this voice alive and at index 0, so the source started last is found at index
  // 1.
  s.setLoop(true);
  s.setVolume(0.5f);
  s.play();
  ASSERT_EQ(voices().size(), 1u);
  EXPECT_FLOAT_EQ(voices()[0].volume, 0.5f);
  rt().audio().setMasterVolume(0.5f);  // now, and for sounds started later
  // 0.5 of the source times 0.5 of the master.
  EXPECT_FLOAT_EQ(voices()[0].volume, 0.25f);
  s.setVolume(1.0f);  // as a fade does, frame by frame
  EXPECT_FLOAT_EQ(voices()[0].volume, 0.5f);
  s.setMute(true);
  EXPECT_FLOAT_EQ(voices()[0].volume, 0.0f);
  EXPECT_TRUE(s.isPlaying());  // muted, not stopped
  s.setMute(false);
  source("Sounds/quarter", "Other").play();
  // A new source's volume is 1, so the master's 0.5 is what remains.
  EXPECT_FLOAT_EQ(voices()[1].volume, 0.5f);
}

TEST_F(AudioTest, ANewOutputEndsTheOldOnesSoundsButKeepsTheClips) {
  auto& s = source("Sounds/half");
  s.setLoop(true);
  s.play();
  // Replaces the output while a looping sound plays: that voice goes with the old output, and the
  // source can play the same clip on the new one.
  rt().audio().setOutput(rt().audio().makeVirtualOutput());
  EXPECT_FALSE(s.isPlaying());
  s.play();
  EXPECT_TRUE(s.isPlaying());
}

// ---- the sound device (SDL_mixer on SDL's silent "dummy" driver: no sound card needed)

namespace {
std::unique_ptr<platform::MixerAudioOutput> openDummy() {
  std::string error;
  auto out = platform::MixerAudioOutput::open({.driver = "dummy"}, error);
  // Records the reason and still lets a null pointer return; callers assert on the result to stop
  // their own test.
  EXPECT_TRUE(out) << error;
  return out;
}
}  // namespace

TEST(MixerAudioOutput, DecodesEveryClipOfTheGameToTheLengthItsHeaderGives) {
  eng::Runtime rt({kContent.string(), "", 1});
  auto device = openDummy();
  ASSERT_TRUE(device);
  // Taken before the move: the audio system owns the output from setOutput on, and this pointer is
  // good as long as that output stays in place.
  auto* mixer = device.get();
  rt.audio().setOutput(std::move(device));
  for (const char* folder : {"Sounds", "Sounds_zh", "Sounds_en"}) {
    auto clips = rt.audio().loadClips(folder);
    EXPECT_FALSE(clips.empty()) << folder;
    for (auto& clip : clips) {
      // decodedSeconds has a value for clips that are decoded at the moment, so preload has to
      // come first.
      ASSERT_TRUE(rt.audio().preload(*clip)) << clip->path;
      auto decoded = mixer->decodedSeconds(*clip);
      ASSERT_TRUE(decoded) << clip->path;
      EXPECT_NEAR(*decoded, clip->length, 0.002) << clip->path;
    }
  }
}

TEST(MixerAudioOutput, PlaysARealClipUntilItEnds) {
  eng::Runtime rt({kContent.string(), "", 1});
  ASSERT_TRUE(platform::useSoundDevice(rt, {.driver = "dummy"}));
  EXPECT_EQ(rt.audio().output().name(), "mixer");
  rt.createScene("Main");
  auto& s = rt.createNode("Click").addComponent<eng::AudioSource>();
  s.setClip("Sounds/click1");
  ASSERT_TRUE(s.clip());
  EXPECT_GT(s.clip()->length, 0.01f);
  s.play();
  EXPECT_TRUE(s.isPlaying());
  // The device plays in real time; give it far more than the clip's length.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // No rt.step here: the mixer runs on its own, so the state is polled with pauses of 5 ms. The
  // deadline keeps a sound that fails to end from hanging the test.
  while (s.isPlaying() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(s.isPlaying());
}

TEST(MixerAudioOutput, EffectsGetMoreChannelsAndNeverTheMusicChannel) {
  eng::Runtime rt({kContent.string(), "", 1});
  auto device = openDummy();
  ASSERT_TRUE(device);
  auto* mixer = device.get();
  rt.audio().setOutput(std::move(device));
  auto clip = rt.audio().loadClip("Sounds/click1");
  auto music = rt.audio().loadClip("Sounds/Floor1_Bg");
  ASSERT_TRUE(clip && music);

  eng::VoiceId tune = rt.audio().play(*music, 1, true, true);
  std::vector<eng::VoiceId> effects;
  for (int i = 0; i < 40; ++i) effects.push_back(rt.audio().play(*clip, 1, true, false));
  // 40 effects at once and one piece of music.
  EXPECT_GE(mixer->channelCount(), 41);
  for (eng::VoiceId v : effects) {
    EXPECT_EQ(rt.audio().state(v), eng::VoiceState::Playing);
    // Channel 0 is kept for music; an effect there would be cut off by the next tune.
    EXPECT_NE(mixer->channelOf(v), 0);
  }
  // Only the music channel plays new music; the old music ends.
  EXPECT_EQ(mixer->channelOf(tune), 0);
  eng::VoiceId next = rt.audio().play(*music, 1, true, true);
  EXPECT_EQ(rt.audio().state(tune), eng::VoiceState::Stopped);
  EXPECT_EQ(mixer->channelOf(next), 0);

  rt.audio().setPaused(next, true);
  EXPECT_EQ(rt.audio().state(next), eng::VoiceState::Paused);
  rt.audio().stop(next);
  EXPECT_EQ(rt.audio().state(next), eng::VoiceState::Stopped);
}

TEST(MixerAudioOutput, DecodedClipsBeyondTheBudgetGoLeastRecentlyUsedFirstButNeverWhilePlaying) {
  eng::Runtime rt({kContent.string(), "", 1});
  std::string error;
  // Room for about one floor's music decoded.
  auto device = platform::MixerAudioOutput::open({.driver = "dummy", .decodedBudgetBytes = 12u << 20}, error);
  ASSERT_TRUE(device) << error;
  auto* mixer = device.get();
  rt.audio().setOutput(std::move(device));
  std::vector<std::shared_ptr<const eng::AudioClip>> tunes;
  for (const char* name :
       {"Sounds/SelectRoom_Bg", "Sounds/Floor1_Bg", "Sounds/Floor2_Bg", "Sounds/Floor3_Bg"})
    tunes.push_back(rt.audio().loadClip(name));
  for (auto& t : tunes) ASSERT_TRUE(t);

  // The building's music plays all along; each floor's is decoded in turn.
  eng::VoiceId playing = rt.audio().play(*tunes[0], 1, true, true);
  // Decoded in the order 1, 2, 3, so tune 1 has gone unused the longest when room is needed; tune
  // 0 is older still but is playing.
  for (size_t i = 1; i < tunes.size(); ++i) ASSERT_TRUE(rt.audio().preload(*tunes[i]));
  EXPECT_TRUE(mixer->decodedSeconds(*tunes[0])) << "the clip playing stays";
  EXPECT_EQ(rt.audio().state(playing), eng::VoiceState::Playing);
  EXPECT_TRUE(mixer->decodedSeconds(*tunes[3])) << "the one just decoded stays";
  EXPECT_FALSE(mixer->decodedSeconds(*tunes[1])) << "the least recently used goes";
  // Decoded samples are counted as 44100 frames a second, 2 channels, 2 bytes each: 176400 bytes
  // per second, so the 12 MiB budget holds about 71 s. The playing clip cannot be let go, hence
  // the bound of the budget plus its size.
  size_t playingBytes = size_t(*mixer->decodedSeconds(*tunes[0]) * 44100 * 2 * 2);
  EXPECT_LE(mixer->decodedBytes(), (12u << 20) + playingBytes);

  // A clip let go is decoded again when played, to its whole length.
  eng::VoiceId again = rt.audio().play(*tunes[1], 1, false, false);
  EXPECT_EQ(rt.audio().state(again), eng::VoiceState::Playing);
  // value_or(0) turns a clip that is not decoded into a failed comparison instead of reading an
  // empty optional.
  EXPECT_NEAR(mixer->decodedSeconds(*tunes[1]).value_or(0), tunes[1]->length, 0.002);
}

TEST(MixerAudioOutput, PlaysWaveFilesToo) {
  fs::path dir = fs::temp_directory_path() / ("mixer_wav_" + std::to_string(::getpid()));
  writeWav(dir / "resources/Sounds/tone.wav", 22050, 1, 11025);
  {
    eng::Runtime rt({dir.string(), "", 1});
    auto device = openDummy();
    ASSERT_TRUE(device);
    auto* mixer = device.get();
    rt.audio().setOutput(std::move(device));
    auto clip = rt.audio().loadClip("Sounds/tone");
    ASSERT_TRUE(clip);
    EXPECT_NE(rt.audio().play(*clip, 1, false, false), 0u);
    EXPECT_NEAR(mixer->decodedSeconds(*clip).value_or(0), 0.5, 0.002);
  }
  // The block above ends the runtime, and with it the device and the clips, before their folder is
  // deleted.
  fs::remove_all(dir);
}

TEST(MixerAudioOutput, WithoutADeviceTheGameKeepsTheVirtualClock) {
  eng::Runtime rt({kContent.string(), "", 1});
  // A driver that does not exist fails as a machine without a sound card does.
  EXPECT_FALSE(platform::useSoundDevice(rt, {.driver = "no-such-driver"}));
  // The failed call leaves the output the runtime began with in place, so sounds still end after
  // their length, now in game time.
  EXPECT_EQ(rt.audio().output().name(), "virtual");
  EXPECT_TRUE(logHas(rt, "no sound device"));

  rt.createScene("Main");
  auto& s = rt.createNode("Click").addComponent<eng::AudioSource>();
  s.setClip("Sounds/click1");
  s.play();
  EXPECT_TRUE(s.isPlaying());
  float length = s.clip()->length;
  while (rt.time().unscaledTime < length + 0.05) rt.step(1.0f / 60.0f);
  // Ended by stepping 0.05 s past its length, with no real time waited.
  EXPECT_FALSE(s.isPlaying());
}

TEST(MixerAudioOutput, OnlyOneDeviceIsOpenAtATime) {
  auto first = openDummy();
  ASSERT_TRUE(first);
  std::string error;
  EXPECT_FALSE(platform::MixerAudioOutput::open({.driver = "dummy"}, error));
  EXPECT_EQ(error, "the sound device is already open");
  // Destroying the output closes the device, which is what lets the tests here open one after
  // another.
  first.reset();
  EXPECT_TRUE(platform::MixerAudioOutput::open({.driver = "dummy"}, error)) << error;
}
