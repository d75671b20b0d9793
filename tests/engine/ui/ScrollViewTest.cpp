#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

using glm::vec2;

// A catalog entry: it passes drags on to the list it sits in, and a pull of more than 100 pixels to the
// left takes it out, which stops the list until the finger is lifted.
struct PullOutEntry : eng::Component, eng::DragHandler {
  ENG_COMPONENT(PullOutEntry, eng::Component)
 public:
  bool pulledOut = false;
  eng::ScrollView* list() const { return node().parent()->getComponentInParent<eng::ScrollView>(); }
  template <class Fn>
  void forward(Fn fn) {
    eng::sendToAncestors<eng::DragHandler>(*node().parent(), fn);
  }
  void onInitializePotentialDrag(eng::PointerEventData& d) override {
    forward([&](eng::DragHandler& h) { h.onInitializePotentialDrag(d); });
  }
  void onBeginDrag(eng::PointerEventData& d) override {
    forward([&](eng::DragHandler& h) { h.onBeginDrag(d); });
  }
  void onDrag(eng::PointerEventData& d) override {
    if (!pulledOut && d.pressPosition.x - d.position.x > 100) {
      pulledOut = true;
      list()->setEnabled(false);
    }
    forward([&](eng::DragHandler& h) { h.onDrag(d); });
  }
  void onEndDrag(eng::PointerEventData& d) override {
    forward([&](eng::DragHandler& h) { h.onEndDrag(d); });
    if (pulledOut) list()->setEnabled(true);
  }
};
ENG_REGISTER_COMPONENT(PullOutEntry)

