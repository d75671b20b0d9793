#include "props/TimeClockGlobal.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/resource/ResourceCodec.h"

namespace game {

ENG_REGISTER_COMPONENT(TimeClockGlobal)

namespace {
int SecondOfDay(const eng::LocalTime& t) { return (t.hours * 60 + t.minutes) * 60 + t.seconds; }
}  // namespace

void TimeClockGlobal::describe(eng::FieldTable<TimeClockGlobal>& t) {
  t.field("updateTime", &TimeClockGlobal::updateTime)
      .field("lastDateTime", &TimeClockGlobal::lastDateTime)
      .field("audioClips", &TimeClockGlobal::audioClips);
}

eng::LocalTime TimeClockGlobal::Now() { return runtime().device().now(); }

void TimeClockGlobal::onUpdate() {
  // A change of second rather than "a second later": a device clock set back (or a new day) still
  // ticks the faces at once.
  eng::LocalTime now = Now();
  if (SecondOfDay(now) == lastDateTime) return;
  lastDateTime = SecondOfDay(now);
  updateTime.invoke(now);
}

void TimeClockGlobal::LoadClips() {
  if (clipsLoaded_) return;
  clipsLoaded_ = true;
  for (auto& clip : runtime().audio().loadClips("time")) audioClips[clip->name] = clip;
  runtime().log().debug("time clips: " + std::to_string(audioClips.size()));
}

std::shared_ptr<const eng::AudioClip> TimeClockGlobal::ClipOf(const std::string& clipName) const {
  auto it = audioClips.find(clipName);
  return it == audioClips.end() ? nullptr : it->second;
}

}  // namespace game
