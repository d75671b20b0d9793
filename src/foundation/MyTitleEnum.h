#pragma once
#include <string_view>
#include <utility>

#include "engine/reflect/EnumNames.h"

namespace game {

// The category of a container, and the categories a draggable item accepts. An item goes only into a
// container whose category is in its accepted list; the order of that list ranks the containers.
// Categories 18 and up have no behaviour of their own: they work only through scene data.
enum class _MyTitleEnum : int {
  ground = 0,        // the floor area of a scene
  groundVessel = 1,  // a floor area belonging to a piece of furniture
  rock = 2,          // the default category of a container
  chair = 3,         // seats (a character sits 0.6 lower)
  shelf = 4,
  trash = 5,          // the bin
  justCharacter = 6,  // beds and rope seats, for characters only
  food = 7,
  cup = 8,
  neverIn = 9,
  door = 10,
  yijia = 11,
  Glasses = 12,          // worn as glasses on a head
  characters_hand = 13,  // a character's hand
  characters_Tou = 14,   // a character's head
  characters_body = 15,  // a character's body
  character_Mouth = 16,  // a character's mouth
  characters_Wing = 17,  // a character's wing slot
  animal = 18,
  hatShelf = 19,
  CoffeeKettle = 20,
  InGround = 21,
  frontWall = 22,
  Ceiling = 23,
  HuaPen = 24,
  HeiQiu = 25,
  towel = 26,
  egg = 27,
  ToothBrush = 28,
  marshmallow = 29,
};

}  // namespace game

template <>
struct eng::EnumNames<game::_MyTitleEnum> {
  static constexpr std::pair<game::_MyTitleEnum, std::string_view> table[] = {
      {game::_MyTitleEnum::ground, "ground"},
      {game::_MyTitleEnum::groundVessel, "groundVessel"},
      {game::_MyTitleEnum::rock, "rock"},
      {game::_MyTitleEnum::chair, "chair"},
      {game::_MyTitleEnum::shelf, "shelf"},
      {game::_MyTitleEnum::trash, "trash"},
      {game::_MyTitleEnum::justCharacter, "justCharacter"},
      {game::_MyTitleEnum::food, "food"},
      {game::_MyTitleEnum::cup, "cup"},
      {game::_MyTitleEnum::neverIn, "neverIn"},
      {game::_MyTitleEnum::door, "door"},
      {game::_MyTitleEnum::yijia, "yijia"},
      {game::_MyTitleEnum::Glasses, "Glasses"},
      {game::_MyTitleEnum::characters_hand, "characters_hand"},
      {game::_MyTitleEnum::characters_Tou, "characters_Tou"},
      {game::_MyTitleEnum::characters_body, "characters_body"},
      {game::_MyTitleEnum::character_Mouth, "character_Mouth"},
      {game::_MyTitleEnum::characters_Wing, "characters_Wing"},
      {game::_MyTitleEnum::animal, "animal"},
      {game::_MyTitleEnum::hatShelf, "hatShelf"},
      {game::_MyTitleEnum::CoffeeKettle, "CoffeeKettle"},
      {game::_MyTitleEnum::InGround, "InGround"},
      {game::_MyTitleEnum::frontWall, "frontWall"},
      {game::_MyTitleEnum::Ceiling, "Ceiling"},
      {game::_MyTitleEnum::HuaPen, "HuaPen"},
      {game::_MyTitleEnum::HeiQiu, "HeiQiu"},
      {game::_MyTitleEnum::towel, "towel"},
      {game::_MyTitleEnum::egg, "egg"},
      {game::_MyTitleEnum::ToothBrush, "ToothBrush"},
      {game::_MyTitleEnum::marshmallow, "marshmallow"},
  };
};
