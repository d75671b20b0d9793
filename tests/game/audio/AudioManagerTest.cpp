#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/MechineBgSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Device.h"
#include "game/foundation/GameFixture.h"

namespace {

using game::AudioManager;
using game::AudioSourceItem;
using game::SoundType;
using AudioManagerTest = gametest::GameFixture;

bool Busy(const AudioSourceItem& item) { return !item.IsFree(); }

TEST_F(AudioManagerTest, ClipsComeFromTheSharedAndTheLanguageFolder) {
  struct Case {
    const char* language;
    const char* folder;
  };
  for (const Case& c : {Case{"zh", "Sounds_zh/"}, Case{"en", "Sounds_en/"}}) {
    SCOPED_TRACE(c.language);
    restart();
    rt().device().setLanguageOverride(c.language);
    AudioManager& audio = AudioManager::Instance(rt());
    EXPECT_EQ(audio.ClipOf(SoundType::shizi)->path, std::string(c.folder) + "shizi");
    EXPECT_EQ(audio.ClipOf(SoundType::click1)->path, "Sounds/click1");
    EXPECT_EQ(audio.ClipOf(SoundType::none), nullptr);
  }
}

TEST_F(AudioManagerTest, AValueWithoutAClipPlaysNothingAndSaysSo) {
  AudioManager& audio = AudioManager::Instance(rt());
  audio.myAudioClip.erase(SoundType::click2);  // as if its file were missing
  for (SoundType id : {SoundType::none, SoundType::click2}) {
    const std::string name(game::SoundTypeName(id));
    SCOPED_TRACE(name);
    EXPECT_EQ(audio.PlaySound(id), nullptr);
    EXPECT_TRUE(loggedError(name + "声音不存在"));
  }
  EXPECT_TRUE(audio.SourceItems.empty());
}

TEST_F(AudioManagerTest, MusicFadesBetweenPiecesAndNoneLeavesSilence) {
  AudioManager& audio = AudioManager::Instance(rt());
  audio.PlayMusic(SoundType::Floor1_Bg);
  stepSeconds(1.05);
  eng::AudioSource& music = *audio.musicAudioSource;
  EXPECT_EQ(audio.GetNowMusicClipName(), "Floor1_Bg");
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume(), 1);

  audio.PlayMusic(SoundType::none);
  stepSeconds(0.25);
  EXPECT_GT(music.volume(), 0);
  EXPECT_LT(music.volume(), 1);
  EXPECT_EQ(audio.GetNowMusicClipName(), "Floor1_Bg");
  stepSeconds(0.3);
  EXPECT_EQ(audio.GetNowMusicClipName(), "");
  EXPECT_FALSE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.volume(), audio.musicVolume);  // ready for the next piece
}

// Switched off or on halfway through a fade, the music ends where the switch says, not where the fade
// was headed when it began.
TEST_F(AudioManagerTest, MusicSwitchedDuringAFadeFollowsTheSwitch) {
  struct Case {
    const char* what;
    double after;  // seconds into the change of piece
    float volume;
  };
  for (const Case& c : {Case{"off while fading out", 0.25, 0}, Case{"off while fading in", 0.75, 0},
                        Case{"on while fading in", 0.75, 1}}) {
    SCOPED_TRACE(c.what);
    restart();
    AudioManager& audio = AudioManager::Instance(rt());
    audio.ChangeMusicVolume(1 - c.volume);
    audio.PlayMusic(SoundType::Floor1_Bg);
    stepSeconds(c.after);
    audio.ChangeMusicVolume(c.volume);
    stepSeconds(1.2 - c.after);
    EXPECT_EQ(audio.GetNowMusicClipName(), "Floor1_Bg");
    EXPECT_FLOAT_EQ(audio.musicAudioSource->volume(), c.volume);
  }
}

TEST_F(AudioManagerTest, EndedChannelsAreReusedInOrder) {
  AudioManager& audio = AudioManager::Instance(rt());
  std::vector<AudioSourceItem*> items;
  for (int i = 0; i < 10; ++i) items.push_back(audio.PlaySound(SoundType::click1));
  ASSERT_EQ(audio.SourceItems.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(audio.SourceItems[i].get(), items[i]);
    EXPECT_TRUE(Busy(*items[i]));
  }
  stepSeconds(audio.ClipOf(SoundType::click1)->length + 0.1);
  for (AudioSourceItem* item : items) EXPECT_FALSE(Busy(*item));
  EXPECT_EQ(audio.PlaySound(SoundType::click3), items[0]);
  EXPECT_EQ(audio.SourceItems.size(), 10u);
}

