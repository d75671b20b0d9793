// The saved-record readers: the preferences text "data" as the game reads it on start (member by member,
// keeping what is sound) and as the strict reader takes it.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzExpect.h"
#include "scenes/MyDataInfo.h"

namespace {

// A record that was read is saved on close and read on the next start: it must come back the same.
void expectReadsBack(const game::MyDataInfo& record) {
  std::string saved = record.toJsonText();
  try {
    fuzz::expect(game::MyDataInfo::fromJsonText(saved) == record, "the saved record reads back differently");
  } catch (const std::exception& e) {
    fuzz::fault(std::string("the saved record cannot be read back (") + e.what() + "): " + saved);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);

  game::MyDataInfo::Salvage salvaged;
  try {
    salvaged = game::MyDataInfo::salvageText(text);
  } catch (const std::exception& e) {
    fuzz::fault(std::string("the member-by-member reader threw: ") + e.what());
  }
  for (const std::string& problem : salvaged.problems)
    fuzz::expect(problem.find(": ") != std::string::npos, "a problem that does not say where: " + problem);
  fuzz::expect(salvaged.readable || salvaged.dropped.empty(), "an unreadable text with parts left out");
  fuzz::expect(salvaged.dropped.size() <= salvaged.problems.size(), "a part left out without a reason");
  fuzz::expect(salvaged.readable || !salvaged.whole(), "an unreadable text read whole");
  if (salvaged.readable) expectReadsBack(salvaged.info);

  game::MyDataInfo record;
  try {
    record = game::MyDataInfo::fromJsonText(text);
  } catch (const std::invalid_argument& e) {
    // "furnitureDatas.Floor1: expected an array": the place, then the reason.
    fuzz::expect(std::string_view(e.what()).find(": ") != std::string_view::npos, e.what());
    fuzz::expect(!salvaged.whole(), "the strict reader refused a text read whole member by member");
    return 0;
  } catch (const std::exception& e) {
    fuzz::fault(std::string("unexpected exception: ") + e.what());
  }
  fuzz::expect(salvaged.whole() && salvaged.info == record, "the two readers disagree on a sound text");
  expectReadsBack(record);
  return 0;
}