// A 400x400 list in the middle of the screen (canvas -200..200 both ways), clipped by a mask.
class ScrollViewTest : public UiTest {
 protected:
  // Vertical: a 400x1200 content hanging from the top of the view (scrolled to the top: y 0, end at 800).
  eng::ScrollView& verticalList() {
    eng::ScrollView& s = list({400, 400});
    content->setAnchors({0.5f, 1}, {0.5f, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({400, 1200});
    s.horizontal = false;
    return s;
  }
  // Horizontal: a 1600x100 content starting at the left of a 400x100 view.
  eng::ScrollView& horizontalList() {
    eng::ScrollView& s = list({400, 100});
    content->setAnchors({0, 0.5f}, {0, 0.5f});
    content->setPivot({0, 0.5f});
    content->setSizeDelta({1600, 100});
    s.vertical = false;
    return s;
  }
  float contentY() const { return content->anchoredPosition.y; }

  eng::RectTransform* content = nullptr;

 private:
  eng::ScrollView& list(vec2 size) {
    eng::RectTransform& view = element("List", {0, 0}, size);
    view.node().addComponent<eng::Mask>();
    auto& s = view.node().addComponent<eng::ScrollView>();
    content = &element(view.node(), "Content", {0, 0}, size, false);
    s.content = *content;
    return s;
  }
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerAlongItsAxes) {
  struct Case {
    const char* name;
    bool vertical;
    vec2 dragBegins;  // the first move, past the threshold: the content follows from here
    vec2 fingerEnd;
    vec2 contentMoved;
  };
  const Case cases[] = {
      {"vertical list", true, {0, 12}, {30, 112}, {0, 100}},
      {"horizontal list", false, {-12, 0}, {-112, 30}, {-100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::ScrollView& scroll = c.vertical ? verticalList() : horizontalList();
    step();
    vec2 start = content->anchoredPosition;
    down(0, screenAt({0, 0}));
    moveTo(0, screenAt(c.dragBegins));
    EXPECT_EQ(content->anchoredPosition, start);
    for (int i = 1; i <= 10; ++i) {
      vec2 finger = glm::mix(c.dragBegins, c.fingerEnd, float(i) / 10);
      moveTo(0, screenAt(finger));
      vec2 moved = content->anchoredPosition - start;
      EXPECT_NEAR(moved.x, c.contentMoved.x * float(i) / 10, 1e-3f);
      EXPECT_NEAR(moved.y, c.contentMoved.y * float(i) / 10, 1e-3f);
    }
    EXPECT_TRUE(scroll.isDragging());
    up(0);
    EXPECT_FALSE(scroll.isDragging());
    rt.destroy(scroll.node());
    step();
  }
}

TEST_F(ScrollViewTest, GlidesAfterReleaseThenStops) {
  eng::ScrollView& scroll = verticalList();
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().y, 1);  // at the top
  down(0, screenAt({0, -100}));
  moveTo(0, screenAt({0, -88}));
  for (int i = 1; i <= 10; ++i) moveTo(0, screenAt({0, -88.f + 10 * i}));
  EXPECT_NEAR(contentY(), 100, 1e-3f);
  EXPECT_GT(scroll.velocity().y, 300);  // it moved 600 units a second
  up(0);
  float afterRelease = contentY();
  EXPECT_GT(afterRelease, 100);

  float last = afterRelease;
  int frames = 0;
  for (; frames < 600 && scroll.velocity() != vec2(0); ++frames) {
    step();
    EXPECT_GE(contentY(), last);  // it slows, never turns back
    last = contentY();
  }
  EXPECT_LT(frames, 600);
  EXPECT_GT(contentY(), afterRelease + 50);
  EXPECT_LT(contentY(), 800);
  step(10);
  EXPECT_EQ(contentY(), last);  // it stays where it stopped

  // A finger on a gliding list stops it at once.
  drag(0, screenAt({0, -100}), screenAt({0, 0}), 5);
  ASSERT_GT(scroll.velocity().y, 0);
  down(0, screenAt({0, 0}));
  float held = contentY();
  step(5);
  EXPECT_EQ(contentY(), held);
  EXPECT_EQ(scroll.velocity(), vec2(0));
  up(0);

  scroll.setNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(contentY(), 400, 1e-3f);
}

TEST_F(ScrollViewTest, PulledPastAnEndItSpringsBackHoldsOrGoesOnByItsMovementType) {
  using Movement = eng::ScrollView::MovementType;
  struct Case {
    Movement movement;
    float whilePulled;  // content y with the finger 200 units past the top end
    float afterRelease;
  };
  const Case cases[] = {
      {Movement::Elastic, -86.27f,
       0},  // gives way by the rubber band: (1 - 1 / (1 + 200 * 0.55 / 400)) * 400
      {Movement::Clamped, 0, 0},
      {Movement::Unrestricted, -200, -200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(eng::enumName(c.movement));
    eng::ScrollView& scroll = verticalList();
    scroll.movementType = c.movement;
    scroll.inertia = false;
    down(0, screenAt({0, 100}));
    moveTo(0, screenAt({0, 88}));
    for (int i = 1; i <= 10; ++i) moveTo(0, screenAt({0, 88.f - 20 * i}));
    step(5);
    EXPECT_NEAR(contentY(), c.whilePulled, 0.05f);
    up(0);
    step(120);
    EXPECT_NEAR(contentY(), c.afterRelease, 0.01f);
    rt.destroy(scroll.node());
    step();
  }
}

TEST_F(ScrollViewTest, DisabledListIgnoresDrags) {
  eng::ScrollView& scroll = verticalList();
  scroll.setEnabled(false);
  drag(0, screenAt({0, -100}), screenAt({0, 100}), 10);
  step(30);
  EXPECT_EQ(contentY(), 0);
  scroll.setEnabled(true);
  drag(0, screenAt({0, -100}), screenAt({0, 100}), 10);
  EXPECT_GT(contentY(), 150);
}

TEST_F(ScrollViewTest, EntriesPassDragsOnAndAPullOutStopsTheList) {
  eng::ScrollView& scroll = verticalList();
  scroll.inertia = false;
  eng::Node& entry = content->node().addChild("bedroom_ins_01");
  auto& place = entry.addComponent<eng::RectTransform>();
  place.setAnchors({0.5f, 1}, {0.5f, 1});
  place.setAnchoredPosition({0, -200});  // hangs 200 below the content's top: canvas y 0
  entry.addComponent<eng::BoxCollider2D>().size = {100, 100};
  auto& pull = entry.addComponent<PullOutEntry>();

  drag(0, screenAt({0, 0}), screenAt({0, 112}), 8);  // up along the list: it scrolls, from 14 on
  EXPECT_NEAR(contentY(), 98, 1e-3f);
  EXPECT_FALSE(pull.pulledOut);

  down(0, screenAt({0, 98}));  // where the entry is now
  for (int i = 1; i <= 10; ++i) moveTo(0, screenAt({-15.f * i, 98 + 5.f * i}));
  EXPECT_TRUE(pull.pulledOut);
  EXPECT_FALSE(scroll.enabled());
  float stopped = contentY();
  moveTo(0, screenAt({-200, 300}));
  EXPECT_EQ(contentY(), stopped);
  up(0);
  EXPECT_TRUE(scroll.enabled());
}

}  // namespace
}  // namespace uitest
