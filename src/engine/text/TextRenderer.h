#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextPictures.h"
#include "engine/text/TextStyle.h"

namespace eng {

// A text in the world (a clock face, the lift's floor number): the text with its colour tags drawn in a
// font of the font map, the block placed on the node by its anchor, turned and scaled with the node.
// The picture is drawn by the backend's fonts when the text, font, size, colour, alignment or width
// changes; a change of the colour's alpha alone only fades it.
class TextRenderer : public Renderer {
  ENG_COMPONENT(TextRenderer, Renderer)
 public:
  std::string text;     // UTF-8 with colour tags ("9<color=#00000000>:</color>05")
  std::string font;     // a name of the font map ("Fonts/BRLNSR"); empty: the default font
  float fontSize = 48;  // design pixels (100 per world unit): the height of the font's em
  Color color{1};       // outside colour tags; its alpha fades the whole text
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;
  float maxWidth = 0;  // design pixels a line may fill before it wraps; 0: no wrapping
  float lineSpacing = 1;

  static void describe(FieldTable<TextRenderer>& t);

  // What the text's pixels are asked for with now, at a raster density.
  TextRequest request(float density) const;
  // The text's picture, drawn now when it changed; null when there is nothing to show or no backend
  // draws text.
  const std::shared_ptr<const Sprite>& picture(SpriteCache& sprites);
  // The text block in the node's space (before scale), or none without a picture.
  std::optional<Bounds> localBounds(SpriteCache& sprites);
  std::optional<Bounds> bounds(SpriteCache& sprites);

  void emit(DrawContext& ctx) override;
  std::optional<Bounds> cullBounds(SpriteCache& sprites) override;

 private:
  float density() const;
  TextPictureSlot slot_;
  float density_ = 1;  // of the picture in slot_
};

}  // namespace eng
