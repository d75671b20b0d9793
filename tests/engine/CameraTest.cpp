/*
 * Checks how a camera turns world points into screen pixels and viewport fractions and back, casts
 * picking rays, gets chosen as the main one, and loads its viewport rectangle from JSON. The
 * fixture owns one runtime with a scene "Main", and its helper puts cameras on new nodes there.
 * Expected pixels come from the node's transform, the orthographic size, the viewport and the
 * device's screen size, so a test that changes one of these sees the next conversion change
 * without stepping a frame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace {

using glm::vec2;
using glm::vec3;

// Compares component by component, so a failure names the axis; the default tolerance absorbs
// float rounding at pixel magnitudes up to about 2000.
void expectNear(vec3 actual, vec3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Used instead of == where a viewport fraction such as 0.9f times 1920 need not give an exact
// float.
void expectRect(const eng::Rect& actual, const eng::Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() { rt.createScene("Main"); }

  // The node owns the component, so the returned reference holds only as long as that node exists.
  eng::Camera& camera(vec3 pos = {0, 0, -10}, const std::string& name = "Camera") {
    eng::Node& n = rt.createNode(name);
    n.setPosition(pos);
    return n.addComponent<eng::Camera>();
  }

  // As a member, the runtime is built before the constructor body runs, which lets that body
  // create the scene.
  eng::Runtime rt{eng::Runtime::Config{}};
};

TEST_F(CameraTest, DesignScreenShowsHundredPixelsPerWorldUnit) {
  eng::Camera& cam = camera();
  EXPECT_EQ(cam.pixelRect(), (eng::Rect{0, 0, 1920, 1080}));
  EXPECT_FLOAT_EQ(cam.aspect(), 1920.f / 1080.f);
  struct Case {
    vec3 world, screen;
  };
  // 1080 px cover 10.8 units, so x = 1 lands at 960 + 1 * 100 = 1060. Pixel (0, 0) is the lower
  // left corner, and screen z is the distance in front of the camera: world z 5 seen from -10
  // gives 15.
  const Case cases[] = {
      {{0, 0, 0}, {960, 540, 10}},
      {{1, 0, 0}, {1060, 540, 10}},
      {{-9.6f, -5.4f, 0}, {0, 0, 10}},
      {{9.6f, 5.4f, 5}, {1920, 1080, 15}},
  };
  for (const Case& c : cases) {
    expectNear(cam.worldToScreenPoint(c.world), c.screen);
    expectNear(cam.screenToWorldPoint(c.screen), c.world);
  }
  // Viewport x and y run from 0 to 1 across the camera's rectangle, while z stays a distance in
  // world units.
  expectNear(cam.worldToViewportPoint({9.6f, 5.4f, 0}), {1, 1, 10});
  expectNear(cam.viewportToWorldPoint({0.5f, 0.5f, 10}), {0, 0, 0});
}

TEST_F(CameraTest, CameraPositionIsTheScreenCentre) {
  eng::Camera& cam = camera({10, 0, -10});
  expectNear(cam.worldToScreenPoint({10, 0, 0}), {960, 540, 10});
  expectNear(cam.screenToWorldPoint({960, 540, 10}), {10, 0, 0});
  // The left edge lies 9.6 units from the camera: 10 - 9.6 = 0.4.
  expectNear(cam.screenToWorldPoint({0, 0, 10}), {0.4f, -5.4f, 0});
}

TEST_F(CameraTest, WorldScreenAndViewportConversionsRoundTrip) {
  struct Setup {
    const char* what;
    vec3 pos;
    float turnZ, size;
    eng::Rect viewport;
  };
  // The last setup covers 960 x 648 px starting at (480, 108), with 6 world units over 648 px, or
  // 108 px per unit.
  const Setup setups[] = {
      {"default", {0, 0, -10}, 0, 5.4f, {0, 0, 1, 1}},
      {"moved and zoomed", {-3, 2, -5}, 0, 8, {0, 0, 1, 1}},
      {"turned about z", {1, 1, -10}, 30, 5.4f, {0, 0, 1, 1}},
      {"in a sub-rectangle", {4, 0, -10}, 0, 3, {0.25f, 0.1f, 0.5f, 0.6f}},
  };
  // The points differ in z too, so a conversion that dropped the depth would not come back to its
  // start.
  const vec3 points[] = {{0, 0, 0}, {3.5f, -2, 1}, {-7, 4, 2.5f}};
  for (const Setup& s : setups) {
    SCOPED_TRACE(s.what);
    eng::Camera& cam = camera(s.pos, s.what);
    cam.node().setEuler({0, 0, s.turnZ});
    cam.orthographicSize = s.size;
    cam.viewport = s.viewport;
    for (vec3 p : points) {
      expectNear(cam.screenToWorldPoint(cam.worldToScreenPoint(p)), p);
      expectNear(cam.viewportToWorldPoint(cam.worldToViewportPoint(p)), p);
      // x = 123 lies left of the sub-rectangle, which begins at 480. Its viewport x is (123 - 480)
      // / 960, about -0.37, so conversions have to extrapolate; clamping to 0..1 would break the
      // round trip.
      vec3 screen(123, 456, 7);
      expectNear(cam.worldToScreenPoint(cam.screenToWorldPoint(screen)), screen);
      expectNear(cam.viewportToScreenPoint(cam.screenToViewportPoint(screen)), screen);
    }
    // Each setup adds a camera to the same runtime, so the finished one is switched off before the
    // next is made.
    cam.node().setActive(false);
  }
}

TEST_F(CameraTest, ViewportSubRectangleMapsIntoItsPixels) {
  eng::Camera& cam = camera();
  cam.viewport = {0, 0, 1, 0.5f};  // bottom half: 10.8 world units over 540 px
  EXPECT_EQ(cam.pixelRect(), (eng::Rect{0, 0, 1920, 540}));
  EXPECT_FLOAT_EQ(cam.aspect(), 1920.f / 540.f);
  expectNear(cam.worldToScreenPoint({0, 0, 0}), {960, 270, 10});
  // 540 px over 10.8 units is 50 px per unit, and the middle of the rectangle is (960, 270): one
  // unit right and up gives (1010, 320).
  expectNear(cam.worldToScreenPoint({1, 1, 0}), {1010, 320, 10});
  expectNear(cam.viewportToScreenPoint({1, 1, 0}), {1920, 540, 0});
  // Pixel y 540 is the middle of the screen but the top of this camera's rectangle, hence viewport
  // y 1.
  expectNear(cam.screenToViewportPoint({960, 540, 0}), {0.5f, 1, 0});

  cam.viewport = {0.9f, 0, 0.5f, 1};  // reaching past the right edge: clipped to the screen
  // The left edge is 0.9 * 1920 = 1728, which leaves 192 px to the screen's edge instead of the
  // 960 asked for.
  expectRect(cam.pixelRect(), {1728, 0, 192, 1080});

  // The existing camera has to follow a new screen size. Height sets the scale: 1920 / 10.8 is
  // about 177.8 px per unit, so x = 1 lands near 717.8 on a screen whose centre is (540, 960).
  rt.device().setScreenSize({1080, 1920});
  cam.viewport = {0, 0, 1, 1};
  EXPECT_FLOAT_EQ(cam.aspect(), 1080.f / 1920.f);
  expectNear(cam.worldToScreenPoint({1, 0, 0}), {540 + 1920 / 10.8f, 960, 10});
}

TEST_F(CameraTest, ScreenPointRayStartsOnNearPlaneAndLooksAlongPlusZ) {
  eng::Camera& cam = camera({2, 0, -10});
  // 100 px right of and above the centre is one unit each way, so the ray starts at x = 2 + 1 and
  // y = 1, moved forward from the camera by the near clip distance.
  eng::Ray ray = cam.screenPointToRay({1060, 640});
  expectNear(ray.direction, {0, 0, 1}, 1e-6f);
  expectNear(ray.origin, {3, 1, -10 + cam.nearClipPlane});

  cam.node().setEuler({0, 0, 90});  // the screen's right now points along world +y
  // The same 100 px to the right now moves the origin from (2, 0) to (2, 1); turning about z
  // leaves the direction alone.
  ray = cam.screenPointToRay({1060, 540});
  expectNear(ray.direction, {0, 0, 1}, 1e-6f);
  expectNear(ray.origin, {2, 1, -10 + cam.nearClipPlane});
}

TEST_F(CameraTest, PickFindsTheBoxNearestTheViewer) {
  eng::Camera& cam = camera({0, 0, -10});
  auto addBox = [&](const char* name, vec3 pos) -> eng::BoxCollider& {
    eng::Node& n = rt.createNode(name);
    n.setPosition(pos);
    return n.addComponent<eng::BoxCollider>();
  };
  // The boxes overlap in x and keep their default size. The picks below need a half width of at
  // least 0.4, to reach 0.7 from 0.3, and below 0.7, so that Front is missed there.
  addBox("Back", {0.3f, 0, 0});
  auto& front = addBox("Front", {0, 0, -1});

  auto pick = [&](vec3 world) -> std::string {
    // Just the pixel is passed on and the depth is dropped, so which box is hit depends on the ray
    // and not on the z of the picked point.
    vec3 screen = cam.worldToScreenPoint(world);
    auto hit = rt.physics().raycast(cam.screenPointToRay({screen.x, screen.y}));
    // A miss becomes an empty string, which cannot be confused with a hit because both boxes have
    // names.
    return hit ? hit->collider->node().name() : "";
  };
  EXPECT_EQ(pick({0.1f, 0, 0}), "Front") << "where both overlap";
  EXPECT_EQ(pick({0.7f, 0, 0}), "Back") << "only the back box";
  EXPECT_EQ(pick({3, 0, 0}), "");
  // Disabling counts for the next raycast, with no frame stepped in between.
  front.setEnabled(false);
  EXPECT_EQ(pick({0.1f, 0, 0}), "Back");
}

TEST_F(CameraTest, MainPrefersAMarkedLiveCamera) {
  EXPECT_EQ(eng::Camera::main(rt), nullptr);
  eng::Camera& plain = camera({0, 0, -10}, "Plain");
  EXPECT_EQ(eng::Camera::main(rt), &plain) << "any live camera when none is marked";

  eng::Node& holder = rt.createNode("Holder");
  // The marked camera sits under a holder so that it can later be switched off through its parent,
  // without touching the camera or its own node.
  eng::Camera& marked = holder.addChild("Marked").addComponent<eng::Camera>();
  marked.isMain = true;
  EXPECT_EQ(eng::Camera::main(rt), &marked);

  marked.setEnabled(false);
  EXPECT_EQ(eng::Camera::main(rt), &plain);
  marked.setEnabled(true);
  holder.setActive(false);
  EXPECT_EQ(eng::Camera::main(rt), &plain);
  // Brings the marked camera back to life first, so that destroying it is the sole reason for the
  // fallback that follows.
  holder.setActive(true);
  rt.destroy(marked);
  EXPECT_EQ(eng::Camera::main(rt), &plain) << "a destroyed camera is passed over at once";

  eng::Node& kept = rt.createNode("Kept");
  eng::Camera& persistent = kept.addComponent<eng::Camera>();
  rt.markPersistent(kept);
  // Neither remaining camera is marked, and the plain one is older, so being persistent decides.
  EXPECT_EQ(eng::Camera::main(rt), &persistent) << "the persistent scene comes first";
}

TEST_F(CameraTest, ViewportFieldReadsObjectOrArray) {
  eng::Camera& cam = camera();
  const eng::FieldInfo* field = eng::Camera::staticType().findField("viewport");
  ASSERT_NE(field, nullptr);
  eng::LoadContext ctx(rt, "test.json");
  // y and height are left out and come out as 0 and 1, the values of a full-screen viewport.
  field->read(cam, nlohmann::json{{"x", 0.1}, {"width", 0.5}}, ctx);
  EXPECT_EQ(cam.viewport, (eng::Rect{0.1f, 0, 0.5f, 1}));
  // An array gives x, y, width and height in that order, and has to hold the full four: the
  // two-element one below is refused.
  field->read(cam, nlohmann::json::array({0, 0.25, 1, 0.5}), ctx);
  EXPECT_EQ(cam.viewport, (eng::Rect{0, 0.25f, 1, 0.5f}));
  EXPECT_THROW(field->read(cam, nlohmann::json{{"left", 0}}, ctx), eng::LoadError);
  EXPECT_THROW(field->read(cam, nlohmann::json::array({0, 1}), ctx), eng::LoadError);
  // These are the values of the last successful read, so the two refused ones left the field
  // unchanged. nlohmann::json compares numbers by value, so the integer 1 equals a stored 1.0.
  EXPECT_EQ(field->write(cam, eng::DumpContext{}),
            (nlohmann::json{{"x", 0}, {"y", 0.25}, {"width", 1}, {"height", 0.5}}));
}

}  // namespace
