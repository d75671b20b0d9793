#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace eng {

// Whether two objects of N bytes hold the same bits. The cache checks of the colliders run once per
// collider per query, so this compiles to a few word compares with one branch. Floats compared this
// way treat -0 and 0 as different, which only costs a needless rebuild.
template <size_t N>
bool sameBits(const void* a, const void* b) {
  static_assert(N % 4 == 0);
  const char* p = static_cast<const char*>(a);
  const char* q = static_cast<const char*>(b);
  uint64_t diff = 0;
  size_t i = 0;
  for (; i + 8 <= N; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, p + i, 8);
    std::memcpy(&y, q + i, 8);
    diff |= x ^ y;
  }
  if (i < N) {
    uint32_t x, y;
    std::memcpy(&x, p + i, 4);
    std::memcpy(&y, q + i, 4);
    diff |= x ^ y;
  }
  return diff == 0;
}

}  // namespace eng
