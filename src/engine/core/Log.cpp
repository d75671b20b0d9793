/*
 * Keeps the latest lines in a bounded queue and writes to stderr, with warnings passed on as
 * errors.
 */
#include "engine/core/Log.h"

#include <iostream>

namespace eng {

namespace {
constexpr size_t kRecentLines = 200;
}

void Log::keep(std::string_view line) {
  recent_.emplace_back(line);
  if (recent_.size() > kRecentLines) recent_.pop_front();
}

void Log::debug(std::string_view line) {
  if (!enabled_) return;
  keep(line);
  if (echo_) std::cerr << line << '\n';
}

void Log::error(std::string_view line) {
  keep(line);
  std::cerr << line << '\n';
}

void Log::warning(std::string_view line) {
  // The set refuses a line it already holds, so a repeat stops here.
  if (!warned_.emplace(line).second) return;
  error("warning: " + std::string(line));
}

}  // namespace eng
