/*
 * Writes the time into a text renderer and makes its colon blink. Each updateTime event shows the
 * colon and starts a routine that swaps in the same time with a transparent colon. The
 * subscription lasts from onEnable to onDisable, with listening_ as its token.
 */
#include "props/TimeClockItem.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "foundation/RoutineUtils.h"
#include "props/TimeClockGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(TimeClockItem)

namespace {
// Runs on the shared routine host, so a face disabled in between is simply not found again.
eng::Routine HideColonLater(eng::Ref<eng::TextRenderer> text, std::string hidden) {
  co_await eng::WaitSeconds{TimeClockItem::kColonSeconds};
  if (eng::TextRenderer* t = text.live()) t->text = hidden;
}
}  // namespace

void TimeClockItem::describe(eng::FieldTable<TimeClockItem>& t) {
  t.field("textMesh", &TimeClockItem::textMesh)
      .field("isInit", &TimeClockItem::isInit)
      .method("UpdateTime", &TimeClockItem::UpdateTime);
}

std::string TimeClockItem::FaceText(eng::LocalTime t, bool colonShown) {
  char minutes[8];
  // Minutes are padded to two digits, so 5 gives "05"; hours are not padded.
  std::snprintf(minutes, sizeof minutes, "%02d", t.minutes);
  return std::to_string(t.hours) + (colonShown ? ":" : "<color=#00000000>:</color>") + minutes;
}

void TimeClockItem::onEnable() {
  if (!isInit) {
    textMesh = getComponent<eng::TextRenderer>();
    isInit = true;
  }
  TimeClockGlobal& clock = TimeClockGlobal::Instance(runtime());
  // The face starts with its colon hidden, and the next tick brings up the first visible one.
  if (eng::TextRenderer* t = textMesh.live()) t->text = FaceText(clock.Now(), false);
  listening_ = clock.updateTime.add(*this, [this](eng::LocalTime t) { UpdateTime(t); });
}

void TimeClockItem::onDisable() {
  if (TimeClockGlobal* clock = TimeClockGlobal::Existing(runtime())) clock->updateTime.remove(listening_);
  listening_ = {};
}

void TimeClockItem::UpdateTime(eng::LocalTime t) {
  eng::TextRenderer* text = textMesh.live();
  if (!text) return;
  text->text = FaceText(t, true);
  // The hidden text is built from this tick's time, so the digits do not change when the colon
  // goes.
  RoutineUtils::StartRoutine_z(runtime(), HideColonLater(textMesh, FaceText(t, false)));
}

}  // namespace game
