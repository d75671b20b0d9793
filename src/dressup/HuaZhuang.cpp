/*
 * Runs a make-up tool: held still over a character's head, it changes that character's face for a
 * while and then moves into a hand. OnHeld starts the effect, the looping sound and the HitTou
 * routine; OnLetGo ends all three. HitTou samples the head under the tip with HitTouOnDrag and
 * calls MakeUp once two samples agree. MakeUp then performs the release itself, so OnLetGo also
 * runs without the finger being lifted.
 */
#include "dressup/HuaZhuang.h"

#include <algorithm>
#include <vector>

#include "audio/AudioManager.h"
#include "characters/CharaTouVessel.h"
#include "characters/Character.h"
#include "characters/CharacterHand.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "foundation/FindHelper.h"
#include "input/TouchFrame.h"
#include "scenes/DontDestory.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(HuaZhuang)

void HuaZhuang::describe(eng::FieldTable<HuaZhuang>& t) {
  t.field("canAddWater", &HuaZhuang::canAddWater)
      .field("effect", &HuaZhuang::effect)
      .field("dragPlaySound", &HuaZhuang::dragPlaySound)
      .field("huaZhuangPoint", &HuaZhuang::huaZhuangPoint)
      .field("sourceItem", &HuaZhuang::sourceItem)
      .field("isHitAllVessel", &HuaZhuang::isHitAllVessel);
}

void HuaZhuang::onStart() {
  Toys::onStart();
  // References set in the scene data win; the child search only fills the empty ones.
  if (!huaZhuangPoint.get()) huaZhuangPoint = FindHelper::FindChild(node(), "huaZhuangPoint");
  if (!effect.get())
    if (auto* particles = node().getComponentInChildren<eng::ParticleSystem>(true))
      effect = &particles->node();
  if (eng::Node* e = effect.get()) e->setActive(false);
  // After the item's own pick-up and release.
  MyOnTouchDown.add(*this, [this] { OnHeld(); });
  MyOnTouchUp.add(*this, [this] { OnLetGo(); });
}

void HuaZhuang::OnHeld() {
  isHitAllVessel = true;
  if (eng::Node* e = effect.get()) e->setActive(true);
  // A routine left from an earlier hold would otherwise check alongside the new one.
  if (hitTou_Coro) stopRoutine(hitTou_Coro);
  hitTou_Coro = startRoutine(HitTou());
  if (dragPlaySound != SoundType::none)
    sourceItem = AudioManager::Instance(runtime()).PlaySound(dragPlaySound, true);
}

void HuaZhuang::OnLetGo() {
  if (eng::Node* e = effect.get()) e->setActive(false);
  if (hitTou_Coro) stopRoutine(hitTou_Coro);
  hitTou_Coro = {};
  canAddWater = false;
  // The sound is stopped only while the item still carries this tool's sound name; an item that
  // plays something else by now is left alone.
  if (AudioSourceItem* playing = sourceItem.live();
      playing && playing->audioname == eng::enumName(dragPlaySound))
    AudioManager::Instance(runtime()).StopSound(playing);
  sourceItem.reset();
}

