#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/text/FontMap.h"
#include "engine/text/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {
class Log;
}  // namespace eng

namespace platform {

// Draws styled text with SDL2_ttf: the font map (asking fontconfig) names the font file, the colour tags
// split the text into runs, the layout breaks it into lines, and each line is rendered anti-aliased in one
// piece (TTF_RenderUTF8_Blended) and coloured run by run onto one straight-alpha picture, so a colour tag
// never moves a letter. Needs no window: SDL2_ttf draws on the CPU.
class TtfTextRasterizer : public eng::TextRasterizer {
 public:
  // Throws std::runtime_error when SDL2_ttf cannot start.
  TtfTextRasterizer(eng::FontMap fonts, eng::Log& log);
  ~TtfTextRasterizer() override;
  TtfTextRasterizer(const TtfTextRasterizer&) = delete;
  TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;

  std::shared_ptr<eng::Texture2D> rasterize(const eng::TextRequest& request) override;

  const eng::FontMap& fonts() const { return fonts_; }

 private:
  // The font of a map name at a pixel size, opened on first use; null when none.
  TTF_Font* font(const std::string& name, int pixelSize);
  // Says once per name when its font is not the one wanted: a line to the log when the packaged font
  // stands in, an error when that is missing too.
  void report(const std::string& name, const eng::FontMap::Choice& choice);

  eng::FontMap fonts_;
  eng::Log& log_;
  struct Close {
    void operator()(TTF_Font* f) const;
  };
  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, Close>> open_;  // by file and size
  std::set<std::string> reported_;  // names and files already logged as missing
};

}  // namespace platform
