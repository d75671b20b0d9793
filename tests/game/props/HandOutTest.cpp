// Props that hand things out: the toilet roll, a source the child drags new items out of, the printer
// and a tap that makes an effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioSourceItem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextRenderer.h"
#include "game/input/InputFixture.h"
#include "props/ClickToCreateEffect.h"
#include "props/DragToCreateSth.h"
#include "props/Printer.h"
#include "props/ToiletPaper.h"
#include "vessels/Goods.h"

namespace {

class HandOutTest : public gametest::InputFixture {
 protected:
  int Playing(const std::string& sound) {
    int n = 0;
    for (auto& item : game::AudioManager::Instance(rt()).SourceItems)
      if (item.live() && !item->IsFree() && item->audioname == sound) ++n;
    return n;
  }
  void Tap(glm::vec2 at) {
    Down(1, Screen(at));
    step();
    Up(1);
    step();
  }
  std::vector<eng::Node*> Named(const std::string& name) {
    std::vector<eng::Node*> found;
    for (eng::Scene* scene : rt().scenes())
      for (auto& root : scene->roots()) Collect(*root, name, found);
    return found;
  }
  static void Collect(eng::Node& n, const std::string& name, std::vector<eng::Node*>& found) {
    if (n.name() == name && n.activeInHierarchy()) found.push_back(&n);
    for (auto& child : n.children()) Collect(*child, name, found);
  }
};

TEST_F(HandOutTest, TheRollHandsOutTenSheetsAtMostAndTakesBackWhatTheBinGets) {
  eng::Node& roll = main().addRoot("Roll");
  auto& paper = roll.addComponent<game::ToiletPaper>();
  paper.toCreate_Obj = "Floor1/ToiletSheet";
  paper.endLocalPos = {0, -0.3f, 0};
  eng::Node& digit = roll.addChild("Digit");
  auto& text = digit.addComponent<eng::TextRenderer>();
  digit.addComponent<game::Floor_ShowLeftPaper>().toiletPaper = &paper;
  step(2);
  ASSERT_TRUE(paper.createdPaper.live());
  EXPECT_EQ(text.text, "9");
  EXPECT_EQ(Playing("toiletPaper"), 0);  // the first sheet hangs there quietly

  std::vector<eng::Ref<game::Goods>> taken;
  for (int i = 0; i < 10; ++i) {
    eng::Node* hanging = paper.createdPaper.live();
    ASSERT_NE(hanging, nullptr) << "sheet " << i;
    auto* sheet = hanging->getComponent<game::Goods>();
    sheet->MyOnTouchDown.invoke();  // what a finger taking it raises
    hanging->setParent(nullptr);
    taken.emplace_back(sheet);
    stepSeconds(0.6);
  }
  EXPECT_FALSE(paper.createdPaper.live());  // the tenth taken: the roll is empty
  EXPECT_EQ(text.text, "0");
  EXPECT_EQ(paper.createdCount, 10);

  taken[3]->OnInTrash.invoke();
  step();
  // One back in the count, and as none hangs it comes straight out again.
  EXPECT_TRUE(paper.createdPaper.live());
  EXPECT_EQ(paper.createdCount, 10);
  EXPECT_EQ(text.text, "0");
  EXPECT_GE(Playing("toiletPaper"), 1);

  taken[4]->OnInTrash.invoke();  // one hangs already: the count drops and nothing more comes out
  step();
  EXPECT_EQ(paper.createdCount, 9);
  EXPECT_EQ(text.text, "1");
}

TEST_F(HandOutTest, ADragFromTheSourceCarriesANewItemAwayAndLeavesTheSource) {
  eng::Node& basket = main().addRoot("Basket");
  basket.addComponent<eng::BoxCollider>().size = {1, 1, 1};
  auto& source = basket.addComponent<game::DragToCreateSth>();
  source.toCreate_Obj = "Floor1/ToiletSheet";
  step();

  for (int round = 0; round < 2; ++round) {
    Down(1, Screen({0, 0}));
    step();
    for (int i = 1; i <= 10; ++i) {
      Move(1, Screen({0.3f * i, 0.1f * i}));
      step();
    }
    eng::Node* made = source.go_TouchItem.live() ? &source.go_TouchItem->node() : nullptr;
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->position().x, 3, 0.05f) << "round " << round;  // follows the finger
    EXPECT_EQ(source.FingerID, -1);
    Up(1);
    step(3);
    EXPECT_EQ(frame().fingerCount, 0);
    EXPECT_FALSE(source.go_TouchItem->IsHeld());
  }
  EXPECT_EQ(Named("ToiletSheet").size(), 2u);
  EXPECT_EQ(basket.position(), glm::vec3(0));
}

