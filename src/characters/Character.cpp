/*
 * Carries a doll through press, drag and release, and runs its faces, limbs and body slots. A
 * press grows and straightens it. A drag either swings its limbs or, from the panel row, first
 * frees it and then takes it out. A release puts it back in the panel or hands its position to
 * HitVessel. Two things steer this path: canMove, and the name of the parent node, which alone
 * tells whether the doll is in the row. Face changes go through ChangeFace, which needs the
 * armature that onStart looks up and ends a pending timed face.
 */
#include "characters/Character.h"

#include <algorithm>
#include <random>

#include "audio/AudioManager.h"
#include "audio/SoundType.h"
#include "characters/BanShi.h"
#include "characters/CharaVessel.h"
#include "characters/CharacterHand.h"
#include "characters/FitScroll.h"
#include "dressup/CharacterClothes.h"
#include "dressup/SetClothes.h"
#include "engine/anim/Armature.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/EventCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resource/Resources.h"
#include "engine/routine/RoutineHandleCodec.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenHandleCodec.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/FindHelper.h"
#include "foundation/MyConst.h"
#include "foundation/MyEvent.h"
#include "foundation/MyUtil.h"
#include "input/DragMoveCam.h"
#include "input/TouchFrame.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(Character)

Character::Character() { CharacterDefaults(); }

void Character::describe(eng::FieldTable<Character>& t) {
  t.field("setClothes", &Character::setClothes)
      .field("last_V3", &Character::last_V3)
      .field("lArm_Hand", &Character::lArm_Hand)
      .field("rArm_Hand", &Character::rArm_Hand)
      .field("LLeg_Tf", &Character::LLeg_Tf)
      .field("RLeg_Tf", &Character::RLeg_Tf)
      .field("lArm_Tween", &Character::lArm_Tween)
      .field("rArm_Tween", &Character::rArm_Tween)
      .field("LLeg_Tween", &Character::LLeg_Tween)
      .field("RLeg_Tween", &Character::RLeg_Tween)
      .field("ban_Coll", &Character::ban_Coll)
      .field("charaVessels", &Character::charaVessels)
      .field("changeFace_Coro", &Character::changeFace_Coro)
      .field("face_UAC", &Character::face_UAC)
      .field("isThroughDoor", &Character::isThroughDoor)
      .field("banshiChair", &Character::banshiChair)
      .field("nameSourceItem", &Character::nameSourceItem)
      .field("canChangeFace", &Character::canChangeFace);
}

void Character::CharacterDefaults() {
  // The order matters. HitVessel ranks seats by their place in this list and tries later entries
  // first, so justCharacter comes before chair, and chair before rock.
  hitTitles = {_MyTitleEnum::ground, _MyTitleEnum::groundVessel, _MyTitleEnum::rock, _MyTitleEnum::chair,
               _MyTitleEnum::justCharacter};
  // True while the doll belongs to the panel: TakeOutOfPanel clears it and MouseUp sets it again
  // on the way back in.
  ignoreUI = true;
}

// A character's defaults replace the item defaults as a whole.
void Character::Reset() { CharacterDefaults(); }

// Each name is remembered, so a part looked up repeatedly is logged a single time per character.
void Character::Missing(const std::string& what) {
  if (std::find(missingSaid_.begin(), missingSaid_.end(), what) != missingSaid_.end()) return;
  missingSaid_.emplace_back(what);
  runtime().log().error("Character " + node().name() + ": no \"" + what + "\" (" + node().path() + ")");
}

// ---- lifecycle

