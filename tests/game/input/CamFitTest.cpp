/*
 * Checks how cameras adapt to the screen: CamMatchWidth sets the orthographic size as a scene
 * loads, and NotchScreen_Cam fits the viewport to the device's safe area while the game runs. The
 * first test restarts and loads a small JSON scene for each screen size; the second changes the
 * safe area under two live cameras and looks at both after a single step.
 */
#include <gtest/gtest.h>

#include "engine/io/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFile.h"
#include "game/foundation/GameFixture.h"
#include "input/NotchScreen.h"
#include "input/NotchScreen_Cam.h"

namespace {

class CamFitTest : public gametest::GameFixture {
 protected:
  // Builds a scene file's roots into "Main" the way a load does: fields first, then the hooks.
  void Load(const std::string& text) {
    eng::SceneFile file(rt(), eng::parseJson(text, "fit.json"), "fit.json");
    auto roots = file.finish();
    std::vector<eng::Node*> placed;
    for (auto& r : roots) placed.push_back(&main().adoptRoot(std::move(r)));
    // A second loop, so that all roots are in the scene before the first hook runs and a hook can
    // find nodes of another root.
    for (eng::Node* r : placed) r->runDeferredHooks();
  }
  float LoadedSize(glm::ivec2 screen, bool expand) {
    restart();
    // Set before the load, because the size is read right after the hooks with no step in between.
    rt().device().setScreenSize(screen);
    Load(std::string(R"({"roots": [{"name": "Main Camera", "components": [
        {"type": "Camera", "isMain": true, "orthographicSize": 5.4},
        {"type": "CamMatchWidth", "isExpand": )") +
         (expand ? "true" : "false") + "}]}]}");
    return rt().findNode("Main/Main Camera")->getComponent<eng::Camera>()->orthographicSize;
  }
};

TEST_F(CamFitTest, CamMatchWidthWidensTheCameraOnlyOnScreensNarrowerThanTheDesign) {
  struct Case {
    glm::ivec2 screen;
    bool expand;
    float factor;
  };
  // The design is 16:9. A 4:3 screen needs 1.7778 / 1.3333 = 1.3333 times the height to show the
  // same width, so 5.4 becomes 7.2; wider screens, or isExpand off, keep 5.4.
  for (Case c : {Case{{1440, 1080}, true, 1.7777778f / 1.3333333f}, Case{{1920, 1080}, true, 1},
                 Case{{2520, 1080}, true, 1}, Case{{1440, 1080}, false, 1}}) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " expand " << c.expand);
    EXPECT_NEAR(LoadedSize(c.screen, c.expand), 5.4f * c.factor, 1e-4f);
  }
}

TEST_F(CamFitTest, TurningTheDeviceMovesEveryNotchCameraViewportAtOnce) {
  eng::Device& device = rt().device();
  device.setSafeArea({96, 0, 1824, 1080});  // a notch on the left
  eng::Camera* cams[2];
  for (int i = 0; i < 2; ++i) {
    eng::Node& n = main().addRoot("Cam" + std::to_string(i));
    cams[i] = &n.addComponent<eng::Camera>();
    n.addComponent<game::NotchScreen_Cam>();
  }
  cams[0]->isMain = true;
  step(3);
  // With the notch on the left the view is shifted by 96 / 1920 = 0.05 and keeps its full width;
  // on the right it starts at 0 and narrows to 0.95.
  for (eng::Camera* c : cams) {
    EXPECT_NEAR(c->viewport.x, 96 / 1920.0f, 1e-6f);
    EXPECT_EQ(c->viewport.width, 1);
  }

  device.setSafeArea({0, 0, 1824, 1080});  // turned round: the notch is on the right
  step();
  for (eng::Camera* c : cams) {
    EXPECT_EQ(c->viewport.x, 0);
    EXPECT_NEAR(c->viewport.width, 1824 / 1920.0f, 1e-6f);
  }
  EXPECT_EQ(game::NotchScreen::Instance(rt()).screenOrientation, game::ScreenOrientation::LandscapeRight);

  // The black backdrop exists once, behind everything and drawing nothing.
  int backdrops = 0;
  // Counted before EnsureNotchCamera is called below, so the one found came from the two cameras'
  // components.
  rt().forEachNode([&](eng::Node& n) { backdrops += n.name() == "NotchCamera"; });
  EXPECT_EQ(backdrops, 1);
  eng::Camera& backdrop = game::NotchScreen_Cam::EnsureNotchCamera(rt());
  EXPECT_EQ(backdrop.depth, -50);
  EXPECT_EQ(backdrop.cullingMask, 0u);
  EXPECT_EQ(eng::Camera::main(rt()), cams[0]);
}

}  // namespace
