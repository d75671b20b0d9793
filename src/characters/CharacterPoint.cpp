/*
 * Gives floors their marker points: where characters stand, start or arrive, and how far the
 * camera limits reach. The recorded place and the door arrival are plain data that Character reads
 * and acts on. The starting place works by itself, calling Character::PutInScene once and then
 * destroying its node. The camera fit moves its two marker children at start and shares its
 * smoothing value with MoveCam while enabled.
 */
#include "characters/CharacterPoint.h"

#include "characters/BanShi.h"
#include "characters/Character.h"
#include "characters/FitScroll.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "input/MoveCam.h"
#include "scenes/DontDestory.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterPoint)
ENG_REGISTER_COMPONENT(CharacterPoint_Default)
ENG_REGISTER_COMPONENT(CharacterThroughDoorPoint)
ENG_REGISTER_COMPONENT(FitLeftRightPoint)

void CharacterPoint::describe(eng::FieldTable<CharacterPoint>& t) {
  t.field("characterName", &CharacterPoint::characterName)
      .field("sortingOrder", &CharacterPoint::sortingOrder)
      .field("parentVessel", &CharacterPoint::parentVessel)
      .field("face", &CharacterPoint::face)
      .field("body_Rotate", &CharacterPoint::body_Rotate)
      .field("LArm_Rotate", &CharacterPoint::LArm_Rotate)
      .field("RArm_Rotate", &CharacterPoint::RArm_Rotate)
      .field("LLeg_Rotate", &CharacterPoint::LLeg_Rotate)
      .field("RLeg_Rotate", &CharacterPoint::RLeg_Rotate);
}

void CharacterPoint_Default::describe(eng::FieldTable<CharacterPoint_Default>& t) {
  t.field("parentVessel", &CharacterPoint_Default::parentVessel)
      .field("chara", &CharacterPoint_Default::chara)
      .field("charaName", &CharacterPoint_Default::charaName);
}

void CharacterPoint_Default::onStart() { startRoutine(PlaceNextFrame()); }

// The direct reference wins; the name is looked up among the row's children only when that gives
// nothing. A character found outside the panel is left alone without an error, and the point is
// destroyed in every case.
eng::Routine CharacterPoint_Default::PlaceNextFrame() {
  co_await eng::WaitFrames{1};
  eng::Runtime& rt = runtime();
  Character* who = chara.get();
  if (!who && !charaName.empty())
    if (BanShi* panel = BanShi::Find(rt))
      if (FitScroll* list = panel->fitScroll.get())
        if (eng::Node* n = list->node().find(charaName)) who = n->getComponent<Character>();
  if (who && who->InBanShi())
    who->PutInScene(node().position(), parentVessel.get());
  else if (!who)
    rt.log().error("CharacterPoint_Default " + node().path() + ": no character \"" + charaName +
                   "\" in the panel");
  rt.destroy(node());
}

void CharacterThroughDoorPoint::describe(eng::FieldTable<CharacterThroughDoorPoint>& t) {
  t.field("lastSceneName", &CharacterThroughDoorPoint::lastSceneName)
      .field("sortingOrder", &CharacterThroughDoorPoint::sortingOrder);
}

void FitLeftRightPoint::describe(eng::FieldTable<FitLeftRightPoint>& t) {
  t.field("camSmothDis", &FitLeftRightPoint::camSmothDis).field("isInit", &FitLeftRightPoint::isInit);
}

// Only the right marker is measured. With a half width of 5, a right marker at x 4 puts the pair
// at -5 and 5, while one at 6 leaves both where they are.
void FitLeftRightPoint::onStart() {
  eng::Runtime& rt = runtime();
  eng::Node* left = node().find("Left");
  eng::Node* right = node().find("Right");
  const float half = DontDestory::Instance(rt).HalfScreenWidth_World();
  if (left && right && right->position().x < half) {
    left->setPosition({-half, left->position().y, 0});
    right->setPosition({half, right->position().y, 0});
    camSmothDis = 0.1f;
  }
  // From here on onEnable may hand camSmothDis to the camera again.
  isInit = true;
  MoveCam::Instance(rt).smothDis = camSmothDis;
}

// Does nothing until onStart has settled the value; after that it puts the floor's value back each
// time the floor is shown.
void FitLeftRightPoint::onEnable() {
  if (isInit) MoveCam::Instance(runtime()).smothDis = camSmothDis;
}

// Asks for an existing camera and accepts null, so switching off does not depend on one being
// there.
void FitLeftRightPoint::onDisable() {
  if (MoveCam* cam = MoveCam::Existing(runtime())) cam->smothDis = 1;
}

}  // namespace game
