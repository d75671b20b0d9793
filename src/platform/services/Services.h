#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Log;
}

namespace platform {

// The outside services the game asks for (adverts, the store-rating prompt, analytics), played by
// local stand-ins: nothing is shown, nothing goes over the network. Each request writes one debug
// line and is remembered, so that scripted runs and tests can see what the game asked for.
class Services {
 public:
  explicit Services(eng::Log& log) : log_(log) {}

  // An interstitial advert: none is shown, and `done` runs exactly once, at once.
  void ShowInterstitial(std::function<void()> done);
  // The splash advert shown as the game opens: none is shown, and `done` runs exactly once, at once.
  void ShowSplash(std::function<void()> done);
  // The privacy-consent step: nothing to ask here; returns at once.
  void StartPrivacyConsent();
  // The store-rating prompt: returns at once.
  void ShowRatingPrompt();
  // Analytics: an event, the start and the end of a timed visit of a level. They return at once.
  void LogEvent(std::string_view name);
  void StartLevel(std::string_view level);
  void FinishLevel(std::string_view level);

  // What was asked, oldest first: "splash", "consent", "interstitial", "rating", "event:<name>",
  // "level start:<level>", "level end:<level>".
  const std::vector<std::string>& requests() const { return requests_; }
  int interstitialCount() const { return count("interstitial"); }
  int ratingPromptCount() const { return count("rating"); }

 private:
  void note(std::string request);
  int count(std::string_view request) const;

  eng::Log& log_;
  std::vector<std::string> requests_;
};

}  // namespace platform
