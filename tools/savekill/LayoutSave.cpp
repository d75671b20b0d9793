/*
 * Rebuilds a record's Floor1 layout as live furniture and lets the floor's registry turn it back
 * into saved data. The constructor makes the floor and its registry; each save then sets the live
 * record, fills the registry's lists and has the registry save. Nodes stay from one save to the
 * next, so new ones are made only when a slot needs more pieces than before.
 */
#include "LayoutSave.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/FindHelper.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "scenes/SaveReadInfo.h"

namespace savekill {

LayoutSaver::LayoutSaver(eng::Runtime& rt) : rt_(rt) {
  eng::Node& floor = rt.createNode("Floor1");
  registry_ = &floor.addComponent<game::FurnitureSceneGlobal>();
}

void LayoutSaver::save(const game::MyDataInfo& record) {
  game::SaveReadInfo& save = game::SaveReadInfo::Instance(rt_);
  game::MyDataInfo live = record;
  std::vector<game::furnitureData> layout = live.furnitureDatas[game::SceneNameType::Floor1];
  // Floor1 goes in empty, so its layout can come only from the registry's save at the end.
  live.furnitureDatas[game::SceneNameType::Floor1].clear();
  save.SetDataInfo(std::move(live));

  // Without this the pieces of the last save would be saved again; their nodes stay for reuse.
  for (auto& [site, list] : registry_->Furnitures_InScene()) list.clear();
  eng::Node& floor = registry_->node();
  std::vector<size_t> used;
  for (const game::furnitureData& d : layout) {
    // "Room/Shelf<slot>/Saved<n>": the pieces of one slot hang under their own shelf.
    const size_t cut = d.parentPath.rfind('/');
    if (cut == std::string::npos) throw std::logic_error("a saved path without a parent: " + d.parentPath);
    const std::string shelfPath = d.parentPath.substr(0, cut), holderName = d.parentPath.substr(cut + 1);
    const size_t slot = size_t(d.siteType);
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1), used.resize(slot + 1);
    // `used` starts empty on each save while bySlot_ keeps its size, so it can be short on its
    // own.
    if (used.size() <= slot) used.resize(slot + 1);
    if (used[slot] == bySlot_[slot].size()) {
      eng::Node* shelf = floor.find(shelfPath);
      if (!shelf) {
        eng::Node* room = floor.find("Room");
        if (!room) room = &floor.addChild("Room");
        shelf = &room->addChild(shelfPath.substr(shelfPath.find('/') + 1));
      }
      Piece p;
      p.holder = &shelf->addChild(holderName);
      eng::Node& n = p.holder->addChild("Piece");
      n.addComponent<eng::SortingGroup>();
      p.furniture = &n.addComponent<game::Furniture>();
      bySlot_[slot].push_back(p);
    }
    Piece& p = bySlot_[slot][used[slot]++];
    // A reused holder still bears the last record's name, say Saved2 when Saved4 is due.
    p.holder->setName(holderName);
    p.furniture->furnitureType = d.furnitureType;
    p.furniture->siteType = d.siteType;
    p.furniture->node().setPosition(d.pos_W);
    p.furniture->SetThisSortingOrder(d.SortingOrder);
    // The record holds the full size, and the furniture's bounds are given half: 1.5 becomes 0.75.
    p.furniture->endBounds = {d.endBounds.center, d.endBounds.size * 0.5f};
    registry_->SiteList(d.siteType).push_back(p.furniture);
  }
  registry_->SaveAllFurnitureData(game::SceneNameType::Floor1);
}

}  // namespace savekill
