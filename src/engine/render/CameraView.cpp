/*
 * Takes a snapshot of the live cameras and puts them in drawing order. liveCameraViews walks the
 * persistent scene and then the others, collect adds a view for each live camera on an active
 * node, and a sort settles the order. pixelRect and worldRect then work from the copied values and
 * a target size given by the caller, so one view can be measured against a screen or a texture.
 */
#include "engine/render/CameraView.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {

// A camera with a target texture draws into it; the others draw to the screen.
RenderTexture* targetOf(const Camera& camera) { return camera.targetTexture.get(); }

void collect(const Node& node, std::vector<CameraView>& out) {
  if (!node.activeInHierarchy() || node.isDestroyed()) return;
  for (auto& c : node.components())
    if (auto* cam = dynamic_cast<const Camera*>(c.get()); cam && cam->enabled() && !cam->isDestroyed())
      out.push_back(CameraView::of(*cam));
  // Parents are added before their children, which gives the scene order that the later sort keeps
  // for equal depths.
  for (auto& child : node.children()) collect(*child, out);
}

}  // namespace

CameraView CameraView::of(const Camera& camera) {
  CameraView v;
  v.camera = &camera;
  v.position = camera.node().position();
  v.rotation = camera.node().rotation();
  v.orthographicSize = camera.orthographicSize;
  v.viewport = camera.viewport;
  v.depth = camera.depth;
  v.clearColor = camera.clearColor;
  v.cullingMask = camera.cullingMask;
  v.nearClipPlane = camera.nearClipPlane;
  v.farClipPlane = camera.farClipPlane;
  v.target = targetOf(camera);
  return v;
}

Rect CameraView::pixelRect(glm::vec2 size) const {
  // The same clipping as Camera::pixelRect, for a target of any size; keep the two alike, or
  // points converted by the camera will not match the picture. On an 800 wide target, x = 0.75
  // with width 0.5 runs from 600 to 800.
  float x0 = std::clamp(viewport.x, 0.0f, 1.0f), x1 = std::clamp(viewport.x + viewport.width, 0.0f, 1.0f);
  float y0 = std::clamp(viewport.y, 0.0f, 1.0f), y1 = std::clamp(viewport.y + viewport.height, 0.0f, 1.0f);
  return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

Bounds CameraView::worldRect(glm::vec2 size) const {
  Rect px = pixelRect(size);
  float halfHeight = orthographicSize;
  // An empty viewport has no shape to divide by, so the target's own is used, with its height
  // taken as at least 1.
  float halfWidth =
      px.height > 0 ? halfHeight * px.width / px.height : halfHeight * size.x / std::max(1.0f, size.y);
  Bounds box{position, glm::vec3(0)};
  // All four corners are needed because the camera may be turned: half sizes of 9.6 by 5.4 turned
  // by 90 degrees about z reach 5.4 across and 9.6 up.
  for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
    box.encapsulate(position + rotation * glm::vec3(c.x * halfWidth, c.y * halfHeight, 0));
  box.extents.z = INFINITY;  // an orthographic view sees every depth
  return box;
}

std::vector<CameraView> liveCameraViews(Runtime& runtime) {
  std::vector<CameraView> views;
  for (auto& root : runtime.persistentScene().roots()) collect(*root, views);
  for (Scene* scene : runtime.scenes())
    for (auto& root : scene->roots()) collect(*root, views);
  // Must be stable, so that cameras of equal depth stay in scene order. A texture camera of depth
  // 5 and screen cameras of depth 0 and -1 come out as 5, -1, 0.
  std::stable_sort(views.begin(), views.end(), [](const CameraView& a, const CameraView& b) {
    if (bool(a.target) != bool(b.target)) return bool(a.target);
    return a.depth < b.depth;
  });
  return views;
}

}  // namespace eng
