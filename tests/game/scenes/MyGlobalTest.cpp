/*
 * Drives scene switches through the fixture and checks what follows from them: the music, the
 * count of arrivals at the building with its saved copy, the rating prompt, the analytics reports
 * and the limits for release points. A test begins with the start-up arrival already counted.
 * Switching to a floor with true leaves the building, and switching to Nothing with false returns
 * to it, so the order of the switches decides the counts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Preferences.h"
#include "game/scenes/SceneSwitchFixture.h"
#include "platform/services/Services.h"
#include "scenes/OutsideServices.h"

namespace {

using Scene = game::SceneNameType;
using MyGlobalTest = gametest::SceneSwitchFixture;

TEST_F(MyGlobalTest, EachSceneHasItsMusicWhichIsNotRestartedOnReturn) {
  auto& audio = game::AudioManager::Instance(rt());
  EXPECT_EQ(audio.GetNowMusicClipName(), "SelectRoom_Bg");
  switchTo(Scene::Floor1, true);
  stepSeconds(0.5);  // the new piece has faded in
  EXPECT_EQ(audio.GetNowMusicClipName(), "Floor1_Bg");

  // Floor1 announced again while its music plays: the piece goes on, no fade.
  eng::AudioSource& music = *audio.musicAudioSource;
  const float before = music.time();
  // The event is raised directly, without a switch, so only the music's answer to it is tested.
  game::MyEvent::Instance(rt())._LoadSceneDone(Scene::Floor1);
  stepSeconds(0.3);
  // A restarted piece could have played for 0.3 s at most, while `before` was read after 0.5 s of
  // stepping. The full volume below rules out a fade.
  EXPECT_GT(music.time(), before);
  EXPECT_FLOAT_EQ(music.volume(), audio.musicVolume);
}

TEST_F(MyGlobalTest, TheRatingPromptComesOnceAfterTheSecondArrivalAtTheBuilding) {
  EXPECT_EQ(data().GetInRoom, 1);  // the start-up arrived at the building
  auto& services = game::OutsideServices::Instance(rt()).services();
  struct Step {
    Scene target;
    bool inOrOut;
    int getInRoom;
    int prompts;
  };
  // The prompt appears on leaving with a count of exactly 2 and raises it to 3. The next arrival
  // makes it 4, so the count never equals 2 again.
  const Step steps[] = {
      {Scene::Floor1, true, 1, 0},                                 // left the building after one arrival
      {Scene::Nothing, false, 2, 0},                               // second arrival
      {Scene::Floor2, true, 3, 1},                                 // the prompt, counted
      {Scene::Nothing, false, 4, 1}, {Scene::Floor1, true, 4, 1},  // never again
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(name(s.target));
    switchTo(s.target, s.inOrOut);
    EXPECT_EQ(data().GetInRoom, s.getInRoom);
    // The stored copy must match after each step, not only the one in memory.
    EXPECT_EQ(game::MyDataInfo::fromJsonText(rt().prefs().getString("data")).GetInRoom, s.getInRoom);
    EXPECT_EQ(services.ratingPromptCount(), s.prompts);
  }
}

TEST_F(MyGlobalTest, ArrivalsStopCountingAtTheLargestCount) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // One below the limit: the first round reaches it and the second must stay there.
  data().GetInRoom = kMost - 1;
  for (int expected : {kMost, kMost}) {  // the second arrival does not wrap around
    switchTo(Scene::Floor1, true);
    switchTo(Scene::Nothing, false);
    EXPECT_EQ(data().GetInRoom, expected);
    EXPECT_EQ(game::MyDataInfo::fromJsonText(rt().prefs().getString("data")).GetInRoom, expected);
  }
}

TEST_F(MyGlobalTest, FloorVisitsAreReportedToAnalytics) {
  auto& services = game::OutsideServices::Instance(rt()).services();
  switchTo(Scene::Floor1, true);
  switchTo(Scene::Floor2, true);
  switchTo(Scene::Nothing, false);
  std::vector<std::string> levels;
  // Keeps only requests that begin with level, so calls to other services do not disturb the
  // comparison.
  for (const std::string& r : services.requests())
    if (r.rfind("level", 0) == 0) levels.push_back(r);
  EXPECT_EQ(levels, (std::vector<std::string>{"level start:Floor1", "level end:Floor1", "level start:Floor2",
                                              "level end:Floor2", "level start:Floor1"}));
}

TEST_F(MyGlobalTest, ReleasePointsAreKeptInsideThePlayableArea) {
  switchTo(Scene::Floor1, true);  // Left at x 1.2, Right at (78, -4.8)
  struct Case {
    glm::vec2 in, out;
  };
  // Each axis is limited on its own: (-5, 0) changes only in x, (90, -9) is pulled back to 78 and
  // up to -4.8, and a point inside stays as it is.
  const Case cases[] = {{{-5, 0}, {1.2f, 0}}, {{90, -9}, {78, -4.8f}}, {{30, 2}, {30, 2}}};
  for (const Case& c : cases) {
    glm::vec2 got = global().Fit_InScene(c.in);
    EXPECT_NEAR(got.x, c.out.x, 1e-4);
    EXPECT_NEAR(got.y, c.out.y, 1e-4);
  }
  switchTo(Scene::Floor2, true);  // no markers: nothing is clamped
  EXPECT_EQ(global().Fit_InScene({-5, -9}), glm::vec2(-5, -9));
}

}  // namespace
