#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// Writes the press, release, click, enter and exit events it receives into a shared log as
// "<tag>:<event>".
struct PointerLog : eng::Component,
                    eng::PointerDownHandler,
                    eng::PointerUpHandler,
                    eng::PointerClickHandler,
                    eng::PointerEnterHandler,
                    eng::PointerExitHandler {
  ENG_COMPONENT(PointerLog, eng::Component)
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void onPointerDown(eng::PointerEventData&) override { note("down"); }
  void onPointerUp(eng::PointerEventData&) override { note("up"); }
  void onPointerClick(eng::PointerEventData&) override { note("click"); }
  void onPointerEnter(eng::PointerEventData&) override { note("enter"); }
  void onPointerExit(eng::PointerEventData&) override { note("exit"); }
  void note(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
};

// The same for drags.
struct DragLog : eng::Component, eng::DragHandler {
  ENG_COMPONENT(DragLog, eng::Component)
 public:
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void onBeginDrag(eng::PointerEventData&) override { note("begin"); }
  void onDrag(eng::PointerEventData&) override { note("drag"); }
  void onEndDrag(eng::PointerEventData&) override { note("end"); }
  void note(const char* what) {
    if (log) log->push_back(tag + ":" + what);
  }
};

using Log = std::vector<std::string>;

// A 1920x1080 screen, a main camera at z -10 and one canvas in front of it with a 1920x1080 scaler:
// one canvas unit is one screen pixel, and canvas point (0, 0) is the screen's centre (960, 540).
class UiTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;
  static constexpr glm::vec2 kCentre{960, 540};

  UiTest() {
    rt.createScene("Main");
    eng::Node& eye = rt.createNode("Camera");
    eye.setPosition({0, 0, -10});
    camera = &eye.addComponent<eng::Camera>();
    camera->isMain = true;
    canvas = &makeCanvas("Canvas", 0);
  }

  eng::Canvas& makeCanvas(const std::string& name, int sortingOrder) {
    eng::Node& n = rt.createNode(name);
    n.addComponent<eng::CanvasScaler>();
    auto& c = n.addComponent<eng::Canvas>();
    c.camera = camera;
    c.sortingOrder = sortingOrder;
    c.refresh();
    return c;
  }

  // A centred element at a canvas position with a size; with an image unless told otherwise.
  eng::RectTransform& element(eng::Node& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                              bool withImage = true) {
    eng::Node& n = parent.addChild(name);
    auto& r = n.addComponent<eng::RectTransform>();
    r.setSizeDelta(size);
    r.setAnchoredPosition(position);
    if (withImage) n.addComponent<eng::Image>();
    return r;
  }
  eng::RectTransform& element(const std::string& name, glm::vec2 position, glm::vec2 size,
                              bool withImage = true) {
    return element(canvas->node(), name, position, size, withImage);
  }

  template <class Probe = PointerLog>
  Probe& listen(eng::Node& n, const std::string& tag) {
    auto& p = n.addComponent<Probe>();
    p.log = &log;
    p.tag = tag;
    return p;
  }

  static glm::vec2 screenAt(glm::vec2 canvasPoint) { return kCentre + canvasPoint; }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt.step(kFrame);
  }
  void down(int finger, glm::vec2 screen) {
    rt.input().fingerDown(finger, screen);
    step();
  }
  void moveTo(int finger, glm::vec2 screen) {
    rt.input().fingerMove(finger, screen);
    step();
  }
  void up(int finger) {
    rt.input().fingerUp(finger);
    step();
  }
  // Down at `from`, then moves in equal steps, one a frame, and up at `to`.
  void drag(int finger, glm::vec2 from, glm::vec2 to, int steps) {
    down(finger, from);
    for (int i = 1; i <= steps; ++i) moveTo(finger, from + (to - from) * (float(i) / float(steps)));
    up(finger);
  }
  eng::EventSystem& events() { return eng::EventSystem::ensure(rt); }

  eng::Runtime rt{eng::Runtime::Config{}};
  eng::Camera* camera = nullptr;
  eng::Canvas* canvas = nullptr;
  Log log;
};

}  // namespace uitest
