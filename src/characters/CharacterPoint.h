#pragma once
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/CharacterFace.h"
#include "foundation/SceneNameType.h"

namespace game {

class Character;
class CharaVessel;
class Vessel;

// The place a character leaves behind when it goes back to the panel at a floor switch: where it was,
// in which container, in which pose and with which face. Its node keeps the world position, rotation
// and scale. Used up when the character returns.
class CharacterPoint : public eng::Component {
  ENG_COMPONENT(CharacterPoint, eng::Component)

 public:
  std::string characterName;  // empty once used
  int sortingOrder = 0;
  eng::Ref<Vessel> parentVessel;
  CharacterFace face = CharacterFace::moren;
  glm::vec3 body_Rotate{0};  // local Euler degrees
  glm::vec3 LArm_Rotate{0};  // local Euler degrees
  glm::vec3 RArm_Rotate{0};  // local Euler degrees
  glm::vec3 LLeg_Rotate{0};  // local Euler degrees
  glm::vec3 RLeg_Rotate{0};  // local Euler degrees
  // Each body slot's hit flag when the character left (not in the dump).
  std::vector<std::pair<eng::Ref<CharaVessel>, bool>> charaVesselCanUse;

  static void describe(eng::FieldTable<CharacterPoint>& t);
};

// A place where a given character starts: one frame after the floor first shows, the character comes
// out of the panel to here (into the container, when one is set), and the point goes away.
class CharacterPoint_Default : public eng::Component {
  ENG_COMPONENT(CharacterPoint_Default, eng::Component)

 public:
  eng::Ref<Vessel> parentVessel;
  eng::Ref<Character> chara;
  // The character by node name, for floors that are templates and cannot name the panel's nodes.
  std::string charaName;

  static void describe(eng::FieldTable<CharacterPoint_Default>& t);

 protected:
  void onStart() override;

 private:
  eng::Routine PlaceNextFrame();
};

// Where a character arrives after being dragged through a door of one of the floors listed.
class CharacterThroughDoorPoint : public eng::Component {
  ENG_COMPONENT(CharacterThroughDoorPoint, eng::Component)

 public:
  std::vector<SceneNameType> lastSceneName;
  int sortingOrder = 0;

  static void describe(eng::FieldTable<CharacterThroughDoorPoint>& t);
};

// Fits the camera limits of a floor narrower than the screen to the screen's edges.
class FitLeftRightPoint : public eng::Component {
  ENG_COMPONENT(FitLeftRightPoint, eng::Component)

 public:
  float camSmothDis = 1;
  bool isInit = false;

  static void describe(eng::FieldTable<FitLeftRightPoint>& t);

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace game