void Character::onCreate() {
  Goods::onCreate();
  MyEvent& hub = MyEvent::Instance(runtime());
  hub.LoadSceneDone.add(*this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
  // A doll still under a finger is let go before the scene changes, through the same release as a
  // lifted finger.
  hub.startLoadingScene.add(*this, [this] { DropDown_Force(); });
  hub.GetMyData.add(*this, [this] {
    // A doll already in the row has no place on the floor to keep, so it is left alone.
    if (!InBanShi()) PutBackBan();
  });
}

void Character::onEnable() {
  Goods::onEnable();
  // Collected only while the list is empty, so a list filled beforehand or on an earlier enable is
  // kept.
  if (charaVessels.empty())
    for (CharaVessel* v : node().getComponentsInChildren<CharaVessel>()) charaVessels.emplace_back(v);
  RegisterVessels();
}

void Character::RegisterVessels() {
  // This runs at each enable, so a slot is added only if its category's list does not hold it yet.
  // Null references are skipped, and indexing creates the list for a category seen for the first
  // time.
  auto& registry = DontDestory::Instance(runtime()).AllCharaVesselDic;
  for (const eng::Ref<CharaVessel>& ref : charaVessels) {
    CharaVessel* v = ref.get();
    if (!v) continue;
    auto& list = registry[v->Mytitle];
    if (std::none_of(list.begin(), list.end(),
                     [&](const eng::Ref<eng::Component>& c) { return c.get() == v; }))
      list.emplace_back(v);
  }
}

void Character::onDisable() { Goods::onDisable(); }

void Character::onDestroy() {
  // A destroyed character's slots leave the registry at once, not at the next sweep of dead entries.
  if (DontDestory* keeper = DontDestory::Existing(runtime()))
    for (auto& [title, list] : keeper->AllCharaVesselDic)
      std::erase_if(list, [&](const eng::Ref<eng::Component>& c) {
        // The null test has to come first, since a dead reference has no node to ask. Slots are
        // matched by their place under this node, so the sweep does not depend on charaVessels.
        return !c.get() || c.get()->node().isChildOf(node());
      });
}

// Parts that are not found are logged and stay null; the limb and face methods test for null, so
// an incomplete doll still works with what it has.
void Character::FindParts() {
  eng::Node& self = node();
  if (!(lArm_Hand = FindHelper::FindChild<CharacterHand>(self, "LArm"))) Missing("LArm");
  if (!(rArm_Hand = FindHelper::FindChild<CharacterHand>(self, "RArm"))) Missing("RArm");
  if (!(LLeg_Tf = FindHelper::FindChild(self, "LLeg"))) Missing("LLeg");
  if (!(RLeg_Tf = FindHelper::FindChild(self, "RLeg"))) Missing("RLeg");
  eng::Node* head = self.find("Head");
  if (!head) Missing("Head");
  face_UAC = head ? head->getComponentInChildren<eng::Armature>() : nullptr;
  // Reported only when the head exists, so a missing head gives one message and not two.
  if (head && !face_UAC.get()) Missing("Head/Face armature");
  if (eng::Armature* faces = face_UAC.get())
    for (CharacterFace face : {CharacterFace::moren, CharacterFace::xiao, CharacterFace::chi,
                               CharacterFace::shuijiao, CharacterFace::huazhuang})
      if (!faces->hasAnimation(eng::enumName(face)))
        Missing("face animation " + std::string(eng::enumName(face)));
  if (!(banshiChair = FindHelper::FindChild(self, "Sit_Banshi"))) Missing("Sit_Banshi");
}

void Character::onStart() {
  Goods::onStart();
  // Must come before the first ChangeFace below, which does nothing without face_UAC.
  FindParts();
  // Remembers the seat in the row, to which MouseUp returns a doll let go over the panel before it
  // has left the row.
  if (auto* rect = node().getComponent<eng::RectTransform>()) endPos = rect->anchoredPosition;

  SetClothes* clothes = node().getComponent<SetClothes>();
  if (!clothes) clothes = &node().addComponent<SetClothes>();
  setClothes = clothes;
  clothes->forHitPoint = node().find("Body/HitBodyPoint");
  if (eng::Node* body = node().find("Body/CBody"))
    if (auto* sr = body->getComponent<eng::SpriteRenderer>()) {
      // Takes the file name after the last slash and keeps what stands before its first
      // underscore: "dolls/red_body" gives "red". Without a slash the search yields npos, and
      // adding 1 wraps it to 0, so the whole string is used.
      std::string picture = sr->sprite.substr(sr->sprite.find_last_of('/') + 1);
      clothes->clothesName = picture.substr(0, picture.find('_'));
    }
  BindCharacterClothes(*this, *clothes);

  ChangeFace(CharacterFace::moren);

  // What the character holds while it sits in the panel cannot be picked until it comes out.
  for (Vessel* v : node().getComponentsInChildren<Vessel>()) {
    // The parent is tested when the item arrives, not when the handler is set, so the same handler
    // serves the panel and the floor.
    v->onChildAdded.add(*this, [this](Goods* goods) {
      if (!goods || !InBanShi()) return;
      if (eng::BoxCollider* box = goods->thisColl()) box->setEnabled(false);
      if (BanShi* panel = BanShi::Find(runtime())) panel->CloseBanshi_Coro();
    });
    // The box is switched on wherever the doll is, so an item that leaves it can be picked again.
    v->onChildRemoved.add(*this, [](Goods* goods) {
      if (!goods) return;
      if (eng::BoxCollider* box = goods->thisColl()) box->setEnabled(true);
    });
  }
  characterPoint = runtime().resources().loadTemplate("CharacterPoint");
}

// ---- the row and the panel

bool Character::InBanShi() const {
  // Decided by the parent's name alone, so each setParent can change the answer. Code that moves
  // the doll and needs the earlier state must read it first, as MouseUp does.
  eng::Node* parent = node().parent();
  return parent && parent->name() == kListName;
}

FitScroll* Character::ListContent() {
  BanShi* panel = BanShi::Find(runtime());
  return panel ? panel->fitScroll.get() : nullptr;
}

eng::ScrollView* Character::ListScroll() {
  FitScroll* list = ListContent();
  return list ? list->node().getComponentInParent<eng::ScrollView>() : nullptr;
}

void Character::SetListScroll(bool on) {
  if (eng::ScrollView* scroll = ListScroll()) scroll->setEnabled(on);
}

void Character::SetUiImage(bool on) {
  if (auto* image = node().getComponent<eng::Image>()) image->setEnabled(on);
}

// ---- faces

float Character::ChangeFace(CharacterFace face) {
  // While faces are locked the method leaves before touching the pending routine, so a timed face
  // started earlier still runs to its end.
  if (!canChangeFace) return 0;
  // Stopping the routine is what cancels its endOfChange. It happens even when there is no
  // armature to play on.
  if (changeFace_Coro) stopRoutine(changeFace_Coro);
  changeFace_Coro = {};
  eng::Armature* armature = face_UAC.get();
  if (!armature) return 0;
  const std::string name(eng::enumName(face));
  armature->play(name);
  return armature->animationLength(name);
}

void Character::ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange) {
  if (!canChangeFace) return;
  // Has to precede startRoutine: ChangeFace stops whatever routine changeFace_Coro holds, and
  // would stop the new one if called afterwards.
  ChangeFace(face);
  if (duration < 0) duration = std::uniform_real_distribution<float>(2.f, 4.f)(runtime().random());
  // On an inactive node no routine starts: the face stays and endOfChange is not called.
  if (node().activeInHierarchy())
    changeFace_Coro = startRoutine(EndFaceAfter(duration, std::move(endOfChange)));
}

