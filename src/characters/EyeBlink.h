#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

// Eyes that blink at random: closed for 0.2 s every 2 to 4 s, a quarter of the blinks followed at
// once by another.
class EyeBlink : public eng::Component {
  ENG_COMPONENT(EyeBlink, eng::Component)

 public:
  static constexpr float kClosedSeconds = 0.2f;

  eng::Ref<eng::SpriteRenderer> eye_SR;
  std::string closeEye_Spr;
  std::string openEye_Spr;  // taken from the eye the first time
  bool isInited = false;

  static void describe(eng::FieldTable<EyeBlink>& t);

 protected:
  void onEnable() override;

 private:
  eng::Routine Blink();
  void Show(const std::string& picture);
};

}  // namespace game
