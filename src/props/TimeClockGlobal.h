#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/io/Device.h"
#include "foundation/MonoSingleton.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The ticking heart of every clock in the house: once a second it tells the clock faces the device's
// time of day. It also keeps the talking clocks' word clips, loaded once for all of them.
class TimeClockGlobal : public MonoSingleton<TimeClockGlobal> {
  ENG_COMPONENT(TimeClockGlobal, MonoSingleton<TimeClockGlobal>)

 public:
  eng::Event<eng::LocalTime> updateTime;  // raised with the new time whenever the second changes
  // Second of the day last announced; -1 before the first announcement, so the first frame announces.
  int lastDateTime = -1;
  // Every clip of the folder "time" by name ("sd_dian", "en_sd_now"); empty until a talking clock asks.
  std::map<std::string, std::shared_ptr<const eng::AudioClip>> audioClips;

  static void describe(eng::FieldTable<TimeClockGlobal>& t);

  // The device's time of day now.
  eng::LocalTime Now();
  // Loads the word clips once; later calls keep what was loaded.
  void LoadClips();
  // The clip of a word in a language, or null when there is none.
  std::shared_ptr<const eng::AudioClip> ClipOf(const std::string& clipName) const;

 protected:
  void onUpdate() override;

 private:
  bool clipsLoaded_ = false;
};

}  // namespace game
