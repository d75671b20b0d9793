#pragma once
#include <filesystem>
#include <memory>

#include "engine/text/FontMap.h"
#include "engine/text/TextPictures.h"
#include "platform/sdl/TextTtf.h"

namespace eng {
class Graphics;
class Runtime;
}  // namespace eng

namespace platform {

// The texts of one runtime, drawn with SDL2_ttf: reads the font map (content/fonts.json), owns the
// rasteriser and the cache of text pictures, and offers them to the graphics' sprite cache while it lives,
// so that TextRenderer and Text find their pictures while the draw list is built. Make it next to the
// SdlRenderer; it needs no window.
class TextService {
 public:
  static constexpr const char* kFontMapFile = "fonts.json";

  // Throws std::runtime_error when SDL2_ttf cannot start. A missing or broken font map is logged, and
  // the fonts are then searched for in /usr/share/fonts.
  TextService(eng::Runtime& runtime, eng::Graphics& graphics);
  ~TextService();
  TextService(const TextService&) = delete;
  TextService& operator=(const TextService&) = delete;

  eng::TextPictures& pictures() { return *pictures_; }
  TtfTextRasterizer& rasterizer() { return *rasterizer_; }

  // The font map of a content folder, or the fallback map (with a debug line) when it cannot be read.
  static eng::FontMap loadFontMap(const std::filesystem::path& contentDir, eng::Runtime& runtime);

 private:
  eng::Graphics& graphics_;
  std::unique_ptr<TtfTextRasterizer> rasterizer_;
  std::unique_ptr<eng::TextPictures> pictures_;
};

}  // namespace platform
