#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
class Armature;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// An animated lamp: a tap plays its switching-off or switching-on animation (or one of them backwards)
// and moves the night shade a step; when that ends, it rests on its lit or its dark animation.
class OpenLightDB : public eng::Component {
  ENG_COMPONENT(OpenLightDB, eng::Component)

 public:
  static constexpr float kFadeSeconds = 0.2f;

  std::string startAnimName;
  bool isOpenBackPlay = false;
  std::string toOpenName;
  std::string openedName;
  bool isCloseBackPlay = false;
  std::string toCloseName;
  std::string closedName;
  bool isOpen = true;
  eng::Ref<eng::Armature> UAC;

  static void describe(eng::FieldTable<OpenLightDB>& t);

  void Switch();

 protected:
  void onStart() override;

 private:
  std::string switching_;  // the animation of the switch now playing
};

}  // namespace game
