/*
 * Hands out pooled sheets from a roll and keeps count of those in use. ToiletPaper creates a sheet
 * and raises onChangePaperCount; ToiletPaperItem on that sheet calls back into the roll when it is
 * touched or binned; Floor_ShowLeftPaper prints the reported number. createdCount includes the
 * hanging sheet, so a roll with maxCount 10 reports 9 once its first sheet is out. createdPaper
 * must be empty whenever nothing hangs, because AddPaper relies on it.
 */
#include "props/ToiletPaper.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Node.h"
#include "engine/text/TextRenderer.h"
#include "engine/tween/TweenManager.h"
#include "foundation/NodePool.h"
#include "props/ClickToCreateEffect.h"
#include "vessels/Goods.h"

namespace game {

ENG_REGISTER_COMPONENT(ToiletPaper)
ENG_REGISTER_COMPONENT(ToiletPaperItem)
ENG_REGISTER_COMPONENT(Floor_ShowLeftPaper)

void ToiletPaper::describe(eng::FieldTable<ToiletPaper>& t) {
  t.field("toCreate_Obj", &ToiletPaper::toCreate_Obj)
      .field("startLocalPos", &ToiletPaper::startLocalPos)
      .field("endLocalPos", &ToiletPaper::endLocalPos)
      .field("maxCount", &ToiletPaper::maxCount)
      .field("createdPaper", &ToiletPaper::createdPaper)
      .field("onChangePaperCount", &ToiletPaper::onChangePaperCount)
      .field("createdCount", &ToiletPaper::createdCount)
      .method("AddPaper", &ToiletPaper::AddPaper);
}

void ToiletPaper::onStart() {
  sheet_ = LoadPropTemplate(*this, toCreate_Obj, "sheet");
  // The first sheet appears without a sound.
  CreatePaper(false);
}

void ToiletPaper::CreatePaper(bool withSound) {
  if (!sheet_ || createdCount >= maxCount) return;
  if (withSound) AudioManager::Instance(runtime()).PlaySound(SoundType::toiletPaper);
  // The start is a world position, while the slide below runs in the sheet's local space under the
  // roll.
  eng::Node& sheet =
      NodePool::Instance(runtime()).CreateObject(*sheet_, node().position() + startLocalPos, &node());
  createdPaper = &sheet;
  if (auto* item = sheet.getComponent<ToiletPaperItem>()) {
    // A sheet from the pool hangs on the roll again.
    item->toiltePaper = this;
    item->canCreatePaper = true;
  }
  eng::TweenHandle slide = runtime().tweens().localMoveTo(sheet, endLocalPos, kSlideSeconds);
  if (auto* goods = sheet.getComponent<Goods>()) {
    // A move still held from earlier use is ended, so that it does not compete with the slide for
    // the sheet's position.
    goods->move_Tween.kill();
    goods->move_Tween = slide;
  }
  ++createdCount;
  onChangePaperCount.invoke(LeftCount());
}

void ToiletPaper::AddPaper() {
  // The count never drops below zero, so LeftCount cannot exceed maxCount here.
  createdCount = std::max(0, createdCount - 1);
  onChangePaperCount.invoke(LeftCount());
  // This matters once the roll has run out. With 10 of 10 out and none hanging, a binned sheet
  // lowers the count to 9, and the new sheet raises it to 10 again.
  if (!createdPaper.live()) CreatePaper();
}

void ToiletPaperItem::describe(eng::FieldTable<ToiletPaperItem>& t) {
  t.field("toiltePaper", &ToiletPaperItem::toiltePaper)
      .field("canCreatePaper", &ToiletPaperItem::canCreatePaper);
}

void ToiletPaperItem::onStart() {
  if (!toiltePaper.live()) toiltePaper = node().getComponentInParent<ToiletPaper>();
  auto* goods = getComponent<Goods>();
  if (!goods) {
    runtime().log().warning(node().name() + " is a sheet that cannot be taken");
    return;
  }
  goods->MyOnTouchDown.add(*this, [this] {
    if (!canCreatePaper) return;
    // Cleared first, so touching the same loose sheet again does not draw another one.
    canCreatePaper = false;
    if (ToiletPaper* roll = toiltePaper.live()) {
      // Must come before CreatePaper: at the limit no new sheet replaces this one, and a leftover
      // reference would stop AddPaper from refilling the roll.
      if (roll->createdPaper.get() == &node()) roll->createdPaper.reset();
      roll->CreatePaper();
    }
  });
  goods->OnInTrash.add(*this, [this] {
    if (ToiletPaper* roll = toiltePaper.live()) roll->AddPaper();
  });
}

void Floor_ShowLeftPaper::describe(eng::FieldTable<Floor_ShowLeftPaper>& t) {
  t.field("toiletPaper", &Floor_ShowLeftPaper::toiletPaper).field("textMesh", &Floor_ShowLeftPaper::textMesh);
}

void Floor_ShowLeftPaper::onStart() {
  if (!textMesh.live()) textMesh = getComponent<eng::TextRenderer>();
  ToiletPaper* roll = toiletPaper.live();
  if (!roll) {
    runtime().log().warning(node().name() + " has no toilet roll to count");
    return;
  }
  roll->onChangePaperCount.add(*this, [this](int left) { Show(left); });
  // The roll may have started earlier and already raised its event, so the current count is shown
  // directly.
  Show(roll->LeftCount());
}

void Floor_ShowLeftPaper::Show(int left) {
  if (eng::TextRenderer* text = textMesh.live()) text->text = std::to_string(left);
}

}  // namespace game
