#pragma once
#include <deque>
#include <string>
#include <string_view>

namespace eng {

// Debug lines of the game. Kept (and echoed to stderr) only while enabled; the game switches the log off
// at start unless the harness asks for it. Errors are always echoed.
class Log {
 public:
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  void setEcho(bool on) { echo_ = on; }
  void debug(std::string_view line);
  void error(std::string_view line);
  // The most recent lines, oldest first.
  const std::deque<std::string>& recent() const { return recent_; }

 private:
  void keep(std::string_view line);
  bool enabled_ = true;
  bool echo_ = false;
  std::deque<std::string> recent_;
};

}  // namespace eng
