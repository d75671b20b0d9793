#pragma once
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class Armature;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// 翼龙, a pterosaur that flies past once each time it comes into view: when the camera shows its
// place it appears and plays its flight; it hides again once it has flown and is out of view.
class Main_YiLong : public eng::Component {
  ENG_COMPONENT(Main_YiLong, eng::Component)

 public:
  eng::Ref<eng::Armature> UAC;  // the first armature below the node when not set
  bool canPlay = true;

  static void describe(eng::FieldTable<Main_YiLong>& t);

 protected:
  void onStart() override;

 private:
  eng::Routine Watch();
  bool InView() const;
};

}  // namespace game
