/*
 * Finds a font file through fontconfig in one of two ways. Given families, it tries them in order
 * and takes the first match that is really of that family and covers the sample; given none, it
 * walks the installed fonts from best to worst and takes the first that covers it. Both ways
 * return a path of their own, so nothing of fontconfig's outlives the call.
 */
#include "platform/sdl/FontconfigFinder.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <memory>

namespace platform {

namespace {

// Fontconfig objects made here belong to the caller; these owners release them on the early
// returns too.
struct DestroyPattern {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, DestroyPattern>;
struct DestroyCharSet {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using CharSet = std::unique_ptr<FcCharSet, DestroyCharSet>;
struct DestroyFontSet {
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using FontSet = std::unique_ptr<FcFontSet, DestroyFontSet>;

// The code points of UTF-8 text (a broken sequence is skipped).
CharSet charSetOf(std::string_view text) {
  CharSet set(FcCharSetCreate());
  const auto* p = reinterpret_cast<const FcChar8*>(text.data());
  int left = int(text.size());
  while (left > 0) {
    FcChar32 cp = 0;
    int used = FcUtf8ToUcs4(p, &cp, left);
    // A sequence that does not decode gives no length to step over, so the walk ends and keeps the
    // characters found so far.
    if (used <= 0) break;
    FcCharSetAddChar(set.get(), cp);
    p += used;
    left -= used;
  }
  return set;
}

// The set stays the font's property and must not be destroyed here. An empty sample is covered by
// any font that has a character set.
bool covers(FcPattern* font, const FcCharSet* sample) {
  FcCharSet* has = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch) return false;
  return FcCharSetIsSubset(sample, has);
}

bool ofFamily(FcPattern* font, const FcPattern* wanted) {
  FcChar8* want = nullptr;
  if (FcPatternGetString(wanted, FC_FAMILY, 0, &want) != FcResultMatch) return true;  // only styles asked
  FcChar8* family = nullptr;
  // A font can carry several family names, for instance one per language, so each is compared,
  // ignoring case.
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(family), reinterpret_cast<const char*>(want)) == 0)
      return true;
  return false;
}

std::optional<std::filesystem::path> fileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace

std::optional<std::filesystem::path> findInstalledFont(const std::vector<std::string>& families,
                                                       std::string_view sample) {
  if (!FcInit()) return std::nullopt;
  CharSet wantedChars = charSetOf(sample);
  for (const std::string& family : families) {
    Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())));
    if (!wanted) continue;
    Pattern query(FcPatternDuplicate(wanted.get()));
    FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(nullptr, query.get(), &result));
    if (font && ofFamily(font.get(), wanted.get()) && covers(font.get(), wantedChars.get()))
      if (auto file = fileOf(font.get())) return file;
  }
  // Named families that all fail end the search; the general one below is for an empty list only.
  if (!families.empty()) return std::nullopt;

  Pattern query(FcPatternCreate());
  // The character set only steers the ordering, so each candidate is still checked with covers.
  FcPatternAddCharSet(query.get(), FC_CHARSET, wantedChars.get());
  FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
  FcDefaultSubstitute(query.get());
  FcResult result = FcResultNoMatch;
  // FcFalse keeps the list untrimmed. Trimming drops fonts that add no new characters to those
  // before them, and one of these may be the one that covers the whole sample.
  FontSet sorted(FcFontSort(nullptr, query.get(), FcFalse, nullptr, &result));
  if (!sorted) return std::nullopt;
  for (int i = 0; i < sorted->nfont; ++i)
    if (covers(sorted->fonts[i], wantedChars.get()))
      if (auto file = fileOf(sorted->fonts[i])) return file;
  return std::nullopt;
}

}  // namespace platform
