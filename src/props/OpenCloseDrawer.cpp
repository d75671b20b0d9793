/*
 * Slides a node between two local positions and switches a pair of pictures to match. The start
 * and the taps both go through ChangeOpenClose, silent and immediate for the first, with sound and
 * a tween for the second. isOpened changes as a slide begins, so a tap in mid-slide turns the
 * drawer back.
 */
#include "props/OpenCloseDrawer.h"

#include "audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "input/MyCollButton.h"

namespace game {

ENG_REGISTER_COMPONENT(OpenCloseDrawer)

void OpenCloseDrawer::describe(eng::FieldTable<OpenCloseDrawer>& t) {
  t.field("isOpened", &OpenCloseDrawer::isOpened)
      .field("openStateLocalPos", &OpenCloseDrawer::openStateLocalPos)
      .field("closeStateLocalPos", &OpenCloseDrawer::closeStateLocalPos)
      .field("drawerObj", &OpenCloseDrawer::drawerObj)
      .field("opened_Obj", &OpenCloseDrawer::opened_Obj)
      .field("closed_Obj", &OpenCloseDrawer::closed_Obj)
      .method("Toggle", &OpenCloseDrawer::Toggle);
}

void OpenCloseDrawer::onStart() {
  if (!drawerObj.live()) drawerObj = FindDescendant(node(), "Drawer");
  if (!drawerObj.live()) runtime().log().warning(node().name() + " has no \"Drawer\" to slide");
  OpenClosePictures pictures{opened_Obj, closed_Obj};
  pictures.Find(*this);
  // Find fills in a temporary pair, so its results are copied back here; ChangeOpenClose builds
  // its own pair from these fields each time.
  opened_Obj = pictures.opened;
  closed_Obj = pictures.closed;
  if (MyCollButton* button = getComponent<MyCollButton>())
    button->OnMouseClick.add(*this, [this] { Toggle(); });
  else
    runtime().log().warning(node().name() + " has no button to open its drawer");
  ChangeOpenClose(isOpened, false);
}

void OpenCloseDrawer::Toggle() { ChangeOpenClose(!isOpened, true); }

void OpenCloseDrawer::ChangeOpenClose(bool open, bool withSound) {
  isOpened = open;
  // A slide still under way would pull the drawer towards the other end while the new one runs.
  slide_.kill();
  if (withSound)
    AudioManager::Instance(runtime()).PlaySound(open ? SoundType::openChouTi : SoundType::closeChouTi);
  OpenClosePictures pictures{opened_Obj, closed_Obj};
  if (open) pictures.Show(true);
  eng::Node* drawer = drawerObj.live();
  if (!withSound && drawer) drawer->setLocalPosition(open ? openStateLocalPos : closeStateLocalPos);
  // Without a drawer node there is no slide whose end could switch the pictures, so that case
  // switches them here too.
  if (!drawer || !withSound) {  // at start it stands in place at once
    pictures.Show(open);
    return;
  }
  slide_ =
      runtime().tweens().localMoveTo(*drawer, open ? openStateLocalPos : closeStateLocalPos, kSlideSeconds);
  // Opening has already shown its picture above, so only closing waits for the end of the slide.
  if (!open)
    slide_.setTarget(*this).onComplete([this] { OpenClosePictures{opened_Obj, closed_Obj}.Show(isOpened); });
}

}  // namespace game