// What the basket makes is play: binned or eaten it goes back to the pool rather than coming back at
// the basket, and dragging out more than `maxMade` lets the oldest one lying about vanish, so the
// toasts never pile up.
TEST_F(HandOutTest, MadeItemsGoBackToThePoolAndNeverPileUp) {
  eng::Node& basket = main().addRoot("Basket");
  basket.addComponent<eng::BoxCollider>().size = {1, 1, 1};
  auto& source = basket.addComponent<game::DragToCreateSth>();
  source.toCreate_Obj = "Floor1/Food/Toast";
  step();
  ASSERT_EQ(source.maxMade, 3);

  std::vector<eng::Ref<eng::Node>> made;
  auto dragOut = [&](float toX) {
    Down(1, Screen({0, 0}));
    step();
    Move(1, Screen({toX, -1}));
    step();
    made.emplace_back(&source.go_TouchItem->node());
    Up(1);
    stepSeconds(1.0);
  };
  auto xsAbout = [&] {
    std::vector<float> xs;
    for (eng::Node* t : Named("Toast")) xs.push_back(std::round(t->position().x * 10) / 10);
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  for (int i = 0; i < 5; ++i) dragOut(1.2f * float(i + 1));
  // Three about, drawn where the last three were put; the oldest went back to the pool and came out
  // again, so no more than three toasts were ever made.
  EXPECT_EQ(xsAbout(), (std::vector<float>{3.6f, 4.8f, 6.0f}));
  EXPECT_EQ(source.MadeAbout().size(), 3u);
  std::set<eng::Node*> distinct;
  for (auto& n : made) distinct.insert(n.get());
  EXPECT_EQ(distinct.size(), 3u);

  // The bin takes one: it is not put back at the basket, it is gone, and the next drag reuses it.
  eng::Node* binned = made[4].live();
  auto* food = binned->getComponent<game::Goods>();
  EXPECT_FALSE(food->canRebuild);
  food->OnInTrash.invoke();
  stepSeconds(1.5);
  EXPECT_FALSE(binned->activeInHierarchy());
  EXPECT_EQ(xsAbout(), (std::vector<float>{3.6f, 4.8f}));  // nothing lies at the basket

  dragOut(-2);
  EXPECT_EQ(xsAbout(), (std::vector<float>{-2.0f, 3.6f, 4.8f}));
  EXPECT_EQ(made.back().get(), binned) << "the new toast is the one the bin gave back";

  // A toast held by a finger is never the one sent away.
  Down(2, Screen({0, 0}));
  step();
  eng::Ref<eng::Node> held(&source.go_TouchItem->node());
  Move(2, Screen({-4, -1}));
  step();
  for (int i = 0; i < 3; ++i) {
    Down(1, Screen({0, 0}));
    step();
    Move(1, Screen({3, -1}));
    step();
    Up(1);
    stepSeconds(1.0);
  }
  EXPECT_TRUE(held->activeInHierarchy());
  EXPECT_LE(Named("Toast").size(), 4u);  // three about, and the one in the hand
  Up(2);
  step();

  // Toasts on a floor that is not shown for a while (the child went to the building) still count.
  eng::Node& floor = main().addRoot("Floor");
  for (game::Goods* g : source.MadeAbout()) g->node().setParent(&floor, true);
  floor.setActive(false);
  step();
  EXPECT_EQ(source.MadeAbout().size(), 3u);
  floor.setActive(true);
  step();
  dragOut(5);
  EXPECT_EQ(Named("Toast").size(), 3u);
}

TEST_F(HandOutTest, ThePrinterPrintsOnePaperAtATimeThatCanBeTakenOnceOut) {
  eng::Node& printer = main().addRoot("Printer");
  printer.addComponent<eng::BoxCollider2D>().size = {2, 2};
  auto& print = printer.addComponent<game::Printer>();
  eng::Node& stack = printer.addChild("Stack");
  eng::Node& bottom = stack.addChild("Sheet_1");
  eng::Node& top = stack.addChild("Sheet_2");
  top.setLocalPosition({0, 0.1f, 0});
  eng::Node& tray = printer.addChild("Tray");
  tray.setLocalPosition({3, 0, 0});
  print.paper_Par = &stack;
  print.createPaper_Par = &tray;
  print.createPaper_Obj = "Floor1/ToiletSheet";
  print.whitePaperEndPosY_L = 0.6f;
  print.createPaperEndPosY_L = -1;
  step();

  Tap({0, 0});
  EXPECT_FALSE(print.canClick);
  EXPECT_EQ(Playing("DaYin"), 1);
  Tap({0, 0});  // busy printing
  ASSERT_EQ(tray.children().size(), 1u);
  eng::Node& paper = *tray.children()[0];
  EXPECT_FALSE(paper.getComponent<eng::BoxCollider>()->enabled());

  stepSeconds(0.8);
  EXPECT_TRUE(print.canClick);
  EXPECT_NEAR(paper.localPosition().y, -1, 1e-4f);
  EXPECT_TRUE(paper.getComponent<eng::BoxCollider>()->enabled());
  EXPECT_EQ(stack.children()[0].get(), &top);  // fed through to the bottom of the stack
  EXPECT_NEAR(top.localPosition().y, 0.1f, 1e-4f);
  EXPECT_EQ(stack.children()[1].get(), &bottom);
}

TEST_F(HandOutTest, ThePrinterKeepsNoMoreThanItsCapOfPapersAboutSendingTheOldestBack) {
  eng::Node& printer = main().addRoot("Printer");
  printer.addComponent<eng::BoxCollider2D>().size = {2, 2};
  auto& print = printer.addComponent<game::Printer>();
  eng::Node& tray = printer.addChild("Tray");
  print.createPaper_Par = &tray;
  print.createPaper_Obj = "Floor1/ToiletSheet";
  print.maxPapers = 3;
  step();
  std::vector<eng::Ref<eng::Node>> papers;
  for (int i = 0; i < 5; ++i) {
    Tap({0, 0});
    papers.emplace_back(tray.children().back().get());
    stepSeconds(0.8);
  }
  // Wherever the papers went, three are out: the newest (a paper back in the pool is printed again).
  EXPECT_EQ(Named("ToiletSheet").size(), 3u);
  EXPECT_TRUE(papers[4]->activeSelf());
  EXPECT_TRUE(papers[3]->activeSelf());
}

TEST_F(HandOutTest, ATapMakesItsEffectAtItsPointWithoutRestartingASoundStillPlaying) {
  eng::Node& toilet = main().addRoot("Toilet");
  toilet.addComponent<eng::BoxCollider2D>().size = {2, 2};
  auto& swirl = toilet.addComponent<game::ClickToCreateEffect>();
  eng::Node& point = toilet.addChild("Point");
  point.setLocalPosition({0, 0.5f, 0});
  swirl.effect = "Effect/Smoke_Food";
  swirl.createPoint = &point;
  swirl.soundType = game::SoundType::toilet;
  step();

  Tap({0, 0});
  ASSERT_EQ(Named("Smoke_Food").size(), 1u);
  EXPECT_NEAR(Named("Smoke_Food")[0]->position().y, 0.5f, 1e-4f);
  EXPECT_EQ(Playing("toilet"), 1);
  Tap({0.3f, 0});
  EXPECT_EQ(Named("Smoke_Food").size(), 2u);
  EXPECT_EQ(Playing("toilet"), 1);
}

// Tapped as fast as a child can, the camera's flash and the robot's sparkle never pile up: each sparkle
// goes back to the pool after its second, and later taps take those again instead of making more.
TEST_F(HandOutTest, TappedEffectsGoBackToThePoolAndAreTakenAgain) {
  eng::Node& robot = main().addRoot("Robot");
  robot.addComponent<eng::BoxCollider2D>().size = {2, 2};
  auto& spark = robot.addComponent<game::ClickToCreateEffect>();
  spark.effect = "Effect/Sparkle";
  step();

  std::set<eng::Node*> made;
  auto tapRound = [&] {
    for (int i = 0; i < 12; ++i) {
      Tap({0, 0});
      for (eng::Node* n : Named("Sparkle")) made.insert(n);
      stepSeconds(0.1);
    }
  };
  tapRound();
  EXPECT_LE(Named("Sparkle").size(), 11u);  // a second's worth at most
  stepSeconds(1.5);
  EXPECT_TRUE(Named("Sparkle").empty());
  const size_t first = made.size();
  tapRound();
  EXPECT_EQ(made.size(), first) << "the second round takes the sparkles of the first again";
}

}  // namespace
