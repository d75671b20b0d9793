/*
 * Finds a figure's body-piece nodes by their enum names, then clears their pictures or draws an
 * outfit on them. Drawing joins two tables under the same outfit name: the layout gives each
 * piece's place and sprite name, and the picture groups turn that sprite name into a path.
 */
#include "dressup/OutfitPieces.h"

#include "dressup/ClothesSavePos.h"
#include "dressup/SetClothes.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/FindHelper.h"
#include "scenes/MyGlobal.h"

namespace game {

OutfitPieces::OutfitPieces(eng::Node& wearer) : rt_(wearer.runtime()) {
  for (BodyEnum piece : kAllBodyPieces) {
    const auto i = std::size_t(piece);
    eng::Node* n = FindHelper::FindChild(wearer, eng::enumName(piece));
    nodes_[i] = n;
    // A piece the figure lacks leaves both its refs null, and Clear and Draw skip it.
    if (n) sprites_[i] = n->getComponent<eng::SpriteRenderer>();
  }
}

void OutfitPieces::Clear() {
  for (auto& ref : sprites_)
    if (eng::SpriteRenderer* sr = ref.get()) sr->sprite.clear();
}

bool OutfitPieces::Knows(eng::Runtime& rt, const std::string& name) {
  return ClothesSavePos::Instance(rt).Find(name) != nullptr;
}

bool OutfitPieces::Draw(SetClothes& clothes, const std::string& name) {
  const ClothesData* outfit = ClothesSavePos::Instance(rt_).Find(name);
  if (!outfit) return false;
  clothes.clothesType = outfit->clothesType;
  const auto& groups = MyGlobal::Instance(rt_).allClothes_Spr;
  auto group = groups.find(name);
  for (const auto& [piece, p] : outfit->clothesPosDic) {
    const auto i = std::size_t(piece);
    if (!p.sprName.empty()) {
      if (eng::SpriteRenderer* sr = sprites_[i].get()) {
        // A picture not found leaves the piece's present sprite alone, so the pieces should be
        // cleared before drawing.
        if (group != groups.end())
          if (auto it = group->second.find(p.sprName); it != group->second.end() && it->second)
            sr->sprite = it->second->path;
      }
    }
    // The place is applied even when the piece has no sprite name.
    if (eng::Node* n = nodes_[i].get()) n->setLocalPosition({p.clothesPos.x, p.clothesPos.y, 0});
  }
  return true;
}

}  // namespace game
