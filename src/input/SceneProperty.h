#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"

namespace eng {
class Camera;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// The main camera and the half screen sizes in world units, kept once found.
class SceneProperty : public MonoSingleton<SceneProperty> {
  ENG_COMPONENT(SceneProperty, MonoSingleton<SceneProperty>)

 public:
  float halfScreenWidth_World = 0;  // 0 until first worked out
  float halfScreenHeight_World = 0;
  eng::Ref<eng::Camera> _mainCam;
  // Gives the main camera; MyGlobal sets it. Without it the engine's main camera is used.
  std::function<eng::Camera*()> SetMainCam_Func;

  static void describe(eng::FieldTable<SceneProperty>& t);

  // The main camera, asked for when none is held (or the held one is gone); null when there is none.
  eng::Camera* MainCam();
  void SetMainCam(eng::Camera* cam);
  // Half the visible width (height) in world units, worked out once from the main camera.
  float HalfScreenWidth_World();
  float HalfScreenHeight_World();
};

}  // namespace game
