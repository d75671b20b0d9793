/*
 * Loads a small scene from JSON text, checks that the names and paths in it became references to
 * live components, and then taps the loaded button to see the bound method run. It builds its own
 * Runtime instead of using the UI fixture. The order matters: the file is finished, its roots join
 * a scene, and their deferred hooks run before any node is looked up or touched.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace uitest {
namespace {

struct DoorBell : eng::Component {
  ENG_COMPONENT(DoorBell, eng::Component)
 public:
  // The name given here is the one the scene text uses in onClick, so the two must stay the same.
  static void describe(eng::FieldTable<DoorBell>& t) { t.method("Ring", &DoorBell::Ring); }
  int rings = 0;
  void Ring() { ++rings; }
};
ENG_REGISTER_COMPONENT(DoorBell)

TEST(UiSceneFile, LoadsACanvasWhoseButtonCallsTheMethodItIsBoundTo) {
  eng::Runtime rt{eng::Runtime::Config{}};
  const std::string text = R"({"roots": [
    {"name": "Camera", "pos": [0, 0, -10], "components": [{"type": "Camera", "isMain": true}]},
    {"name": "Bell", "components": [{"type": "DoorBell"}]},
    {"name": "UI", "components": [
       {"type": "Canvas", "camera": "Camera", "planeDistance": 2, "sortingOrder": 3},
       {"type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}],
     "children": [
       {"name": "Ring", "components": [
          {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
           "anchoredPosition": [-20, 20], "sizeDelta": [200, 100]},
          {"type": "Image", "color": [1, 0.8, 0.2, 1]},
          {"type": "Button", "transition": "Scale", "onClick": [{"target": "Bell", "method": "Ring"}]}]},
       {"name": "List", "components": [
          {"type": "RectTransform", "sizeDelta": [400, 400]},
          {"type": "ScrollView", "content": "UI/List/Content", "horizontal": false, "movementType": "Clamped"}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [400, 900]}]}]}]}]})";
  eng::SceneFile file(rt, eng::parseJson(text, "ui.json"), "ui.json");
  auto roots = file.finish();
  eng::Scene& scene = rt.createScene("Main");
  // adoptRoot takes each root by move, so the loop after this one goes through scene.roots()
  // instead. By then all the roots are in the scene, including those that others refer to.
  for (auto& r : roots) scene.adoptRoot(std::move(r));
  for (auto& r : scene.roots()) r->runDeferredHooks();

  eng::Node& ui = *rt.findNode("Main/UI");
  auto* canvas = ui.getComponent<eng::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->worldCamera(), rt.findNode("Main/Camera")->getComponent<eng::Camera>());
  // The canvas sits planeDistance in front of its camera: -10 + 2 = -8.
  EXPECT_NEAR(ui.position().z, -8, 1e-4f);
  auto* scroll = rt.findNode("Main/UI/List")->getComponent<eng::ScrollView>();
  EXPECT_EQ(scroll->movementType, eng::ScrollView::MovementType::Clamped);
  // Paths in the scene text start at a root node, while findNode here starts with the scene's
  // name, Main.
  EXPECT_EQ(scroll->content.get(), rt.findNode("Main/UI/List/Content")->getComponent<eng::RectTransform>());

  // The button sits in the bottom-right corner: its middle is 120 px in from the right, 70 up.
  rt.input().fingerDown(0, {1920 - 120, 70});
  // The touch point is the margin plus half the size: 20 + 200 / 2 = 120 and 20 + 100 / 2 = 70.
  // Press and lift each get a frame of their own.
  rt.step(1 / 60.f);
  rt.input().fingerUp(0);
  rt.step(1 / 60.f);
  EXPECT_EQ(rt.findNode("Main/Bell")->getComponent<DoorBell>()->rings, 1);
}

}  // namespace
}  // namespace uitest
