/*
 * Checks what a loading screen shows: labels in the device's language, one animation loop out of
 * six and a hint picked from a list. The loop and the hint are chosen when their node becomes
 * active, so those tests build the node inactive, set the scene names or the language, and only
 * then switch it on. Random choices are checked by showing the node many times and collecting what
 * appeared.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/io/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/foundation/GameFixture.h"
#include "props/SetHintLanguage.h"
#include "scenes/DontDestory.h"
#include "scenes/Load_ShowAnim.h"
#include "scenes/LoadingZi.h"

namespace {

class LoadingScreenTest : public gametest::GameFixture {
 protected:
  void speak(const char* language) { rt().device().setLanguageOverride(language); }
  eng::Node& label(const std::string& name) { return main().addRoot(name); }
};

TEST_F(LoadingScreenTest, EachLabelPairShowsExactlyTheDeviceLanguage) {
  for (const char* language : {"zh", "en"}) {
    SCOPED_TRACE(language);
    restart();
    // The language is set after restart(), and before the sign's first frame reads it.
    speak(language);
    std::vector<eng::Node*> zh{&label("title_zh"), &label("hint_zh")};
    std::vector<eng::Node*> en{&label("title_en"), &label("hint_en")};
    auto& sign = main().addRoot("Sign").addComponent<game::SetHintLanguage>();
    for (eng::Node* n : zh) sign.chineses.emplace_back(n);
    for (eng::Node* n : en) sign.englishs.emplace_back(n);
    step();
    bool chinese = std::string(language) == "zh";
    for (eng::Node* n : zh) EXPECT_EQ(n->activeSelf(), chinese) << n->name();
    for (eng::Node* n : en) EXPECT_EQ(n->activeSelf(), !chinese) << n->name();
  }
}

TEST_F(LoadingScreenTest, UnpairedLabelsAreLeftAloneAndLogged) {
  speak("zh");
  eng::Node& zh = label("title_zh");
  eng::Node& en1 = label("title_en");
  eng::Node& en2 = label("hint_en");
  auto& sign = main().addRoot("Sign").addComponent<game::SetHintLanguage>();
  sign.chineses.emplace_back(&zh);
  // One Chinese label against two English ones: not even the first two are treated as a pair, and
  // all three stay as they were.
  sign.englishs = {eng::Ref<eng::Node>(&en1), eng::Ref<eng::Node>(&en2)};
  // Logging is switched on before the step so that the error about the unequal counts can be found
  // afterwards.
  rt().log().setEnabled(true);
  step();
  EXPECT_TRUE(zh.activeSelf() && en1.activeSelf() && en2.activeSelf());
  EXPECT_TRUE(loggedError("中英文个数不一样"));
}

TEST_F(LoadingScreenTest, TheLoopShownIsTheFloorEnteredElseTheFloorLeft) {
  struct Case {
    const char* next;
    const char* last;
    int shown;
  };
  // A floor's loop is its number less one. The scene entered wins, so Floor1 after Floor6 gives 0;
  // the scene left counts only when the one entered is no floor, and -1 means that neither is.
  const Case cases[] = {{"Floor4", "SelectRoom", 3},   {"SelectRoom", "Floor4", 3},
                        {"Floor1", "Floor6", 0},       {"Floor6", "Nothing", 5},
                        {"SelectRoom", "Nothing", -1}, {"Nothing", "SelectRoom", -1}};
  for (const Case& c : cases)
    EXPECT_EQ(game::Load_ShowAnim::FloorIndex(c.next, c.last), c.shown) << c.next << " " << c.last;
}

TEST_F(LoadingScreenTest, OneLoopShowsWhileTheScreenIsUpAndNoneAfter) {
  eng::Node& screen = main().addRoot("Screen");
  screen.setActive(false);
  auto& anim = screen.addComponent<game::Load_ShowAnim>();
  std::vector<eng::Node*> loops;
  for (int i = 1; i <= 6; ++i) {
    eng::Node& loop = screen.addChild("Loop" + std::to_string(i));
    loop.setActive(false);
    loops.push_back(&loop);
    anim.animObjs.emplace_back(&loop);
  }
  // Gives positions in the list, counted from 0, so Loop2 is reported as 1.
  auto shown = [&] {
    std::vector<int> on;
    for (int i = 0; i < 6; ++i)
      if (loops[i]->activeSelf()) on.push_back(i);
    return on;
  };
  auto& keeper = game::DontDestory::Instance(rt());
  keeper.nextSceneName = game::SceneNameType::Floor2;
  // No step follows: the loop is chosen during activation, and likewise put away during
  // deactivation.
  screen.setActive(true);
  EXPECT_EQ(shown(), std::vector<int>{1});
  screen.setActive(false);
  EXPECT_EQ(shown(), std::vector<int>{});
  // A switch that touches no floor: one loop at random, over several switches more than one of them.
  keeper.nextSceneName = game::SceneNameType::SelectRoom;
  keeper.lastSceneName = game::SceneNameType::Nothing;
  std::set<int> seen;
  for (int i = 0; i < 30; ++i) {
    screen.setActive(true);
    // Asserted first because the next line reads element 0.
    ASSERT_EQ(shown().size(), 1u);
    seen.insert(shown()[0]);
    screen.setActive(false);
  }
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(LoadingScreenTest, TheHintIsAlwaysInTheDeviceLanguage) {
  speak("zh");
  eng::Node& hint = main().addRoot("Hint");
  hint.setActive(false);
  auto& sprite = hint.addComponent<eng::SpriteRenderer>();
  // Starts with an English hint, so a sprite left unchanged would show up in the collected set.
  sprite.sprite = "Loading/hint_en_1";
  auto& zi = hint.addComponent<game::LoadingZi>();
  zi.hint_zh = {"Loading/hint_zh_1", "Loading/hint_zh_2", "Loading/hint_zh_3"};
  zi.hint_en = {"Loading/hint_en_1", "Loading/hint_en_2"};
  std::set<std::string> seen;
  for (int i = 0; i < 30; ++i) {
    hint.setActive(true);
    seen.insert(sprite.sprite);
    hint.setActive(false);
  }
  // Equality asks for both things: no English hint ever, and each Chinese one at least once. With
  // an even choice among three, a given hint is missed in 30 showings about 5 times in a million.
  EXPECT_EQ(seen, (std::set<std::string>{"Loading/hint_zh_1", "Loading/hint_zh_2", "Loading/hint_zh_3"}));
}

}  // namespace
