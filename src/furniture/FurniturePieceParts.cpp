/*
 * Connects the doors, drawers, lamps and hangers below a furniture to that furniture's events, and
 * turns the hangers' outfits into a list of names and back. Nothing is stored here: Bind() leaves
 * handlers on the piece and its hangers, and the door, drawer and lamp handlers search the piece's
 * children afresh when they run. The hanger handler goes through the piece's registry to save the
 * whole floor.
 */
#include "furniture/FurniturePieceParts.h"

#include "dressup/SetClothes.h"
#include "dressup/WardrobeClothes.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Node.h"
#include "furniture/Furniture.h"
#include "furniture/FurnitureGlobal.h"
#include "furniture/FurnitureSceneGlobal.h"
#include "props/NightShadeHook.h"
#include "props/OpenCloseDrawer.h"
#include "props/OpenCloseShelf_Coll.h"
#include "props/OpenLight.h"

namespace game::pieceparts {

std::vector<std::string> HungOutfits(const eng::Node& piece) {
  std::vector<std::string> out;
  for (WardrobeClothes* hanger : piece.getComponentsInChildren<WardrobeClothes>(true))
    if (SetClothes* clothes = hanger->setclothes.get()) out.push_back(clothes->clothesName);
  return out;
}

void HangOutfits(eng::Node& piece, const std::vector<std::string>& outfits) {
  std::vector<WardrobeClothes*> hangers = piece.getComponentsInChildren<WardrobeClothes>(true);
  for (size_t i = 0; i < hangers.size() && i < outfits.size(); ++i) {
    SetClothes* clothes = hangers[i]->setclothes.get();
    // A hanger already showing the wanted outfit is left alone, so putting back an unchanged list
    // changes no clothes.
    if (!clothes || clothes->clothesName == outfits[i]) continue;
    if (outfits[i].empty())
      clothes->UndressClothes();
    else if (clothes->CanWear(outfits[i]))
      clothes->ChangeClothes(outfits[i]);
  }
}

void Bind(Furniture& piece) {
  eng::Node& root = piece.node();
  // Decided once, when Bind() runs: a piece with no door or drawer at that moment gets no handler,
  // even if one is added later.
  if (root.getComponentInChildren<OpenCloseShelf_Coll>(true) ||
      root.getComponentInChildren<OpenCloseDrawer>(true))
    piece.onShowBorder.add(piece, [&piece] {
      for (OpenCloseShelf_Coll* door : piece.node().getComponentsInChildren<OpenCloseShelf_Coll>(true))
        if (door->isOpened) door->ChangeState(false);
      for (OpenCloseDrawer* drawer : piece.node().getComponentsInChildren<OpenCloseDrawer>(true))
        if (drawer->isOpened) drawer->Toggle();
    });

  if (root.getComponentInChildren<OpenLight>(true))
    piece.onDelFurniture.add(piece, [&piece] {
      // Runs once per lamp, so a piece with two started lamps that are both off calls
      // ChangeNightShade() twice.
      for (OpenLight* lamp : piece.node().getComponentsInChildren<OpenLight>(true))
        if (lamp->hasStarted() && !lamp->IsOn()) ChangeNightShade(piece.runtime(), false);
    });

  // An outfit hung up or taken while the piece stands in the room is kept at once: outside the
  // catalog the layout is what was last saved, so writing it again changes only the hangers.
  for (WardrobeClothes* hanger : root.getComponentsInChildren<WardrobeClothes>(true))
    hanger->onChangeClose.add(piece, [&piece](const std::string&) {
      eng::Runtime& rt = piece.runtime();
      // While the catalog is being used the layout is still in flux; the registry saves the active
      // floor when the catalog closes.
      if (FurnitureGlobal::Instance(rt).isEditingFurniture) return;
      FurnitureSceneGlobal* registry = piece.Registry();
      // A piece that is in no site list is not part of the placed layout, so its hangers cause no
      // save.
      if (!registry || !registry->ListHolding(piece)) return;
      registry->SaveAllFurnitureData(registry->nowSceneType);
    });
}

}  // namespace game::pieceparts