void Character::ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange) {
  if (!canChangeFace) return;
  // The wait is the length of the animation itself, or 0 when there is no armature.
  const float length = ChangeFace(face);
  if (node().activeInHierarchy())
    changeFace_Coro = startRoutine(EndFaceAfter(length, std::move(endOfChange)));
}

eng::Routine Character::EndFaceAfter(float seconds, CallBack<> endOfChange) {
  co_await eng::WaitSeconds{seconds};
  // Cleared before the callback, because a callback that changes the face would otherwise make
  // ChangeFace stop the very routine it is running in.
  changeFace_Coro = {};
  if (endOfChange) endOfChange();
}

CharacterFace Character::GetNowFace() {
  eng::Armature* armature = face_UAC.get();
  if (!armature) return CharacterFace::moren;
  return CharacterFaceFromName(armature->lastAnimationName());
}

// ---- limbs

void Character::TurnLimb(eng::Node* limb, eng::TweenHandle& tween, float z, float duration) {
  // Each limb has one tween. A drag calls this at every step, so the previous turn is ended before
  // the next starts from the angle reached so far.
  tween.kill();
  if (!limb) return;
  tween = runtime().tweens().localRotateTo(*limb, {0, 0, z}, duration);
}

void Character::ResetArmRotate() {
  lArm_Tween.kill();
  rArm_Tween.kill();
  // An arm that holds something keeps its angle, so the item does not drop with it; both old
  // tweens are ended in either case.
  if (CharacterHand* l = lArm_Hand.get(); l && !l->isHold) TurnLimb(&l->node(), lArm_Tween, 0, 0.5f);
  if (CharacterHand* r = rArm_Hand.get(); r && !r->isHold) TurnLimb(&r->node(), rArm_Tween, 0, 0.5f);
}

void Character::ResetLimbsRotate() {
  ResetArmRotate();
  TurnLimb(LLeg_Tf.get(), LLeg_Tween, 0, 0.5f);
  TurnLimb(RLeg_Tf.get(), RLeg_Tween, 0, 0.5f);
}

