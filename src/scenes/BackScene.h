#pragma once
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A way out of the current scene: the back button and the doors that lead back share it.
class BackScene : public eng::Component {
  ENG_COMPONENT(BackScene, eng::Component)

 public:
  SceneNameType backSceneName = SceneNameType::Nothing;  // Nothing: the scene this one was entered from

  // Leaves for `backSceneName`; nothing while a scene switch is already under way.
  virtual void GoBack();

  static void describe(eng::FieldTable<BackScene>& t);
};

}  // namespace game
