#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/SceneNameType.h"
#include "furniture/FurnitureSiteType.h"
#include "scenes/FurnitureData.h"

namespace eng {
class Collider2D;
template <class T>
class FieldTable;
}  // namespace eng

namespace game {

class Furniture;
class Vessel;

// A floor's furniture registry, on the floor's root: the placed furniture by site, in order of placing,
// the furniture under fingers, the count against the floor's limit, and the floor's layout, rebuilt from
// the saved state when the floor first starts and saved when the catalog closes or a device key is held.
class FurnitureSceneGlobal : public eng::Component {
  ENG_COMPONENT(FurnitureSceneGlobal, eng::Component)

 public:
  // The saved layouts this game writes; a record from a newer game keeps its layouts untouched.
  static constexpr int kLayoutDataVersion = 0;

  std::map<FurnitureSiteType, std::vector<eng::Ref<Furniture>>> _furnitures_InScene;
  std::vector<eng::Ref<eng::Collider2D>> frontWall_Coll2Ds;  // the back-wall areas
  eng::Ref<eng::Node> canOnGround_Tf;  // "DropPoint": a footprint whose bottom is above it cannot stand
  eng::Ref<eng::Node> ceiling_Par;     // "Ceiling": the parent of ceiling furniture
  std::vector<eng::Ref<Furniture>> dragedFurnitures;
  int createdFurnitureCount = 0;
  SceneNameType nowSceneType = SceneNameType::Nothing;
  bool furnitureBanCanUse = true;       // the catalog may hand out new furniture (the floor is not full)
  eng::Event<bool> onBanCanUseChanged;  // raised with furnitureBanCanUse whenever it is set
  bool keepSavedLayout = false;         // the saved layouts are a newer game's: never written over

  static void describe(eng::FieldTable<FurnitureSceneGlobal>& t);

  // Every site's list (made on first use, one per site).
  std::map<FurnitureSiteType, std::vector<eng::Ref<Furniture>>>& Furnitures_InScene();
  std::vector<eng::Ref<Furniture>>& SiteList(FurnitureSiteType site);
  // Appends to its site's list (taking it out of any other first).
  void AddToSite(Furniture& f);
  void RemoveFromSites(Furniture& f);
  void AddDraged(Furniture& f);
  void RemoveDraged(Furniture& f);
  bool IsDraged(const Furniture& f) const;
  // The site list that holds it, or none.
  const std::vector<eng::Ref<Furniture>>* ListHolding(const Furniture& f) const;

  void AddStuffCount(int addedCount);
  void SetFurnitureBanCanUse(bool canUse);

  // Rebuilds the floor's furniture from the saved layout (the floor's own furniture when there is none).
  void InitFurniture(SceneNameType sceneType);
  // Writes the floor's layout into the saved state and saves it.
  void SaveAllFurnitureData(SceneNameType sceneType);

  // The site a furniture's kind goes to.
  static FurnitureSiteType SiteOf(const Furniture& f);

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

 private:
  // Counts and lists the floor's own furniture as it stands.
  void RegisterAsPlaced(const std::vector<Furniture*>& furniture);
  // Places one saved furniture, reusing one of the floor's own of that kind when one is left; the reason
  // it cannot be placed otherwise.
  std::string Restore(const furnitureData& record, std::vector<Furniture*>& unused);
  std::string CheckPlace(Furniture& f, const eng::Bounds& footprint) const;
  std::vector<Vessel*> GroundVessels() const;
};

}  // namespace game
