#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "foundation/MonoSingleton.h"
#include "foundation/SceneNameType.h"

namespace eng {
class Button;
class Node;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class BuildingScroll;
class GuideMask;
class HintHand;
class SR_FloorItem;

// The first-run guide: on the very first run a pointing hand leads the child through one round. In the
// building the floors are locked and dimmed while the building scrolls down by itself from the roof;
// then the hand taps on the first floor's window, the only thing that can be used. On that floor the
// hand shows the furniture catalog's button, the drag of a bed out of the catalog and the button again;
// closing the catalog ends the guide. The end is kept in the saved state, and from then on the guide and
// its hand are gone at every start.
//
// The catalog drives the steps on the floor through CatalogOpened and CatalogClosed (and StartDragHint
// for the bed's demonstration, once its list has slid in); the bed's entry carries a
// Lead_BanshiFurniture, which stops the demonstration when pressed and calls BedDraggedOut, reading the
// entry's IDragOutEntry. A floor without a catalog button (`furniture_Btn` unset) has nothing to show:
// the round then ends on arriving there.
class BeginnerLead : public MonoSingleton<BeginnerLead> {
  ENG_COMPONENT(BeginnerLead, MonoSingleton<BeginnerLead>)

 public:
  static constexpr float kScrollDelaySeconds = 2;  // real time, before the building scrolls down
  static constexpr float kScrollSeconds = 5;
  static constexpr float kHandAfterScrollSeconds = 0.5f;
  static constexpr SceneNameType kLeadFloor = SceneNameType::Floor1;

  std::vector<eng::Ref<SR_FloorItem>> floorItems;  // the building's windows; the first is the floor led to
  eng::Ref<BuildingScroll> scrollRect;             // the building's scrolling
  eng::Ref<eng::Node> content;                     // what the scrolling moves
  eng::Ref<HintHand> hintHand;
  eng::Ref<eng::Node> backBtn;                // the back button's node
  eng::Ref<eng::Node> furnitureLeadMask;      // while the hand shows the bed's drag
  eng::Ref<eng::Node> furnitureLeadMask2;     // while the catalog's list slides in, and after the drag
  eng::Ref<eng::Node> furnitureLeadMaskColl;  // blocks the floor from the arrival to the end
  eng::Ref<GuideMask> buildingMask;           // dims and blocks the building but for the pointed window
  eng::Ref<eng::Node> furniture_Btn;          // the catalog's button the hand points at, none: no catalog
  eng::Ref<eng::Button> furnitureHintBtn;     // the catalog's help button, not usable during the guide
  eng::TweenHandle hintHandMoveTween;
  eng::RoutineHandle dragHintCoro;

  // The guide while it runs, or null: what the catalog asks before it drives a step.
  static BeginnerLead* Leading(eng::Runtime& rt);

  // The hand shows a drag from startPos to endPos (world), over and over.
  void StartDragHint(glm::vec3 startPos, glm::vec3 endPos);
  // The catalog's list is in: only the guided entry can be reached, and the hand shows its drag.
  void ShowEntryDrag(eng::Node& entry, glm::vec3 startPos, glm::vec3 endPos);
  void EndDragHint();
  // The catalog has opened: the hand waits while the list slides in.
  void CatalogOpened();
  // The bed has been dragged out of the catalog: the hand points at the button to close it.
  void BedDraggedOut();
  // The catalog has closed: the round is over.
  void CatalogClosed();
  // Ends the guide for good.
  void DoneLead();

  static void describe(eng::FieldTable<BeginnerLead>& t);

 protected:
  void onStart() override;

 private:
  void OnGetMyData();
  void OnLoadSceneDone(SceneNameType scene);
  void OnCloseLoading(SceneNameType scene);
  void LeadInBuilding();
  eng::Routine ScrollThenPoint();
  eng::Routine DragHint(glm::vec3 startPos, glm::vec3 endPos);
  void PointAt(glm::vec3 worldPos, bool mirrored);
  // Shows one of the catalog's masks (a GuideMask) with its hole over `control` (none: whole) and hides
  // the other.
  void ShowCatalogMask(eng::Ref<eng::Node>& shown, eng::Ref<eng::Node>& hidden, eng::Node* control);
  void HideHand();
  void SetFloorsClickable(bool canClick);
  // Unlocks everything the guide locked and removes the guide's nodes, without saving.
  void TakeAway();

  eng::ListenerToken getMyData_, loadSceneDone_, closeLoading_;
  eng::RoutineHandle buildingCoro_;
  eng::TweenHandle scrollTween_;
};

}  // namespace game
