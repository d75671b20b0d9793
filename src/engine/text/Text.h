#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/text/TextPictures.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A text of the UI, laid out in its rectangle: wrapped at the rectangle's width (unless `wrap` is off),
// its block placed in the rectangle by `alignment` (which also lines the lines up), cut by the masks above
// it like an image. Sizes are canvas units. The colour is the graphic's: it tints the text outside colour
// tags, and its alpha (with a button's tint) fades everything.
class Text : public Graphic {
  ENG_COMPONENT(Text, Graphic)
 public:
  std::string text;  // UTF-8 with colour tags
  std::string font;  // a name of the font map; empty: the default font
  float fontSize = 32;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  float lineSpacing = 1;

  static void describe(FieldTable<Text>& t);

  // What the text's pixels are asked for with now, at a raster density.
  TextRequest request(float density) const;
  // The text's picture, drawn now when it changed; null when there is nothing to show or no backend
  // draws text.
  const std::shared_ptr<const Sprite>& picture(SpriteCache& sprites);
  // Where the text block lies in the node's space; none without a picture.
  std::optional<Rect> drawRect(SpriteCache& sprites);

  void emit(DrawContext& ctx) override;
  std::optional<Bounds> cullBounds(SpriteCache& sprites) override;

 private:
  float density() const;
  TextPictureSlot slot_;
  float density_ = 1;
};

}  // namespace eng
