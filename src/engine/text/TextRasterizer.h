#pragma once
#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "engine/text/TextStyle.h"

namespace eng {

class Texture2D;

// Everything that decides the pixels of a drawn text.
struct TextRequest {
  std::string font;    // a name of the font map ("Fonts/BRLNSR"); empty: the default
  int pixelSize = 32;  // glyph size in raster pixels (the font's em height)
  std::string text;    // UTF-8 with colour tags
  Color color{1};      // the colour outside colour tags; its alpha is ignored (drawing applies it)
  TextAlignment alignment = TextAlignment::Center;
  int maxWidth = 0;       // raster pixels a line may fill before it wraps; 0: lines break only at '\n'
  float lineSpacing = 1;  // times the font's line height

  // Equal requests give equal pictures.
  std::string key() const;
};

// Turns styled text into a picture. Implemented by a backend with fonts (SDL2_ttf); a headless run has
// none, so its texts are never drawn.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // The text drawn on a transparent picture just large enough for its lines (rows bottom first, straight
  // alpha, colour tags applied), or null when there is nothing to draw or no font for it.
  virtual std::shared_ptr<Texture2D> rasterize(const TextRequest& request) = 0;
};

}  // namespace eng
