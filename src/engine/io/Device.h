#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace eng {

enum class Orientation { Landscape, Portrait };
enum class DeviceType { Phone, Tablet, Desktop };

// A time of day on the device's local clock.
struct LocalTime {
  int hours = 0;    // 0..23
  int minutes = 0;  // 0..59
  int seconds = 0;  // 0..59 (60 on a leap second)
  friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

// What the game knows of the device it runs on. Backends fill it in at start (screen, device type,
// preferred locales); the command line may force the language. The device keys and how long they are
// held live in Input.
class Device {
 public:
  // Reads an environment variable; nothing when it is unset.
  using EnvironmentReader = std::function<std::optional<std::string>(const char* name)>;
  // The user's preferred locales, most preferred first ("zh_CN", "en-US", ...).
  using LocaleSource = std::function<std::vector<std::string>()>;

  Device() = default;

  // ---- screen
  // In pixels; 1920x1080 until a backend says otherwise.
  glm::ivec2 screenSize() const { return screenSize_; }
  void setScreenSize(glm::ivec2 size) { screenSize_ = size; }
  // The part of the screen clear of notches and rounded corners, in pixels (origin bottom-left); the
  // whole screen unless set.
  Rect safeArea() const;
  void setSafeArea(Rect area) { safeArea_ = area; }
  void clearSafeArea() { safeArea_.reset(); }
  // Portrait when the screen is taller than wide.
  Orientation orientation() const {
    return screenSize_.y > screenSize_.x ? Orientation::Portrait : Orientation::Landscape;
  }

  // ---- kind of device (desktop unless a backend says otherwise)
  DeviceType deviceType() const { return deviceType_; }
  void setDeviceType(DeviceType type) { deviceType_ = type; }

  // ---- language: "zh" or "en"
  // Decided by, in order: the override (the command line), the environment (LANGUAGE, LC_ALL,
  // LC_MESSAGES, LANG), the locale source (a backend's preferred locales); a Chinese locale gives "zh",
  // any other "en", and "en" when none of them names a language.
  std::string language() const;
  bool isChinese() const { return language() == "zh"; }
  // Any text starting with "zh" forces Chinese, any other forces English; empty removes the override.
  void setLanguageOverride(std::string language) { languageOverride_ = std::move(language); }
  void setLocaleSource(LocaleSource source) { localeSource_ = std::move(source); }
  // Replaces getenv, for tests.
  void setEnvironmentReader(EnvironmentReader reader) { environment_ = std::move(reader); }

  // ---- local clock
  // The fixed time when set, else the clock source's time when set, else the system's local time.
  LocalTime now() const;
  // Stops the clock at a time of day, for tests; nothing makes it run again.
  void setFixedTime(std::optional<LocalTime> time) { fixedTime_ = time; }
  // Where the time of day comes from instead of the system clock (a clock set by the command line that
  // runs with the game's time); null goes back to the system clock.
  using ClockSource = std::function<LocalTime()>;
  void setClockSource(ClockSource source) { clockSource_ = std::move(source); }
  // The time of day `seconds` after `start`, wrapping at midnight.
  static LocalTime after(LocalTime start, double seconds);

  // "zh" for a locale name that starts with "zh" in any case (zh, zh_CN.UTF-8, zh-Hant-TW, ...), else "en".
  static std::string languageOfLocale(std::string_view locale);

 private:
  std::optional<std::string> readEnvironment(const char* name) const;

  glm::ivec2 screenSize_{1920, 1080};
  std::optional<Rect> safeArea_;
  DeviceType deviceType_ = DeviceType::Desktop;
  std::string languageOverride_;
  LocaleSource localeSource_;
  EnvironmentReader environment_;
  std::optional<LocalTime> fixedTime_;
  ClockSource clockSource_;
};

}  // namespace eng
