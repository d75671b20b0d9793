#pragma once
#include <cstdio>
#include <cstdlib>
#include <string_view>

// A reader under fuzzing may refuse its input only with its own error type and a message that says
// where; anything else that escapes is a fault, reported by aborting so that libFuzzer keeps the input.
namespace fuzz {

[[noreturn]] inline void fault(std::string_view what) {
  std::fprintf(stderr, "fuzz fault: %.*s\n", int(what.size()), what.data());
  std::abort();
}

inline void expect(bool holds, std::string_view what) {
  if (!holds) fault(what);
}

}  // namespace fuzz
