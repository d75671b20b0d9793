#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

namespace eng {

namespace {

// Ideographs, kana, Hangul, CJK punctuation and full-width forms: text that breaks between characters.
bool breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Marks that may not start a line.
bool closesPhrase(char32_t c) {
  static constexpr char32_t kClosing[] = {U'，', U'。', U'、', U'！', U'？', U'：', U'；', U'）',
                                          U'」', U'』', U'》', U'〉', U'】', U'…',  U'～', U',',
                                          U'.',  U'!',  U'?',  U':',  U';',  U')',  U']',  U'}'};
  for (char32_t k : kClosing)
    if (k == c) return true;
  return false;
}

// A character of the text with the run it belongs to.
struct Glyph {
  char32_t cp;
  size_t run;
  std::string utf8;
};

// The smallest piece a line is built of: a word with the spaces after it, or one CJK character.
struct Unit {
  std::vector<Glyph> glyphs;
  size_t trailingSpaces = 0;  // how many of the last glyphs are spaces (dropped at a line's end)
  bool hardBreakAfter = false;
};

class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, const MeasureText& measure)
      : runs_(runs), measure_(measure) {}

  // The first `count` glyphs as pieces of one colour each, with their width.
  TextLine line(const std::vector<Glyph>& glyphs, size_t count) const {
    TextLine out;
    size_t pieceRun = 0;
    for (size_t i = 0; i < count; ++i) {
      const Glyph& g = glyphs[i];
      if (out.pieces.empty() || pieceRun != g.run) {
        out.pieces.push_back({"", runs_[g.run].color});
        pieceRun = g.run;
      }
      out.pieces.back().text += g.utf8;
    }
    std::string whole;
    for (const TextRun& p : out.pieces) whole += p.text;
    out.width = measure_(whole);
    return out;
  }
  float width(const std::vector<Glyph>& glyphs, size_t count) const { return line(glyphs, count).width; }

 private:
  const std::vector<TextRun>& runs_;
  const MeasureText& measure_;
};

std::vector<Unit> splitUnits(const std::vector<TextRun>& runs) {
  std::vector<Unit> units(1);
  auto closeUnit = [&] {
    if (!units.back().glyphs.empty() || units.back().hardBreakAfter) units.emplace_back();
  };
  char32_t previous = 0;
  for (size_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    for (size_t at = 0; at < text.size();) {
      utf8::Decoded d = utf8::decode(text, at);
      Glyph g{d.codePoint, r, std::string(text.substr(at, d.length))};
      at += d.length;
      if (g.cp == '\r') continue;
      if (g.cp == '\n') {
        units.back().hardBreakAfter = true;
        closeUnit();
        previous = 0;
        continue;
      }
      bool space = g.cp == ' ' || g.cp == '\t';
      Unit& u = units.back();
      if (space) {
        if (g.cp == '\t') g.utf8 = " ";
        u.glyphs.push_back(std::move(g));
        ++u.trailingSpaces;
        previous = ' ';
        continue;
      }
      // A new unit starts after spaces, and around characters that break anywhere (unless this one
      // closes a phrase and must stay with what comes before it).
      bool cjkBoundary = (breaksAnywhere(g.cp) || breaksAnywhere(previous)) && !closesPhrase(g.cp);
      if (!u.glyphs.empty() && (u.trailingSpaces > 0 || cjkBoundary)) closeUnit();
      units.back().glyphs.push_back(std::move(g));
      units.back().trailingSpaces = 0;
      previous = units.back().glyphs.back().cp;
    }
  }
  if (units.back().glyphs.empty() && !units.back().hardBreakAfter && units.size() > 1) units.pop_back();
  return units;
}

}  // namespace

std::vector<TextLine> layoutText(const std::vector<TextRun>& runs, float maxWidth,
                                 const MeasureText& measure) {
  std::vector<TextLine> lines;
  if (runs.empty()) return lines;
  LineBuilder builder(runs, measure);
  std::vector<Unit> units = splitUnits(runs);

  std::vector<Glyph> current;  // the line being filled
  size_t currentTrailing = 0;  // spaces at its end
  auto finish = [&] {
    lines.push_back(builder.line(current, current.size() - currentTrailing));
    current.clear();
    currentTrailing = 0;
  };

  for (const Unit& unit : units) {
    std::vector<Glyph> glyphs = unit.glyphs;
    while (!glyphs.empty()) {
      size_t ink = glyphs.size() - unit.trailingSpaces;
      std::vector<Glyph> trial = current;
      trial.insert(trial.end(), glyphs.begin(), glyphs.begin() + ink);
      if (maxWidth <= 0 || builder.width(trial, trial.size()) <= maxWidth || ink == 0) {
        current.insert(current.end(), glyphs.begin(), glyphs.end());
        currentTrailing = unit.trailingSpaces;
        break;
      }
      if (!current.empty()) {  // the word goes to the next line
        finish();
        continue;
      }
      // A word wider than a whole line: as many characters as fit (at least one) stay on this one.
      size_t fit = 1;
      while (fit < ink && builder.width(glyphs, fit + 1) <= maxWidth) ++fit;
      current.assign(glyphs.begin(), glyphs.begin() + fit);
      currentTrailing = 0;
      glyphs.erase(glyphs.begin(), glyphs.begin() + fit);
      if (glyphs.size() > unit.trailingSpaces) {
        finish();
      } else {
        current.insert(current.end(), glyphs.begin(), glyphs.end());
        currentTrailing = unit.trailingSpaces;
        glyphs.clear();
      }
    }
    if (unit.hardBreakAfter) finish();
  }
  if (!current.empty() || lines.empty() || (!units.empty() && units.back().hardBreakAfter)) finish();
  return lines;
}

}  // namespace eng
