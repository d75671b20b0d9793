/*
 * Lays out a few UI elements on a canvas and asks DontDestory::IsPointerHitUI at chosen screen
 * points whether the pointer is over one that counts. The scene is built first and given one step,
 * then a table of cases queries it, with or without a list of nodes to ignore. The queries change
 * nothing here, so the cases do not depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameFixture.h"
#include "scenes/DontDestory.h"

namespace {

using PointerHitUITest = gametest::GameFixture;

// A canvas over a 1920x1080 screen (one canvas unit a pixel, its (0, 0) at the screen's centre) with
// a panel at the left, a hint picture named to be looked through at the right, and a button on the
// panel.
TEST_F(PointerHitUITest, ElementsNamedIgnoreUIAndIgnoredNodesNeverCount) {
  eng::Node& eye = main().addRoot("Camera");
  eye.setPosition({0, 0, -10});
  auto& camera = eye.addComponent<eng::Camera>();
  camera.isMain = true;
  eng::Node& ui = main().addRoot("UI");
  ui.addComponent<eng::CanvasScaler>();
  auto& canvas = ui.addComponent<eng::Canvas>();
  canvas.camera = &camera;
  canvas.refresh();
  auto element = [](eng::Node& parent, const char* name, glm::vec2 at, glm::vec2 size) -> eng::Node& {
    eng::Node& n = parent.addChild(name);
    auto& r = n.addComponent<eng::RectTransform>();
    r.setSizeDelta(size);
    r.setAnchoredPosition(at);
    n.addComponent<eng::Image>();
    return n;
  };
  eng::Node& panel = element(ui, "Panel", {-600, 0}, {400, 400});
  // The button's position is relative to the panel, so its centre is also at canvas x -600. It
  // covers -650 to -550 of the panel's -800 to -400, which leaves -700 on the bare panel.
  element(panel, "Close", {0, 0}, {100, 100});
  element(ui, "Hint_IgnoreUI", {600, 0}, {400, 400});
  eng::EventSystem::ensure(rt());
  step();

  const glm::vec2 centre{960, 540};
  // The list names the panel but not the button; the last case expects the child to be ignored
  // along with its parent.
  const eng::Node* ignorePanel[] = {&panel};
  struct Case {
    const char* what;
    glm::vec2 canvasPoint;
    bool ignoringPanel;
    bool hit;
  };
  const Case cases[] = {
      {"on the panel", {-700, 0}, false, true},
      {"on the button on the panel", {-600, 0}, false, true},
      {"on the looked-through hint", {600, 0}, false, false},
      {"over nothing", {0, 0}, false, false},
      {"on the panel, panel ignored", {-700, 0}, true, false},
      {"on its button, panel ignored", {-600, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Canvas {-700, 0} becomes pixel {260, 540}.
    glm::vec2 screen = centre + c.canvasPoint;
    bool hit = c.ignoringPanel ? game::DontDestory::IsPointerHitUI(rt(), screen, ignorePanel)
                               : game::DontDestory::IsPointerHitUI(rt(), screen);
    EXPECT_EQ(hit, c.hit);
  }
}

}  // namespace
