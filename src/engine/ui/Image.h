#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

// A picture stretched over its rectangle, modulated by its colour; a flat colour without a picture.
class Image : public Graphic {
  ENG_COMPONENT(Image, Graphic)
 public:
  std::string sprite;  // resource path ("UI/Open_Btn"); empty: a flat rectangle of the colour
  // Fit the picture inside the rectangle, keeping its shape (placed by the pivot).
  bool preserveAspect = false;

  static void describe(FieldTable<Image>& t);

  // The picture `sprite` names, resolved again whenever `sprite` changes; null when there is none.
  const std::shared_ptr<const Sprite>& picture(SpriteCache& sprites);
  // Shows a picture made at run time or taken from a sprite table; `sprite` becomes its name.
  void setPicture(std::shared_ptr<const Sprite> picture);
  // The part of the rectangle the picture covers (the whole rectangle unless preserveAspect).
  Rect drawRect(const Sprite* picture) const;

  void emit(DrawContext& ctx) override;

 private:
  std::shared_ptr<const Sprite> picture_;
  std::string resolved_;  // the `sprite` value picture_ belongs to
  bool isResolved_ = false;
};

}  // namespace eng
