/*
 * Switches editing on and off for the whole game and looks up the shown floor's registry and the
 * delete tool when they are asked for. Closing takes two steps: CloseFurnitureMode raises the
 * click event, on which the listener added here deletes carried and floating furniture, and
 * FurnitureModeClosed afterwards tells listeners that the catalog is closed.
 */
#include "furniture/FurnitureGlobal.h"

#include "engine/core/Runtime.h"
#include "engine/io/Device.h"
#include "engine/reflect/EventCodec.h"
#include "foundation/MyEvent.h"
#include "furniture/FloatFurniture.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureDel.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "scenes/MyGlobal.h"

namespace game {

ENG_REGISTER_COMPONENT(FurnitureGlobal)

void FurnitureGlobal::describe(eng::FieldTable<FurnitureGlobal>& t) {
  t.field("furnitureSceneGlobal", &FurnitureGlobal::furnitureSceneGlobal)
      .field("isEditingFurniture", &FurnitureGlobal::isEditingFurniture)
      .field("onOpenCloseFurnitureBanshi", &FurnitureGlobal::onOpenCloseFurnitureBanshi)
      .field("onCloseFurnitureBanshiClick", &FurnitureGlobal::onCloseFurnitureBanshiClick)
      .field("furnitureDel", &FurnitureGlobal::furnitureDel);
  t.method("OpenFurnitureMode", &FurnitureGlobal::OpenFurnitureMode)
      .method("CloseFurnitureMode", &FurnitureGlobal::CloseFurnitureMode)
      .method("FurnitureModeClosed", &FurnitureGlobal::FurnitureModeClosed)
      .method("CloseFurnitureModeNow", &FurnitureGlobal::CloseFurnitureModeNow);
}

bool FurnitureGlobal::ispc() const { return runtime().device().deviceType() == eng::DeviceType::Desktop; }

void FurnitureGlobal::onStart() {
  onCloseFurnitureBanshiClick.add(*this, [this] { CleanUpOnClose(); });
  MyEvent::Instance(runtime()).LoadSceneDone.add(*this, [this](SceneNameType scene) {
    // Dropped before the scene is looked at, so that arriving outside the floors does not keep the
    // registry of the floor just left.
    furnitureSceneGlobal.reset();
    if (scene >= SceneNameType::Floor1 && scene <= SceneNameType::Floor6)
      if (eng::Node* root = MyGlobal::Instance(runtime()).ActiveScene_Tf())
        furnitureSceneGlobal = root->getComponent<FurnitureSceneGlobal>();
  });
}

FurnitureSceneGlobal* FurnitureGlobal::SceneGlobal() {
  // The cached registry wins while it lives; otherwise the shown scene root is searched and a find
  // is cached for the next call.
  if (FurnitureSceneGlobal* live = furnitureSceneGlobal.live()) return live;
  if (eng::Node* root = MyGlobal::Instance(runtime()).ActiveScene_Tf())
    if (FurnitureSceneGlobal* r = root->getComponent<FurnitureSceneGlobal>()) {
      furnitureSceneGlobal = r;
      return r;
    }
  return nullptr;
}

FurnitureDel* FurnitureGlobal::DelTool() {
  if (FurnitureDel* live = furnitureDel.live()) return live;
  furnitureDel = runtime().findObjectOfType<FurnitureDel>();
  return furnitureDel.live();
}

void FurnitureGlobal::OpenFurnitureMode() {
  if (isEditingFurniture) return;
  isEditingFurniture = true;
  onOpenCloseFurnitureBanshi.invoke(true);
}

void FurnitureGlobal::CloseFurnitureMode() {
  if (!isEditingFurniture) return;
  // Raised before the flag falls, so listeners, CleanUpOnClose among them, still run with
  // isEditingFurniture true.
  onCloseFurnitureBanshiClick.invoke();
  isEditingFurniture = false;
}

void FurnitureGlobal::FurnitureModeClosed() { onOpenCloseFurnitureBanshi.invoke(false); }

void FurnitureGlobal::CloseFurnitureModeNow() {
  if (!isEditingFurniture) return;
  CloseFurnitureMode();
  FurnitureModeClosed();
}

void FurnitureGlobal::CleanUpOnClose() {
  // What a finger still holds, or what floats, is not kept: the catalog closes on a placed room.
  if (FurnitureSceneGlobal* registry = SceneGlobal()) {
    // A copy, so that the loop does not depend on what MouseUp and DeleteNow do to the registry's
    // own list.
    const std::vector<eng::Ref<Furniture>> held = registry->dragedFurnitures;
    for (const eng::Ref<Furniture>& ref : held) {
      Furniture* f = ref.live();
      if (!f) continue;
      // Cleared before the release, so that MouseUp does not take the piece for one held over the
      // delete tool.
      f->isReadyDel = false;
      f->MouseUp();
      if (!f->isDestroyed()) f->DeleteNow();
    }
    registry->dragedFurnitures.clear();
  }
  // The tray comes after the held pieces, because releasing one of them can send it there.
  if (FloatFurniture* tray = FloatFurniture::Existing(runtime())) {
    const std::vector<eng::Ref<Furniture>> floating = tray->floatFurnitures;
    for (const eng::Ref<Furniture>& ref : floating)
      if (Furniture* f = ref.live()) f->DeleteNow();
    tray->floatFurnitures.clear();
  }
}

}  // namespace game
