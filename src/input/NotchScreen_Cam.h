#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Component.h"

namespace eng {
class Camera;
}  // namespace eng

namespace game {

// A camera that draws only inside the notch-free viewport, following the device as it turns. Makes
// sure a "NotchCamera" exists behind everything, which paints the rest of the screen black.
class NotchScreen_Cam : public eng::Component {
  ENG_COMPONENT(NotchScreen_Cam, eng::Component)

 public:
  eng::Ref<eng::Camera> cam;

  static void describe(eng::FieldTable<NotchScreen_Cam>& t);

  void SetCamRect(eng::Rect rect);

  // The black backdrop camera: found by name, or made.
  static eng::Camera& EnsureNotchCamera(eng::Runtime& rt);

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  eng::ListenerToken rotateListener_;
};

}  // namespace game
