#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"

namespace eng {
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A mini-game that exists only while its floor is shown: made from its template under the node when the
// floor has loaded, and destroyed once the floor has been left.
class LittleGame : public eng::Component {
  ENG_COMPONENT(LittleGame, eng::Component)

 public:
  std::string game_Obj;  // the game's template path
  SceneNameType thisSceneType = SceneNameType::Nothing;
  eng::Ref<eng::Node> go;  // the game made from the template, while it exists

  static void describe(eng::FieldTable<LittleGame>& t);

 protected:
  void onCreate() override;

 private:
  void OnLoadSceneDone(SceneNameType scene);
};

}  // namespace game
