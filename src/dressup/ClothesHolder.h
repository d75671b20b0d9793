#pragma once
#include <string>

namespace game {

class SetClothes;
class TouchItem;
class UndressedClothes;

// Taking an outfit off something a finger touched (a hanger, a mannequin): the outfit comes off as a
// loose piece at the thing's place, and the piece takes over the finger, so the child drags the
// garment away. The thing itself holds no finger afterwards. Null when the thing was bare.
UndressedClothes* TakeOutfitOff(TouchItem& thing, SetClothes& clothes);

}  // namespace game
