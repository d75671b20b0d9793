/*
 * Checks the breaking of coloured runs into lines no wider than a limit, and the UTF-8 decoding
 * that the measuring function here relies on. Layout gets its widths from a callback, so a fixed
 * 10 units per character replaces a real font and the expected breaks can be counted by hand.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

using eng::Color;
using eng::TextRun;

// Every character is 10 units wide.
float tenEach(std::string_view s) { return 10.0f * float(eng::utf8::toCodePoints(s).size()); }

// Joins the pieces of each line, so the wrapping cases compare text alone and ignore where colours
// change.
std::vector<std::string> lineTexts(const std::vector<eng::TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    for (const auto& p : l.pieces) s += p.text;
    out.push_back(s);
  }
  return out;
}

struct Case {
  const char* name;
  const char* text;
  float maxWidth;
  std::vector<std::string> lines;
};

TEST(TextLayout, BreaksLines) {
  using L = std::vector<std::string>;
  // A width of 0 means no limit, and a line exactly as wide as the limit fits: at 60, "ccc dd"
  // fills its line with six characters. At 20, "你好" would fit, but the comma may not open the next
  // line, so "好" moves down with it.
  const Case cases[] = {
      {"no limit", "hello world", 0, L{"hello world"}},
      {"fits", "hello world", 110, L{"hello world"}},
      {"at a space, which is dropped", "hello world", 60, L{"hello", "world"}},
      {"several words a line", "a bb ccc dd e", 60, L{"a bb", "ccc dd", "e"}},
      {"line breaks", "a\nb", 0, L{"a", "b"}},
      {"a closing break leaves an empty line", "a\n", 0, L{"a", ""}},
      {"blank lines", "a\n\nb", 0, L{"a", "", "b"}},
      {"a long word is cut", "abcdefgh", 30, L{"abc", "def", "gh"}},
      {"Chinese breaks anywhere", "你好世界你好", 40, L{"你好世界", "你好"}},
      {"closing punctuation stays on its line", "你好，世界", 20, L{"你", "好，", "世界"}},
      {"Chinese after Latin", "ab你好", 30, L{"ab你", "好"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lineTexts(eng::layoutText({{c.text, Color(1)}}, c.maxWidth, tenEach)), c.lines) << c.name;
}

TEST(TextLayout, KeepsColoursAndMeasuresLines) {
  const Color red(1, 0, 0, 1), blue(0, 0, 1, 1);
  // The colour changes inside the word "cd", which must not become a place to break.
  auto lines = eng::layoutText({{"ab c", red}, {"d ef", blue}}, 30, tenEach);
  ASSERT_EQ(lineTexts(lines), (std::vector<std::string>{"ab", "cd", "ef"}));
  EXPECT_EQ(lines[0].pieces, (std::vector<TextRun>{{"ab", red}}));
  EXPECT_EQ(lines[1].pieces, (std::vector<TextRun>{{"c", red}, {"d", blue}}));
  EXPECT_EQ(lines[2].pieces, (std::vector<TextRun>{{"ef", blue}}));
  // Two characters of 10 each: the space dropped at the break is not counted in the width.
  EXPECT_FLOAT_EQ(lines[1].width, 20);
  EXPECT_TRUE(eng::layoutText({}, 100, tenEach).empty());
}

TEST(Utf8, DecodesAndSurvivesDamage) {
  EXPECT_EQ(eng::utf8::toCodePoints("a你😀"), (std::u32string{U'a', U'你', U'😀'}));
  // A lone continuation byte, a cut sequence and an overlong form each read as one replacement.
  EXPECT_EQ(eng::utf8::toCodePoints("\x80x\xE4\xBD"), (std::u32string{0xFFFD, U'x', 0xFFFD, 0xFFFD}));
  // Each of the two bytes gives its own replacement, as do the two bytes of the cut sequence
  // above.
  EXPECT_EQ(eng::utf8::toCodePoints("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));
  std::string s;
  // These characters take one, two, three and four bytes, so every encoded length is written once.
  for (char32_t c : {U'a', U'é', U'你', U'😀'}) eng::utf8::append(s, c);
  EXPECT_EQ(s, "aé你😀");
}

}  // namespace
