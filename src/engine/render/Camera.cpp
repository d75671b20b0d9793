/*
 * Finds the camera to use and converts points between world, viewport and screen. The conversions
 * go through viewport space: the world side uses the node's position and rotation with
 * orthographicSize and aspect, the screen side uses pixelRect. Since aspect is itself taken from
 * pixelRect, both sides agree on the clipped viewport. The rest lets scene files set a camera's
 * fields, with a codec for the Rect of its viewport.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/scene/Node.h"

namespace eng {

ENG_REGISTER_COMPONENT(Camera)

void Camera::describe(FieldTable<Camera>& t) {
  // The strings are the keys scene files use, so renaming one breaks the files that set it.
  t.field("orthographicSize", &Camera::orthographicSize)
      .field("viewport", &Camera::viewport)
      .field("depth", &Camera::depth)
      .field("clearColor", &Camera::clearColor)
      .field("cullingMask", &Camera::cullingMask)
      .field("isMain", &Camera::isMain)
      .field("nearClipPlane", &Camera::nearClipPlane)
      .field("farClipPlane", &Camera::farClipPlane);
}

namespace {

Camera* liveCameraOn(const Node& node) {
  for (auto& c : node.components())
    if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled() && !cam->isDestroyed()) return cam;
  return nullptr;
}

// Depth-first over active nodes only: an inactive node's subtree holds no live camera, and skipping it
// keeps the walk short in a scene that holds every floor with one shown.
void findCameras(const Node& node, Camera*& firstMain, Camera*& first) {
  if (!node.activeInHierarchy() || node.isDestroyed() || firstMain) return;
  if (Camera* cam = liveCameraOn(node)) {
    // Only a fallback, so the walk goes on below this node in search of a camera with isMain.
    if (!first) first = cam;
    if (cam->isMain) {
      firstMain = cam;
      return;
    }
  }
  for (auto& child : node.children()) findCameras(*child, firstMain, first);
}

}  // namespace

Camera* Camera::main(Runtime& runtime) {
  Camera *firstMain = nullptr, *first = nullptr;
  // Both pointers carry over from root to root. Once firstMain is set, the remaining calls return
  // at once, so a main camera in the persistent scene wins over those in the other scenes.
  for (auto& root : runtime.persistentScene().roots()) findCameras(*root, firstMain, first);
  for (Scene* scene : runtime.scenes())
    for (auto& root : scene->roots()) findCameras(*root, firstMain, first);
  return firstMain ? firstMain : first;
}

Rect Camera::pixelRect() const {
  glm::vec2 screen(runtime().device().screenSize());
  // The edges are clamped, not the width, so a viewport partly off the screen loses just that
  // part: x = -0.25 with width 0.5 gives edges 0 and 0.25, which is 480 pixels of a 1920 wide
  // screen.
  float x0 = std::clamp(viewport.x, 0.0f, 1.0f), x1 = std::clamp(viewport.x + viewport.width, 0.0f, 1.0f);
  float y0 = std::clamp(viewport.y, 0.0f, 1.0f), y1 = std::clamp(viewport.y + viewport.height, 0.0f, 1.0f);
  return {x0 * screen.x, y0 * screen.y, std::max(0.0f, x1 - x0) * screen.x,
          std::max(0.0f, y1 - y0) * screen.y};
}

float Camera::aspect() const {
  Rect px = pixelRect();
  if (px.height > 0) return px.width / px.height;
  glm::vec2 screen(runtime().device().screenSize());
  return screen.y > 0 ? screen.x / screen.y : 1.0f;  // an empty viewport keeps the screen's shape
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
  // Into the camera's frame (scale ignored), then across the view: 2 * size high, 2 * size * aspect wide.
  glm::vec3 local = glm::inverse(node().rotation()) * (world - node().position());
  // With size 5.4 and a 1920x1080 viewport the view is 19.2 by 10.8 units, so a point 4.8 to the
  // right of the camera gives 4.8 / 19.2 + 0.5 = 0.75, which viewportToScreenPoint turns into
  // pixel 1440.
  float height = 2 * orthographicSize, width = height * aspect();
  return {local.x / width + 0.5f, local.y / height + 0.5f, local.z};
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& v) const {
  // The steps of worldToViewportPoint in reverse; both must use the same width and height, or a
  // point would not come back to where it started.
  float height = 2 * orthographicSize, width = height * aspect();
  glm::vec3 local((v.x - 0.5f) * width, (v.y - 0.5f) * height, v.z);
  return node().position() + node().rotation() * local;
}

glm::vec3 Camera::screenToViewportPoint(const glm::vec3& screen) const {
  Rect px = pixelRect();
  return {px.width > 0 ? (screen.x - px.x) / px.width : 0.0f,
          px.height > 0 ? (screen.y - px.y) / px.height : 0.0f, screen.z};
}

glm::vec3 Camera::viewportToScreenPoint(const glm::vec3& v) const {
  Rect px = pixelRect();
  return {px.x + v.x * px.width, px.y + v.y * px.height, v.z};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::screenPointToRay(glm::vec2 screen) const {
  // The near distance is passed as the screen point's z, which the conversions keep as the
  // distance along the view. The direction does not depend on the pixel, as the rays of an
  // orthographic view are parallel.
  return {screenToWorldPoint({screen, nearClipPlane}),
          glm::normalize(node().rotation() * glm::vec3(0, 0, 1))};
}

// ---- Rect in scene files

void FieldCodec<Rect>::read(Rect& r, const nlohmann::json& j, LoadContext& ctx) {
  static constexpr const char* names[] = {"x", "y", "width", "height"};
  // Must stay in the same order as names, since a key's index there picks the float to write.
  float* parts[] = {&r.x, &r.y, &r.width, &r.height};
  if (j.is_array()) {
    if (j.size() != 4) ctx.fail("expected [x, y, width, height]");
    for (size_t i = 0; i < 4; ++i) {
      if (!j[i].is_number()) ctx.fail("expected numbers in the rectangle");
      *parts[i] = j[i].get<float>();
    }
    return;
  }
  if (!j.is_object()) ctx.fail("expected a rectangle {x, y, width, height}");
  // Unlike the array form, an object may leave fields out, and those keep their value: {"width":
  // 0.5} on a new camera's viewport gives 0, 0, 0.5, 1.
  for (auto& [key, value] : j.items()) {
    auto it = std::find_if(std::begin(names), std::end(names), [&](const char* n) { return key == n; });
    if (it == std::end(names)) ctx.fail("unknown rectangle field \"" + key + "\"");
    // Opened after the name check, so an unknown key is reported at the rectangle and a bad value
    // at its own key. The location is copied into the error before the scope pops it.
    LoadScope scope(ctx, key);
    if (!value.is_number()) ctx.fail("expected a number");
    *parts[it - std::begin(names)] = value.get<float>();
  }
}

nlohmann::json FieldCodec<Rect>::write(const Rect& r, const DumpContext&) {
  return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

}  // namespace eng
