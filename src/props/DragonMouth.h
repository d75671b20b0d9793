#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class PlayAnimRandomTime;

// A mouth on a container that eats what is fed to it: a munch and a puff of smoke where the mouth is.
class DragonMouth : public eng::Component {
  ENG_COMPONENT(DragonMouth, eng::Component)

 public:
  static void describe(eng::FieldTable<DragonMouth>&) {}

 protected:
  void onStart() override;
};

// An animated mouth: fed, it plays its eating animation and munches a moment later.
class DragonMouthDB : public eng::Component {
  ENG_COMPONENT(DragonMouthDB, eng::Component)

 public:
  eng::Ref<PlayAnimRandomTime> playAnimRandom;
  std::string eatAnimName;
  float delayTime = 0;

  static void describe(eng::FieldTable<DragonMouthDB>& t);

 protected:
  void onStart() override;
};

}  // namespace game
