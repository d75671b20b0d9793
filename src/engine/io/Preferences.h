#pragma once
// STUB (to be replaced by the preferences implementation): key to string/number, one JSON file.
#include <string>
namespace eng {
class Log;
class Preferences {
 public:
  Preferences(Log& log, std::string dataDir) : log_(log), dataDir_(std::move(dataDir)) {}
  ~Preferences();

 private:
  Log& log_;
  std::string dataDir_;
};
}  // namespace eng
