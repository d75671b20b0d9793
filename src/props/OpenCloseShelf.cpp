/*
 * Swaps two pictures on a tap and reports the new state. Start fills in the pictures, hooks the
 * buttons to Toggle and shows the initial state through Init, which plays no sound and fires no
 * event. Later taps go through ChangeState, which does both.
 */
#include "props/OpenCloseShelf.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "props/OpenCloseParts.h"

namespace game {

ENG_REGISTER_COMPONENT(OpenCloseShelf)

void OpenCloseShelf::describe(eng::FieldTable<OpenCloseShelf>& t) {
  t.field("opened_Obj", &OpenCloseShelf::opened_Obj)
      .field("closed_Obj", &OpenCloseShelf::closed_Obj)
      .field("isOpened", &OpenCloseShelf::isOpened)
      .field("onOpenCloseShelf", &OpenCloseShelf::onOpenCloseShelf)
      .field("openShlf_Sound", &OpenCloseShelf::openShlf_Sound)
      .field("closeShlf_Sound", &OpenCloseShelf::closeShlf_Sound)
      .method("Toggle", &OpenCloseShelf::Toggle);
}

void OpenCloseShelf::onStart() {
  // The helper holds its own refs, so what Find adds is written back for ChangeOpenClose to use
  // later.
  OpenClosePictures pictures{opened_Obj, closed_Obj};
  pictures.Find(*this);
  opened_Obj = pictures.opened;
  closed_Obj = pictures.closed;
  pictures.ListenToButtons(*this, [this] { Toggle(); });
  Init(isOpened);
}

void OpenCloseShelf::Toggle() { ChangeState(!isOpened); }

void OpenCloseShelf::ChangeState(bool open) {
  // Set before the event, so a listener that reads isOpened sees the new state.
  isOpened = open;
  if (SoundType sound = open ? openShlf_Sound : closeShlf_Sound; sound != SoundType::none)
    AudioManager::Instance(runtime()).PlaySound(sound);
  ChangeOpenClose(open);
  onOpenCloseShelf.invoke(open);
}

void OpenCloseShelf::Init(bool open) {
  isOpened = open;
  ChangeOpenClose(open);
}

void OpenCloseShelf::ChangeOpenClose(bool open) { OpenClosePictures{opened_Obj, closed_Obj}.Show(open); }

}  // namespace game
