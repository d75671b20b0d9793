/*
 * Walks a document along a query, one segment at a time. The query is first split into segments;
 * then each segment is applied to every value the previous one left, and the results are gathered
 * for the next. A value that lacks the wanted member simply drops out, so a path that leads
 * nowhere ends in an empty list, while malformed query text throws before any walking starts.
 */
#include "JsonQuery.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace dumpcheck {

namespace {

using nlohmann::json;

struct Segment {
  std::string key;                      // member name or array index; empty with a selector alone
  std::optional<std::string> selector;  // TEXT of name[TEXT]
};

// A single pass keeps escapes from being read twice: "~01" becomes "~1", not "/".
std::string unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '~' && i + 1 < s.size() && (s[i + 1] == '0' || s[i + 1] == '1')) {
      out += s[i + 1] == '0' ? '~' : '/';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Splits at the slashes that are not inside brackets, so selectors may hold node paths.
std::vector<Segment> parse(std::string_view pointer) {
  // Without segments query() returns the document itself.
  if (pointer.empty()) return {};
  if (pointer.front() != '/')
    throw std::invalid_argument("a query starts with \"/\": " + std::string(pointer));
  std::vector<Segment> out;
  size_t i = 1;
  while (true) {
    Segment seg;
    std::string raw;
    while (i < pointer.size() && pointer[i] != '/' && pointer[i] != '[') raw += pointer[i++];
    seg.key = unescape(raw);
    if (i < pointer.size() && pointer[i] == '[') {
      // Counts brackets inside the selector: in "[Chair[1]]" the first ] only brings depth back to
      // 0 and the second one closes. The text is taken raw, with no ~ escapes resolved.
      int depth = 0;
      size_t start = ++i;
      while (i < pointer.size() && (pointer[i] != ']' || depth > 0)) {
        if (pointer[i] == '[') ++depth;
        if (pointer[i] == ']') --depth;
        ++i;
      }
      if (i >= pointer.size()) throw std::invalid_argument("unclosed [ in " + std::string(pointer));
      seg.selector = std::string(pointer.substr(start, i - start));
      ++i;  // the closing bracket
      if (i < pointer.size() && pointer[i] != '/')
        throw std::invalid_argument("expected / after ] in " + std::string(pointer));
    }
    out.push_back(std::move(seg));
    if (i >= pointer.size()) break;
    ++i;  // the slash
  }
  return out;
}

// The whole key must be digits that fit a size_t: "12" gives 12, while "1x", "-1" and an empty key
// give nothing.
std::optional<size_t> index(const std::string& key) {
  size_t n = 0;
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (key.empty() || ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return n;
}

void step(const json& value, const Segment& seg, bool last, std::vector<json>& out);

// Appends at most one element, the first in array order that matches by either member; elements
// that are not objects are skipped.
void select(const json& array, const std::string& text, std::vector<json>& out) {
  if (!array.is_array()) return;
  for (auto& e : array)
    if (e.is_object())
      for (const char* key : {"path", "type"})
        if (auto it = e.find(key); it != e.end() && it->is_string() && *it == text) {
          out.push_back(e);
          return;
        }
}

// Appends what one segment names in `value`, possibly nothing. A * with a selector, or a # that is
// not last or has one, is looked up as an ordinary key.
void step(const json& value, const Segment& seg, bool last, std::vector<json>& out) {
  const json* base = &value;
  // An empty key stays at the value itself, so "/[Main]" selects from a top-level array and a
  // trailing slash changes nothing.
  if (!seg.key.empty()) {
    if (seg.key == "*" && !seg.selector) {
      if (value.is_structured())
        for (auto& e : value) out.push_back(e);
      return;
    }
    if (seg.key == "#" && last && !seg.selector) {
      if (value.is_structured()) out.push_back(value.size());
      if (value.is_string()) out.push_back(value.get_ref<const std::string&>().size());
      return;
    }
    if (value.is_object()) {
      auto it = value.find(seg.key);
      if (it == value.end()) return;
      base = &*it;
    } else if (value.is_array()) {
      auto i = index(seg.key);
      if (!i || *i >= value.size()) return;
      base = &value[*i];
    } else {
      return;
    }
  }
  if (seg.selector)
    select(*base, *seg.selector, out);
  else
    out.push_back(*base);
}

}  // namespace

std::vector<json> query(const json& document, std::string_view pointer) {
  std::vector<json> current{document};
  auto segments = parse(pointer);
  for (size_t i = 0; i < segments.size(); ++i) {
    std::vector<json> next;
    for (auto& v : current) step(v, segments[i], i + 1 == segments.size(), next);
    current = std::move(next);
  }
  return current;
}

}  // namespace dumpcheck
