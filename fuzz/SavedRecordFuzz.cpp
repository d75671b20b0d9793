// The saved-record reader: the preferences text "data" as the game reads it on start.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FuzzExpect.h"
#include "scenes/MyDataInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  game::MyDataInfo record;
  try {
    record = game::MyDataInfo::fromJsonText(text);
  } catch (const std::invalid_argument& e) {
    // "furnitureDatas.Floor1: expected an array": the place, then the reason.
    fuzz::expect(std::string_view(e.what()).find(": ") != std::string_view::npos, e.what());
    return 0;
  } catch (const std::exception& e) {
    fuzz::fault(std::string("unexpected exception: ") + e.what());
  }
  // A record that was read is saved on close and read on the next start: it must come back the same.
  std::string saved = record.toJsonText();
  try {
    fuzz::expect(game::MyDataInfo::fromJsonText(saved) == record, "the saved record reads back differently");
  } catch (const std::exception& e) {
    fuzz::fault(std::string("the saved record cannot be read back (") + e.what() + "): " + saved);
  }
  return 0;
}
