/*
 * Opens and shuts a container whose contents stay in the scene. Toggle flips isOpened through
 * ChangeState, which plays the sound, applies the look with Show and then tells the listeners;
 * start calls Show directly and so stays silent. Show switches the closed picture, the inside
 * pictures, the dragging of items and the vessels' colliders together, so that they agree with one
 * flag.
 */
#include "props/OpenCloseShelf_Coll.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "input/TouchItem.h"
#include "props/OpenCloseParts.h"
#include "vessels/Vessel.h"

namespace game {

ENG_REGISTER_COMPONENT(OpenCloseShelf_Coll)

void OpenCloseShelf_Coll::describe(eng::FieldTable<OpenCloseShelf_Coll>& t) {
  t.field("opened_Obj", &OpenCloseShelf_Coll::opened_Obj)
      .field("closed_Obj", &OpenCloseShelf_Coll::closed_Obj)
      .field("openShifSound", &OpenCloseShelf_Coll::openShifSound)
      .field("closeShifSound", &OpenCloseShelf_Coll::closeShifSound)
      .field("isOpened", &OpenCloseShelf_Coll::isOpened)
      .field("onOpenCloseShelf", &OpenCloseShelf_Coll::onOpenCloseShelf)
      .method("Toggle", &OpenCloseShelf_Coll::Toggle);
}

void OpenCloseShelf_Coll::onStart() {
  OpenClosePictures pictures{opened_Obj, closed_Obj};
  pictures.Find(*this);
  opened_Obj = pictures.opened;
  closed_Obj = pictures.closed;
  pictures.ListenToButtons(*this, [this] { Toggle(); });
  Show(isOpened);
}

void OpenCloseShelf_Coll::Toggle() { ChangeState(!isOpened); }

// Asking for the state it already has still plays the sound and fires the event.
void OpenCloseShelf_Coll::ChangeState(bool open) {
  isOpened = open;
  if (SoundType sound = open ? openShifSound : closeShifSound; sound != SoundType::none)
    AudioManager::Instance(runtime()).PlaySound(sound);
  Show(open);
  onOpenCloseShelf.invoke(open);
}

namespace {

// The open look's pictures (a swung door beside the inside, say) are drawn only while open; the items
// and shelves inside keep their own pictures, which the closed look covers.
void ShowInsideLook(eng::Node& look, bool open) {
  // An item or a vessel ends the walk, so neither it nor what hangs below it has its picture
  // switched here.
  if (look.getComponent<TouchItem>() || look.getComponent<Vessel>()) return;
  if (auto* picture = look.getComponent<eng::SpriteRenderer>()) picture->setEnabled(open);
  for (auto& child : look.children()) ShowInsideLook(*child, open);
}

}  // namespace

void OpenCloseShelf_Coll::Show(bool open) {
  if (eng::Node* closed = closed_Obj.live()) closed->setActive(!open);
  eng::Node* opened = opened_Obj.live();
  if (!opened) return;
  opened->setActive(true);
  ShowInsideLook(*opened, open);
  // Items and vessels are looked up afresh on each change, so those put in or taken out since the
  // last one are counted correctly.
  for (TouchItem* item : opened->getComponentsInChildren<TouchItem>(true)) item->SetCanDrag(open);
  for (Vessel* shelf : opened->getComponentsInChildren<Vessel>(true))
    for (eng::Collider2D* coll : shelf->node().getComponents<eng::Collider2D>()) coll->setEnabled(open);
}

}  // namespace game
