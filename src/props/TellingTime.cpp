/*
 * Turns the current time into a list of word names and plays their clips one after another. A
 * click enters TellTime, which starts the Speaking routine; that takes its words from SpeakTime
 * and its clips from TimeClockGlobal. isFinished is the lock against overlapping sentences, so
 * each way a sentence can end (the last word, a disable, a scene switch) has to set it back to
 * true.
 */
#include "props/TellingTime.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "foundation/MyEvent.h"
#include "props/TimeClockGlobal.h"
#include "scenes/DontDestory.h"

namespace game {

ENG_REGISTER_COMPONENT(TellingTime)

void TellingTime::describe(eng::FieldTable<TellingTime>& t) {
  t.field("isFinished", &TellingTime::isFinished)
      .field("nowWord", &TellingTime::nowWord)
      .field("saidWords", &TellingTime::saidWords)
      .method("TellTime", &TellingTime::TellTime)
      .method("OnStartLoadingScene", &TellingTime::OnStartLoadingScene);
}

// Returns one or more clip words for n. In Mandarin 20 gives "2" "10" and 35 gives "3" "10" "5";
// in English 20 stays "20" and 35 gives "30" "5". Zero is spoken in both languages, as "24" or
// "0".
std::vector<std::string> TellingTime::GetSayNumber(bool iszh, int n) {
  std::vector<std::string> words;
  if (iszh) {
    // Mandarin counts in tens: 十五 is "10" "5", 三十五 is "3" "10" "5"; zero is the clip "24" (零).
    if (n == 0) {
      words.push_back("24");
    } else if (n <= 10) {
      words.push_back(std::to_string(n));
    } else if (n < 20) {
      words = {"10", std::to_string(n - 10)};
    } else {
      words = {std::to_string(n / 10), "10"};
      if (n % 10 != 0) words.push_back(std::to_string(n % 10));
    }
  } else {
    // English has a word for everything up to twenty, then tens and ones: "thirty" "five".
    if (n <= 20) {
      words.push_back(std::to_string(n));
    } else {
      words.push_back(std::to_string(n / 10 * 10));
      if (n % 10 != 0) words.push_back(std::to_string(n % 10));
    }
  }
  return words;
}

// 15:30 becomes "time" "10" "5" "dian" "3" "10" "fen" in Mandarin, and "now" "3" "30" "pm" in
// English. The minute is spoken even when it is zero.
std::vector<std::string> TellingTime::SpeakTime(int hour, int minute, bool iszh) {
  std::vector<std::string> words;
  auto append = [&words](const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
  };
  if (iszh) {
    words.push_back("time");
    append(GetSayNumber(true, hour));
    words.push_back("dian");
    append(GetSayNumber(true, minute));
    words.push_back("fen");
  } else {
    words.push_back("now");
    append(GetSayNumber(false, hour >= 13 ? hour - 12 : hour));  // 0 and 12 stay as they are
    append(GetSayNumber(false, minute));
    words.push_back(hour < 12 ? "am" : "pm");
  }
  return words;
}

std::string TellingTime::ClipName(const std::string& word, bool iszh) {
  return (iszh ? "sd_" : "en_sd_") + word;
}

void TellingTime::onStart() {
  MyCollButton::onStart();
  TimeClockGlobal::Instance(runtime()).LoadClips();
  MyEvent::Instance(runtime()).startLoadingScene.add(*this, [this] { OnStartLoadingScene(); });
  OnMouseClick.add(*this, [this] { TellTime(); });
}

void TellingTime::onDisable() {
  MyCollButton::onDisable();
  // The routine stops with the node; the clock is idle again when it comes back.
  speaking_ = {};
  isFinished = true;
  nowWord.clear();
}

void TellingTime::TellTime() {
  if (!isFinished) return;
  // Set before the routine starts, so that a routine which finishes at once is not marked as busy
  // afterwards.
  isFinished = false;
  speaking_ = startRoutine(Speaking());
}

void TellingTime::OnStartLoadingScene() {
  isFinished = true;
  nowWord.clear();
  // With the routine stopped, no further word is started.
  if (speaking_) stopRoutine(speaking_);
  speaking_ = {};
}

eng::Routine TellingTime::Speaking() {
  // Time and language are read once, so a sentence that runs past a minute change stays
  // consistent.
  eng::LocalTime now = TimeClockGlobal::Instance(runtime()).Now();
  bool iszh = DontDestory::Instance(runtime()).Iszh();
  saidWords.clear();
  for (const std::string& word : SpeakTime(now.hours, now.minutes, iszh)) {
    std::shared_ptr<const eng::AudioClip> clip =
        TimeClockGlobal::Instance(runtime()).ClipOf(ClipName(word, iszh));
    if (!clip) {
      // A missing word is skipped: the rest of the sentence still tells the time.
      runtime().log().warning("time/" + ClipName(word, iszh) + " 声音不存在");
      continue;
    }
    nowWord = word;
    // Only words whose clip was found are recorded, so this can be shorter than the sentence.
    saidWords.push_back(word);
    AudioManager::Instance(runtime()).PlaySound(*clip, true, false);
    // Waiting for the clip's length keeps the words from overlapping.
    co_await eng::WaitSeconds{clip->length};
  }
  nowWord.clear();
  isFinished = true;
  speaking_ = {};
}

}  // namespace game
