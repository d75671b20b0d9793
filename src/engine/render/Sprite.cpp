/*
 * Describes pictures made at run time as sprites, and finds the size of a picture file from its
 * first bytes. For a file, readPictureSize tries the bytes as a PNG header and then as SVG text,
 * where svgDocumentSize cuts out the root tag and passes its attributes to the length and viewBox
 * parsers. Input a parser cannot use becomes an empty optional, which either lets the next source
 * of a size be tried or reaches the caller.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::ofTexture(std::shared_ptr<Texture2D> texture, glm::vec2 pivot,
                                          float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  // The texture must not be null. Its name and size are read before the move below, which empties
  // the pointer.
  s->path = texture->name;
  s->pixelSize = glm::vec2(texture->size());
  s->texture = std::move(texture);
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

std::shared_ptr<Sprite> Sprite::ofRenderTexture(std::shared_ptr<RenderTexture> target, glm::vec2 pivot,
                                                float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  // As in ofTexture, name and size are taken before the target is moved. The size is copied once,
  // here.
  s->path = target->name;
  s->pixelSize = glm::vec2(target->size());
  s->renderTexture = std::move(target);
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

namespace {

// The value of attribute `name` inside one tag's text, or nothing.
std::optional<std::string_view> attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // A match counts only after white space, so that "width" is not found inside "stroke-width".
    // The test for at > 0 keeps tag[at - 1] in range.
    bool startsWord = at > 0 && (std::isspace(static_cast<unsigned char>(tag[at - 1])));
    size_t p = at + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (startsWord && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        size_t end = tag.find(tag[p], p + 1);
        if (end != std::string_view::npos) return tag.substr(p + 1, end - p - 1);
      }
    }
    // Reached when the match was part of another word or had no quoted value: the search goes on
    // behind it.
    at += name.size();
  }
  return std::nullopt;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// A length in CSS pixels (96 per inch), or nothing for a relative or unknown unit.
std::optional<float> cssLength(std::string_view text) {
  // from_chars does not skip leading white space, so it has to go first.
  text = trim(text);
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc()) return std::nullopt;
  // Parsing stops at the first character that is not part of the number, and the rest is the unit:
  // "210mm" gives 210 and "mm", which makes 210 * 96 / 25.4, about 793.7 pixels.
  std::string_view unit = trim(std::string_view(end, text.data() + text.size() - end));
  if (unit.empty() || unit == "px") return value;
  if (unit == "pt") return value * 96.0f / 72.0f;
  if (unit == "pc") return value * 16.0f;
  if (unit == "in") return value * 96.0f;
  if (unit == "cm") return value * 96.0f / 2.54f;
  if (unit == "mm") return value * 96.0f / 25.4f;
  return std::nullopt;  // %, em, ex: relative to something the file does not fix
}

// Reads four numbers parted by spaces or commas and keeps the last two: "0 0 24 12" gives 24 by
// 12.
std::optional<glm::vec2> viewBoxSize(std::string_view text) {
  std::array<float, 4> v{};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (float& x : v) {
    while (p < end && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
    auto [next, ec] = std::from_chars(p, end, x);
    if (ec != std::errc()) return std::nullopt;
    p = next;
  }
  // svgDocumentSize divides by these sides, so a zero must not get through.
  if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
  return glm::vec2(v[2], v[3]);
}

std::optional<glm::vec2> pngSize(std::string_view head) {
  static constexpr unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length test comes first because the reads below reach byte 23: signature in bytes 0 to 7,
  // "IHDR" in 12 to 15, then width and height, four bytes each.
  if (head.size() < 24 || std::memcmp(head.data(), signature, 8) != 0 || head.substr(12, 4) != "IHDR")
    return std::nullopt;
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    // Most significant byte first: 00 00 07 80 becomes 1920. The cast keeps bytes from 0x80 up
    // from turning negative where char is signed.
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(head[at + i]);
    return v;
  };
  return glm::vec2(float(be32(16)), float(be32(20)));
}

// Passes an empty optional on without calling fn; fn must itself return an optional.
template <class T, class Fn>
auto then(const std::optional<T>& v, Fn fn) -> decltype(fn(*v)) {
  if (!v) return std::nullopt;
  return fn(*v);
}

}  // namespace

std::optional<glm::vec2> svgDocumentSize(std::string_view svg) {
  size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = svg.find('>', open);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view tag = svg.substr(open, close - open);
  auto width = then(attribute(tag, "width"), cssLength);
  auto height = then(attribute(tag, "height"), cssLength);
  auto box = then(attribute(tag, "viewBox"), viewBoxSize);
  if (width && height) return glm::vec2(*width, *height);
  if (!box) return std::nullopt;
  // One side given: the other follows the viewBox's shape, as an SVG renderer sizes it.
  if (width) return glm::vec2(*width, *width * box->y / box->x);
  // Height 50 with a 200 by 100 viewBox gives width 50 * 200 / 100 = 100.
  if (height) return glm::vec2(*height * box->x / box->y, *height);
  return box;
}

std::optional<glm::vec2> readPictureSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The root element's tag sits near the top of an SVG; a long comment or DOCTYPE may push it down.
  std::string head(16384, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  // A file shorter than the buffer ends the read early; cutting to the count drops the unused zero
  // bytes.
  head.resize(size_t(in.gcount()));
  if (auto png = pngSize(head)) return png;
  return svgDocumentSize(head);
}

}  // namespace eng
