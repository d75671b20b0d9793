#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

// The maker's logo shown as the game opens, over the start screen's sky: it fades in, stays a moment,
// fades out and then says it is over, once.
class VelinoAnim : public eng::Component {
  ENG_COMPONENT(VelinoAnim, eng::Component)

 public:
  eng::Ref<eng::SpriteRenderer> logo;  // hidden until the intro plays
  float fadeSeconds = 0.3f;
  float holdSeconds = 0.6f;
  eng::Event<> animFinished;

  static void describe(eng::FieldTable<VelinoAnim>& t);

  // Plays the intro; a second call while it plays or after it does nothing.
  void PlayAnim();
  bool IsPlayed() const { return played_; }

 protected:
  void onCreate() override;

 private:
  eng::Routine Play();
  void SetAlpha(float alpha);

  bool played_ = false;
};

}  // namespace game
