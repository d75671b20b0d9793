#pragma once
#include <string>
#include <vector>

#include "audio/SoundType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/GameEvents.h"

namespace eng {
class Armature;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A tap plays the next of the prop's animations (in order, or another one at random) with one of its
// sounds a moment later.
class PlayAnimRandom_Click : public eng::Component {
  ENG_COMPONENT(PlayAnimRandom_Click, eng::Component)

 public:
  static constexpr float kFadeSeconds = 0.2f;

  std::vector<std::string> animNames;
  bool isPlayInOrder = true;
  int nowPlayIndex = 0;
  std::vector<SoundType> soundType;
  float delayAudio = 0;
  eng::Ref<eng::Armature> UAC;
  eng::Event<> onTargetAnimPlay;

  static void describe(eng::FieldTable<PlayAnimRandom_Click>& t);

  void PlayNext();

 protected:
  void onStart() override;
};

// A touch plays the prop's animation forwards, the next touch backwards, and so on; a touch while it
// still plays is ignored. When a play ends, the event says which way the next one goes.
class PlayDBAnimFB : public eng::Component {
  ENG_COMPONENT(PlayDBAnimFB, eng::Component)

 public:
  static constexpr float kFadeSeconds = 0.2f;

  std::string startAnimName;
  std::string animName;
  bool isForword = true;  // the next play goes forwards
  bool isPlayDone = true;
  BoolEvent onAnimFinished;
  eng::Ref<eng::Armature> UAC;

  static void describe(eng::FieldTable<PlayDBAnimFB>& t);

  void Play();

 protected:
  void onStart() override;
};

}  // namespace game