void Character::SwingLimbs() {
  const glm::vec2 now(node().position());
  // The motion since the last drag step, so the swing follows speed and not position. OnTouchDrag
  // stores the new position only after this has run.
  const float dx = now.x - last_V3.x, dy = now.y - last_V3.y;
  // Sideways motion turns both arms the same way, upward motion turns them apart. For dx 0 and dy
  // 0.1 the left arm goes to 20 degrees and the right to -20; for dx 0.1 and dy 0 both go to -10.
  // The limits mirror each other.
  if (CharacterHand* l = lArm_Hand.get(); l && !l->isHold)
    TurnLimb(&l->node(), lArm_Tween, std::clamp(-100 * dx + 200 * dy, -90.f, 45.f), 0.2f);
  if (CharacterHand* r = rArm_Hand.get(); r && !r->isHold)
    TurnLimb(&r->node(), rArm_Tween, std::clamp(-100 * dx - 200 * dy, -45.f, 90.f), 0.2f);
  SetClothes* clothes = setClothes.get();
  // In a dress the legs do not swing. A doll without SetClothes swings them.
  if (!clothes || clothes->clothesType != clothesType::dress) {
    TurnLimb(LLeg_Tf.get(), LLeg_Tween, std::clamp(-80 * dx + 130 * dy, -80.f, 80.f), 0.2f);
    TurnLimb(RLeg_Tf.get(), RLeg_Tween, std::clamp(-80 * dx - 130 * dy, -80.f, 80.f), 0.2f);
  }
}

// ---- what it carries

void Character::SetChildCanDrag(bool canDrag) {
  // The doll's own node is left out, so locking what it carries does not lock the doll itself.
  for (TouchItem* item : node().getComponentsInChildren<TouchItem>())
    if (&item->node() != &node()) item->SetCanDrag(canDrag);
}

void Character::SetBodyVesselCanUse(bool canUse) {
  for (const eng::Ref<CharaVessel>& ref : charaVessels)
    if (CharaVessel* v = ref.get()) v->canHitVessel = canUse;
}

const std::map<_MyTitleEnum, std::vector<eng::Ref<CharaVessel>>>& Character::ChildCharaVesselDic() {
  // Built on first use from the direct children and then kept, so slots added later do not appear.
  // SlotsOf skips those that have died since.
  if (!childDicBuilt_) {
    childDicBuilt_ = true;
    for (const auto& child : node().children())
      if (CharaVessel* v = child->getComponent<CharaVessel>())
        childCharaVesselDic_[v->Mytitle].emplace_back(v);
  }
  return childCharaVesselDic_;
}

std::vector<ICharaSlot*> Character::SlotsOf(_MyTitleEnum title) {
  std::vector<ICharaSlot*> slots;
  const auto& dic = ChildCharaVesselDic();
  if (auto it = dic.find(title); it != dic.end())
    for (const eng::Ref<CharaVessel>& ref : it->second)
      if (CharaVessel* v = ref.live()) slots.push_back(v);
  return slots;
}

float Character::CharacterHalfWidth() const {
  if (auto* rect = node().getComponent<eng::RectTransform>()) return rect->size().x * 0.5f;
  return 0.5f;
}

// ---- touches

void Character::MouseDown() {
  eng::Runtime& rt = runtime();
  KillTweens();
  ResetLimbsRotate();
  eng::TweenManager& tweens = rt.tweens();
  scaleTween = tweens.scaleTo(node(), MyConst::dragScale, 0.1f);
  rotateTween = tweens.rotateTo(node(), {0, 0, 0}, 0.2f);
  MyGlobal& global = MyGlobal::Instance(rt);
  const bool inPanel = InBanShi();
  if (inPanel) {
    if (BanShi* panel = BanShi::Find(rt)) panel->CloseBanshi_Coro();
    // In the row a press may still turn out to be a scroll, so the doll stays under its parent and
    // the list may move.
    SetListScroll(true);
    ChangeFace(CharacterFace::xiao);
  } else if (canMove) {
    node().setParent(global.ondragParent.get(), true);
    MyUtil::SetZ(node(), global.DragZ());
  }
  // Taken after any change of parent, so the first drag step measures from here and not from where
  // the last drag ended, which would fling the limbs.
  last_V3 = glm::vec2(node().position());
  if (canMove || inPanel) {
    SetThisSortingOrder(MyConst::DragAddSorting);
    ChangeFace(CharacterFace::xiao);
  }
}

void Character::OnTouchDrag() {
  if (InBanShi()) {
    if (!canMove) {
      // A press at y 2.0 keeps scrolling at 2.9 and frees the doll at 3.0. That step only sets
      // canMove; the next one takes the doll out.
      if (touchPos_W.y - startTouchPos_W.y < kTakeOutRise) return;  // the row scrolls sideways instead
      canMove = true;
      if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = true;
    } else {
      TakeOutOfPanel();
    }
  }
  if (canMove) SwingLimbs();
  last_V3 = glm::vec2(node().position());
}

