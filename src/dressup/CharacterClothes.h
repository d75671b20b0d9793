#pragma once

namespace game {

class Character;
class SetClothes;

// Binds a character's clothes: undressing clears its six piece sprites, dressing draws the outfit from
// the clothes layout and shows the change's sparkle on it. The outfit it starts in is drawn at once,
// without the sparkle, so a dress shows its longer skirt and keeps the legs still from the start.
void BindCharacterClothes(Character& character, SetClothes& clothes);

}  // namespace game
