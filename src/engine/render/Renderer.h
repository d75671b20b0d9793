#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/render/ScreenSightings.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer;
class SpriteCache;
struct CameraView;
struct DrawPass;
struct Sprite;

// A vertex of a renderer's triangles in world units, before a camera sees it.
struct WorldVertex {
  glm::vec2 position;  // world x, y
  glm::vec2 uv;        // picture coordinates, 0..1, v down from the top row
  Color color;         // straight alpha
};

// Where renderers put their triangles while a camera's draw list is built.
class DrawContext {
 public:
  DrawContext(SpriteCache& sprites, const CameraView& view, const glm::mat3& worldToPixels, DrawPass& pass)
      : sprites_(sprites), view_(view), worldToPixels_(worldToPixels), pass_(pass) {}

  SpriteCache& sprites() const { return sprites_; }
  const CameraView& view() const { return view_; }
  // Output pixels of a world point.
  glm::vec2 toPixels(glm::vec2 world) const { return glm::vec2(worldToPixels_ * glm::vec3(world, 1)); }

  // Appends triangles of one picture (null: flat colour); indices count from 0 into vertices.
  void add(std::shared_ptr<const Sprite> picture, std::span<const WorldVertex> vertices,
           std::span<const uint16_t> indices);
  // A convex polygon, given in order around it, as a fan of triangles.
  void addPolygon(std::shared_ptr<const Sprite> picture, std::span<const WorldVertex> corners);

  void setSource(const Renderer* source) { source_ = source; }

 private:
  SpriteCache& sprites_;
  const CameraView& view_;
  glm::mat3 worldToPixels_;
  DrawPass& pass_;
  const Renderer* source_ = nullptr;
};

// Base of everything that draws in the world (sprites; lines, particles and text build on it too). The
// draw list sorts renderers by sortingOrder (higher in front), then by depth (larger z farther, drawn
// first), then by scene-tree order; a SortingGroup above a renderer sorts its whole subtree as one.
class Renderer : public Component {
  ENG_COMPONENT(Renderer, Component)
 public:
  int sortingOrder = 0;

  static void describe(FieldTable<Renderer>& t);

  // Adds this renderer's triangles for one camera. Called while a draw list is built, only while the
  // renderer is enabled on an active node and its bounds meet the camera's view.
  virtual void emit(DrawContext& ctx) = 0;
  // The world box the triangles lie in, for culling (x and y matter); none: never culled.
  virtual std::optional<Bounds> cullBounds(SpriteCache& sprites) { return std::nullopt; }

  // Where the last drawn screen showed this renderer (noteSightings writes it while the frame is drawn,
  // through the draw list's const view of its sources).
  Sighting& sighting() const { return sighting_; }

 private:
  mutable Sighting sighting_;
};

}  // namespace eng
