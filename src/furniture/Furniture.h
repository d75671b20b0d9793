#pragma once
#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/ISortingOrder.h"
#include "foundation/SceneNameType.h"
#include "furniture/FurnitureSiteType.h"
#include "furniture/OutLineMatType.h"
#include "furniture/furnitureType.h"
#include "input/TouchItem.h"
#include "scenes/FurnitureData.h"

namespace eng {
class Collider2D;
class SortingGroup;
class SpriteRenderer;
}  // namespace eng

namespace game {

class FurnitureSceneGlobal;

// A decoration piece of a floor. It can be picked up only while the catalog is open (editing mode);
// released, its site rules place it (on the floor, set into it, on the back wall, from the ceiling) or it
// goes to the float tray; carried onto the delete tool it shrinks away. The footprint used for placing is
// the 2D collider of the descendant "GroundColl".
class Furniture : public TouchItem, public ISortingOrder {
  ENG_COMPONENT(Furniture, TouchItem)

 public:
  static constexpr int kDragSorting = 320;   // drawn in front of the room while carried
  static constexpr float kDelToolReach = 3;  // the finger this near the delete tool: ready to delete
  static constexpr float kDelToolMoveSeconds = 0.2f;
  static constexpr float kDeleteShrinkSeconds = 0.5f;
  static constexpr float kSlideSeconds = 0.2f;  // the slide onto a found place

  game::furnitureType furnitureType{};
  FurnitureSiteType siteType = FurnitureSiteType::OnGround;
  eng::Ref<eng::SpriteRenderer> border;          // the outline, child "border"; none while there is none
  eng::Ref<eng::Collider2D> groundSpace_Coll2D;  // the footprint
  eng::Bounds endBounds;                         // the footprint where the furniture was last placed
  eng::TweenHandle move_Tween;
  eng::Ref<eng::SortingGroup> this_SG;
  eng::Ref<eng::SpriteRenderer> this_SR;
  bool isReadyDel = false;  // held over the delete tool
  SceneNameType nowSceneType = SceneNameType::Nothing;
  eng::Event<> onShowBorder;    // editing starts for this furniture
  eng::Event<> onHideBorder;    // editing ends for this furniture
  eng::Event<> onDelFurniture;  // the furniture is being deleted
  bool isDeleting = false;      // shrinking away, about to be destroyed
  int startSortingOrder = 0;    // the order the template gives it, kept where a site sets none
  OutLineMatType borderMat = OutLineMatType::white;

  static void describe(eng::FieldTable<Furniture>& t);

  int ThisSortingOrder() const override;
  void SetThisSortingOrder(int order) override;

  // Touch-down and touch-up of the dispatcher; the catalog calls them for a furniture it just made.
  virtual void MouseDown();
  virtual void MouseUp();
  void DragMove() override;
  // Dragged out of the catalog: it leaves the panel for the room.
  virtual void OnFurnitureOutBanshi();
  // The site rules: from the footprint's top middle, and from a point.
  virtual void HitVessel();
  virtual void HitVessel(glm::vec3 point);
  // Editing starts and ends for this furniture: outline shown, dragging on; and back.
  virtual void StartPutFurniture();
  virtual void FinishedPutFurniture();
  // The saved record of the furniture as it stands, and the furniture set up from one.
  virtual furnitureData GetFurnitureData();
  virtual void SetFurnitureData(const furnitureData& data);
  // Characters seated on the furniture go back to the character panel.
  virtual void ResetFurnitureChara();
  // The parent's path below the floor's root ("B/C"), as a saved layout keeps it.
  std::string GetParentPath() const;

  void KillTweens() { move_Tween.kill(); }
  // The footprint box as it lies now.
  eng::Bounds FootprintBounds() const;
  // The outline's look: placed, floating or carried.
  void SetBorderMat(OutLineMatType mat);
  void SetBorderActive(bool active);
  // Slides the node so that the footprint's centre moves from box `from` to box `to`, then the put-down
  // sound plays.
  void SlideTo(const eng::Bounds& from, const eng::Bounds& to);
  // The world position the node is at, or arrives at when its slide ends.
  glm::vec3 RestingPosition() const;
  // Deleted now: the delete actions run, the node goes and the floor counts one less.
  void DeleteNow();
  // The registry of the floor shown now.
  FurnitureSceneGlobal* Registry() const;

 protected:
  void onCreate() override;
  void onStart() override;

  // Ceiling pieces keep their parent and their order when picked up.
  virtual bool KeepsPlaceOnPickUp() const { return false; }

  void OnOpenCloseFurnitureBanshi(bool isOpen);
  void OnCloseFurnitureBanshiClick();
  void OnGetMyData();
  void OnLoadSceneDone(SceneNameType scene);
  // Near the delete tool this frame (and ready to delete), else false.
  bool NearDelTool();
  void LeaveDelTool();
  void StartDelete();
  eng::Routine FinishWhenStarted();

  glm::vec3 slideEnd_{0};
  bool sliding_ = false;
};

}  // namespace game
