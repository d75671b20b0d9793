/*
 * Checks a clock that speaks the time, a digital face and a pair of hands, all reading the
 * device's time. A spoken sentence starts as a list of words from SpeakTime; ClipName turns a word
 * and a language into a clip name, and TellTime plays the clips in turn while nowWord, saidWords
 * and isFinished show how far it has come. Time and language are fixed on the device before the
 * components run, so each expected sentence, text or angle can be written down exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/io/Device.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "foundation/MyEvent.h"
#include "game/foundation/GameFixture.h"
#include "props/TellingTime.h"
#include "props/TimeClockGlobal.h"
#include "props/TimeClockHands.h"
#include "props/TimeClockItem.h"

namespace {

using game::TellingTime;
using game::TimeClockGlobal;
using Words = std::vector<std::string>;

class TalkingClockTest : public gametest::GameFixture {
 protected:
  // Language and time go in before the component is added, and the one step lets it start, so that
  // callers can use TellTime straight away.
  TellingTime& Clock(eng::LocalTime at, const char* language) {
    rt().device().setLanguageOverride(language);
    rt().device().setFixedTime(at);
    eng::Node& owl = main().addRoot("OwlClock");
    TellingTime& clock = owl.addComponent<TellingTime>();
    step();
    return clock;
  }
  // The clip names now playing on the sound channels.
  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && !item->IsFree()) names.push_back(item->audioname);
    return names;
  }
  // The clip is dereferenced unchecked: the word must have a recording in that language.
  float LengthOf(const std::string& word, bool iszh) {
    return TimeClockGlobal::Instance(rt()).ClipOf(TellingTime::ClipName(word, iszh))->length;
  }
};

TEST_F(TalkingClockTest, EveryMinuteOfTheDayIsSaidWithRecordedWordsInBothLanguages) {
  TimeClockGlobal& global = TimeClockGlobal::Instance(rt());
  // No clock is created in this test, so the clips are loaded by hand before ClipOf is asked for
  // them.
  global.LoadClips();
  for (bool iszh : {true, false})
    for (int hour = 0; hour < 24; ++hour)
      for (int minute = 0; minute < 60; ++minute) {
        Words words = TellingTime::SpeakTime(hour, minute, iszh);
        SCOPED_TRACE(std::to_string(hour) + ":" + std::to_string(minute) + (iszh ? " zh" : " en"));
        // Four is the shortest sentence, as in now, 12, 0, pm. The assertion also guards front()
        // and back(), which need a list that is not empty.
        ASSERT_GE(words.size(), 4u);
        EXPECT_EQ(words.front(), iszh ? "time" : "now");
        EXPECT_EQ(words.back(), iszh ? "fen" : (hour < 12 ? "am" : "pm"));
        for (const std::string& w : words)
          EXPECT_NE(global.ClipOf(TellingTime::ClipName(w, iszh)), nullptr) << w;
      }
}

TEST_F(TalkingClockTest, SentencesForTheTimesThatMatter) {
  struct Case {
    int hour, minute;
    bool iszh;
    Words words;
  };
  // Chinese builds numbers from digits and tens, so 59 is 5, 10, 9 and 20 is 2, 10, while zero is
  // the word 24 for hour and minute alike. English has a word for each round ten, so 45 is 40, 5;
  // its hours after noon drop by twelve, and zero stays 0.
  const Case cases[] = {
      {8, 0, true, {"time", "8", "dian", "24", "fen"}},
      {20, 20, true, {"time", "2", "10", "dian", "2", "10", "fen"}},
      {0, 0, true, {"time", "24", "dian", "24", "fen"}},        // midnight
      {12, 0, true, {"time", "10", "2", "dian", "24", "fen"}},  // noon
      {23, 59, true, {"time", "2", "10", "3", "dian", "5", "10", "9", "fen"}},
      {10, 15, true, {"time", "10", "dian", "10", "5", "fen"}},
      {13, 45, false, {"now", "1", "40", "5", "pm"}},
      {0, 7, false, {"now", "0", "7", "am"}},    // just after midnight
      {12, 0, false, {"now", "12", "0", "pm"}},  // noon
      {11, 59, false, {"now", "11", "50", "9", "am"}},
      {23, 20, false, {"now", "11", "20", "pm"}},
      {19, 30, false, {"now", "7", "30", "pm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute) + (c.iszh ? " zh" : " en"));
    EXPECT_EQ(TellingTime::SpeakTime(c.hour, c.minute, c.iszh), c.words);
  }
}

// The words play one after another, each for its clip's length; a tap in the middle changes nothing.
TEST_F(TalkingClockTest, ATapSaysTheWordsInTurnAndASecondTapDoesNotRestartThem) {
  TellingTime& clock = Clock({13, 45, 0}, "en");
  const Words sentence = {"now", "1", "40", "5", "pm"};
  clock.TellTime();
  step();
  EXPECT_FALSE(clock.isFinished);
  Words heard;
  // The limit of 600 frames makes a clock that never finishes fail the test instead of hanging it.
  for (int frame = 0; frame < 60 * 10 && !clock.isFinished; ++frame) {
    // A word is noted only when it differs from the last one, which works because this sentence
    // has no equal neighbours.
    if (heard.empty() || heard.back() != clock.nowWord) {
      heard.push_back(clock.nowWord);
      EXPECT_EQ(Playing(), std::vector<std::string>{TellingTime::ClipName(clock.nowWord, false)});
    }
    // This runs on each frame of the third word, 40. A restart would bring now into the heard list
    // a second time.
    if (heard.size() == 3) clock.TellTime();  // a tap while speaking
    step();
  }
  EXPECT_TRUE(clock.isFinished);
  EXPECT_EQ(heard, sentence);
  EXPECT_EQ(clock.saidWords, sentence);

  // The sentence lasts as long as its words together.
  clock.TellTime();
  float total = 0;
  for (const std::string& w : sentence) total += LengthOf(w, false);
  // The sentence must still be running 0.1 s before the summed length and be over 0.1 s after it.
  stepSeconds(total - 0.1);
  EXPECT_FALSE(clock.isFinished);
  stepSeconds(0.2);
  EXPECT_TRUE(clock.isFinished);
}

TEST_F(TalkingClockTest, TheStartOfASceneSwitchSilencesTheClock) {
  TellingTime& clock = Clock({8, 0, 0}, "zh");
  clock.TellTime();
  // One clip length and a little more lands inside the second word, so the switch cuts a word
  // short.
  stepSeconds(LengthOf("time", true) + 0.05);
  EXPECT_EQ(clock.nowWord, "8");
  game::MyEvent::Instance(rt())._StartLoadingScene();
  // No step lies in between: the event itself ends the sentence.
  EXPECT_TRUE(clock.isFinished);
  stepSeconds(3);
  EXPECT_EQ(clock.saidWords, (Words{"time", "8"}));  // no word after the switch began
  clock.TellTime();                                  // and the clock talks again afterwards
  stepSeconds(0.1);
  EXPECT_EQ(clock.nowWord, "time");
}

TEST_F(TalkingClockTest, AFaceShowsTheTimeWithTheColonForHalfOfEverySecond) {
  rt().device().setFixedTime(eng::LocalTime{14, 3, 10});
  eng::Node& face = main().addRoot("Face");
  auto& text = face.addComponent<eng::TextRenderer>();
  face.addComponent<game::TimeClockItem>();
  step();
  EXPECT_EQ(text.text, "14:03");
  stepSeconds(0.52);
  // The hidden colon stays in the text with zero alpha, so the digits keep their places.
  EXPECT_EQ(text.text, "14<color=#00000000>:</color>03");
  rt().device().setFixedTime(eng::LocalTime{9, 5, 11});
  step();
  // A new time brings the colon back within one frame. Minutes are padded to two digits, hours are
  // not.
  EXPECT_EQ(text.text, "9:05");
  // A clock set back still ticks.
  rt().device().setFixedTime(eng::LocalTime{0, 0, 0});
  stepSeconds(0.6);
  EXPECT_EQ(text.text, "0<color=#00000000>:</color>00");
}

TEST_F(TalkingClockTest, TheHandsPointAtTheTime) {
  struct Case {
    eng::LocalTime at;
    float hour, minute;  // degrees clockwise from twelve
  };
  // The hour hand turns 30 degrees an hour and half a degree a minute: 3:30 gives 90 + 15 = 105,
  // and 21:45 gives 270 + 22.5 = 292.5. The minute hand turns 6 degrees a minute.
  for (const Case& c : {Case{{3, 30, 0}, 105, 180}, Case{{0, 0, 0}, 0, 0}, Case{{12, 0, 0}, 0, 0},
                        Case{{21, 45, 0}, 292.5f, 270}}) {
    SCOPED_TRACE(std::to_string(c.at.hours) + ":" + std::to_string(c.at.minutes));
    restart();
    rt().device().setFixedTime(c.at);
    eng::Node& dial = main().addRoot("Dial");
    eng::Node& hour = dial.addChild("HourHand");
    eng::Node& minute = dial.addChild("MinuteHand");
    auto& hands = dial.addComponent<game::TimeClockHands>();
    hands.hourHand = &hour;
    hands.minuteHand = &minute;
    step();
    // Read back counter-clockwise in [0, 360): compare as turns of the dial.
    auto off = [](float euler, float clockwise) { return std::remainder(euler + clockwise, 360.f); };
    EXPECT_NEAR(off(hour.localEuler().z, c.hour), 0, 0.01);
    EXPECT_NEAR(off(minute.localEuler().z, c.minute), 0, 0.01);
  }
}

}  // namespace
