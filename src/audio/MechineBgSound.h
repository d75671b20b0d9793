#pragma once
#include "audio/SoundType.h"
#include "engine/scene/Component.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class AudioSourceItem;

// A machine that hums while it is present. Machines of the same kind share one hum: the first to come
// starts it, and it stops only when the last one of that kind goes away. The channel of the hum now
// playing is kept by the AudioManager's node (one per game, like the manager).
class MechineBgSound : public eng::Component {
  ENG_COMPONENT(MechineBgSound, eng::Component)

 public:
  SoundType soundType = SoundType::none;

  // The channel of the hum now playing, shared by every MechineBgSound, or null.
  static AudioSourceItem* sourceItem(eng::Runtime& rt);

  static void describe(eng::FieldTable<MechineBgSound>& t);

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
