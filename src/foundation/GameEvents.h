#pragma once
#include "engine/core/Event.h"
#include "engine/core/Types.h"

namespace eng {
class Node;
class Collider2D;
}  // namespace eng

namespace game {

class Goods;
class Vessel;
class Character;
class Food;

// The typed events the game's components raise. Object arguments are pointers, never null when raised:
// that is the form methods bound from scene data receive.
using GoodsEvent = eng::Event<Goods*>;
using NodeEvent = eng::Event<eng::Node*>;
using VesselEvent = eng::Event<Vessel*>;
using CharacterEvent = eng::Event<Character*>;
using RectEvent = eng::Event<eng::Rect>;
using BoolEvent = eng::Event<bool>;
using OnFoodRebuild = eng::Event<Food*>;
using OnAnimFinished = eng::Event<bool>;
using OnHitIn = eng::Event<eng::Collider2D*>;

}  // namespace game
