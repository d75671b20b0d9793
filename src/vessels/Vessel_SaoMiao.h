#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "vessels/Vessel.h"

namespace game {

// A scanner: while something lies in it, its lights come on and its beam rises to moveUpTflocalY and
// sweeps half a unit up and down; emptied, the lights go out and the beam sinks back.
class Vessel_SaoMiao : public Vessel {
  ENG_COMPONENT(Vessel_SaoMiao, Vessel)

 public:
  static constexpr float kRiseSeconds = 1.0f;
  static constexpr float kSweep = 0.5f;
  static constexpr float kSweepSeconds = 0.8f;
  static constexpr float kSinkSeconds = 0.5f;

  std::vector<eng::Ref<eng::Node>> needOpenObjs;  // shown while something is in it
  eng::Ref<eng::Node> moveUpTf;                   // the beam
  float moveUpTflocalY = 0;                       // where the beam rises to (local y)
  float moveUpTfStartLocalY = 0;                  // where it rests, recorded on start
  eng::TweenHandle moveTween;

  static void describe(eng::FieldTable<Vessel_SaoMiao>& t);

 protected:
  void onStart() override;

 private:
  void Open(bool open);
};

}  // namespace game
