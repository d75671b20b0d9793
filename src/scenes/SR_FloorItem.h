#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"

namespace eng {
class Node;
class Node;
class SpriteRenderer;
class Texture2D;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

// A floor's window in the building: shows the floor as the child last left it. The picture is saved
// when the floor is left and read again each time the building is shown; until a sound one exists the
// window keeps its painted preview. Sits beside the floor's FloorButton.
class SR_FloorItem : public eng::Component {
  ENG_COMPONENT(SR_FloorItem, eng::Component)

 public:
  int floorLevel = 0;  // the number shown and the file's name
  SceneNameType sceneType = SceneNameType::Nothing;
  eng::Ref<eng::SpriteRenderer> floorThumbSR;  // the window picture: the node's own renderer
  eng::Ref<eng::Node> elePoint;                // the descendant "elePoint": where the lift stops
  std::shared_ptr<eng::Texture2D> texture;     // the thumbnail shown, none while the preview shows

  // Reads the thumbnail file and shows it; a missing or unsound file leaves the picture as it is.
  void ReadThumb();
  // Saves the picture of the floor being left as this floor's file.
  void SaveThumb();

  static void describe(eng::FieldTable<SR_FloorItem>& t);

 protected:
  void onCreate() override;
  void onStart() override;
};

}  // namespace game
