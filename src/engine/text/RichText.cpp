/*
 * Turns text with colour tags into runs of plain text, each with its colour. parseRichText looks
 * for a '<' and passes what stands before the closing '>' to readTag, which leaves the value to
 * parseTagColor; a stack of open colours then decides the colour of the text that follows.
 * stripRichText goes through the same parse, so both agree on what counts as a tag.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace eng {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which the
// bytes of UTF-8 text can be in a plain char.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The names rich text commonly offers, as web colours.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},    {"white", 0xffffffff},    {"yellow", 0xffff00ff},    {"clear", 0x00000000},
};

// Red sits in the highest byte and alpha in the lowest: 0xffa500ff gives 255, 165, 0, 255, divided
// to about (1, 0.65, 0, 1).
Color fromRgba(uint32_t v) {
  return Color(float(v >> 24 & 0xff), float(v >> 16 & 0xff), float(v >> 8 & 0xff), float(v & 0xff)) / 255.0f;
}

// What one tag between '<' and '>' asks for.
struct Tag {
  enum Kind { Open, Close, Other } kind = Other;
  Color color{1};
};

Tag readTag(std::string_view inside) {
  std::string name = lower(trim(inside));
  if (name == "/color") return {Tag::Close};
  std::string_view body = trim(inside);
  // The length test comes first so that short names are refused before the prefix is compared.
  // Trimming the rest allows "color = red", while "colorful=red" fails at the '=' test, since its
  // rest starts with 'f'.
  if (body.size() < 6 || lower(body.substr(0, 5)) != "color") return {};
  std::string_view rest = trim(body.substr(5));
  if (rest.empty() || rest.front() != '=') return {};
  if (auto c = parseTagColor(rest.substr(1))) return {Tag::Open, *c};
  return {};
}

}  // namespace

std::optional<Color> parseTagColor(std::string_view value) {
  value = trim(value);
  // Two characters are the least a quoted value can have; without that test a lone quote would
  // match itself and size() - 2 would wrap around.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    value = trim(value.substr(1, value.size() - 2));
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    std::string name = lower(value);
    for (auto& [n, rgba] : kNamedColors)
      if (n == name) return fromRgba(rgba);
    return std::nullopt;
  }
  std::string_view hex = value.substr(1);
  // All digits are checked before any is used, so the -1 of hexDigit never gets shifted into the
  // colour below.
  for (char c : hex)
    if (hexDigit(c) < 0) return std::nullopt;
  uint32_t rgba = 0;
  if (hex.size() == 6 || hex.size() == 8) {
    for (char c : hex) rgba = rgba << 4 | uint32_t(hexDigit(c));
    if (hex.size() == 6) rgba = rgba << 8 | 0xff;
  } else if (hex.size() == 3 || hex.size() == 4) {
    // Times 17 doubles a hex digit, 8 becoming 0x88, so "#f80" reads as 0xff8800 and then gets the
    // opaque alpha 0xff.
    for (char c : hex) rgba = rgba << 8 | uint32_t(hexDigit(c) * 17);
    if (hex.size() == 3) rgba = rgba << 8 | 0xff;
  } else {
    return std::nullopt;
  }
  return fromRgba(rgba);
}

std::vector<TextRun> parseRichText(std::string_view text, const Color& base) {
  std::vector<TextRun> runs;
  std::vector<Color> open;  // colours of the tags still open, innermost last
  auto current = [&] { return open.empty() ? base : open.back(); };
  auto put = [&](std::string_view piece) {
    if (piece.empty()) return;
    // Comparing colours rather than tags is what merges neighbours: "a<color=red></color>b" ends
    // as the single run "ab".
    Color c = current();
    if (!runs.empty() && runs.back().color == c)
      runs.back().text.append(piece);
    else
      runs.push_back({std::string(piece), c});
  };

  size_t at = 0;
  while (at < text.size()) {
    size_t lt = text.find('<', at);
    if (lt == std::string_view::npos) {
      put(text.substr(at));
      break;
    }
    put(text.substr(at, lt - at));
    // A tag ends at the first '>'; another '<' before it means this '<' was plain text.
    size_t gt = text.find_first_of("<>", lt + 1);
    // In "1 < 2 <color=red>" the first '<' is put out as text up to the second, and the scan
    // resumes there, so the real tag is still read.
    if (gt == std::string_view::npos || text[gt] == '<') {
      put(text.substr(lt, (gt == std::string_view::npos ? text.size() : gt) - lt));
      at = gt == std::string_view::npos ? text.size() : gt;
      continue;
    }
    Tag tag = readTag(text.substr(lt + 1, gt - lt - 1));
    if (tag.kind == Tag::Open) {
      open.push_back(tag.color);
    } else if (tag.kind == Tag::Close && !open.empty()) {
      // A close tag pops one colour only; with an empty stack it falls to the branch below.
      open.pop_back();
    } else {
      put(text.substr(lt, gt + 1 - lt));  // not ours to read: shown as written
    }
    at = gt + 1;
  }
  return runs;
}

std::string stripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& run : parseRichText(text, Color(1))) out += run.text;
  return out;
}

}  // namespace eng
