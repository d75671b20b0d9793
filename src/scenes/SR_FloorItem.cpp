/*
 * Keeps the picture in a floor's window of the building in step with the floor itself. Two events
 * drive it: when the SelectRoom scene has loaded, the thumbnail file is read into the window's
 * renderer, and when the building announces the scene being left, the file is written. Both ways
 * build the path from floorLevel, so the next read finds what the last save wrote.
 */
#include "scenes/SR_FloorItem.h"

#include "engine/core/Runtime.h"
#include "engine/reflect/Register.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "foundation/MyEvent.h"
#include "scenes/PicSaveRead.h"
#include "scenes/SelectRoomGlobal.h"
#include "scenes/ThumbnailFile.h"

namespace game {

ENG_REGISTER_COMPONENT(SR_FloorItem)

void SR_FloorItem::describe(eng::FieldTable<SR_FloorItem>& t) {
  t.field("floorLevel", &SR_FloorItem::floorLevel)
      .field("sceneType", &SR_FloorItem::sceneType)
      .method("ReadThumb", &SR_FloorItem::ReadThumb)
      .method("SaveThumb", &SR_FloorItem::SaveThumb);
}

void SR_FloorItem::onCreate() {
  floorThumbSR = eng::Ref<eng::SpriteRenderer>(node().getComponent<eng::SpriteRenderer>());
  elePoint = eng::Ref<eng::Node>(node().findDeep("elePoint"));
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType scene) {
    if (scene == SceneNameType::SelectRoom) ReadThumb();
  });
}

void SR_FloorItem::onStart() {
  // The notice names the scene being left, and an item saves only when that is its own sceneType.
  // Without the test, leaving one floor would write its picture over the files of the others.
  SelectRoomGlobal::Instance(runtime()).onUpdateFloorThumb.add(*this, [this](SceneNameType left) {
    if (left == sceneType) SaveThumb();
  });
}

void SR_FloorItem::ReadThumb() {
  PicSaveRead::Instance(runtime()).ReadPic(ThumbnailFile::PathFor(runtime(), floorLevel).string(),
                                           [this](std::shared_ptr<eng::Texture2D> picture) {
                                             // The picture comes through a callback, so the
                                             // renderer is checked again at that moment. If it is
                                             // gone, the return comes before the assignment and
                                             // texture keeps its old value.
                                             eng::SpriteRenderer* shown = floorThumbSR.live();
                                             if (!shown) return;
                                             texture = std::move(picture);
                                             std::shared_ptr<eng::Sprite> sprite = eng::Sprite::ofTexture(
                                                 texture, glm::vec2(0.5f), eng::kPixelsPerUnit);
                                             // Named for dumps and debug lines; the painted preview's name
                                             // comes back with the scene.
                                             sprite->path =
                                                 "FloorThumbs/" + std::to_string(floorLevel) + ".mpng";
                                             shown->setPicture(std::move(sprite));
                                           });
}

void SR_FloorItem::SaveThumb() {
  PicSaveRead::Instance(runtime()).SavePic(ThumbnailFile::PathFor(runtime(), floorLevel).string());
}

}  // namespace game