TEST_F(AudioManagerTest, ASoundThatEndsRaisesOnCompleteAndAStoppedOneDoesNot) {
  AudioManager& audio = AudioManager::Instance(rt());
  AudioSourceItem* ending = audio.PlaySound(SoundType::click1);
  AudioSourceItem* stopped = audio.PlaySound(SoundType::fire, true);
  int endedCalls = 0, stoppedCalls = 0;
  ending->OnComplete.add([&] { ++endedCalls; });
  stopped->OnComplete.add([&] { ++stoppedCalls; });
  step();

  EXPECT_EQ(audio.StopSound(stopped), nullptr);
  EXPECT_FALSE(stopped->source().isPlaying());
  stepSeconds(0.5);
  EXPECT_TRUE(Busy(*stopped));  // not reused at once
  AudioSourceItem* next = audio.PlaySound(SoundType::click4);
  EXPECT_NE(next, stopped);
  stepSeconds(0.6);
  EXPECT_FALSE(Busy(*stopped));

  stepSeconds(audio.ClipOf(SoundType::click1)->length);
  EXPECT_EQ(endedCalls, 1);
  EXPECT_EQ(stoppedCalls, 0);
}

TEST_F(AudioManagerTest, StopAllSoundSilencesEveryChannel) {
  AudioManager& audio = AudioManager::Instance(rt());
  AudioSourceItem* a = audio.PlaySound(SoundType::fire, true);
  AudioSourceItem* b = audio.PlaySound(SoundType::dryer, true);
  step();
  audio.StopAllSound();
  EXPECT_FALSE(a->source().isPlaying());
  EXPECT_FALSE(b->source().isPlaying());
}

// A scene switch silences the game but lets the sound of the control just pressed play out: sounds
// begun in the same frame, and the control sound kept over the switch while it still plays (a door
// clicks at the press and switches at the release, a frame or more later). Earlier sounds and loops
// stop.
TEST_F(AudioManagerTest, StopAllButJustPressedSparesOnlyTheControlsSounds) {
  AudioManager& audio = AudioManager::Instance(rt());
  AudioSourceItem* earlier = audio.PlaySound(SoundType::drink);
  step();
  AudioSourceItem* click = audio.PlaySound(SoundType::click1);
  AudioSourceItem* back = audio.PlaySound(SoundType::BackBtn);
  AudioSourceItem* loop = audio.PlaySound(SoundType::fire, true);
  audio.StopAllSoundButJustPressed();
  EXPECT_FALSE(earlier->source().isPlaying());
  EXPECT_FALSE(loop->source().isPlaying());
  EXPECT_TRUE(click->source().isPlaying());
  EXPECT_TRUE(back->source().isPlaying());
  step();
  audio.StopAllSoundButJustPressed();  // a frame later they count as earlier sounds
  EXPECT_FALSE(click->source().isPlaying());

  AudioSourceItem* doorClick = audio.PlaySound(SoundType::click2);
  audio.KeepOverSwitch(doorClick);
  AudioSourceItem* other = audio.PlaySound(SoundType::drink);
  step();  // a quick tap: the release a frame after the press (a click lasts about two)
  audio.StopAllSoundButJustPressed();
  EXPECT_TRUE(doorClick->source().isPlaying());
  EXPECT_FALSE(other->source().isPlaying());
}

// The kept control sound is that one sound: once its channel has been stopped and given to another
// sound, the newcomer is not spared.
TEST_F(AudioManagerTest, AKeptControlSoundIsForgottenWhenItsChannelIsReused) {
  AudioManager& audio = AudioManager::Instance(rt());
  AudioSourceItem* doorClick = audio.PlaySound(SoundType::click1);
  audio.KeepOverSwitch(doorClick);
  step();
  doorClick->StopImmediately();
  doorClick->MarkFree();
  AudioSourceItem* reused = audio.PlaySound(SoundType::drink);
  ASSERT_EQ(reused, doorClick);
  step();
  audio.StopAllSoundButJustPressed();
  EXPECT_FALSE(reused->source().isPlaying());
}

TEST_F(AudioManagerTest, MachinesOfOneKindShareOneHum) {
  AudioManager& audio = AudioManager::Instance(rt());
  auto& first = main().addRoot("Dryer1");
  auto& second = main().addRoot("Dryer2");
  for (eng::Node* n : {&first, &second}) {
    n->setActive(false);
    n->addComponent<game::MechineBgSound>().soundType = SoundType::dryer;
  }
  first.setActive(true);
  second.setActive(true);
  step();
  AudioSourceItem* hum = game::MechineBgSound::sourceItem(rt());
  ASSERT_NE(hum, nullptr);
  EXPECT_EQ(audio.SourceItems.size(), 1u);  // the second did not start another
  EXPECT_TRUE(hum->source().isPlaying());

  first.setActive(false);
  step();
  EXPECT_TRUE(hum->source().isPlaying());
  second.setActive(false);
  step();
  EXPECT_FALSE(hum->source().isPlaying());
  EXPECT_EQ(game::MechineBgSound::sourceItem(rt()), nullptr);
}

}  // namespace
