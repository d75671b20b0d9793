#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
template <class T>
class FieldTable;
}

namespace game {

class FurnitureDel;
class FurnitureSceneGlobal;

// Furniture mode for the whole game: whether the catalog is open (editing), the registry of the floor
// shown, and the events the catalog raises as it opens and closes. Closing deletes what is still under
// a finger or on the float tray.
class FurnitureGlobal : public MonoSingleton<FurnitureGlobal> {
  ENG_COMPONENT(FurnitureGlobal, MonoSingleton<FurnitureGlobal>)

 public:
  static constexpr int maxFurnitureCountEachScene = 50;

  eng::Ref<FurnitureSceneGlobal> furnitureSceneGlobal;  // of the floor shown; none outside the floors
  bool isEditingFurniture = false;
  eng::Event<bool> onOpenCloseFurnitureBanshi;  // true: the catalog opens; false: it has closed
  eng::Event<> onCloseFurnitureBanshiClick;     // the catalog's close was pressed
  eng::Ref<FurnitureDel> furnitureDel;          // the delete tool, found on first use

  static void describe(eng::FieldTable<FurnitureGlobal>& t);

  // True on a desktop computer.
  bool ispc() const;
  // The registry of the floor shown: the one the last floor arrival named, else the one on the shown
  // scene root.
  FurnitureSceneGlobal* SceneGlobal();
  FurnitureDel* DelTool();

  // The catalog opens: editing starts for every furniture of the floor.
  void OpenFurnitureMode();
  // The catalog's close is pressed: editing ends and the layout is saved.
  void CloseFurnitureMode();
  // The catalog's closing has finished.
  void FurnitureModeClosed();
  // Both steps of closing at once, for a switch without an animation.
  void CloseFurnitureModeNow();

 protected:
  void onStart() override;

 private:
  void CleanUpOnClose();
};

}  // namespace game
