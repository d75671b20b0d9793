#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace eng {

// Draws one picture on its node: the picture's pivot sits on the node, its size in world units follows
// the picture (100 design pixels per unit) unless `size` overrides it, turned and scaled with the node.
class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer, Renderer)
 public:
  std::string sprite;                 // resource path ("Floor1/sofa"); empty draws nothing
  Color color{1};                     // modulates the picture; straight alpha
  bool flipX = false, flipY = false;  // mirrored about the pivot
  std::string material{materials::kSprite};
  MaterialProperties properties;  // per-sprite material values ("_MaskThreshold": 1.5, ...)
  glm::vec2 size{0};              // world units; zero: the picture's own size

  static void describe(FieldTable<SpriteRenderer>& t);

  // The picture `sprite` names, resolved again whenever `sprite` changes; null when there is none.
  const std::shared_ptr<const Sprite>& picture(SpriteCache& sprites);
  // Shows a picture made at run time (a Texture2D or RenderTexture sprite); `sprite` becomes its name.
  void setPicture(std::shared_ptr<const Sprite> picture);

  // Size drawn, in world units (before the node's scale): `size` when set, else the picture's.
  glm::vec2 drawSize(SpriteCache& sprites);
  // The picture's rectangle in the node's space (before scale), pivot at the origin; none without one.
  std::optional<Bounds> localBounds(SpriteCache& sprites);
  // The world box of the drawn picture.
  std::optional<Bounds> bounds(SpriteCache& sprites);
  // The same through the runtime's sprite cache.
  const std::shared_ptr<const Sprite>& picture();
  glm::vec2 drawSize();
  std::optional<Bounds> localBounds();
  std::optional<Bounds> bounds();

  // Material properties, per sprite.
  void setFloat(const std::string& name, float value) { properties[name] = value; }
  void setColor(const std::string& name, const Color& value) { properties[name] = value; }
  float getFloat(const std::string& name, float fallback = 0) const;
  Color getColor(const std::string& name, const Color& fallback = Color(1)) const;

  void emit(DrawContext& ctx) override;
  std::optional<Bounds> cullBounds(SpriteCache& sprites) override { return bounds(sprites); }

 private:
  SpriteCache& sprites() const;

  std::shared_ptr<const Sprite> picture_;
  std::string resolved_;  // the `sprite` value picture_ belongs to
  bool isResolved_ = false;
};

// Gives a node's whole subtree one place in the drawing order: the subtree sorts among its neighbours
// as one unit at this sortingOrder (and its node's depth), and inside it renderers sort among themselves.
class SortingGroup : public Component {
  ENG_COMPONENT(SortingGroup, Component)
 public:
  int sortingOrder = 0;
  static void describe(FieldTable<SortingGroup>& t);
};

}  // namespace eng
