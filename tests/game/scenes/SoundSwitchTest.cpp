/*
 * Holds a simulated finger on the building's sound switch and checks the switch, its icons and
 * hint, the volumes and the stored setting. Holds are counted in frames of 1/60 s, as the switch
 * acts once a press has lasted two seconds. The last test stores a value first and then builds a
 * new game on it, to see which state the switch and the audio start in.
 */
#include <gtest/gtest.h>

#include "audio/AudioManager.h"
#include "audio/SoundSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Preferences.h"
#include "game/input/InputFixture.h"
#include "scenes/building/SoundSwitch.h"

namespace {

using game::AudioManager;
using game::SoundSetting;
using game::SoundSwitch;

// A switch of 1 x 1 units at the origin, with its two icons and its hint, as the building has it.
class SoundSwitchTest : public gametest::InputFixture {
 protected:
  SoundSwitch& MakeSwitch() {
    // Asking for the manager creates it if need be, so it is there before the switch has its first
    // step.
    AudioManager::Instance(rt());
    eng::Node& n = main().addRoot("SoundSwitch");
    n.addComponent<eng::BoxCollider>().size = {1, 1, 0.2f};
    n.addChild("On");
    n.addChild("Off");
    n.addChild("Hint");
    auto& sw = n.addComponent<SoundSwitch>();
    step();
    return sw;
  }
  eng::Node& Child(SoundSwitch& sw, const char* name) { return *sw.node().find(name); }
  float MusicVolume() { return AudioManager::Instance(rt()).musicAudioSource->volume(); }
  // Presses at the switch's centre and holds for `frames` frames (the press frame counts), then lifts.
  void Hold(int frames, glm::vec2 slideTo = {0, 0}) {
    Down(0, Screen({0, 0}));
    step();
    // The slide comes after the press frame, so the press itself still lands on the switch. A
    // target of {0, 0} means no slide.
    if (slideTo != glm::vec2(0, 0)) Move(0, Screen(slideTo));
    // One frame has already passed with the press: for 120 frames, 119 are left.
    step(frames - 1);
    Up(0);
    step();
  }
};

TEST_F(SoundSwitchTest, AHoldOfTwoSecondsSwitchesMusicAndSoundsOffAndOnAndIsKept) {
  SoundSwitch& sw = MakeSwitch();
  EXPECT_TRUE(Child(sw, "On").activeSelf());
  EXPECT_FALSE(Child(sw, "Off").activeSelf());

  Hold(114);  // 1.9 s
  EXPECT_TRUE(sw.soundOn);
  EXPECT_FLOAT_EQ(MusicVolume(), 1);
  EXPECT_TRUE(Child(sw, "Hint").activeSelf()) << "a short tap shows how the switch is used";
  stepSeconds(SoundSwitch::kHintSeconds + 0.1);
  EXPECT_FALSE(Child(sw, "Hint").activeSelf());

  Hold(120);  // 2 s
  EXPECT_FALSE(sw.soundOn);
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  EXPECT_FLOAT_EQ(AudioManager::Instance(rt()).soundVolume, 0);
  EXPECT_FALSE(Child(sw, "On").activeSelf());
  EXPECT_TRUE(Child(sw, "Off").activeSelf());
  EXPECT_FALSE(Child(sw, "Hint").activeSelf());
  EXPECT_EQ(rt().prefs().getInt(SoundSetting::kKey, -1), 0);

  Hold(300);  // held on and on: one switch, not one every 2 s
  // The sound was off before this hold of 5 s. A switch at 2 s and another at 4 s would end at off
  // again, so on means there was just one.
  EXPECT_TRUE(sw.soundOn);
  EXPECT_FLOAT_EQ(MusicVolume(), 1);
  EXPECT_EQ(rt().prefs().getInt(SoundSetting::kKey, -1), 1);
}

TEST_F(SoundSwitchTest, AFingerThatSlidesOffDoesNothing) {
  SoundSwitch& sw = MakeSwitch();
  // 3 s is long enough to switch, but x 3 lies outside the box, which reaches 0.5 from its centre.
  Hold(180, {3, 0});
  EXPECT_TRUE(sw.soundOn);
  EXPECT_FLOAT_EQ(MusicVolume(), 1);
  EXPECT_FALSE(Child(sw, "Hint").activeSelf());
  // The key is still missing, so the press did not even store the unchanged state.
  EXPECT_FALSE(rt().prefs().has(SoundSetting::kKey));
}

TEST_F(SoundSwitchTest, TheNextRunStartsAsLeftAndADamagedValueCountsAsOn) {
  struct Case {
    const char* what;
    void (*store)(eng::Preferences&);
    bool on;
  };
  // Only a stored whole number 0 starts silent; the text "off", 0.5 and 7 all count as on.
  for (const Case& c :
       {Case{"off", [](eng::Preferences& p) { p.setInt(SoundSetting::kKey, 0); }, false},
        Case{"on", [](eng::Preferences& p) { p.setInt(SoundSetting::kKey, 1); }, true},
        Case{"a text", [](eng::Preferences& p) { p.setString(SoundSetting::kKey, "off"); }, true},
        Case{"a fraction", [](eng::Preferences& p) { p.setFloat(SoundSetting::kKey, 0.5f); }, true},
        Case{"another number", [](eng::Preferences& p) { p.setInt(SoundSetting::kKey, 7); }, true}}) {
    SCOPED_TRACE(c.what);
    c.store(rt().prefs());
    // Written out before Rebuild, so that the next game finds the value.
    rt().prefs().flush();
    Rebuild({1920, 1080});
    SoundSwitch& sw = MakeSwitch();
    EXPECT_EQ(sw.soundOn, c.on);
    stepSeconds(1.2);  // past the music's fade of the start
    EXPECT_FLOAT_EQ(MusicVolume(), c.on ? 1 : 0);
    EXPECT_FLOAT_EQ(AudioManager::Instance(rt()).soundVolume, c.on ? 1 : 0);
    EXPECT_EQ(Child(sw, "Off").activeSelf(), !c.on);
  }
}

}  // namespace