// The frontmost head within reach of the tip, or null. Heads are sorted by z first, so of two
// overlapping heads the one with the smaller z is taken, even if the other is closer to the tip.
CharaTouVessel* HuaZhuang::HitTouOnDrag() {
  DontDestory* keeper = DontDestory::Existing(runtime());
  eng::Node* tip = huaZhuangPoint.get();
  if (!keeper || !tip) return nullptr;
  auto it = keeper->AllCharaVesselDic.find(_MyTitleEnum::characters_Tou);
  if (it == keeper->AllCharaVesselDic.end()) return nullptr;
  std::vector<CharaTouVessel*> heads;
  // References can outlive their heads, and inactive heads stay listed, so both kinds are dropped
  // before sorting.
  for (const eng::Ref<eng::Component>& ref : it->second)
    if (auto* head = dynamic_cast<CharaTouVessel*>(ref.live()); head && head->node().activeInHierarchy())
      heads.push_back(head);
  std::stable_sort(heads.begin(), heads.end(), [](CharaTouVessel* a, CharaTouVessel* b) {
    return a->node().position().z < b->node().position().z;
  });
  const glm::vec2 at(tip->position());
  for (CharaTouVessel* head : heads) {
    Character* chara = head->Chara();
    if (!chara) continue;
    // The comparison is strict: a tip exactly kReach away does not count.
    if (glm::distance(glm::vec2(head->HitPointTf()->position()), at) >= kReach) continue;
    const CharacterFace face = chara->GetNowFace();
    // A face already made up or asleep is passed over, and the search goes on to heads further
    // behind.
    if (face == CharacterFace::huazhuang || face == CharacterFace::shuijiao) continue;
    return head;
  }
  return nullptr;
}

eng::Routine HuaZhuang::HitTou() {
  for (;;) {
    // Held as a Ref because the head may be destroyed during the wait. If the tip moves from head
    // A to head B between the checks, the loop starts over with B as its first sample, so B needs
    // a full wait of its own.
    eng::Ref<CharaTouVessel> head(HitTouOnDrag());
    canAddWater = head.get() != nullptr;
    co_await eng::WaitSeconds{kCheckSeconds};
    // Two checks in a row on the same head: the tool was held still on it.
    if (CharaTouVessel* h = head.live(); canAddWater && h && HitTouOnDrag() == h) {
      hitTou_Coro = {};  // ends here: the release below must not stop the routine that runs it
      MakeUp(*h);
      co_return;
    }
  }
}

// Needs a head whose Chara() is not null, which HitTouOnDrag has just checked.
void HuaZhuang::MakeUp(CharaTouVessel& head) {
  eng::Runtime& rt = runtime();
  AudioManager::Instance(rt).PlaySound(SoundType::huaZhuang);
  MyGlobal& global = MyGlobal::Instance(rt);
  global.ShowEffect(global.Smoke_HuaZhuang(), head.HitPointTf()->position());

  Character* chara = head.Chara();
  eng::Ref<Character> who(chara);
  chara->ChangeFaceAMinites(CharacterFace::huazhuang, [who] {
    if (Character* c = who.live()) {
      // Unlocks the face before asking for the normal one, as the lock set below would still be
      // on.
      c->canChangeFace = true;
      c->ChangeFace(CharacterFace::moren);
    }
  });
  chara->canChangeFace = false;  // nothing else changes the face while it is made up

  // Let go of the finger here: the release runs without a drop, and the tool goes to a hand instead.
  eng::Ref<HuaZhuang> self(this);
  // Makes ToHitAllVessel do nothing during the release; OnHeld sets it again at the next pick-up.
  isHitAllVessel = false;
  TouchFrame& frame = TouchFrame::Instance(rt);
  // The real finger may still be down, so its share of the count is given back here, never going
  // below 0.
  frame.fingerCount = std::max(0, frame.fingerCount - 1);
  touchOn = false;
  FingerID = -1;
  // Runs the release handlers, OnLetGo among them, so the effect and the sound end here too.
  MyOnTouchUp();
  // The handlers may have destroyed the tool or the character; `this` and `chara` are used again
  // only after this check.
  if (!self.live() || !who.live()) return;
  const auto& slots = chara->ChildCharaVesselDic();
  // Only the first hand listed is tried. If it is gone, or canHitCharacter is off, the tool drops
  // as well.
  if (auto it = slots.find(_MyTitleEnum::characters_hand); it != slots.end() && !it->second.empty())
    if (CharaVessel* hand = it->second.front().live(); hand && canHitCharacter) {
      hand->PutInVessel(*this);
      return;
    }
  HitVessel();  // a character without hands: the tool drops where it is
}

void HuaZhuang::ToHitAllVessel() {
  if (isHitAllVessel) Toys::ToHitAllVessel();
}

}  // namespace game
