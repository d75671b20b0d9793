/*
 * Turns a request into a text that note() logs and appends to requests_, where count() later looks
 * it up; the two advert calls then run their callback before they return.
 */
#include "platform/services/Services.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace platform {

void Services::note(std::string request) {
  log_.debug("services: " + request);
  requests_.push_back(std::move(request));
}

// Whole strings are compared, so "event:rating" does not count as "rating".
int Services::count(std::string_view request) const {
  return static_cast<int>(std::count(requests_.begin(), requests_.end(), request));
}

void Services::ShowInterstitial(std::function<void()> done) {
  // Noted first, so whatever done() requests is listed after it.
  note("interstitial");
  if (done) done();
}

void Services::ShowSplash(std::function<void()> done) {
  note("splash");
  if (done) done();
}

void Services::StartPrivacyConsent() { note("consent"); }

void Services::ShowRatingPrompt() { note("rating"); }

void Services::LogEvent(std::string_view name) { note("event:" + std::string(name)); }

void Services::StartLevel(std::string_view level) { note("level start:" + std::string(level)); }

void Services::FinishLevel(std::string_view level) { note("level end:" + std::string(level)); }

}  // namespace platform
