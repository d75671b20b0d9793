#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::utf8 {

// The code point starting at text[at], and how many bytes it takes. A malformed sequence reads as one
// U+FFFD of one byte, so walking a damaged string always moves on.
struct Decoded {
  char32_t codePoint;
  size_t length;
};
Decoded decode(std::string_view text, size_t at);

// Every code point of the text, in order.
std::u32string toCodePoints(std::string_view text);

// Appends the UTF-8 form of a code point (U+FFFD for one outside Unicode or a surrogate).
void append(std::string& out, char32_t codePoint);

}  // namespace eng::utf8
