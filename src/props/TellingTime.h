#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "input/MyCollButton.h"

namespace game {

// A talking clock: a tap says the device's time aloud, one recorded word after another, in the
// device's language: Mandarin on a 24-hour clock ("现在是 八 点 零 分"), English on a 12-hour clock with
// "a m" or "p m". The words are clips of the folder "time" ("time/sd_" + word, "time/en_sd_" + word),
// loaded once for every talking clock (TimeClockGlobal). A tap while it speaks does nothing; the start
// of a scene switch silences it.
class TellingTime : public MyCollButton {
  ENG_COMPONENT(TellingTime, MyCollButton)

 public:
  bool isFinished = true;              // no sentence is being spoken
  std::string nowWord;                 // the word being said; "" while silent
  std::vector<std::string> saidWords;  // the words of the last sentence that began to play, in order

  static void describe(eng::FieldTable<TellingTime>& t);

  // The words of the sentence for a time (hour 0..23, minute 0..59).
  static std::vector<std::string> SpeakTime(int hour, int minute, bool iszh);
  // The words of a number from 0 to 59.
  static std::vector<std::string> GetSayNumber(bool iszh, int number);
  // The clip name of a word: "sd_" + word in Chinese, "en_sd_" + word in English.
  static std::string ClipName(const std::string& word, bool iszh);

  // Starts saying the time unless a sentence is under way.
  void TellTime();
  // Stops the sentence at once (a scene switch begins).
  void OnStartLoadingScene();

 protected:
  void onStart() override;
  void onDisable() override;

 private:
  eng::Routine Speaking();
  eng::RoutineHandle speaking_;
};

}  // namespace game