void Character::TakeOutOfPanel() {
  eng::Runtime& rt = runtime();
  ignoreUI = false;
  AudioManager& audio = AudioManager::Instance(rt);
  // The lower-case node name serves both as the audio name to compare and as the SoundType name,
  // so "Lili" looks for "lili". Without such a sound the doll comes out silently.
  std::string lower = node().name();
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  // The earlier sound is stopped only if its item still carries this doll's name.
  if (AudioSourceItem* playing = nameSourceItem.get(); playing && playing->audioname == lower)
    audio.StopSound(playing);
  nameSourceItem.reset();
  if (auto sound = eng::enumFromName<SoundType>(lower))
    nameSourceItem = audio.PlaySound(*sound);
  else
    rt.log().debug("Character " + node().name() + ": no name sound \"" + lower + "\"");
  if (eng::Node* chair = banshiChair.get()) chair->setActive(false);

  eng::ScrollView* scroll = ListScroll();
  FitScroll* list = ListContent();
  MyGlobal& global = MyGlobal::Instance(rt);
  node().setParent(global.ondragParent.get(), true);
  KillTweens();
  ResetLimbsRotate();
  if (list) list->RemoveCharacter(node());
  // The row must not scroll under a doll that is being carried; MouseUp turns scrolling on again.
  if (scroll) scroll->setEnabled(false);
  MyUtil::SetZ(node(), global.DragZ());
  SetUiImage(false);
}

void Character::MouseUp() {
  eng::Runtime& rt = runtime();
  KillTweens();
  ResetLimbsRotate();
  // With two dolls held, the first release leaves scrolling off and the last one brings it back.
  if (TouchFrame::Instance(rt).fingerCount <= 0) SetListScroll(true);
  const bool inPanel = InBanShi();
  if (canMove || inPanel) {
    SetThisSortingOrder(0);
    scaleTween = rt.tweens().scaleTo(node(), 1.f, 0.1f);
    ChangeFace(CharacterFace::moren);
  }
  // A press in the row that never rose far enough ends here, with size, order and face restored.
  if (!canMove) return;

  BanShi* panel = BanShi::Find(rt);
  eng::BoxCollider* box = thisColl();
  eng::BoxCollider* ban = ban_Coll.get();
  if (!ban && panel)
    if (eng::Node* banNode = FindHelper::FindChild(panel->node(), "Ban"))
      ban = banNode->getComponent<eng::BoxCollider>();
  ban_Coll = ban;
  // The panel is drawn nearer the viewer than the floor: only where the two boxes lie on screen counts.
  const bool overBan = box && ban && ban->isActiveAndEnabled() &&
                       MyUtil::Intersects_IgnoreZ(box->worldBounds(), ban->worldBounds());

  if (inPanel) {
    // Let go in the same frame it rose out of the row: back to its seat, or out as if carried.
    if (overBan) {
      // Both flags go back to false, so the next press in the row begins as a scroll again.
      canMove = false;
      if (DragMoveCam* cam = dragMoveCam.get()) cam->canMove = false;
      if (panel) panel->CloseBanshi_Coro();
      if (auto* rect = node().getComponent<eng::RectTransform>()) rect->setAnchoredPosition(endPos);
      return;
    }
    TakeOutOfPanel();
  }
  if (overBan) {
    if (panel) panel->CloseBanshi_Coro();
    // What the doll carries is locked in the panel and freed below, when the doll goes to the
    // floor.
    SetChildCanDrag(false);
    ignoreUI = true;
    PutInBanShi();
    return;
  }
  SetChildCanDrag(true);
  // Leaves the drag parent for the shown floor first, so that HitVessel starts from the position
  // the doll has there.
  if (eng::Node* root = MyGlobal::Instance(rt).ActiveScene_Tf()) node().setParent(root, true);
  HitVessel(glm::vec2(node().position()));
}

void Character::DropDown_Force() {
  // A negative id means no finger holds the doll, so the call does nothing.
  if (FingerID < 0) return;
  TouchFrame& frame = TouchFrame::Instance(runtime());
  // Lowered before the release runs, because MouseUp restores the row's scrolling only when no
  // finger is left. It stops at 0.
  frame.fingerCount = std::max(0, frame.fingerCount - 1);
  touchOn = false;
  FingerID = -1;
  MyOnTouchUp();
}

}  // namespace game
