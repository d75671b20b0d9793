#pragma once
#include <string>
#include <vector>

#include "audio/SoundType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Armature;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A creature that idles on its start animation and now and then plays one of its other animations, at
// random times (`randomPlay`) or when tapped, then goes back to idling.
class PlayAnimRandomTime : public eng::Component {
  ENG_COMPONENT(PlayAnimRandomTime, eng::Component)

 public:
  static constexpr float kFadeSeconds = 0.2f;

  std::string startAnimName;  // the last played one when empty
  std::string lastAnimName;
  std::vector<std::string> animNames;
  bool randomPlay = false;
  float delayTime1 = 4;  // seconds between random plays, drawn between the two
  float delayTime2 = 7;
  int loopsTimes = -1;  // random plays; -1 endless
  eng::Ref<eng::Armature> UAC;
  eng::Event<> onTargetAnimPlay;
  eng::Event<> onAnimBackPlay;
  SoundType playSoundType = SoundType::none;
  float soundDely = 0;

  static void describe(eng::FieldTable<PlayAnimRandomTime>& t);

  // One of animNames, only while idling on the start animation.
  void PlayDBAmin();
  // That animation, once, whatever plays now.
  void PlayDBAminNamed(const std::string& name);

 protected:
  void onStart() override;

 private:
  eng::Routine RandomPlays();
};

}  // namespace game
