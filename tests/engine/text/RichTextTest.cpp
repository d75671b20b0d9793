/*
 * Checks the splitting of text with colour tags into runs of one colour, the stripping of those
 * tags, and the reading of a single colour value. The rule behind the cases is that a tag takes
 * effect only when it is well formed and known; otherwise its characters stay in the text as they
 * are.
 */
#include <gtest/gtest.h>

#include "engine/text/RichText.h"

namespace {

using eng::Color;
using eng::TextRun;
using Runs = std::vector<TextRun>;

// Differs from every colour used in the tags, so text that wrongly kept or lost the base colour
// shows up.
const Color kBase{0.1f, 0.2f, 0.3f, 1};
const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kClear{0, 0, 0, 0};

struct Case {
  const char* name;
  const char* text;
  Runs runs;
};

TEST(RichText, ParsesColourTags) {
  // Short forms double each digit: in #00f8 the alpha 8 becomes 0x88, or 136 of 255. A closing tag
  // returns to the enclosing colour, so "d" in the nested case is red again, not the base colour.
  const Case cases[] = {
      {"plain", "9:05", {{"9:05", kBase}}},
      {"empty", "", {}},
      {"the clock's hidden colon",
       "9<color=#00000000>:</color>05",
       {{"9", kBase}, {":", kClear}, {"05", kBase}}},
      {"six digits", "<color=#FF0000>red</color> rest", {{"red", kRed}, {" rest", kBase}}},
      {"alpha", "<color=#0000ff80>x</color>", {{"x", Color(0, 0, 1, 128 / 255.0f)}}},
      {"short forms",
       "<color=#0f0>g</color><color=#00f8>b</color>",
       {{"g", kGreen}, {"b", Color(0, 0, 1, 0x88 / 255.0f)}}},
      {"nested",
       "a<color=#ff0000>b<color=#00ff00>c</color>d</color>e",
       {{"a", kBase}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", kBase}}},
      {"names, quotes and case",
       "<COLOR=\"blue\">b</Color><color='#FF0000'>r</color>",
       {{"b", kBlue}, {"r", kRed}}},
      {"one colour twice merges", "<color=#ff0000>a</color><color=#ff0000>b</color>", {{"ab", kRed}}},
      {"tags alone", "<color=#ff0000></color>", {}},
      {"unterminated colour runs to the end", "x<color=#ff0000>yz", {{"x", kBase}, {"yz", kRed}}},
      {"unterminated tag is text", "a<color=#ff0000", {{"a<color=#ff0000", kBase}}},
      {"a second '<' before '>'", "1<2<color=#ff0000>x</color>", {{"1<2", kBase}, {"x", kRed}}},
      {"unknown tag is text", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
      {"stray close is text", "x</color>y", {{"x</color>y", kBase}}},
      {"bad colour is text", "<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase}}},
      {"comparison signs", "a < b > c", {{"a < b > c", kBase}}},
      {"Chinese", "你<color=#ff0000>好</color>", {{"你", kBase}, {"好", kRed}}},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::parseRichText(c.text, kBase), c.runs) << c.name;
}

TEST(RichText, StripKeepsWhatIsShown) {
  EXPECT_EQ(eng::stripRichText("9<color=#00000000>:</color>05"), "9:05");
  // Strips just what the parser treats as a tag: an unknown tag and a stray close remain, as they
  // do in the runs.
  EXPECT_EQ(eng::stripRichText("<b>x</b></color>"), "<b>x</b></color>");
}

TEST(RichText, ReadsTagColours) {
  EXPECT_EQ(eng::parseTagColor("#FFA500"), Color(1, 165 / 255.0f, 0, 1));
  EXPECT_EQ(eng::parseTagColor("orange"), eng::parseTagColor("#ffa500"));
  // Lengths other than 3, 4, 6 or 8 digits are refused. Quotes are refused here too, although a
  // quoted colour works inside a tag.
  for (const char* bad : {"", "#", "#12", "#12345", "#1234567", "#GG0000", "notacolour", "\"#ff0000"})
    EXPECT_FALSE(eng::parseTagColor(bad)) << bad;
}

}  // namespace
