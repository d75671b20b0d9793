#include "platform/sdl/TextTtf.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "platform/sdl/FontconfigFinder.h"

namespace platform {

void TtfTextRasterizer::Close::operator()(TTF_Font* f) const { TTF_CloseFont(f); }

TtfTextRasterizer::TtfTextRasterizer(eng::FontMap fonts, eng::Log& log)
    : fonts_(std::move(fonts)), log_(log) {
  fonts_.setFinder(findInstalledFont);
  // SDL2_ttf counts its starts, so several rasterisers (two runtimes in a test) may live side by side.
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL2_ttf: ") + TTF_GetError());
}

TtfTextRasterizer::~TtfTextRasterizer() {
  open_.clear();
  TTF_Quit();
}

namespace {

std::string joined(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
  return out;
}

}  // namespace

void TtfTextRasterizer::report(const std::string& name, const eng::FontMap::Choice& choice) {
  if (!reported_.insert("name:" + name).second) return;
  const eng::FontMap::Entry* e = fonts_.entry(name);
  std::string what = "font \"" + (name.empty() ? fonts_.defaultName() : name) + "\": ";
  std::string install = e && !e->packages.empty() ? " (Debian: " + joined(e->packages) + ")" : "";
  using Source = eng::FontMap::Source;
  switch (choice.source) {
    case Source::Family:
      break;
    case Source::Packaged:
      // The game's own font: as intended where the wanted families are not installed.
      if (e && !e->families.empty())
        log_.debug(what + joined(e->families) + " not installed; drawn with " + choice.file->string());
      break;
    case Source::Covering:
      log_.error(what + "its font is missing" + install + "; drawn with " + choice.file->string());
      break;
    case Source::None:
      log_.error(what + "no font is installed that can draw it" + install + "; its text is not shown");
      break;
  }
}

TTF_Font* TtfTextRasterizer::font(const std::string& name, int pixelSize) {
  const eng::FontMap::Choice& choice = fonts_.choose(name);
  report(name, choice);
  if (!choice.file) return nullptr;
  const std::optional<std::filesystem::path>& file = choice.file;
  auto key = std::make_pair(file->string(), pixelSize);
  if (auto it = open_.find(key); it != open_.end()) return it->second.get();
  TTF_Font* f = TTF_OpenFont(key.first.c_str(), pixelSize);
  if (!f) {
    if (reported_.insert("file:" + key.first).second)
      log_.error("cannot open font " + key.first + ": " + TTF_GetError());
    return nullptr;
  }
  // Light hinting keeps the shapes of the rounded fonts children read best.
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  open_.emplace(key, std::unique_ptr<TTF_Font, Close>(f));
  return f;
}

namespace {

int widthOf(TTF_Font* f, std::string_view text) {
  if (text.empty()) return 0;
  int w = 0, h = 0;
  std::string s(text);
  return TTF_SizeUTF8(f, s.c_str(), &w, &h) == 0 ? w : 0;
}

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// The text's coverage, white on clear, as ARGB8888 (null on failure).
Surface coverageOf(TTF_Font* f, const std::string& text) {
  Surface rendered(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!rendered) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

uint8_t alphaAt(const SDL_Surface* s, int x, int y) {
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  return uint8_t(
      reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24);
}

// Lays a colour at a coverage over the picture ("over" in straight alpha).
void blend(eng::Texture2D& picture, int x, int y, const eng::Color& color, float a) {
  if (a <= 0 || !picture.contains(x, y)) return;
  eng::Color below = picture.getPixelColor(x, y);
  float out = a + below.w * (1 - a);
  glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(below) * below.w * (1 - a)) / out;
  picture.setPixelColor(x, y, eng::Color(rgb, out));
}

}  // namespace

std::shared_ptr<eng::Texture2D> TtfTextRasterizer::rasterize(const eng::TextRequest& request) {
  if (request.text.empty() || request.pixelSize <= 0) return nullptr;
  TTF_Font* f = font(request.font, request.pixelSize);
  if (!f) return nullptr;

  // Room for glyphs that reach past their advance (a round letter's overshoot, an italic tail); a
  // wrapped text keeps it inside its width.
  int pad = std::max(1, int(std::ceil(request.pixelSize * 0.05f)));
  float maxWidth = request.maxWidth > 0 ? float(std::max(1, request.maxWidth - 2 * pad)) : 0;
  auto runs = eng::parseRichText(request.text, eng::Color(glm::vec3(request.color), 1));
  auto lines = eng::layoutText(runs, maxWidth, [f](std::string_view s) { return float(widthOf(f, s)); });
  if (lines.empty()) return nullptr;

  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);
  int lineStep = std::max(1, int(std::lround(TTF_FontLineSkip(f) * request.lineSpacing)));
  int width = int(std::ceil(widest)) + 2 * pad;
  int height = TTF_FontHeight(f) + lineStep * int(lines.size() - 1);
  if (widest <= 0 || height <= 0) return nullptr;

  auto picture = std::make_shared<eng::Texture2D>(width, height);
  static constexpr float kAlign[] = {0.0f, 0.5f, 1.0f};
  float align = kAlign[static_cast<int>(request.alignment)];
  for (size_t i = 0; i < lines.size(); ++i) {
    const eng::TextLine& line = lines[i];
    int x0 = pad + int(std::lround((widest - line.width) * align));
    int top = int(i) * lineStep;
    // The line is rendered whole, so its letters stand exactly where one string puts them whatever the
    // colour tags. A pixel takes the colour of the first run whose text, rendered up to its end, already
    // covers it.
    std::string whole;
    for (const eng::TextRun& piece : line.pieces) whole += piece.text;
    if (whole.empty()) continue;
    Surface full = coverageOf(f, whole);
    if (!full) {
      log_.debug(std::string("cannot draw text: ") + TTF_GetError());
      continue;
    }
    std::vector<Surface>
        upTo;  // coverage of the line's text up to the end of run k, for all runs but the last
    std::string prefix;
    for (size_t k = 0; k + 1 < line.pieces.size(); ++k) {
      prefix += line.pieces[k].text;
      upTo.push_back(coverageOf(f, prefix));
    }
    for (const Surface& s : upTo)
      if (s) SDL_LockSurface(s.get());
    SDL_LockSurface(full.get());
    for (int sy = 0; sy < full->h; ++sy)
      for (int sx = 0; sx < full->w; ++sx) {
        uint8_t coverage = alphaAt(full.get(), sx, sy);
        if (coverage == 0) continue;
        size_t run = line.pieces.size() - 1;
        for (size_t k = 0; k < upTo.size(); ++k)
          if (upTo[k] && alphaAt(upTo[k].get(), sx, sy) > 0) {
            run = k;
            break;
          }
        const eng::Color& c = line.pieces[run].color;
        blend(*picture, x0 + sx, height - 1 - (top + sy), c, float(coverage) / 255.0f * c.w);
      }
    SDL_UnlockSurface(full.get());
    for (const Surface& s : upTo)
      if (s) SDL_UnlockSurface(s.get());
  }
  return picture;
}

}  // namespace platform
