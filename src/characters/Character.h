#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/IHaveMultVessel.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "foundation/CallBack.h"
#include "foundation/CharacterFace.h"
#include "foundation/SceneNameType.h"
#include "vessels/Goods.h"
#include "vessels/ICharaVesselPar.h"

namespace eng {
class Armature;
class BoxCollider;
class Image;
class ScrollView;
struct Template;
}  // namespace eng

namespace game {

class AudioSourceItem;
class CharacterHand;
class CharacterPoint;
class CharaVessel;
class FitScroll;
class SetClothes;

// A doll: an item with two arms that are hands, two legs, a head whose face is an armature, and body
// slots. It sits either in the character panel's row or in one container of the shown floor. Dragged,
// its limbs swing with the motion and it smiles; taken out of the panel it says its name. At a floor
// switch it goes back to the panel and leaves a placeholder, to which it returns when the floor is shown
// again.
class Character : public Goods, public ICharaVesselPar, public IHaveMultVessel {
  ENG_COMPONENT(Character, Goods)

 public:
  static constexpr const char* kListName = "ScrollRange";  // the panel row's content node
  static constexpr float kTakeOutRise = 1.0f;  // world units upwards that take a character out of the row

  Character();

  eng::Ref<SetClothes> setClothes;
  glm::vec2 last_V3{0};  // world position at the previous drag step
  eng::Ref<CharacterHand> lArm_Hand;
  eng::Ref<CharacterHand> rArm_Hand;
  eng::Ref<eng::Node> LLeg_Tf;
  eng::Ref<eng::Node> RLeg_Tf;
  eng::TweenHandle lArm_Tween;
  eng::TweenHandle rArm_Tween;
  eng::TweenHandle LLeg_Tween;
  eng::TweenHandle RLeg_Tween;
  eng::Ref<eng::BoxCollider> ban_Coll;  // the panel's drop zone "Ban"
  std::vector<eng::Ref<CharaVessel>> charaVessels;
  std::shared_ptr<const eng::Template> characterPoint;
  eng::RoutineHandle changeFace_Coro;
  eng::Ref<eng::Armature> face_UAC;
  bool isThroughDoor = false;       // dropped into a door: arrives at the next floor's door point
  eng::Ref<eng::Node> banshiChair;  // the seat shown in the panel
  eng::Ref<AudioSourceItem> nameSourceItem;
  bool canChangeFace = true;

  static void describe(eng::FieldTable<Character>& t);

  // ---- faces
  // Shows a face; the length of its animation in seconds (0 when faces are locked or missing).
  float ChangeFace(CharacterFace face);
  // Shows a face and calls endOfChange after `duration` seconds (negative: 2 to 4 s at random). A later
  // face change cancels the call.
  void ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange);
  void ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange);
  CharacterFace GetNowFace();
  void SetFaceCanChanged(bool canChange) { canChangeFace = canChange; }

  // ---- limbs
  void ResetLimbsRotate();
  void ResetArmRotate();
  void KillThisTween() { KillTweens(); }

  // ---- what it carries
  void SetChildCanDrag(bool canDrag);
  void SetBodyVesselCanUse(bool canUse);

  // ---- between the panel and the floor
  void PutInBanShi();
  // Back to the panel, leaving a placeholder where it was (a floor switch).
  void PutBackBan();
  void PutBackScene(CharacterPoint& point);
  void PutInScene(glm::vec3 targetPosW, Vessel* parentVessel);
  // Let go of the finger as if it had been lifted.
  void DropDown_Force();
  void JianYing(bool) {}

  // In the panel's row.
  bool InBanShi() const;
  // The panel's row content, or null without a panel.
  FitScroll* ListContent();

  // ---- body slots of the direct children by category (read by the drag-over hits)
  eng::Node& This_Tran() { return node(); }
  const std::map<_MyTitleEnum, std::vector<eng::Ref<CharaVessel>>>& ChildCharaVesselDic();

  // ICharaVesselPar
  eng::Node& ParNode() override { return node(); }
  std::vector<ICharaSlot*> SlotsOf(_MyTitleEnum title) override;

  void MouseDown() override;
  void MouseUp() override;
  void OnTouchDrag() override;
  using Goods::HitVessel;
  void HitVessel(glm::vec2 rayOrigin) override;
  void Reset() override;
  bool IsCharacterItem() const override { return true; }
  float CharacterHalfWidth() const override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void CharacterDefaults();
  void FindParts();
  void RegisterVessels();
  // The room floor ("ground" container) of the shown floor nearest to x, or null.
  Vessel* NearestFloorArea(float x);
  void OnLoadSceneDone(SceneNameType scene);
  void ArriveThroughDoor(SceneNameType scene);
  void TakeOutOfPanel();
  void SwingLimbs();
  void TurnLimb(eng::Node* limb, eng::TweenHandle& tween, float z, float duration);
  void SetUiImage(bool on);
  void SetListScroll(bool on);
  eng::ScrollView* ListScroll();
  // A node the character expects is missing: said once per node, with the character's name.
  void Missing(const std::string& what);
  eng::Routine EndFaceAfter(float seconds, CallBack<> endOfChange);

  std::map<_MyTitleEnum, std::vector<eng::Ref<CharaVessel>>> childCharaVesselDic_;
  bool childDicBuilt_ = false;
  std::vector<std::string> missingSaid_;
};

}  // namespace game
