// The clothes layout reader: any text gives sound outfits and one problem line per outfit left out,
// never an exception; what it keeps reads back the same once written.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "FuzzExpect.h"
#include "dressup/ClothesData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  game::ClothesDataRead read;
  // Malformed input has to come back as problems, so an exception of any kind is a fault; fault
  // aborts, and the checks below run only on a finished read.
  try {
    read = game::ReadClothesData(text);
  } catch (const std::exception& e) {
    fuzz::fault(std::string("the clothes layout reader threw: ") + e.what());
  }
  for (const std::string& problem : read.problems)
    fuzz::expect(problem.rfind("ClothesData: ", 0) == 0,
                 "a problem that does not say what it is about: " + problem);
  // An unreadable text must keep no outfits and give at least one reason, while a readable one may
  // still list problems next to the outfits it kept.
  fuzz::expect(read.readable || read.data.AllClothesData.empty(), "outfits kept from an unreadable text");
  fuzz::expect(read.readable || !read.problems.empty(), "an unreadable text without a reason");
  for (const auto& [name, outfit] : read.data.AllClothesData) {
    // Only the number of pieces is checked, not which ones they are.
    fuzz::expect(outfit.clothesPosDic.size() == 6, "an outfit kept without all six pieces: " + name);
    for (const auto& [piece, p] : outfit.clothesPosDic)
      fuzz::expect(std::isfinite(p.clothesPos.x) && std::isfinite(p.clothesPos.y),
                   "a place that is no number: " + name);
  }
  // Writing what was kept and reading it again must give equal data and no problems, even when the
  // first read had left outfits out.
  try {
    game::ClothesDataRead again = game::ReadClothesData(game::WriteClothesData(read.data));
    fuzz::expect(again.problems.empty() && again.data == read.data, "the layout reads back differently");
  } catch (const std::exception& e) {
    fuzz::fault(std::string("the written layout cannot be read back: ") + e.what());
  }
  return 0;
}
