#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "engine/core/Types.h"
#include "engine/render/Renderer.h"

namespace eng {

class Camera;
class RectTransform;
struct Sprite;

// Base of the UI elements that draw into their rectangle and that a finger can hit. They are renderers
// of the world's draw list: the canvas's SortingGroup sorts them as one unit among the sprites, and
// inside it they follow the hierarchy (a later sibling is drawn over an earlier one, a child over its
// parent), as long as their sortingOrder stays 0 and they lie in the canvas plane.
class Graphic : public Renderer {
  ENG_COMPONENT(Graphic, Renderer)
 public:
  Color color{1};             // straight alpha
  bool raycastTarget = true;  // a finger over it hits it (and is over the UI), even where it is see-through

  static void describe(FieldTable<Graphic>& t);

  RectTransform* rectTransform() const;
  // A colour multiplied into `color` when drawn: a button's pressed and disabled looks. Not saved.
  void setTint(const Color& tint) { tint_ = tint; }
  const Color& tint() const { return tint_; }
  Color drawColor() const { return color * tint_; }

  // Whether the screen point, seen by the camera, lies on it and inside every mask above it; the world
  // point hit goes to `world`.
  bool hitTest(glm::vec2 screen, const Camera& camera, glm::vec3* world = nullptr) const;

  std::optional<Bounds> cullBounds(SpriteCache& sprites) override;

 protected:
  void onCreate() override;
  // Adds a rectangle of the node's space showing the picture (null: flat colour), cut by the masks
  // above the node.
  void emitRect(DrawContext& ctx, const Rect& local, std::shared_ptr<const Sprite> picture) const;

 private:
  Color tint_{1};
};

}  // namespace eng
