/*
 * Answers what the game asks about screen, language and time of day. Each answer takes an explicit
 * setting first, then a supplied source or the system, and a default where there is one. Language
 * and time are worked out anew on every call, so a changed setting shows at the next one.
 */
#include "engine/io/Device.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace eng {

namespace {

// Locale names that say nothing about a language ("C", "POSIX", "C.UTF-8").
bool namesNoLanguage(std::string_view locale) {
  // Cuts off the encoding and modifier, so "C.UTF-8" is tested as "C"; a name with neither stays
  // whole.
  std::string_view base = locale.substr(0, locale.find_first_of(".@"));
  return base.empty() || base == "C" || base == "POSIX";
}

}  // namespace

Rect Device::safeArea() const {
  if (safeArea_) return *safeArea_;
  return {0, 0, static_cast<float>(screenSize_.x), static_cast<float>(screenSize_.y)};
}

std::string Device::languageOfLocale(std::string_view locale) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  bool chinese = locale.size() >= 2 && lower(locale[0]) == 'z' && lower(locale[1]) == 'h';
  return chinese ? "zh" : "en";
}

std::optional<std::string> Device::readEnvironment(const char* name) const {
  if (environment_) return environment_(name);
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}

std::string Device::language() const {
  if (!languageOverride_.empty()) return languageOfLocale(languageOverride_);

  // The order gettext uses. LANGUAGE is a list ("zh_CN:en"); its first entry is the preferred one.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::optional<std::string> value = readEnvironment(name);
    if (!value) continue;
    // Without a colon, find gives npos and the whole value is kept. An entry such as "C" falls
    // through to the next variable.
    std::string_view first = std::string_view(*value).substr(0, value->find(':'));
    if (!namesNoLanguage(first)) return languageOfLocale(first);
  }

  if (localeSource_)
    for (const std::string& locale : localeSource_())
      if (!namesNoLanguage(locale)) return languageOfLocale(locale);
  return "en";
}

LocalTime Device::now() const {
  if (fixedTime_) return *fixedTime_;
  if (clockSource_) return clockSource_();
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalTime Device::after(LocalTime start, double seconds) {
  constexpr int64_t kDay = 24 * 60 * 60;
  int64_t s =
      (start.hours * 60 + start.minutes) * 60 + start.seconds + static_cast<int64_t>(std::floor(seconds));
  // In C++ the remainder of a negative number is not positive, so a day is added before the second
  // %: 20 seconds before 00:00:10 gives -10, then 86390, which is 23:59:50.
  s = ((s % kDay) + kDay) % kDay;
  return {static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60)};
}

}  // namespace eng
