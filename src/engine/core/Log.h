#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>

namespace eng {

// Debug lines of the game. Kept (and echoed to stderr) only while enabled; the game switches the log off
// at start unless the harness asks for it. Errors and warnings are always kept and echoed.
class Log {
 public:
  void setEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  void setEcho(bool on) { echo_ = on; }
  void debug(std::string_view line);
  void error(std::string_view line);
  // Something the game plays on without, such as a content file it cannot read: said once per line
  // however often it is met, prefixed "warning: ".
  void warning(std::string_view line);
  // The most recent lines, oldest first.
  const std::deque<std::string>& recent() const { return recent_; }

 private:
  void keep(std::string_view line);
  bool enabled_ = true;
  bool echo_ = false;
  std::deque<std::string> recent_;
  std::unordered_set<std::string> warned_;
};

}  // namespace eng
