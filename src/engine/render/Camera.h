#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {

class RenderTexture;

class Runtime;

// An orthographic view from its node's position toward +z (turned with the node about z). It shows
// 2 * orthographicSize world units of height in its viewport, so on the 1920x1080 design screen the
// default size 5.4 gives 100 px per world unit.
//
// Points: screen points are pixels with the origin at the screen's bottom-left; viewport points run
// 0..1 across the camera's viewport. In both the z is the distance along the view from the camera.
class Camera : public Component {
  ENG_COMPONENT(Camera, Component)
 public:
  float orthographicSize = 5.4f;  // half the view height, world units
  Rect viewport{0, 0, 1, 1};      // the part of the screen drawn into, as fractions of it
  float depth = 0;                // cameras draw in increasing depth
  Color clearColor{0, 0, 0, 1};
  uint32_t cullingMask = AllLayers;  // layers drawn: bit 1 << layer
  bool isMain = false;               // preferred by Camera::main
  // Set in code (a photo, a floor thumbnail): the camera draws into this texture every frame instead
  // of the screen.
  std::shared_ptr<RenderTexture> targetTexture;
  float nearClipPlane = 0.3f;  // rays from the screen start this far along the view
  float farClipPlane = 1000.0f;

  static void describe(FieldTable<Camera>& t);

  // The first live camera (enabled, on an active node) with isMain, else the first live camera, else
  // nullptr. First means in scene order: the persistent scene, then the scenes in load order, each
  // depth-first.
  static Camera* main(Runtime& runtime);

  // ---- conversions
  // The pixel a world point shows at, z = its distance along the view.
  glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
  // The world point under a pixel, screen.z along the view from the camera.
  glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
  // Where a world point lies in the viewport (0..1), z = its distance along the view.
  glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
  // The world point at a viewport point, viewportPoint.z along the view from the camera.
  glm::vec3 viewportToWorldPoint(const glm::vec3& viewportPoint) const;
  // A pixel as a viewport point (z kept).
  glm::vec3 screenToViewportPoint(const glm::vec3& screen) const;
  // A viewport point as a pixel (z kept).
  glm::vec3 viewportToScreenPoint(const glm::vec3& viewportPoint) const;
  // The ray through a screen pixel: it starts on the near plane and runs along the view (+z turned
  // with the camera), with a unit direction.
  Ray screenPointToRay(glm::vec2 screen) const;

  // Width over height of the viewport in pixels.
  float aspect() const;
  // The viewport in pixels, clipped to the screen.
  Rect pixelRect() const;
  // Whether this camera draws nodes of the layer.
  bool drawsLayer(int layer) const { return (cullingMask & layerBit(layer)) != 0; }
};

// A rectangle in scene files: {"x": 0, "y": 0, "width": 1, "height": 1} or [x, y, width, height].
template <>
struct FieldCodec<Rect> {
  static void read(Rect& r, const nlohmann::json& j, LoadContext& ctx);
  static nlohmann::json write(const Rect& r, const DumpContext&);
};

}  // namespace eng
