/*
 * Ties the clothes events of one character to the sprites that show them. Undressing clears the
 * pieces; changing draws the named outfit and, if that worked, spawns the effect as a child of the
 * character. The callbacks share one OutfitPieces, which lives as long as they do.
 */
#include "dressup/CharacterClothes.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "characters/Character.h"
#include "dressup/OutfitPieces.h"
#include "dressup/SetClothes.h"
#include "engine/scene/Node.h"
#include "foundation/NodePool.h"
#include "scenes/MyGlobal.h"

namespace game {

void BindCharacterClothes(Character& character, SetClothes& clothes) {
  auto pieces = std::make_shared<OutfitPieces>(character.node());
  eng::Ref<SetClothes> self(&clothes);
  eng::Ref<Character> who(&character);
  clothes.undressClothes.add(character, [pieces] { pieces->Clear(); });
  clothes.changeClothes.add(character, [pieces, self, who](const std::string& name) {
    SetClothes* s = self.get();
    Character* c = who.get();
    // An outfit that could not be drawn gets no effect either.
    if (!s || !c || !pieces->Draw(*s, name)) return;
    eng::Runtime& rt = c->runtime();
    if (auto effect = MyGlobal::Instance(rt).ChangeClothes_Effect())
      NodePool::Instance(rt).CreateObject(NodePool::TemplateName(*effect), *effect, c->node().position(),
                                          glm::quat(1, 0, 0, 0), &c->node());
  });
  eng::Runtime& rt = character.runtime();
  clothes.canWear = [&rt](const std::string& name) { return OutfitPieces::Knows(rt, name); };
  // Draws directly instead of raising changeClothes, whose callback would spawn the effect.
  if (clothes.IsDressed() && OutfitPieces::Knows(rt, clothes.clothesName)) {
    pieces->Clear();
    pieces->Draw(clothes, clothes.clothesName);
  }
}

}  // namespace game
